#pragma once

#include <functional>
#include <string>

#include "core/widgets/loading_anim.h"
#include "engine/assets/assets.h"
#include "menus/game_mode_wrapper.h"

namespace Torvesk::Kestrova {

/// Makes a window from the template at `path` behind a spinner, which may be null, and hands it to `callback`. Does
/// nothing when `window` is there already.
template <class W>
Routine LoadWindowAsset(Ref<W> window, std::string path, Ref<LoadingAnimBase> anim, std::function<void(W*)> callback,
                        bool keepLoadingAfter) {
  if (window || !Assets::Exists(path)) co_return;
  if (anim) {
    anim->Show();
    anim->UpdateRotation();
  }
  co_await SpinForAFrame(anim);
  if (const Prefab<W> prefab = Assets::LoadPrefab<W>(path)) window = prefab.Instantiate();
  if (window && callback) callback(window);
  if (anim && !keepLoadingAfter) anim->Hide();
}

}  // namespace Torvesk::Kestrova
