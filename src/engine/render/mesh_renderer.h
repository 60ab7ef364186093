#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its node, one material to each sub-mesh.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh(std::move(mesh)) {
    SetMaterial(std::move(material));
  }

  Bounds WorldBounds() const override;
  int PartCount() const override { return mesh ? static_cast<int>(mesh->subMeshes.size()) : 0; }
  void Submit(RenderPass& pass, int part) const override;

  std::shared_ptr<Mesh> mesh;
};

/// Draws a mesh bent by bones. They alone place it, wherever its own node is.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  /// Generous, so that no pose leaves it and only one bone has to be posed to know it.
  Bounds WorldBounds() const override;
  void Submit(RenderPass& pass, int part) const override;

  /// One for each of the mesh's bind poses, the skeleton's root first; at most kMaxBones.
  std::vector<Ref<Node>> bones;

 private:
  int BoneCount() const;
  Matrix4 BindToWorld(int bone) const;
};

}  // namespace Engine
