#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_file.h"
#include "engine/scene/prefab.h"

namespace Engine {

/// Typed, cached access to the asset pack. An asset lives for as long as the cache or any user holds it.
///
/// A type is loadable when it has `static std::shared_ptr<T> Decode(const AssetFile&)`, which throws `AssetError` on
/// bad input, or else a `Describe`, which makes it a JSON record. One whose parts are handed out on their own, as a
/// model's meshes are, has `bool PartsInUse() const` too, so that it stays while any of them is held.
///
/// A path is relative to the pack's root ("kits/keeper_1.png"). One without an extension is a resource path: its first
/// folder is taken in lower case and ".json" is added, so "Databases/teams_v3" is the file databases/teams_v3.json.
class Assets {
 public:
  template <class T>
  using Callback = std::function<void(std::shared_ptr<T>)>;

  /// Null, with an error in the log, when the file is missing or damaged.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path, &Decode<T>, &PartsInUse<T>));
  }

  /// As `Load`, but a missing file is no error.
  template <class T>
  static std::shared_ptr<T> LoadIfPresent(std::string_view path) {
    return Exists(path) ? Load<T>(path) : nullptr;
  }

  /// Answers on a later frame, never inside the request, and also on failure (with null).
  template <class T>
  static void LoadAsync(std::string path, Callback<T> done) {
    Defer([path = std::move(path), done = std::move(done)] { done(Load<T>(path)); });
  }

  /// Puts an asset made in code, such as a prefab, at a path. It hides a file of that path and is never released.
  template <class T>
  static void Provide(std::string_view path, std::shared_ptr<T> asset) {
    ProvideErased(typeid(T), path, std::move(asset));
  }

  /// A prefab is asked for by the type that it was provided with; an unknown path gives an empty one, and an error.
  template <class T>
  static void ProvidePrefab(std::string_view path, Prefab<T> prefab) {
    Provide(path, std::make_shared<Prefab<T>>(std::move(prefab)));
  }
  template <class T>
  static Prefab<T> LoadPrefab(std::string_view path) {
    const std::shared_ptr<Prefab<T>> prefab = Load<Prefab<T>>(path);
    return prefab ? *prefab : Prefab<T>();
  }

  static bool Exists(std::string_view path);
  /// The pack paths of the files directly in a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);
  /// Drops every cached asset that nothing else holds, neither it nor any of its parts.
  static void ReleaseUnused();
  /// Drops what was unused both at this call and at the one before. Called as each scene replaces the last, it lets go
  /// of what only an earlier scene used, and keeps across a scene what the scenes on either side of it use.
  static void ReleaseLongUnused();

 private:
  template <class T>
  friend class AssetRef;
  using Decoder = std::shared_ptr<void> (*)(const AssetFile&);
  using PartsCheck = bool (*)(const void*);

  template <class T>
  static std::shared_ptr<void> Decode(const AssetFile& file) {
    using Mutable = std::remove_const_t<T>;
    if constexpr (requires { T::Decode(file); }) {
      return std::const_pointer_cast<Mutable>(std::shared_ptr<T>(T::Decode(file)));
    } else if constexpr (requires(Mutable prefab) { prefab.Instantiate(); }) {
      throw AssetError("only code can provide this kind of asset");
    } else {
      auto record = std::make_shared<Mutable>();
      file.ReadJson(*record);
      return record;
    }
  }

  template <class T>
  static bool PartsInUse(const void* asset) {
    if constexpr (requires(const T& decoded) { decoded.PartsInUse(); }) {
      return static_cast<const T*>(asset)->PartsInUse();
    } else {
      return false;
    }
  }

  static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path, Decoder decode,
                                          PartsCheck partsInUse);
  static void ProvideErased(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
  /// Runs the job in a later frame.
  static void Defer(std::function<void()> job);
};

/// For a `PartsInUse`: counts the holders of an asset's parts, which the asset itself may hold more than once.
class PartHolders {
 public:
  template <class T>
  void Add(const std::shared_ptr<T>& part) {
    if (part) _parts.push_back({part.get(), part.use_count()});
  }
  /// Whether anything besides the asset holds one of the parts that were added.
  bool AnyOutside();

 private:
  std::vector<std::pair<const void*, long>> _parts;
};

}  // namespace Engine
