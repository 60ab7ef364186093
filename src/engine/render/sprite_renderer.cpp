/*
 * Places a sprite's rectangle around its node and hands it to the pass's geometry.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_pass.h"

namespace Engine {

Vector2 SpriteRenderer::Size() const {
  return _size.value_or(sprite ? sprite->Size() / sprite->pixelsPerUnit : Vector2());
}

Rect SpriteRenderer::LocalRect() const {
  // The pivot lands on the node's origin: size 2 x 1 with pivot 0.5, 0.5 spans -1 to 1 and -0.5 to
  // 0.5.
  const Vector2 size = Size(), min = sprite ? -size * sprite->pivot : Vector2();
  return Rect::FromCorners(min, min + size);
}

Bounds SpriteRenderer::WorldBounds() const {
  const Rect rect = LocalRect();
  return Bounds::FromCorners(Vector3(rect.Min()), Vector3(rect.Max())).Transformed(node->WorldMatrix());
}

void SpriteRenderer::Submit(RenderPass& pass, int part) const {
  pass.geometry.SetTransform(node->WorldMatrix());
  // PartCount() is 0 without a sprite, so PassBuilder never submits one that is null.
  pass.geometry.SetPaint(sprite->texture.get(), MaterialOf(part));
  pass.geometry.AddSliced(*sprite, LocalRect(), 1 / sprite->pixelsPerUnit, color);
}

}  // namespace Engine
