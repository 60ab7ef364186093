#pragma once

#include <memory>

#include "engine/assets/asset_ref.h"

namespace Engine {
class Texture;
struct Sprite;
}  // namespace Engine

namespace Torvesk::Kestrova {

using SpritePtr = std::shared_ptr<Engine::Sprite>;
using TexturePtr = std::shared_ptr<Engine::Texture>;
using SpriteCallback = Engine::Assets::Callback<Engine::Sprite>;
using TextureCallback = Engine::Assets::Callback<Engine::Texture>;

/// A picture that a catalogue names by its path; it may name none. It is loaded when first wanted.
template <class T>
class Picture {
 public:
  void Describe(Engine::Archive& a) { _ref.Describe(a); }

  const std::string& Path() const { return _ref.Path(); }
  bool IsValid() const { return _ref.IsValid(); }
  /// Loads at once.
  std::shared_ptr<T> Get() const;
  /// Null unless a load has finished.
  std::shared_ptr<T> Loaded() const { return _ref.Asset(); }

  /// True when `picture` holds the answer now. Otherwise a load is under way, and `done` is called on a later frame
  /// however many others wait for it: a second screen that asks for a flag or a kit while the first one's load is
  /// under way must get it too, not an answer of none. Asked again without a callback during the load, it answers true
  /// with no picture.
  bool GetOrLoad(std::shared_ptr<T>& picture, Engine::Assets::Callback<T> done) const;
  /// Whether there was a loaded picture to let go of.
  bool Release() const;

 private:
  Engine::AssetRef<T> _ref;
};

using SpriteRef = Picture<Engine::Sprite>;
using TextureRef = Picture<Engine::Texture>;
extern template class Picture<Engine::Sprite>;
extern template class Picture<Engine::Texture>;

/// A white symbol that a catalogue names as the icon font does, "emoji_events", or the game's coin, "coin".
class IconRef {
 public:
  void Describe(Engine::Archive& a) { a.Value(_name); }

  /// Null when it names none.
  SpritePtr Get() const;

 private:
  std::string _name;
};

/// For records that may name a picture to be had at once, or else one to be loaded in the background.
template <class T>
bool GetOrLoad(const Picture<T>& direct, const Picture<T>& onDemand, std::shared_ptr<T>& picture,
               Engine::Assets::Callback<T> done) {
  if (!direct.IsValid()) return onDemand.GetOrLoad(picture, std::move(done));
  picture = direct.Get();
  return true;
}

}  // namespace Torvesk::Kestrova
