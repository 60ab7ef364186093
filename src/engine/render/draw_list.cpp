#include "engine/render/draw_list.h"

#include "engine/render/sprite.h"

namespace Engine {
namespace {

using Cuts = std::array<float, 4>;

/// Where a span is cut by borders of these widths, which shrink alike when they do not fit.
Cuts Slice(float start, float length, float before, float after) {
  const float fit = before + after > length ? std::max(length, 0.0f) / (before + after + Math::kTiny) : 1;
  return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

void DrawList::Reset(const Matrix4& viewProjection) {
  _viewProjection = viewProjection;
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  BeginSource(true);
}

void DrawList::BeginSource(bool depthTest) {
  _transform = {};
  _state = {.depthTest = depthTest};
}

void DrawList::SetPaint(const Texture* texture, const Material* material) {
  _state.texture = texture;
  _state.material = material;
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    _state.clip = State().clip;
    return;
  }
  const Matrix4 toClipSpace = _viewProjection * _transform;
  const auto onTarget = [&](Vector2 corner) { return (toClipSpace.ProjectPoint(Vector3(corner)) + Vector3::kOne) / 2; };
  const Vector3 a = onTarget(clip->Min()), b = onTarget(clip->IsEmpty() ? clip->Min() : clip->Max());
  const Vector3 min = Max(Min(a, b), Vector3::kZero), max = Min(Max(a, b), Vector3::kOne);
  _state.clip = {min.x, min.y, max.x, max.y};
}

void DrawList::Append(const BatchVertex& vertex) {
  _vertices.push_back({_transform.TransformPoint(vertex.position), vertex.uv, vertex.color});
}

void DrawList::Extend(size_t indexCount) {
  if (_broken || _batches.empty() || _batches.back().state != _state) {
    _batches.push_back({_state, static_cast<uint32_t>(_indices.size())});
  }
  _broken = false;
  _batches.back().indexCount += static_cast<uint32_t>(indexCount);
}

void DrawList::AddTriangles(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  Extend(indices.size());
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (const uint32_t index : indices) _indices.push_back(first + index);
  for (const BatchVertex& vertex : vertices) Append(vertex);
}

void DrawList::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
  static constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(std::array{a, b, c, d}, kIndices);
}

void DrawList::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
  const auto corner = [&](Vector2 share) {
    return BatchVertex{Vector3(rect.Min() + rect.Size() * share), uv.Min() + uv.Size() * share, color};
  };
  AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color32 color) {
  if (!sprite.texture) return;
  const SpriteBorder& border = sprite.border;
  const Vector2 uvPerPixel = sprite.uv.Size() / sprite.Size();
  const Cuts x = Slice(rect.x, rect.width, border.left * unitsPerPixel, border.right * unitsPerPixel);
  const Cuts y = Slice(rect.y, rect.height, border.bottom * unitsPerPixel, border.top * unitsPerPixel);
  const Cuts u = Slice(sprite.uv.x, sprite.uv.width, border.left * uvPerPixel.x, border.right * uvPerPixel.x);
  const Cuts v = Slice(sprite.uv.y, sprite.uv.height, border.bottom * uvPerPixel.y, border.top * uvPerPixel.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell = Rect::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]});
      if (!cell.IsEmpty()) AddRect(cell, Rect::FromCorners({u[column], v[row]}, {u[column + 1], v[row + 1]}), color);
    }
  }
}

}  // namespace Engine
