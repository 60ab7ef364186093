/*
 * Builds node trees from a model's flat list of parts, and looks up parts and materials by name.
 * Instances get the model's own mesh and material pointers, not copies, which is why PartsInUse
 * has to ask who else holds them.
 */
#include "engine/render/model.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"

namespace Engine {

Node& Model::Instantiate(Node& parent) const {
  Node& root = parent.AddChild(name);
  InstantiateInto(root);
  return root;
}

std::vector<Node*> Model::InstantiateInto(Node& root) const {
  const CreationScope scope;
  std::vector<Node*> nodes;
  for (const Part& part : parts) {
    // A parent comes before its children in `parts`, so its node is already in `nodes`.
    Node& node = (part.parent < 0 ? root : *nodes[part.parent]).AddChild(part.name, part.position);
    node.SetLocalRotation(part.rotation);
    node.SetLocalScale(part.scale);
    nodes.push_back(&node);
  }
  // A second pass, because a bone may be a part that comes later than the mesh it bends.
  for (size_t i = 0; i < parts.size(); ++i) {
    const Part& part = parts[i];
    if (!part.mesh) continue;
    auto* skinned = part.bones.empty() ? nullptr : nodes[i]->Add<SkinnedMeshRenderer>();
    for (const int bone : part.bones) skinned->bones.emplace_back(nodes[bone]);
    MeshRenderer* renderer = skinned ? skinned : nodes[i]->Add<MeshRenderer>();
    renderer->mesh = part.mesh;
    renderer->materials = part.materials;
  }
  return nodes;
}

const Model::Part* Model::FindPart(std::string_view partName) const {
  const auto found = std::ranges::find(parts, partName, &Part::name);
  return found == parts.end() ? nullptr : &*found;
}

std::shared_ptr<Material> Model::FindMaterial(std::string_view materialName) const {
  const auto found = std::ranges::find(materials, materialName, &Material::name);
  return found == materials.end() ? nullptr : *found;
}

// The model's own pointers are all entered, a material once for each part that lists it, so that
// they are not taken for holds from outside.
bool Model::PartsInUse() const {
  PartHolders holders;
  for (const Part& part : parts) {
    holders.Add(part.mesh);
    for (const std::shared_ptr<Material>& material : part.materials) holders.Add(material);
  }
  for (const std::shared_ptr<Material>& material : materials) holders.Add(material);
  return holders.AnyOutside();
}

}  // namespace Engine
