/*
 * Implements blocking and background loading of catalogue pictures on top of an asset reference.
 */
#include "players/catalogues/picture.h"

#include "core/widgets/icon_sprite.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Torvesk::Kestrova {

template <class T>
std::shared_ptr<T> Picture<T>::Get() const {
  return _ref.Load();
}

template <class T>
bool Picture<T>::GetOrLoad(std::shared_ptr<T>& picture, Engine::Assets::Callback<T> done) const {
  picture = _ref.Asset();
  // No load is started when nothing is named, when one has finished, or when one is running and
  // the caller left no callback.
  if (!_ref.IsValid() || _ref.IsDone() || (_ref.IsLoading() && !done)) return true;
  _ref.LoadAsync(std::move(done));
  return false;
}

template <class T>
bool Picture<T>::Release() const {
  const bool wasLoaded = _ref.Asset() != nullptr;
  _ref.Release();
  return wasLoaded;
}

SpritePtr IconRef::Get() const { return _name.empty() ? nullptr : CatalogueIcon(_name); }

// The header declares these two extern, so they must be instantiated here to link.
template class Picture<Engine::Sprite>;
template class Picture<Engine::Texture>;

}  // namespace Torvesk::Kestrova
