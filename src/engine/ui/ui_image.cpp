/*
 * Draws a sprite by narrowing its rectangle, its texture coordinates or both with shares in 0 to
 * 1. Draw applies the mode's proportions first, then the fill, and hands the result to a sector,
 * tiles, a sliced sprite or a plain rectangle. PaintedRect repeats the step for Fitted, so the two
 * must change together; it takes no account of fill or lean.
 */
#include "engine/ui/ui_image.h"

#include "engine/math/trigonometry.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr int kMaxTilesAcross = 128;
constexpr Rect kWhole{0, 0, 1, 1};

/// The part of `rect` that `share` names in 0..1.
Rect PartOf(const Rect& rect, const Rect& share) {
  return Rect::FromCorners(rect.Min() + rect.Size() * share.Min(), rect.Min() + rect.Size() * share.Max());
}

/// The largest centred share of `room` that has the proportions of `shape`.
Rect FittingShare(Vector2 shape, Vector2 room) {
  // A 100 by 50 shape in a 100 by 100 room gets the whole width and the middle half of the height,
  // 0.25 to 0.75.
  const Vector2 size = shape * std::min(room.x / shape.x, room.y / shape.y) / room;
  return Rect::FromCorners((Vector2::kOne - size) / 2, (Vector2::kOne + size) / 2);
}

Rect FilledShare(UiImage::Fill fill, float amount) {
  switch (fill) {
    case UiImage::Fill::FromLeft: return {0, 0, amount, 1};
    case UiImage::Fill::FromRight: return {1 - amount, 0, amount, 1};
    case UiImage::Fill::FromBottom: return {0, 0, 1, amount};
    case UiImage::Fill::FromTop: return {0, 1 - amount, 1, amount};
    default: return kWhole;
  }
}

/// A border with too little room shrinks both ways, so that round corners stay round.
float BorderScale(const Sprite& sprite, Vector2 room, float unitsPerPixel) {
  const SpriteBorder& border = sprite.border;
  // Borders of 20 and 20 in a room of 30 give at most 0.75. A pair of zero borders divides to
  // infinity and so sets no limit.
  return std::min({unitsPerPixel, room.x / (border.left + border.right), room.y / (border.bottom + border.top)});
}

Matrix4 Leaning(float degrees, float aboutHeight) {
  Matrix4 shear;
  shear.m[4] = Math::Tan(degrees * Math::kDegToRad);
  // Cancels the shear at `aboutHeight`, so points at that height stay in place.
  shear.m[12] = -shear.m[4] * aboutHeight;
  return shear;
}

void AddTiles(DrawList& list, const Rect& area, const Rect& uv, Vector2 tile, Color color) {
  // Enlarges tiles that would exceed the cap: 5-unit tiles across 1280 units become 10 units wide.
  tile = {std::max(tile.x, area.width / kMaxTilesAcross), std::max(tile.y, area.height / kMaxTilesAcross)};
  for (float y = 0; y < area.height; y += tile.y) {
    for (float x = 0; x < area.width; x += tile.x) {
      // The last tile in a row or column is cut, not squeezed: across 25 units, the third 10-unit
      // tile is 5 wide and shows half of the texture.
      const Vector2 size{std::min(tile.x, area.width - x), std::min(tile.y, area.height - y)};
      list.AddRect({area.x + x, area.y + y, size.x, size.y}, PartOf(uv, Rect::FromCorners({}, size / tile)), color);
    }
  }
}

/// The sector between two angles, clockwise from the top, out to the rectangle's edge.
void AddSector(DrawList& list, const Rect& area, const Rect& uv, float from, float to, Color color) {
  const auto vertex = [&](Vector2 share) {
    return BatchVertex{Vector3(area.Min() + area.Size() * share), uv.Min() + uv.Size() * share, color};
  };
  const auto onEdge = [&](float angle) {
    const Vector2 direction = DirectionFromYaw(angle).XZ();
    // Dividing by the larger component pushes the direction out to the edge of a square from -1 to
    // 1, which is then mapped to 0 to 1.
    return vertex((direction / std::max(std::abs(direction.x), std::abs(direction.y)) + Vector2::kOne) / 2);
  };
  constexpr std::uint32_t kTriangle[] = {0, 1, 2};
  // Splits the sector at the corners, 45, 135 and so on, because a triangle spanning one would cut
  // it off. From 0 to 100 it draws 0 to 45 and 45 to 100.
  for (float corner = (std::floor((from - 45) / 90) + 1) * 90 + 45; from < to; corner += 90) {
    const float end = std::min(corner, to);
    list.AddTriangles(std::array{vertex({0.5f, 0.5f}), onEdge(from), onEdge(end)}, kTriangle);
    from = end;
  }
}

}  // namespace

void UiImage::SetTexture(std::shared_ptr<Texture> texture) {
  sprite = texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
}

void UiImage::SetNativeSize() {
  if (sprite) rect->SetSize(sprite->Size() * UnitsPerPixel());
}

std::optional<Rect> UiImage::PaintedRect() {
  const Rect area = rect->LocalRect();
  // An empty rectangle stops here, before FittingShare would divide by its size.
  if (!sprite || !sprite->texture || area.IsEmpty()) return std::nullopt;
  return mode == Mode::Fitted ? PartOf(area, FittingShare(sprite->Size(), area.Size())) : area;
}

void UiImage::Draw(DrawList& list, const Matrix4& localToWorld, Color shown) {
  Rect area = rect->LocalRect();
  if (!sprite || !sprite->texture || area.IsEmpty()) return;
  list.SetTransform(lean == 0 ? localToWorld : localToWorld * Leaning(lean, area.Center().y));
  list.SetPaint(sprite->texture.get(), material.get());

  Rect uv = sprite->uv;
  if (mode == Mode::Fitted) area = PartOf(area, FittingShare(sprite->Size(), area.Size()));
  // The roles are swapped here: a 100 by 100 area with a 200 by 100 sprite shows the middle half
  // of the sprite's width.
  if (mode == Mode::Covering) uv = PartOf(uv, FittingShare(area.Size(), sprite->Size()));

  const float amount = Math::Clamp01(fillAmount);
  const Rect share = FilledShare(fill, amount);
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    // Sectors are drawn clockwise, so an anticlockwise fill starts early: a quarter from 0 runs
    // from -90 to 0.
    const float from = fill == Fill::Clockwise ? fillStartAngle : fillStartAngle - 360 * amount;
    AddSector(list, area, uv, from, from + 360 * amount, shown);
  } else if (mode == Mode::Tiled) {
    AddTiles(list, PartOf(area, share), uv, sprite->Size() * UnitsPerPixel(), shown);
  } else if (mode == Mode::Stretched && (fill == Fill::None || sprite->border.left + sprite->border.top > 0)) {
    // The border scale comes from the whole area, so it stays constant as the fill changes. The
    // sprite is laid out anew in the filled part, while the plain rectangle below cuts the
    // picture.
    list.AddSliced(*sprite, PartOf(area, share), BorderScale(*sprite, area.Size(), UnitsPerPixel()), shown);
  } else {
    list.AddRect(PartOf(area, share), PartOf(uv, share), shown);
  }
}

}  // namespace Engine
