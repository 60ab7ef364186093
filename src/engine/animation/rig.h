#pragma once

#include <span>
#include <vector>

#include "engine/animation/layer_playback.h"
#include "engine/scene/node.h"

namespace Engine {

/// Ties a graph's bones and properties to the nodes below an animator, and gives them what the layers are playing.
/// Whatever the graph names but the tree lacks is left out.
class Rig {
 public:
  /// The graph and the layers must outlive it.
  Rig(Node& root, const AnimatorGraph& graph, std::span<const LayerPlayback> layers);
  Rig(const Rig&) = delete;
  /// The bones keep their last pose.
  ~Rig();

  /// Writes the properties. A bone is sampled only when somebody reads it.
  void Pose();
  /// Writes only the properties, leaving the bones as they stand.
  void WriteProperties();
  void ReturnToRest();

 private:
  struct Bone final : PoseDriver {
    void ResolvePose(Node& node) override;

    const Rig* rig = nullptr;
    int index = 0;
    Ref<Node> node;
    BonePose rest;
    /// One bit for each layer whose mask holds the bone.
    unsigned layers = 0;
  };

  struct Target {
    int slot = 0;
    Ref<Node> node;
    Ref<Component> component;
  };

  void BindBones(Node& root);
  void BindProperties(Node& root);
  BonePose BlendLayer(const Bone& bone, std::span<const ClipSample> samples, const BonePose& below) const;
  void Write(const Target& target) const;

  const AnimatorGraph& _graph;
  std::span<const LayerPlayback> _layers;
  std::vector<Bone> _bones;
  std::vector<Target> _targets;
};

}  // namespace Engine
