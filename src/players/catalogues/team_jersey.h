#pragma once

#include "core/prelude.h"
#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

enum class TeamJerseyType { Dark, Light };

/// One kit, with its pictures. The loaders answer as `Picture::GetOrLoad` does.
class TeamJersey {
 public:
  void Describe(Archive& a);

  int ID() const { return id; }
  TeamJerseyType Type() const { return type; }
  /// Of the name and number printed on the shirt.
  Color NameColor() const { return nameColor; }
  /// Null for a kit that is loaded on demand, as nearly all are: use `GetOrLoadTexture`.
  TexturePtr Texture() const { return texture.Get(); }
  TexturePtr FallbackTexture() const { return fallbackTexture.Get(); }
  const TextureRef& RefTexture() const { return refTexture; }
  const TextureRef& RefFallbackTexture() const { return refFallbackTexture; }
  /// The preview that shops and reward screens show.
  const SpriteRef& RefRenderSprite() const { return refRenderSprite; }

  bool GetOrLoadTexture(TexturePtr& tex, TextureCallback done = {}) const;
  bool GetOrLoadFallbackTexture(TexturePtr& tex, TextureCallback done = {}) const;
  bool GetOrLoadRenderSprite(SpritePtr& sprite, SpriteCallback done = {}) const;
  /// Releases one picture at most, the texture first, so a preview on screen outlives the kit on the model.
  bool Unload() const;

 private:
  int id = 0;
  TeamJerseyType type = TeamJerseyType::Dark;
  TextureRef texture;
  TextureRef fallbackTexture;
  Color nameColor = Color::kBlack;
  TextureRef refTexture;
  TextureRef refFallbackTexture;
  SpriteRef refRenderSprite;
};

}  // namespace Torvesk::Kestrova
