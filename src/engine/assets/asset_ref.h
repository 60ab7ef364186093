#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"

namespace Engine {

/// Names an asset that is loaded only when wanted, and holds it until `Release`. In JSON it is the path, as a string.
/// Loading is not counted as a change, so the references in a read-only catalogue can be used.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::string path) : _path(std::move(path)) {}
  AssetRef(const char* path) : _path(path) {}

  void Describe(Archive& a) { a.Value(_path); }

  const std::string& Path() const { return _path; }
  /// Whether it names anything.
  bool IsValid() const { return !_path.empty(); }
  bool IsLoading() const { return _load && !_load->done; }
  /// A load has ended, well or badly, and has not been released.
  bool IsDone() const { return _load && _load->done; }
  /// Null until a load has succeeded.
  std::shared_ptr<T> Asset() const { return _load ? _load->asset : nullptr; }

  /// Loads at once; null for a reference that names nothing.
  std::shared_ptr<T> Load() const { return Begin()->Finish(_path); }

  /// Every requester is answered on a later frame, also on failure (with null) and after a `Release`.
  void LoadAsync(Assets::Callback<T> done = {}) const {
    Assets::Defer([load = Begin(), path = _path, done = std::move(done)] {
      const std::shared_ptr<T> asset = load->Finish(path);
      if (done) done(asset);
    });
  }

  /// Lets go of the asset; whoever still shows it keeps it alive.
  void Release() const { _load.reset(); }

 private:
  struct State {
    std::shared_ptr<T> Finish(const std::string& path) {
      if (!done && !path.empty()) asset = Assets::Load<T>(path);
      done = true;
      return asset;
    }

    std::shared_ptr<T> asset;
    bool done = false;
  };

  const std::shared_ptr<State>& Begin() const {
    if (!_load) _load = std::make_shared<State>();
    return _load;
  }

  std::string _path;
  mutable std::shared_ptr<State> _load;
};

}  // namespace Engine
