#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/view.h"

namespace Engine {

struct Mesh;
class RenderTexture;

constexpr int kMaxLights = 3;
constexpr int kLayerCount = 32;

/// The lights that reach one layer, brightest first.
struct LightSet {
  std::array<Vector3, kMaxLights> toLight{};
  std::array<Vector3, kMaxLights> color{};
};

struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  int subMesh = 0;
  /// For a skinned mesh only its handedness counts; the bones carry the place.
  Matrix4 localToWorld;
  /// Three rows a bone in RenderPass::boneRows; none for a rigid mesh.
  int firstBoneRow = 0;
  int boneRowCount = 0;
};

struct DrawCommand {
  enum class Kind { Mesh, Batch, Sky };
  Kind kind = Kind::Mesh;
  /// Into RenderPass::meshes or the geometry's batches.
  int index = 0;
  int layer = 0;
};

/// All that a device needs to draw one camera's picture, or the overlay, in order.
struct RenderPass {
  View view;
  /// Null for the screen.
  RenderTexture* target = nullptr;
  std::optional<Color> clearColor;
  const Environment* environment = nullptr;
  float time = 0;
  std::array<LightSet, kLayerCount> lights{};
  std::vector<DrawCommand> commands;
  std::vector<MeshDraw> meshes;
  std::vector<Vector4> boneRows;
  DrawList geometry;
};

}  // namespace Engine
