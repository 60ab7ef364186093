/*
 * Builds sprites from textures and measures them in pixels.
 */
#include "engine/render/sprite.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, SpriteBorder border) : texture(std::move(texture)), border(border) {}

std::shared_ptr<Sprite> Sprite::Decode(const AssetFile& file) {
  return std::make_shared<Sprite>(Texture::Decode(file));
}

// A uv of half the width on a 256 x 128 texture gives 128 x 128.
Vector2 Sprite::Size() const { return texture ? uv.Size() * Vector2(texture->Width(), texture->Height()) : Vector2(); }

}  // namespace Engine
