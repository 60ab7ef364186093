#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Torvesk::Kestrova::utils {

/// Merges skinned parts that share a skeleton into one mesh, which costs one draw call a material.
class MeshCombiner {
 public:
  /// Depth first; a bone's place is its index in the merged mesh.
  using BoneTree = std::vector<Node*>;
  using Hierarchy = std::map<std::string, Node*>;
  /// Name -> the bone and its parent's name.
  using BonesByName = std::map<std::string, std::pair<Node*, std::string>>;

  /// Disables the renderers that it merges. Without `bones` it takes those of `boneRoot`. Null when nothing is skinned.
  static SkinnedMeshRenderer* Combine(const std::string& name, Node& boneRoot,
                                      std::span<SkinnedMeshRenderer* const> renderers, Node& newParent, int layer,
                                      const BoneTree* bones = nullptr);
  /// A node on another layer is left out with all below it. Layer 0 takes every node.
  static void FillBoneTree(Node& node, BoneTree& bones, int layer);
  /// Frees the scratch memory, once all players are built.
  static void Dispose();

  /// Hangs a bone under its parent, and that under its own if the hierarchy lacks it.
  static void AddParent(const std::string& boneName, Hierarchy& hierarchy, const BonesByName& allBones,
                        Node& spareParent);
  /// Moves the node's children under `spareParent`.
  static void Unparent(Node* node, Node& spareParent);
};

}  // namespace Torvesk::Kestrova::utils
