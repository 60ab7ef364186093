/*
 * Collects meshes, materials, nodes, skins and animations in a tinygltf model and encodes it as
 * one binary glTF. Store appends vertex, index, matrix and key data to a single shared buffer, and
 * the Add methods return indices by which later calls refer to earlier ones. Parents therefore
 * come before their children, and joints before their skin. Geometry and transforms are converted
 * to glTF's handedness as they are stored, while _nodes keeps the source transforms, from which
 * AddSkin derives its bind matrices.
 */
#include "bake/common/gltf_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "bake/common/image.h"

namespace Bake {
namespace {

// glTF is right-handed with v running down: x is negated, triangles are turned over, and v is flipped.
constexpr Vector3 kMirrorX = {-1, 1, 1};
Vector3 ToGltf(Vector3 v) { return v * kMirrorX; }
// Mirroring x reverses turns about y and z and leaves those about x as they are.
Quaternion ToGltf(Quaternion q) { return Quaternion(q.x, -q.y, -q.z, q.w).Normalized(); }
// The mirror is its own inverse: the right one brings a glTF point into source space, the left one
// takes the result back.
Matrix4 ToGltf(const Matrix4& matrix) {
  const Matrix4 mirror = Matrix4::Compose({}, {}, kMirrorX);
  return mirror * matrix * mirror;
}

// The defaults suit animation keys and bind matrices: plain floats in a view without a GPU buffer
// target.
struct Layout {
  int type;
  int component = TINYGLTF_COMPONENT_TYPE_FLOAT;
  int target = 0;
  bool normalized = false;
};

constexpr int kVertexData = TINYGLTF_TARGET_ARRAY_BUFFER;
constexpr int kByte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;

// Returns an index because that is how glTF objects refer to each other; it also stays valid when
// the list grows.
template <typename T>
int Push(std::vector<T>& list, T item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

/// Stores `convert` of each item, and returns the accessor.
template <typename Item, typename Convert = std::identity>
int Store(tinygltf::Model& model, Layout layout, const std::vector<Item>& items, Convert convert = {}) {
  if (model.buffers.empty()) model.buffers.emplace_back();
  std::vector<unsigned char>& bytes = model.buffers.front().data;
  // Starts each view at a multiple of four, as glTF's alignment rules need for floats: 10 bytes
  // are padded to 12. The offset is taken afterwards, so the padding belongs to no view.
  bytes.resize((bytes.size() + 3) / 4 * 4);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = bytes.size();
  view.target = layout.target;
  for (const Item& item : items) {
    // The result is copied as raw memory, so its type must be packed exactly as the layout says.
    const auto value = std::invoke(convert, item);
    const auto* first = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
  }
  view.byteLength = bytes.size() - view.byteOffset;

  tinygltf::Accessor accessor;
  accessor.bufferView = Push(model.bufferViews, view);
  accessor.type = layout.type;
  accessor.componentType = layout.component;
  accessor.normalized = layout.normalized;
  accessor.count = items.size();
  return Push(model.accessors, accessor);
}

std::vector<double> Numbers(Vector3 v) { return {v.x, v.y, v.z}; }

// glTF requires bounds for positions. They are taken after conversion, since negating x swaps its
// ends: 1 to 3 becomes -3 to -1. Needs at least one vertex.
int StorePositions(tinygltf::Model& model, const std::vector<Vertex>& vertices) {
  const auto place = [](const Vertex& vertex) { return ToGltf(vertex.position); };
  const int accessor = Store(model, {TINYGLTF_TYPE_VEC3, kFloat, kVertexData}, vertices, place);
  Vector3 low = place(vertices.front()), high = low;
  for (const Vertex& vertex : vertices) {
    if (!vertex.position.IsFinite()) Fail("a vertex is not finite");
    low = Min(low, place(vertex));
    high = Max(high, place(vertex));
  }
  model.accessors[accessor].minValues = Numbers(low);
  model.accessors[accessor].maxValues = Numbers(high);
  return accessor;
}

// Works on its own copy, as mirroring turns each triangle over: 0 1 2 is stored as 0 2 1 to keep
// its front side. Expects whole triangles, and at least one for the maximum.
int StoreIndices(tinygltf::Model& model, std::vector<uint32_t> indices) {
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  Layout layout{TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER};
  // glTF reserves the highest 16-bit value, 65535, so 65534 is the largest index that is stored as
  // a short.
  if (std::ranges::max(indices) >= UINT16_MAX) return Store(model, layout, indices);
  layout.component = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
  return Store(model, layout, indices, [](uint32_t index) { return static_cast<uint16_t>(index); });
}

// Takes the primitive by value because filling in normals changes the mesh. The test for triangles
// comes first, as StoreIndices cannot take an empty list.
tinygltf::Primitive StorePrimitive(tinygltf::Model& model, GltfPrimitive source) {
  if (source.mesh.indices.empty()) Fail("it has no triangles");
  source.mesh.FillInNormals();
  const std::vector<Vertex>& vertices = source.mesh.vertices;
  tinygltf::Primitive primitive;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  primitive.material = source.material;
  primitive.indices = StoreIndices(model, source.mesh.indices);
  primitive.attributes["POSITION"] = StorePositions(model, vertices);
  const auto store = [&](const char* name, int type, int component, auto convert, bool normalized = false) {
    primitive.attributes[name] = Store(model, {type, component, kVertexData, normalized}, vertices, convert);
  };
  store("NORMAL", TINYGLTF_TYPE_VEC3, kFloat, [](const Vertex& v) { return ToGltf(v.normal.Normalized()); });
  store("TEXCOORD_0", TINYGLTF_TYPE_VEC2, kFloat, [](const Vertex& v) { return Vector2(v.uv.x, 1 - v.uv.y); });
  // Vertex colours multiply the material's colour, so a mesh that is white throughout looks the
  // same without them. The normalized flag makes bytes from 0 to 255 read as 0 to 1.
  if (std::ranges::any_of(vertices, [](const Vertex& v) { return v.color != Color::kWhite; })) {
    store(
        "COLOR_0", TINYGLTF_TYPE_VEC4, kByte, [](const Vertex& v) { return ToBytes(v.color); }, true);
  }
  // The first vertex decides for the whole primitive, by its first weight.
  if (vertices.front().skinning.weights.front() > 0) {
    store("JOINTS_0", TINYGLTF_TYPE_VEC4, kByte, [](const Vertex& v) { return v.skinning.bones; });
    store("WEIGHTS_0", TINYGLTF_TYPE_VEC4, kFloat, [](const Vertex& v) { return v.skinning.weights; });
  }
  return primitive;
}

tinygltf::Value ToValue(const Json& json) {
  if (json.is_boolean()) return tinygltf::Value(json.get<bool>());
  // Comes before the general number test, which would also accept integers and turn them into
  // doubles.
  if (json.is_number_integer()) return tinygltf::Value(json.get<int>());
  if (json.is_number()) return tinygltf::Value(json.get<double>());
  if (json.is_string()) return tinygltf::Value(json.get<std::string>());
  if (json.is_array()) {
    tinygltf::Value::Array array;
    for (const Json& item : json) array.push_back(ToValue(item));
    return tinygltf::Value(array);
  }
  if (json.is_null()) return {};
  // What is left by now is an object; the extras of materials, nodes and animations come through
  // here.
  tinygltf::Value::Object object;
  for (const auto& [key, item] : json.items()) object[key] = ToValue(item);
  return tinygltf::Value(object);
}

}  // namespace

GltfWriter::GltfWriter() : _model(std::make_unique<tinygltf::Model>()) {
  _model->asset.version = "2.0";
  _model->asset.generator = "Kestrova bake";
  // The only scene, at index 0; AddNode hangs nodes without a parent on it.
  _model->defaultScene = Push(_model->scenes, {});
}

GltfWriter::~GltfWriter() = default;

int GltfWriter::AddMaterial(const GltfMaterial& source) {
  tinygltf::Material material;
  material.name = source.name;
  material.alphaMode = source.blended ? "BLEND" : "OPAQUE";
  material.doubleSided = source.doubleSided;
  material.extras = ToValue(source.extras);
  material.emissiveFactor = {0, 0, 0};
  // glTF takes a material without this factor as fully metallic.
  material.pbrMetallicRoughness.metallicFactor = 0;
  material.pbrMetallicRoughness.baseColorFactor = {source.color.r, source.color.g, source.color.b, source.color.a};
  // Each textured material adds an image and a texture of its own, even if another one names the
  // same file.
  if (!source.texture.empty()) {
    tinygltf::Image image;
    image.uri = source.texture;
    tinygltf::Texture texture;
    texture.source = Push(_model->images, image);
    material.pbrMetallicRoughness.baseColorTexture.index = Push(_model->textures, texture);
  }
  return Push(_model->materials, material);
}

int GltfWriter::AddMesh(const std::string& name, const std::vector<GltfPrimitive>& primitives) {
  tinygltf::Mesh mesh;
  mesh.name = name;
  for (const GltfPrimitive& primitive : primitives) {
    // Puts the mesh's name in front of errors such as "it has no triangles", which do not say
    // where they arose.
    mesh.primitives.push_back(Within("mesh " + name, [&] { return StorePrimitive(*_model, primitive); }));
  }
  return Push(_model->meshes, mesh);
}

int GltfWriter::AddNode(const GltfNode& source) {
  tinygltf::Node node;
  node.name = source.name;
  node.mesh = source.mesh;
  node.skin = source.skin;
  node.extras = ToValue(source.extras);
  // Position, rotation and scale are written only where they differ from glTF's defaults. A
  // normalized quaternion with a w of 1 is no turn at all. Scale needs no conversion, as mirroring
  // an axis twice cancels out.
  const Quaternion turn = ToGltf(source.rotation);
  if (source.position != Vector3::kZero) node.translation = Numbers(ToGltf(source.position));
  if (turn.w != 1) node.rotation = {turn.x, turn.y, turn.z, turn.w};
  if (source.scale != Vector3::kOne) node.scale = Numbers(source.scale);
  // A negative parent makes the node a root of the scene. Any other must have been added already,
  // or the lookup throws.
  const int index = Push(_model->nodes, node);
  (source.parent < 0 ? _model->scenes.front().nodes : _model->nodes.at(source.parent).children).push_back(index);
  // Grows in step with the model's nodes, so one index fits both lists.
  return Push(_nodes, source);
}

// An inverse bind matrix takes a vertex from model space into the joint's space in the bind pose.
// It is computed from the nodes as added, then mirrored. The bone numbers in the vertices count
// along `joints`, so its order matters.
int GltfWriter::AddSkin(const std::vector<int>& joints) {
  tinygltf::Skin skin;
  skin.joints = joints;
  const auto inverseBind = [&](int joint) { return ToGltf(ToModelSpace(joint).Inverse()); };
  skin.inverseBindMatrices = Store(*_model, {TINYGLTF_TYPE_MAT4}, joints, inverseBind);
  return Push(_model->skins, skin);
}

void GltfWriter::AddAnimation(const std::string& name, const std::vector<GltfTrack>& tracks, const Json& extras) {
  tinygltf::Animation animation;
  animation.name = name;
  animation.extras = ToValue(extras);
  // Tracks with equal times share one accessor, so the times are stored once.
  std::map<std::vector<float>, int> storedTimes;
  for (const GltfTrack& track : tracks) {
    const auto [times, isNew] = storedTimes.emplace(track.times, 0);
    if (isNew) {
      if (track.times.empty()) Fail("animation {}: a track has no keys", name);
      times->second = Store(*_model, {TINYGLTF_TYPE_SCALAR}, track.times);
      // Refers to the accessor that Store has just added, so nothing may be stored in between.
      // First and last serve as the bounds, which holds for times in ascending order.
      _model->accessors.back().minValues = {track.times.front()};
      _model->accessors.back().maxValues = {track.times.back()};
    }
    // Captures the accessor's index after the block above has set it, for new and shared times
    // alike.
    const auto addChannel = [&, input = times->second](const char* path, int type, const auto& values, auto convert) {
      // A track may move only some properties; an empty list leaves that property without a
      // channel.
      if (values.empty()) return;
      if (values.size() != track.times.size()) Fail("animation {}: {} keys and times differ in number", name, path);
      tinygltf::AnimationSampler sampler;
      sampler.input = input;
      sampler.output = Store(*_model, {type}, values, convert);
      tinygltf::AnimationChannel channel;
      channel.sampler = Push(animation.samplers, sampler);
      channel.target_node = track.node;
      channel.target_path = path;
      animation.channels.push_back(channel);
    };
    const auto convert = [](auto value) { return ToGltf(value); };
    addChannel("translation", TINYGLTF_TYPE_VEC3, track.positions, convert);
    addChannel("rotation", TINYGLTF_TYPE_VEC4, track.rotations, convert);
    addChannel("scale", TINYGLTF_TYPE_VEC3, track.scales, std::identity());
  }
  _model->animations.push_back(std::move(animation));
}

std::string GltfWriter::Encode() const {
  tinygltf::TinyGLTF writer;
  // Images are files of their own, which the model only names.
  writer.SetImageWriter(nullptr, nullptr);
  std::ostringstream bytes;
  // The last two arguments turn off indented JSON and choose the binary container.
  if (!writer.WriteGltfSceneToStream(_model.get(), bytes, false, true)) Fail("the model cannot be encoded");
  return bytes.str();
}

// Multiplies from the root down, with the node's own transform nearest the point. This stays in
// source space; AddSkin converts the result.
Matrix4 GltfWriter::ToModelSpace(int index) const {
  if (index < 0) return {};
  const GltfNode& node = _nodes.at(index);
  return ToModelSpace(node.parent) * Matrix4::Compose(node.position, node.rotation, node.scale);
}

}  // namespace Bake
