/*
 * Merges skinned parts into one mesh over a shared list of bones; two separate helpers rehang
 * bones by name. Combine feeds the parts to a Merger, which maps a part's bones to places in that
 * list, appends its vertices and sorts its triangles by material, then turns the result into a
 * renderer. A part's bones must be mapped before its vertices are added, since the weights are
 * rewritten through that map. The working lists are per-world scratch memory that a new Merger
 * resets, so two merges in one world must not overlap.
 */
#include "players/appearance/mesh_combiner.h"

#include "core/layers.h"
#include "engine/render/mesh_renderer.h"

namespace Torvesk::Kestrova::utils {
namespace {

/// Kept between calls, so that building two teams does not allocate it afresh for every part.
struct Scratch {
  /// For each bone of the part being read, its index in the tree.
  std::vector<uint8_t> boneIndices;
  /// For each bone of the tree, whether a part has given its bind pose.
  std::vector<bool> posed;
  /// The mesh of each part so far, and where its vertices begin.
  std::vector<std::pair<const Mesh*, uint32_t>> offsets;
};

/// One merged mesh in the making.
class Merger {
 public:
  explicit Merger(const MeshCombiner::BoneTree& bones) : _bones(bones) {
    _mesh->bindPoses.resize(bones.size());
    _scratch.posed.assign(bones.size(), false);
    // Offsets are looked up by mesh address, so entries from an earlier merge must not survive
    // into this one.
    _scratch.offsets.clear();
  }

  void Take(SkinnedMeshRenderer& part) {
    if (!part.mesh || !MapBones(part)) return;
    if (part.mesh->subMeshes.size() != part.materials.size()) {
      Log::Error("Mismatch between material count and submesh count. Is this the correct MeshRenderer?");
      return;
    }
    const uint32_t offset = AddVertices(*part.mesh);
    for (size_t i = 0; i < part.materials.size(); ++i) {
      std::vector<uint32_t>& triangles = TrianglesOf(part.materials[i]);
      // Indices count from the part's own first vertex: with 100 vertices before it, its index 7
      // becomes 107.
      for (const uint32_t index : part.mesh->subMeshes[i]) triangles.push_back(offset + index);
    }
    // Only a merged part gets this far; one refused above keeps its renderer as it was.
    part.SetEnabled(false);
  }

  bool HasBindPose() const { return std::ranges::count(_scratch.posed, true) > 0; }

  SkinnedMeshRenderer* Finish(Node& node) {
    _mesh->name = node.name;
    // AddVertices carries over no normals, so they are worked out from the merged triangles.
    _mesh->RecalculateNormals();
    _mesh->Finish();
    _mesh->Trim();
    auto* renderer = node.Add<SkinnedMeshRenderer>();
    renderer->mesh = _mesh;
    renderer->materials = _materials;
    renderer->bones.assign(_bones.begin(), _bones.end());
    return renderer;
  }

 private:
  /// The first part to name a bone gives it its bind pose.
  bool MapBones(const SkinnedMeshRenderer& part) {
    _scratch.boneIndices.clear();
    for (size_t i = 0; i < std::min(part.bones.size(), part.mesh->bindPoses.size()); ++i) {
      const size_t index = std::ranges::find(_bones, part.bones[i].Get()) - _bones.begin();
      if (index == _bones.size()) {
        Log::Error("{} cannot be merged: it hangs on a bone outside the skeleton", part.node->Path());
        return false;
      }
      _scratch.boneIndices.push_back(static_cast<uint8_t>(index));
      if (!_scratch.posed[index]) _mesh->bindPoses[index] = part.mesh->bindPoses[i];
      _scratch.posed[index] = true;
    }
    // A part without bones is turned down quietly, with no error.
    return !_scratch.boneIndices.empty();
  }

