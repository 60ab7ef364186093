#pragma once

#include <memory>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace Engine {

/// The widths, in pixels, of the frame that keeps its size when a sprite is stretched.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// A rectangle of a texture, for UI images and sprite renderers.
struct Sprite {
  /// The whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture, SpriteBorder border = {});

  static std::shared_ptr<Sprite> Decode(const AssetFile& file);

  /// In pixels.
  Vector2 Size() const;

  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
  SpriteBorder border;
  Vector2 pivot{0.5f, 0.5f};
  /// How many pixels make one world unit on a sprite renderer that has no size of its own.
  float pixelsPerUnit = 100;
};

}  // namespace Engine
