/*
 * Turns a parsed glTF document into a Model, changing its axes on the way. Run reads the
 * materials, then walks the scene's nodes into a flat list of parts, and then gives those parts
 * their meshes, materials and bones. The order matters: meshes pick from the finished materials,
 * and a joint may be a node that the walk reaches late. Bad input ends the decoding with an
 * AssetError, which names the mesh or material where one is being read.
 */
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/assets/assets.h"
#include "engine/assets/gltf_file.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// glTF is right-handed with v running down: x is negated, triangles are turned over, and v is flipped.
constexpr Vector3 kMirrorX{-1, 1, 1};

template <class Number>
Vector3 ToVector(const Number* n) {
  return Vector3(n[0], n[1], n[2]);
}
Vector3 ToDirection(const float* n) { return ToVector(n) * kMirrorX; }
Vector2 ToUv(const float* n) { return {n[0], 1 - n[1]}; }

// Mirroring on both sides gives the same transform between mirrored spaces: entries with x as just
// one of row and column change sign. A translation of (1, 2, 3) becomes (-1, 2, 3).
Matrix4 ToMatrix(const float* numbers) {
  Matrix4 matrix;
  std::copy_n(numbers, 16, matrix.m);
  const Matrix4 mirror = Matrix4::Compose({}, {}, kMirrorX);
  return mirror * matrix * mirror;
}

// Integers are tested before numbers in general, since IsNumber holds for both and they would all
// turn into doubles. What has no JSON counterpart here becomes null, and so does an empty array or
// object, as it is the first element that gives `json` its type.
Json ToJson(const tinygltf::Value& value) {
  if (value.IsBool()) return value.Get<bool>();
  if (value.IsInt()) return value.Get<int>();
  if (value.IsNumber()) return value.GetNumberAsDouble();
  if (value.IsString()) return value.Get<std::string>();
  Json json;
  for (size_t i = 0; i < value.ArrayLen(); ++i) json.push_back(ToJson(value.Get(static_cast<int>(i))));
  if (!value.IsObject()) return json;
  for (const std::string& key : value.Keys()) json[key] = ToJson(value.Get(key));
  return json;
}

// A missing key leaves its default, but a value of the wrong type throws a Json::exception, which
// ReadMaterial turns into an AssetError.
void ApplyExtras(Material& material, const Json& extras) {
  material.shader.name = extras.value("shader", material.shader.name);
  if (extras.value("additive", false)) material.shader.blend = Blend::Additive;
  material.queue = extras.value("queue", 0);
  const Json properties = extras.value("properties", Json::object());
  for (const auto& [property, value] : properties.items()) {
    auto numbers = value.is_array() ? value.get<std::vector<float>>() : std::vector{value.get<float>()};
    // A shader property is always four numbers: 0.2 becomes (0.2, 0, 0, 0), and anything past the
    // fourth is cut off.
    numbers.resize(4);
    material.SetVector(property, Vector4(ToVector(numbers.data()), numbers[3]));
  }
}

class Decoder {
 public:
  explicit Decoder(const AssetFile& file) : _file(file), _gltf(file), _document(_gltf.Document()) {}

  // Can run once only, as the model is moved out at the end.
  Model Run() {
    _model.name = std::filesystem::path(_file.path).stem();
    for (const auto& material : _document.materials) _model.materials.push_back(ReadMaterial(material));
    _partOfNode.assign(_document.nodes.size(), -1);
    // Without a default scene the index is -1, and the first scene is taken.
    for (const int top : GltfFile::At(_document.scenes, std::max(_document.defaultScene, 0), "scene").nodes) {
      AddPart(top, -1);
    }
    // No part is added from here on, so the references into `parts` that Dress works with stay
    // valid.
    for (size_t node = 0; node < _partOfNode.size(); ++node) {
      if (_partOfNode[node] >= 0) Dress(_model.parts[_partOfNode[node]], _document.nodes[node]);
    }
    return std::move(_model);
  }

