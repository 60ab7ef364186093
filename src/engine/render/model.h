#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace Engine {

struct AssetFile;

/// The nodes, meshes and materials of a binary glTF file, in the engine's axes.
///
/// A material is "lit" unless its extras say otherwise:
/// `{"shader": "character", "additive": true, "queue": -1, "properties": {"_Gloss": 0.2, "_Rim": [1, 1, 1, 1]}}`.
struct Model {
  struct Part {
    std::string name;
    /// Into `parts`, always before this one; -1 at the top.
    int parent = -1;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::kOne;
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    /// Into `parts`; empty unless the mesh is skinned.
    std::vector<int> bones;
    /// The node's extras as JSON text, for `FromJson`; empty without any.
    std::string extras;
  };

  static std::shared_ptr<Model> Decode(const AssetFile& file);

  /// A new child of `parent`, named for the file, with the parts below it. Instances share meshes and materials.
  Node& Instantiate(Node& parent) const;
  /// Adds the top parts straight under `root`, and gives the node of each part.
  std::vector<Node*> InstantiateInto(Node& root) const;

  /// Null when there is none of that name.
  const Part* FindPart(std::string_view partName) const;
  std::shared_ptr<Material> FindMaterial(std::string_view materialName) const;
  /// Whether an instance or anything else still holds one of its meshes or materials.
  bool PartsInUse() const;

  std::string name;
  std::vector<Part> parts;
  std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace Engine
