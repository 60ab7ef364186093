/*
 * Hands a node's mesh to a render pass, one draw entry per part, and gives its bounds in the
 * world. The skinned renderer also appends its bones' matrices to the pass's shared row list, and
 * takes the plain renderer's path while it has no usable bones.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_pass.h"

namespace Engine {
namespace {

/// How far a pose may carry a vertex from the mesh's origin, against the farthest point of the bind pose.
constexpr float kPoseReach = 1.5f;

}  // namespace

Bounds MeshRenderer::WorldBounds() const { return (mesh ? mesh->bounds : Bounds()).Transformed(node->WorldMatrix()); }

void MeshRenderer::Submit(RenderPass& pass, int part) const {
  if (const Material* material = MaterialOf(part))
    pass.meshes.push_back({mesh.get(), material, part, node->WorldMatrix()});
}

int SkinnedMeshRenderer::BoneCount() const {
  return mesh ? static_cast<int>(std::min({bones.size(), mesh->bindPoses.size(), size_t{kMaxBones}})) : 0;
}

Matrix4 SkinnedMeshRenderer::BindToWorld(int bone) const {
  return bones[bone] ? bones[bone]->WorldMatrix() * mesh->bindPoses[bone] : node->WorldMatrix();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (BoneCount() == 0) return MeshRenderer::WorldBounds();
  // Squared lengths are compared, so that one root at the end is enough. A farthest point 2 from
  // the origin gives extents of 2 * 1.5 = 3 at unit scale.
  float farthest = (Abs(mesh->bounds.center) + mesh->bounds.extents).LengthSquared();
  for (const Matrix4& pose : mesh->bindPoses) farthest = std::max(farthest, pose.Translation().LengthSquared());
  const Matrix4 root = BindToWorld(0);
  return {root.Translation(), Vector3::kOne * (std::sqrt(farthest) * kPoseReach * root.Column(1).Length())};
}

void SkinnedMeshRenderer::Submit(RenderPass& pass, int part) const {
  if (BoneCount() == 0 || !MaterialOf(part)) return MeshRenderer::Submit(pass, part);

  const int firstRow = static_cast<int>(pass.boneRows.size());
  for (int bone = 0; bone < BoneCount(); ++bone) {
    const Matrix4 matrix = BindToWorld(bone);
    // Three rows will do, as the last row of an affine matrix is 0, 0, 0, 1. After another mesh's
    // 2 bones, firstRow is 6.
    for (int row = 0; row < 3; ++row) pass.boneRows.push_back(matrix.Row(row));
  }
  pass.meshes.push_back({mesh.get(), MaterialOf(part), part, BindToWorld(0), firstRow, 3 * BoneCount()});
}

}  // namespace Engine
