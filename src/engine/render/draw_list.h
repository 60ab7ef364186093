#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/shapes.h"
#include "engine/render/color32.h"

namespace Engine {

class Material;
class Texture;
struct Sprite;

struct BatchVertex {
  Vector3 position;
  Vector2 uv;
  Color32 color;
};

/// Gathers one frame's geometry from canvases, sprites, lines and particles. Geometry is seen from both sides,
/// and covers what was given before it. What shares texture, material and clip rectangle becomes one draw call, unless
/// something else has to lie in between.
class DrawList {
 public:
  struct State {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    /// In 0..1 of the target, as left, bottom, right, top.
    Vector4 clip{0, 0, 1, 1};
    bool depthTest = true;

    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Chooses its lights.
    int layer = 0;
  };

  /// What follows is given in the space that `localToWorld` maps from. Each source starts with the identity.
  void SetTransform(const Matrix4& localToWorld) { _transform = localToWorld; }
  /// A null texture is the material's main texture, or white. A null material blends texture times vertex colour.
  /// Both must live until the frame is drawn.
  void SetPaint(const Texture* texture, const Material* material = nullptr);
  /// Cuts what follows to a rectangle in the xy plane of the current transform.
  void SetClip(const std::optional<Rect>& clip);

  /// The corners go round the quad.
  void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
  void AddRect(const Rect& rect, const Rect& uv, Color32 color);
  /// Stretches a sprite over `rect`, its border keeping `unitsPerPixel` as far as there is room. Sets no paint.
  void AddSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color32 color);
  /// `indices` count from the first of `vertices`.
  void AddTriangles(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);

  /// Empties the list for a view.
  void Reset(const Matrix4& viewProjection);
  /// Starts the next source's geometry with plain paint, no clip and the identity.
  void BeginSource(bool depthTest, int layer);
  /// Makes batches of what was given since the last time. Something else can be drawn between them and what follows.
  void Flush();

  const std::vector<BatchVertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  /// Triangles that were given one after another in one state.
  struct Run {
    Batch batch;
    /// What they may cover of the view, in -1..1.
    Vector3 min, max;
    /// The place of their batch among those of this flush.
    int place = 0;
  };

  Run& CurrentRun();
  void Append(const BatchVertex& vertex, Run& run);
  void Place(Run& run, std::span<Run> earlier);

  Matrix4 _viewProjection;
  Matrix4 _transform;
  State _state;
  int _layer = 0;
  std::vector<Run> _runs;
  std::vector<uint32_t> _runIndices;
  std::vector<BatchVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
};

}  // namespace Engine