  uint32_t AddVertices(const Mesh& source) {
    for (const auto& [mesh, offset] : _scratch.offsets) {
      // Parts that share a mesh also share one copy of its vertices.
      if (mesh == &source) return offset;
    }
    const auto offset = static_cast<uint32_t>(_mesh->positions.size());
    _scratch.offsets.emplace_back(&source, offset);
    _mesh->positions.insert(_mesh->positions.end(), source.positions.begin(), source.positions.end());
    _mesh->uvs.insert(_mesh->uvs.end(), source.uvs.begin(), source.uvs.end());
    for (BoneWeight weight : source.boneWeights) {
      // If the part's bone 2 is at place 14 in the tree, a weight that names 2 now names 14. An
      // index beyond the part's list falls back to 0, the first bone of the tree.
      for (uint8_t& bone : weight.bones) bone = bone < _scratch.boneIndices.size() ? _scratch.boneIndices[bone] : 0;
      _mesh->boneWeights.push_back(weight);
    }
    // A part may lack either list.
    _mesh->uvs.resize(_mesh->positions.size());
    // Equal lengths keep the next part's values level with its own vertices.
    _mesh->boneWeights.resize(_mesh->positions.size());
    return offset;
  }

  // Submeshes and materials grow in step, so one index serves both. Materials match by identity,
  // not by content. Adding a submesh may move the others, so fetch the reference anew for each
  // material.
  std::vector<uint32_t>& TrianglesOf(const std::shared_ptr<Material>& material) {
    const auto found = std::ranges::find(_materials, material);
    if (found != _materials.end()) return _mesh->subMeshes[found - _materials.begin()];
    _materials.push_back(material);
    return _mesh->subMeshes.emplace_back();
  }

  const MeshCombiner::BoneTree& _bones;
  Scratch& _scratch = PerWorld<Scratch>();
  std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
  std::vector<std::shared_ptr<Material>> _materials;
};

}  // namespace

SkinnedMeshRenderer* MeshCombiner::Combine(const std::string& name, Node& boneRoot,
                                           std::span<SkinnedMeshRenderer* const> renderers, Node& newParent, int layer,
                                           const BoneTree* bones) {
  BoneTree ownBones;
  if (!bones) FillBoneTree(boneRoot, ownBones, Layers::kBone);
  const BoneTree& tree = bones ? *bones : ownBones;
  if (tree.empty()) return nullptr;

  Merger merger(tree);
  for (SkinnedMeshRenderer* renderer : renderers) merger.Take(*renderer);
  // Leaving before the child is added means that a failed merge puts no empty node under the
  // parent.
  if (!merger.HasBindPose()) return nullptr;
  Node& node = newParent.AddChild(name);
  node.layer = layer;
  return merger.Finish(node);
}

void MeshCombiner::FillBoneTree(Node& node, BoneTree& bones, int layer) {
  if (layer != 0 && node.layer != layer) return;
  bones.push_back(&node);
  for (Node* child : node.Children()) FillBoneTree(*child, bones, layer);
}

// Assigning an empty Scratch gives the memory back; clearing the lists would keep their capacity.
void MeshCombiner::Dispose() { PerWorld<Scratch>() = {}; }

void MeshCombiner::AddParent(const std::string& boneName, Hierarchy& hierarchy, const BonesByName& allBones,
                             Node& spareParent) {
  const auto found = allBones.find(boneName);
  Node* bone = found == allBones.end() ? nullptr : found->second.first;
  // Recorded before the climb to the parent, so that names which lead back to this one end the
  // recursion. An unknown name is recorded as null and ends it too.
  hierarchy[boneName] = bone;
  if (!bone) return;

  const std::string& parentName = found->second.second;
  if (!hierarchy.contains(parentName)) {
    AddParent(parentName, hierarchy, allBones, spareParent);
    // A parent new to the hierarchy first sheds its old children. This has to come before the bone
    // is hung there, or the bone would be swept off with them.
    Unparent(hierarchy[parentName], spareParent);
  }
  bone->SetParent(hierarchy[parentName]);
}

void MeshCombiner::Unparent(Node* node, Node& spareParent) {
  if (!node) return;
  // Works on a copy, because moving a child changes the list of children.
  const std::vector<Node*> children(node->Children().begin(), node->Children().end());
  for (Node* child : children) child->SetParent(&spareParent);
}

}  // namespace Torvesk::Kestrova::utils