 private:
  std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
    const auto& surface = source.pbrMetallicRoughness;
    auto material = Material::Create(Shader::Lit(source.alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque));
    material->name = source.name;
    material->shader.doubleSided = source.doubleSided;
    if (const auto& c = surface.baseColorFactor; c.size() == 4) material->SetMainColor(Color(c[0], c[1], c[2], c[3]));
    if (surface.baseColorTexture.index >= 0) material->SetMainTexture(ReadTexture(surface.baseColorTexture.index));
    try {
      if (const Json extras = ToJson(source.extras); extras.is_object()) ApplyExtras(*material, extras);
    } catch (const Json::exception& error) {
      throw AssetError(fmt::format("material \"{}\": {}", source.name, error.what()));
    }
    return material;
  }

  std::shared_ptr<Texture> ReadTexture(int index) const {
    const int image = GltfFile::At(_document.textures, index, "texture").source;
    // The image is looked up by its uri as a file beside the model's own.
    auto texture = Assets::Load<Texture>(_file.Sibling(GltfFile::At(_document.images, image, "image").uri));
    if (texture) texture->wrap = TextureWrap::Repeat;
    return texture;
  }

  // Adds a node and, depth first, all below it. A part is stored before its children are visited,
  // which is what keeps every parent ahead of them in `parts`.
  void AddPart(int node, int parent) {
    const tinygltf::Node& source = GltfFile::At(_document.nodes, node, "node");
    // The node is marked before its children are visited, so a cycle ends here too instead of
    // recursing without end.
    if (_partOfNode[node] >= 0) throw AssetError(fmt::format("node {} is in the tree twice", node));
    // A part holds a position, rotation and scale, and has no place for a matrix.
    if (!source.matrix.empty()) throw AssetError(fmt::format("node {} is placed by a matrix", node));
    _partOfNode[node] = static_cast<int>(_model.parts.size());

    Model::Part part{source.name, parent};
    if (source.translation.size() == 3) part.position = ToVector(source.translation.data()) * kMirrorX;
    // Mirroring x reverses turns about y and z and leaves those about x: 90 degrees about y
    // becomes -90. Scale needs no such change, since two mirrorings cancel out along each axis.
    if (const auto& q = source.rotation; q.size() == 4) part.rotation = Quaternion(q[0], -q[1], -q[2], q[3]);
    if (source.scale.size() == 3) part.scale = ToVector(source.scale.data());
    if (const Json extras = ToJson(source.extras); !extras.is_null()) part.extras = extras.dump();
    _model.parts.push_back(std::move(part));
    for (const int child : source.children) AddPart(child, _partOfNode[node]);
  }

  // Gives a part its mesh, with one material for each primitive, just as ReadMesh makes one
  // sub-mesh for each: the two lists must stay in step.
  void Dress(Model::Part& part, const tinygltf::Node& node) {
    if (node.mesh < 0) return;
    const tinygltf::Mesh& source = GltfFile::At(_document.meshes, node.mesh, "mesh");
    const tinygltf::Skin* skin = node.skin < 0 ? nullptr : &GltfFile::At(_document.skins, node.skin, "skin");
    try {
      // The skin is part of the key because the bind poses are stored in the mesh. Nodes that
      // share both share one Mesh.
      std::shared_ptr<Mesh>& mesh = _meshes[{node.mesh, node.skin}];
      if (!mesh) mesh = ReadMesh(source, skin);
      part.mesh = mesh;
      for (const auto& primitive : source.primitives) {
        part.materials.push_back(primitive.material < 0
                                     ? Material::Create(Shader::Lit())
                                     : GltfFile::At(_model.materials, primitive.material, "material"));
      }
      for (const int joint : skin ? skin->joints : std::vector<int>()) {
        // Bones keep the order of the skin's joints, which is also that of the bind poses and of
        // the numbers in the vertices' bone lists.
        part.bones.push_back(GltfFile::At(_partOfNode, joint, "joint"));
        if (part.bones.back() < 0) throw AssetError(fmt::format("joint {} is not in the scene", joint));
      }
    } catch (const AssetError& error) {
      throw AssetError(fmt::format("mesh \"{}\": {}", source.name, error.what()));
    }
  }

  // The bind poses are read before the primitives, because AddPrimitive reads weights only when
  // there are some, and AddWeights checks bone numbers against them.
  std::shared_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source, const tinygltf::Skin* skin) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name;
    if (skin) {
      const std::vector<float> numbers = _gltf.ReadNumbers(skin->inverseBindMatrices, 16);
      if (numbers.size() != 16 * skin->joints.size()) throw AssetError("its bones and bind poses differ in number");
      if (skin->joints.size() > kMaxBones) throw AssetError(fmt::format("it has more than {} bones", kMaxBones));
      for (size_t i = 0; i < numbers.size(); i += 16) mesh->bindPoses.push_back(ToMatrix(&numbers[i]));
    }
    // Room for all of them at once: grown step by step and trimmed after, the lists would take up to three times as
    // much while a large model is decoded.
    size_t vertices = 0;
    for (const auto& primitive : source.primitives) vertices += VertexCount(primitive);
    for (const auto& primitive : source.primitives) AddPrimitive(*mesh, primitive, vertices);
    // Later primitives may have had no colours or uvs, which leaves the list short of the
    // positions; the rest is filled up so that one index serves all lists.
    if (!mesh->colors.empty()) mesh->colors.resize(mesh->positions.size(), Color::kWhite);
    if (!mesh->uvs.empty()) mesh->uvs.resize(mesh->positions.size());
    if (mesh->normals.size() != mesh->positions.size()) mesh->RecalculateNormals();
    mesh->Finish();
    mesh->Trim();
    return mesh;
  }

  /// Empty when the primitive has no such attribute.
  std::vector<float> ReadAttribute(const tinygltf::Primitive& primitive, const char* name, int components,
                                   size_t vertexCount) const {
    const auto attribute = primitive.attributes.find(name);
    if (attribute == primitive.attributes.end()) return {};
    std::vector<float> numbers = _gltf.ReadNumbers(attribute->second, components);
    // Callers index the result by vertex, so a list of another length than the positions is
    // refused.
    if (numbers.size() != vertexCount * components) throw AssetError(fmt::format("{} has the wrong length", name));
    return numbers;
  }

  // Taken from the accessor without reading the data, so that room can be reserved beforehand.
  // Strips, fans, lines and points are refused.
  size_t VertexCount(const tinygltf::Primitive& primitive) const {
    const auto positions = primitive.attributes.find("POSITION");
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || positions == primitive.attributes.end()) {
      throw AssetError("a primitive is not made of triangles");
    }
    return GltfFile::At(_document.accessors, positions->second, "accessor").count;
  }

  /// `vertices` is of the whole mesh.
  void AddPrimitive(Mesh& mesh, const tinygltf::Primitive& primitive, size_t vertices) const {
    // Taken before any position is added: it is where this primitive's vertices start in the
    // shared lists.
    const size_t first = mesh.positions.size();
    const size_t count = VertexCount(primitive);
    const auto append = [&]<class T>(std::vector<T>& list, const char* name, int components, auto convert,
                                     T absent = {}) {
      const std::vector<float> numbers = ReadAttribute(primitive, name, components, count);
      if (numbers.empty()) return;
      list.reserve(vertices);
      // Fills in for earlier primitives without this attribute. If the first 100 vertices have no
      // colours and the next 50 do, the list grows to 100 whites and then to 150. For positions it
      // changes nothing.
      list.resize(first, absent);
      for (size_t i = 0; i < numbers.size(); i += components) list.push_back(convert(&numbers[i]));
    };
    append(mesh.positions, "POSITION", 3, ToDirection);
    append(mesh.normals, "NORMAL", 3, ToDirection);
    append(mesh.uvs, "TEXCOORD_0", 2, ToUv);
    append(
        mesh.colors, "COLOR_0", 4, [](const float* n) { return Color(n[0], n[1], n[2], n[3]); },
        Color32(Color::kWhite));
    if (!mesh.bindPoses.empty()) AddWeights(mesh, primitive, count);
    AddTriangles(mesh, primitive, first, count);
  }

  void AddWeights(Mesh& mesh, const tinygltf::Primitive& primitive, size_t count) const {
    const std::vector<float> joints = ReadAttribute(primitive, "JOINTS_0", 4, count);
    const std::vector<float> weights = ReadAttribute(primitive, "WEIGHTS_0", 4, count);
    if (joints.empty() || weights.empty()) throw AssetError("it has a skin but no bone weights");
    mesh.boneWeights.reserve(mesh.positions.capacity());
    // Both lists run on with four numbers to a vertex: i = 6 is slot 2 of vertex 1.
    for (size_t i = 0; i < joints.size(); ++i) {
      // Written as a negation so that NaN fails as well. A bone number that passes is below
      // kMaxBones and so fits a uint8_t.
      if (!(joints[i] >= 0 && joints[i] < mesh.bindPoses.size())) {
        throw AssetError(fmt::format("vertex {} names a bone that does not exist", i / 4));
      }
      if (i % 4 == 0) mesh.boneWeights.emplace_back();
      mesh.boneWeights.back().bones[i % 4] = static_cast<uint8_t>(joints[i]);
      mesh.boneWeights.back().weights[i % 4] = weights[i];
    }
  }

  void AddTriangles(Mesh& mesh, const tinygltf::Primitive& primitive, size_t first, size_t count) const {
    std::vector<float> corners;
    if (primitive.indices >= 0) {
      corners = _gltf.ReadNumbers(primitive.indices, 1);
    } else {
      // Without indices the vertices are used in order, three to a triangle.
      corners.resize(count);
      std::iota(corners.begin(), corners.end(), 0.0f);
    }
    std::vector<uint32_t>& indices = mesh.subMeshes.emplace_back();
    // Rounds down to whole triangles: 8 corners make room for 6, and the loop leaves out the other
    // two.
    indices.reserve(corners.size() / 3 * 3);
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      // The last two corners change places, because negating x has turned each triangle's front to
      // the back: (0, 1, 2) becomes (0, 2, 1).
      for (const float corner : {corners[i], corners[i + 2], corners[i + 1]}) {
        if (!(corner >= 0 && corner < count)) throw AssetError(fmt::format("triangle {} lacks a vertex", i / 3));
        // Indices count from the primitive's own first vertex, but the mesh has one vertex list:
        // corner 2 of a primitive that starts at 100 becomes 102.
        indices.push_back(static_cast<uint32_t>(first + static_cast<size_t>(corner)));
      }
    }
  }

  const AssetFile& _file;
  // Must stay ahead of `_document`, which is initialised from it.
  GltfFile _gltf;
  const tinygltf::Model& _document;
  Model _model;
  // The part made from each node, or -1 for a node outside the scene.
  std::vector<int> _partOfNode;
  /// By mesh and skin.
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> _meshes;
};

}  // namespace

std::shared_ptr<Model> Model::Decode(const AssetFile& file) { return std::make_shared<Model>(Decoder(file).Run()); }

}  // namespace Engine
