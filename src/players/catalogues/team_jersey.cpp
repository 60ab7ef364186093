/*
 * Describes a kit to the archive and loads or releases its pictures. The shirt textures pass a
 * direct and an on-demand reference to the loader, while the preview has only an on-demand one.
 */
#include "players/catalogues/team_jersey.h"

namespace Torvesk::Kestrova {

void TeamJersey::Describe(Archive& a) {
  a("id", id)("type", type)("texture", texture)("fallbackTexture", fallbackTexture)("nameColor", nameColor);
  a("refTexture", refTexture)("refFallbackTexture", refFallbackTexture)("refRenderSprite", refRenderSprite);
}

bool TeamJersey::GetOrLoadTexture(TexturePtr& tex, TextureCallback done) const {
  return GetOrLoad(texture, refTexture, tex, std::move(done));
}

bool TeamJersey::GetOrLoadFallbackTexture(TexturePtr& tex, TextureCallback done) const {
  return GetOrLoad(fallbackTexture, refFallbackTexture, tex, std::move(done));
}

bool TeamJersey::GetOrLoadRenderSprite(SpritePtr& sprite, SpriteCallback done) const {
  return refRenderSprite.GetOrLoad(sprite, std::move(done));
}

bool TeamJersey::Unload() const {
  // `||` stops at the first release that returns true, so the order sets the priority and the
  // fallback goes last. Separate statements would release all three in one call.
  return refTexture.Release() || refRenderSprite.Release() || refFallbackTexture.Release();
}

}  // namespace Torvesk::Kestrova
