#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws a sprite in its node's xy plane, seen from both sides. It reads the right way round from -z, so a pitch of 90
/// lays it on the ground.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite, Color color = Color::kWhite)
      : sprite(std::move(sprite)), color(color) {}

  /// In the node's units.
  Vector2 Size() const;
  /// Stretches the sprite, all but its border. Until this is called the size follows from its pixels.
  void SetSize(Vector2 size) { _size = size; }

  Bounds WorldBounds() const override;
  int PartCount() const override { return sprite && color.a > 0; }
  void Submit(RenderPass& pass, int part) const override;

  std::shared_ptr<Sprite> sprite;
  Color color = Color::kWhite;

 private:
  Rect LocalRect() const;

  std::optional<Vector2> _size;
};

}  // namespace Engine
