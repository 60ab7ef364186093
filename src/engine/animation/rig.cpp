/*
 * Carries the layers' samples over to the scene's nodes. Bones are posed on demand: `Pose` only
 * marks them stale, and `Bone::ResolvePose`, reached through the node's pose driver, blends the
 * layers from the lowest up. Animated properties have no such driver and are written at once, from
 * the topmost layer that keys them. Both use the graph's numbering, which the constructor ties to
 * nodes below the root.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

/// A layer that covers this much of a pose hides the ones below it.
constexpr float kFullCover = 0.9999f;

/// A weighted sum of poses.
class PoseSum {
 public:
  void Add(const BonePose& pose, float weight) {
    _position += pose.position * weight;
    _scale += pose.scale * weight;
    const Quaternion& q = pose.rotation;
    // q and -q are the same rotation; without the flip two such samples would cancel out.
    const float signedWeight = Dot(_rotation, q) < 0 ? -weight : weight;
    _rotation = {_rotation.x + q.x * signedWeight, _rotation.y + q.y * signedWeight, _rotation.z + q.z * signedWeight,
                 _rotation.w + q.w * signedWeight};
    _weight += weight;
  }
  float Weight() const { return _weight; }
  // The weight must not be 0; `BlendLayer` sees to that by filling up a thin sum.
  BonePose Mean() const { return {_position / _weight, _rotation.Normalized(), _scale / _weight}; }

 private:
  Vector3 _position, _scale;
  // All zero rather than the identity, which would count as a pose of its own.
  Quaternion _rotation{0, 0, 0, 0};
  float _weight = 0;
};

// A name in the mask covers that node and everything below it, but the root's own name is not
// looked at. `bone` must lie below `root`, or the walk would run past the top.
bool IsInMask(const Node& bone, const Node& root, const std::vector<std::string>& mask) {
  for (const Node* node = &bone; node != &root; node = node->Parent()) {
    if (std::ranges::find(mask, node->name) != mask.end()) return true;
  }
  return mask.empty();
}

/// Blends the samples that key the property; the heaviest decides a flag.
std::optional<Vector4> SampleProperty(std::span<const ClipSample> samples, int slot) {
  std::optional<Vector4> result;
  float total = 0, heaviest = 0;
  for (const ClipSample& sample : samples) {
    const PropertyTrack* track = sample.clip->properties[slot];
    if (!track) continue;
    const Vector4 value = track->Sample(sample.time);
    total += sample.weight;
    if (result && !track->property->discrete) {
      // A running mean over the samples that have the track: 10 at weight 0.5 and then 20 at 0.3
      // moves by 0.3 / 0.8 to 13.75.
      result = LerpUnclamped(*result, value, total > 0 ? sample.weight / total : 1);
    } else if (sample.weight >= heaviest) {
      result = value;
      heaviest = sample.weight;
    }
  }
  return result;
}

}  // namespace

Rig::Rig(Node& root, const AnimatorGraph& graph, std::span<const LayerPlayback> layers)
    : _graph(graph), _layers(layers) {
  BindBones(root);
  BindProperties(root);
}

Rig::~Rig() {
  for (Bone& bone : _bones) {
    // A node that has been given another driver is left alone.
    if (!bone.node || bone.node->GetPoseDriver() != &bone) continue;
    bone.node->LocalPosition();  // Resolves a pose that is still owed.
    bone.node->SetPoseDriver(nullptr);
  }
}

void Rig::BindBones(Node& root) {
  const std::span<const std::string> names = _graph.Bones();
  // The nodes point at these entries, so the list must never move.
  _bones.reserve(names.size());
  for (std::size_t index = 0; index < names.size(); ++index) {
    Node* node = root.FindDescendant(names[index]);
    if (!node) continue;
    Bone& bone = _bones.emplace_back();
    bone.rig = this;
    bone.index = static_cast<int>(index);
    bone.node = node;
    // Read before the driver is set, while the node still has its own pose.
    bone.rest = {node->LocalPosition(), node->LocalRotation(), node->LocalScale()};
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
      // One bit for each layer, which is enough for `kMostLayers`.
      if (IsInMask(*node, root, _graph.Layers()[layer].mask)) bone.layers |= 1u << layer;
    }
    node->SetPoseDriver(&bone);
  }
}

void Rig::BindProperties(Node& root) {
  int slot = 0;
  for (const auto& [path, property] : _graph.Properties()) {
    Node* node = path.empty() ? &root : root.Find(path);
    if (node) _targets.push_back({slot, node, property->find ? property->find(*node) : nullptr});
    // Counts missing nodes too, to stay in line with the graph's numbers.
    ++slot;
  }
}

void Rig::Pose() {
  for (const Bone& bone : _bones) {
    if (Node* node = bone.node) node->MarkPoseStale();
  }
  WriteProperties();
}

void Rig::WriteProperties() {
  for (const Target& target : _targets) Write(target);
}

// Resets bones only; animated properties keep the value last written.
void Rig::ReturnToRest() {
  for (const Bone& bone : _bones) {
    if (Node* node = bone.node) node->SetDrivenPose(bone.rest.position, bone.rest.rotation, bone.rest.scale);
  }
}

void Rig::Bone::ResolvePose(Node& posed) {
  BonePose pose = rest;
  for (std::size_t layer = 0; layer < rig->_layers.size(); ++layer) {
    if (layers >> layer & 1) pose = rig->BlendLayer(*this, rig->_layers[layer].Samples(), pose);
  }
  posed.SetDrivenPose(pose.position, pose.rotation, pose.scale);
}

BonePose Rig::BlendLayer(const Bone& bone, std::span<const ClipSample> samples, const BonePose& below) const {
  if (samples.empty()) return below;
  PoseSum sum;
  for (const ClipSample& sample : samples) {
    // A mirrored sample reads the opposite bone's track, but with this bone's own rest pose.
    const BoneTrack* track = sample.clip->bones[sample.mirror ? _graph.MirrorOf(bone.index) : bone.index];
    // A clip without a track for the bone holds it at rest with its full weight, hiding the layers
    // below to that extent.
    sum.Add(track ? track->Sample(sample.time, bone.rest, sample.mirror) : bone.rest, sample.weight);
  }
  // Samples that weigh 0.7 together leave 0.3 to the pose from below.
  if (sum.Weight() < kFullCover) sum.Add(below, 1 - sum.Weight());
  return sum.Mean();
}

void Rig::Write(const Target& target) const {
  const AnimatedProperty& property = *_graph.Properties()[target.slot].property;
  if (!target.node || (property.find && !target.component)) return;
  // The first layer with a value decides alone, whatever its weight or mask. When none has one,
  // the property is not touched.
  for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
    if (const std::optional<Vector4> value = SampleProperty(layer->Samples(), target.slot)) {
      return property.write(*target.node, target.component, *value);
    }
  }
}

}  // namespace Engine
