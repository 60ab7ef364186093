#include "bake/clips/action_tables.h"
#include "bake/clips/performance.h"

namespace Bake {
namespace {

using namespace Clips;

constexpr const char* kClipFile = "models/footballer_clips.glb";

Json Extras(const Script& script) {
  Json events = Json::array();
  for (const ClipEvent& event : script.events) {
    events.push_back({{"time", event.time}, {"name", event.name}});
    if (event.argument) events.back()["int"] = *event.argument;
  }
  return {{"loop", script.loop}, {"events", events}};
}

/// The right hand's anchor in the hand's space: it stays with the ball when the script lets go of it.
Vector3 RightHandAnchor(const Rig& rig, const Script& script, const BodyPose& pose, float time) {
  const Vector3 toBall =
      rig.HandAnchor(kRight, pose.arms[kRight], pose.trunk).Inverse() * ToVector(script.ball.At(time));
  return rig.Bones().LocalPosition(rig.Bones().IndexOf("ballAnchorRightHand")) +
         rig.BindTurn(kRight) * toBall * script.letGo.At(time)[0];
}

/// The anchor at the feet, in the root's space: at `ball`, or as far towards the right hand's anchor as the script
/// holds it there.
Vector3 BallAnchor(const Rig& rig, const Script& script, const BodyPose& pose, float time) {
  const Vector3 free = ToVector(script.ball.At(time));
  const float held = Math::Clamp01(script.held.At(time)[0]);
  if (held == 0) return free;
  return Lerp(free, rig.HandAnchor(kRight, pose.arms[kRight], pose.trunk).position, held);
}

std::vector<GltfTrack> Sample(const Rig& rig, const Script& script, int rootMotionNode) {
  const Skeleton& skeleton = rig.Bones();
  const Performance performance(rig, script);
  const std::vector<float> times = script.FrameTimes();
  std::vector<GltfTrack> tracks;
  tracks.reserve(skeleton.boneCount);
  for (int bone = 0; bone < skeleton.boneCount; ++bone) tracks.push_back({.node = bone, .times = times});
  GltfTrack root{.node = rootMotionNode, .times = times};
  GltfTrack ball{.node = skeleton.IndexOf("ballAnchorFeet"), .times = times};
  GltfTrack hand{.node = skeleton.IndexOf("ballAnchorRightHand"), .times = times};

  for (float time : times) {
    const BodyPose pose = performance.PoseAt(time);
    const std::vector<Quaternion> rotations = rig.BoneRotations(pose);
    for (int bone = 0; bone < skeleton.boneCount; ++bone)
      tracks[bone].rotations.push_back(rotations[bone].Normalized());
    tracks[skeleton.IndexOf("hips")].positions.push_back(pose.trunk.hips.position);
    root.positions.push_back(performance.Root(time).position);
    root.rotations.push_back(performance.Root(time).rotation);
    ball.positions.push_back(BallAnchor(rig, script, pose, time));
    hand.positions.push_back(RightHandAnchor(rig, script, pose, time));
  }
  tracks.insert(tracks.end(), {ball, hand});
  if (!script.inPlace) tracks.push_back(root);
  return tracks;
}

}  // namespace

/// The footballer's motion: all clips in one glTF file, and the tables that the game derives from each graph.
void BakeClips(Context& context) {
  const Skeleton skeleton = Skeleton::Load(context);
  const Rig rig(skeleton);
  const std::map<std::string, Script> scripts = LoadScripts(context);

  GltfWriter gltf;
  skeleton.AddNodesTo(gltf);
  const int rootMotionNode = gltf.AddNode({.name = "RootMotion"});
  for (const auto& [name, script] : scripts)
    gltf.AddAnimation(name, Sample(rig, script, rootMotionNode), Extras(script));
  context.Write(kClipFile, gltf.Encode());

  for (const std::string& path : context.List("footballer", "graph.json")) {
    const Json graph = context.ReadJson(path);
    if (!graph.contains("tables")) continue;
    context.Write(graph["tables"], Within("assets/" + path, [&] { return DeriveActionTables(graph, scripts).dump(); }));
  }
}

}  // namespace Bake
