#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/common/context.h"
#include "bake/common/mesh.h"

namespace tinygltf {
class Model;
}

namespace Bake {

struct GltfMaterial {
  std::string name;
  Color color = Color::kWhite;
  /// A PNG's path, relative to the model's folder.
  std::string texture;
  bool blended = false;
  bool doubleSided = false;
  Json extras;
};

struct GltfPrimitive {
  MeshData mesh;
  int material = -1;
};

struct GltfNode {
  std::string name;
  /// -1 for a root.
  int parent = -1;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::kOne;
  int mesh = -1;
  /// A skinned node must be a root, with no transform of its own.
  int skin = -1;
  Json extras;
};

/// Linear keys for one node. A list of values is empty, or has one for each time.
struct GltfTrack {
  int node = 0;
  std::vector<float> times;
  std::vector<Vector3> positions;
  std::vector<Quaternion> rotations;
  std::vector<Vector3> scales;
};

/// Builds a binary glTF file. Everything is given in the engine's left-handed axes, and converted here.
/// Each Add returns the index by which others refer to the thing.
class GltfWriter {
 public:
  GltfWriter();
  ~GltfWriter();

  int AddMaterial(const GltfMaterial& material);
  /// Missing normals are filled in. Colours and bone weights are written only where a vertex has any.
  int AddMesh(const std::string& name, const std::vector<GltfPrimitive>& primitives);
  int AddNode(const GltfNode& node);
  /// Binds to the nodes as they stand. A vertex's bone numbers count in `joints`.
  int AddSkin(const std::vector<int>& joints);
  void AddAnimation(const std::string& name, const std::vector<GltfTrack>& tracks, const Json& extras = {});

  /// The bytes of a .glb file.
  std::string Encode() const;

 private:
  Matrix4 ToModelSpace(int node) const;

  std::unique_ptr<tinygltf::Model> _model;
  std::vector<GltfNode> _nodes;
};

}  // namespace Bake
