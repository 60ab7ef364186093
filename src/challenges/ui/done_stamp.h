#pragma once

#include "core/prelude.h"
#include "engine/scene/routine.h"

namespace Engine {
class UiImage;
class UiRect;
}  // namespace Engine

namespace Torvesk::Kestrova {

/// The check mark that a claim leaves on a quest, a step of the track, an achievement or a category: it pops in, a
/// glow flashes behind it, and a ring widens from it and fades.
struct DoneStamp {
  /// Faded and scaled; `behind` only scaled with it.
  Ref<UiRect> mark;
  Ref<Node> behind;
  Ref<UiImage> glow, wave;

  /// Hidden and ready to pop: glow and ring white and clear, the ring at half size, the mark at none.
  void Prepare() const;
  /// Hidden again, glow and ring off.
  void Clear() const;
};

/// The mark comes in over 1 / `popPace` seconds, overshooting, and settles as the glow flashes over 1 / `settlePace`
/// seconds; then the ring widens and fades, and the glow with it, over one second. `fading`, when given, fades out
/// twice as fast as the mark comes in.
Routine Stamp(DoneStamp stamp, float popPace, float settlePace, Ref<UiRect> fading = nullptr);

}  // namespace Torvesk::Kestrova
