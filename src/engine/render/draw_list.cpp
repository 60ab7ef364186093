/*
 * Turns geometry from many sources into few draw calls without changing what covers what. Added
 * triangles go to world space at once and collect in runs of one state, each with its bounds on
 * the view. Flush gives each run a place among the batches, sorts by it and writes the final
 * indices. Reset comes first for a view, since clips and bounds need its matrix, and batches
 * appear only after Flush.
 */
#include "engine/render/draw_list.h"

#include <utility>

#include "engine/render/sprite.h"

namespace Engine {
namespace {

using Cuts = std::array<float, 4>;

/// Where a span is cut by borders of these widths, which shrink alike when they do not fit.
Cuts Slice(float start, float length, float before, float after) {
  // A length of 10 with borders 2 and 3 is cut at 0, 2, 7 and 10. A length of 4 with borders 6 and
  // 2 halves them, to about 0, 3, 3 and 4. The tiny term avoids 0 / 0 when the length is negative
  // and there are no borders.
  const float fit = before + after > length ? std::max(length, 0.0f) / (before + after + Math::kTiny) : 1;
  return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

void DrawList::Reset(const Matrix4& viewProjection) {
  _viewProjection = viewProjection;
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _runs.clear();
  _runIndices.clear();
  BeginSource(true, 0);
}

void DrawList::BeginSource(bool depthTest, int layer) {
  _layer = layer;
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
  // An empty rectangle shrinks to one point, so that it hides everything instead of being turned
  // round by the Min and Max below.
  const Vector3 a = onTarget(clip->Min()), b = onTarget(clip->IsEmpty() ? clip->Min() : clip->Max());
  const Vector3 min = Max(Min(a, b), Vector3::kZero), max = Min(Max(a, b), Vector3::kOne);
  _state.clip = {min.x, min.y, max.x, max.y};
}

DrawList::Run& DrawList::CurrentRun() {
  if (_runs.empty() || _runs.back().batch.state != _state) {
    // The bounds start inside out, so the first vertex sets both of them.
    const Vector3 far = Vector3::kOne * Math::kMaxFloat;
    _runs.push_back({{_state, static_cast<uint32_t>(_runIndices.size()), 0, _layer}, far, -far});
  }
  return _runs.back();
}

void DrawList::Append(const BatchVertex& vertex, Run& run) {
  const Vector3 position = _transform.TransformPoint(vertex.position);
  _vertices.push_back({position, vertex.uv, vertex.color});

  const Vector4 w = _viewProjection.Row(3);
  // This is the w of clip space, positive in front of the camera. Behind it the division by w
  // would mirror the point, so the run is taken to cover the whole view instead.
  const bool ahead = Dot(Vector3(w.x, w.y, w.z), position) + w.w > 0;
  // A triangle that reaches behind the camera may cover anything.
  const Vector3 seen = _viewProjection.ProjectPoint(position);
  run.min = Min(run.min, ahead ? seen : -Vector3::kOne);
  run.max = Max(run.max, ahead ? seen : Vector3::kOne);
}

void DrawList::AddTriangles(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
  // Leaves before CurrentRun, so no run is ever without indices.
  if (indices.empty()) return;
  Run& run = CurrentRun();
  run.batch.indexCount += static_cast<uint32_t>(indices.size());
  // Taken before the vertices are appended: with 4 already in the list, index 2 becomes 6.
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (const uint32_t index : indices) _runIndices.push_back(first + index);
  for (const BatchVertex& vertex : vertices) Append(vertex, run);
}

/// Joins a batch of its state that is not below anything it covers. Failing that it starts one as low as it can, which
/// leaves the batches above open to what will cover it in turn.
void DrawList::Place(Run& run, std::span<Run> earlier) {
  int covered = -1;
  for (const Run& other : earlier) {
    const bool overlaps =
        other.min.x < run.max.x && run.min.x < other.max.x && other.min.y < run.max.y && run.min.y < other.max.y;
    if (overlaps) covered = std::max(covered, other.place);
  }
  // The place of the covered batch itself will do, because Flush keeps the order of adding within
  // a batch. Say A lies at 0 and B, of another state, covers it at 1. A third run in A's state
  // joins A if it is clear of B, but gets place 2 if it overlaps B.
  const auto alike = std::ranges::find_if(
      earlier, [&](const Run& other) { return other.place >= covered && other.batch.state == run.batch.state; });
  run.place = alike == earlier.end() ? covered + 1 : alike->place;
  if (alike != earlier.end()) return;
  // Makes room by moving up every batch from the new place on. None of them is covered by the new
  // run, as those all lie below it.
  for (Run& other : earlier) other.place += other.place >= run.place;
}

void DrawList::Flush() {
  for (size_t i = 0; i < _runs.size(); ++i) Place(_runs[i], std::span(_runs).first(i));
  std::ranges::sort(_runs, {}, [](const Run& run) { return std::pair(run.place, run.batch.firstIndex); });

  int place = -1;
  for (const Run& run : _runs) {
    // Places start at 0, so the first run always opens a batch, and a batch never reaches across
    // two flushes. Later runs of the same place only lengthen it.
    if (std::exchange(place, run.place) != run.place) {
      _batches.push_back({run.batch.state, static_cast<uint32_t>(_indices.size()), 0, run.batch.layer});
    }
    _batches.back().indexCount += run.batch.indexCount;
    const auto first = _runIndices.begin() + run.batch.firstIndex;
    _indices.insert(_indices.end(), first, first + run.batch.indexCount);
  }
  _runs.clear();
  _runIndices.clear();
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
  // Positions and texture coordinates are cut apart. When the rectangle is too small, only the
  // cuts in position shrink, and the whole border picture is squeezed into them.
  const Cuts x = Slice(rect.x, rect.width, border.left * unitsPerPixel, border.right * unitsPerPixel);
  const Cuts y = Slice(rect.y, rect.height, border.bottom * unitsPerPixel, border.top * unitsPerPixel);
  const Cuts u = Slice(sprite.uv.x, sprite.uv.width, border.left * uvPerPixel.x, border.right * uvPerPixel.x);
  const Cuts v = Slice(sprite.uv.y, sprite.uv.height, border.bottom * uvPerPixel.y, border.top * uvPerPixel.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell = Rect::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]});
      // Without borders only the middle cell has any area, so a plain sprite costs one quad.
      if (!cell.IsEmpty()) AddRect(cell, Rect::FromCorners({u[column], v[row]}, {u[column + 1], v[row + 1]}), color);
    }
  }
}

}  // namespace Engine
