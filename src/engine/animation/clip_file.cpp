/*
 * Turns each animation of a glTF file into an `AnimationClip`. `ClipFile::Decode` reads them one
 * after another: channels are gathered into one track per bone name and converted to the engine's
 * axes on the way, then the root motion node's track is split off from the bones. The loop flag
 * and the events come from the animation's extras. A bad key list or event throws `AssetError`,
 * and one such clip fails the whole file.
 */
#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/assets/gltf_file.h"

namespace Engine {
namespace {

constexpr std::string_view kRootMotionNode = "RootMotion";

// glTF is right-handed: its x is our -x.
Vector3 ToPosition(const float* v) { return {-v[0], v[1], v[2]}; }
// Flipping x keeps turns about x and reverses those about y and z, so (0, 0.71, 0, 0.71) becomes
// (0, -0.71, 0, 0.71).
Quaternion ToRotation(const float* v) { return Quaternion(v[0], -v[1], -v[2], v[3]).Normalized(); }
Vector3 ToScale(const float* v) { return {v[0], v[1], v[2]}; }

template <class T>
KeyChannel<T> ReadChannel(const GltfFile& file, const tinygltf::AnimationSampler& sampler, T (*convert)(const float*)) {
  constexpr int kComponents = sizeof(T) / sizeof(float);
  KeyChannel<T> channel{.times = file.ReadNumbers(sampler.input, 1), .stepped = sampler.interpolation == "STEP"};
  const std::vector<float> numbers = file.ReadNumbers(sampler.output, kComponents);
  // Ten position keys need 30 numbers. A CUBICSPLINE sampler stores two tangents beside each
  // value, 90 numbers in all, and is refused here.
  if (numbers.size() != channel.times.size() * kComponents) throw AssetError("expected one value for each key time");
  if (!std::ranges::is_sorted(channel.times)) throw AssetError("key times are out of order");

  channel.values.reserve(channel.times.size());
  for (std::size_t i = 0; i < numbers.size(); i += kComponents) channel.values.push_back(convert(&numbers[i]));
  return channel;
}

// Yaw as a running total instead of an angle that wraps: each key adds the short way round from
// the total so far. Headings of 170° and then -170° become 170° and 190°, so blending between the
// keys does not spin backwards. A turn of more than half a circle between two keys is therefore
// read as the shorter one the other way.
KeyChannel<float> ToRunningYaw(const KeyChannel<Quaternion>& rotations) {
  KeyChannel<float> yaws{.times = rotations.times, .stepped = rotations.stepped};
  float yaw = 0;
  for (const Quaternion& rotation : rotations.values) {
    yaw += Math::DeltaAngle(yaw, Yaw(rotation * Vector3::kForward));
    yaws.values.push_back(yaw);
  }
  return yaws;
}

// Adding a track can move the others, so the reference holds only until the next call.
BoneTrack& TrackOf(std::vector<BoneTrack>& tracks, const std::string& bone) {
  const auto found = std::ranges::find(tracks, bone, &BoneTrack::bone);
  return found != tracks.end() ? *found : tracks.emplace_back(BoneTrack{.bone = bone});
}

// `ReadChannel` has checked the order, so the last time is the greatest. A channel without keys
// counts as 0.
float LastKeyTime(const BoneTrack& track) {
  const auto last = [](const std::vector<float>& times) { return times.empty() ? 0 : times.back(); };
  return std::max({last(track.position.times), last(track.rotation.times), last(track.scale.times)});
}

std::vector<BoneTrack> ReadTracks(const GltfFile& file, const tinygltf::Animation& animation) {
  std::vector<BoneTrack> tracks;
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    const auto& sampler = GltfFile::At(animation.samplers, channel.sampler, "sampler");
    BoneTrack& track = TrackOf(tracks, GltfFile::At(file.Document().nodes, channel.target_node, "node").name);
    // A channel with another path, such as "weights", sets nothing, though its node still gets a
    // track.
    if (channel.target_path == "translation") track.position = ReadChannel(file, sampler, ToPosition);
    if (channel.target_path == "rotation") track.rotation = ReadChannel(file, sampler, ToRotation);
    if (channel.target_path == "scale") track.scale = ReadChannel(file, sampler, ToScale);
  }
  return tracks;
}

void ReadExtras(const tinygltf::Value& extras, AnimationClip& clip) {
  if (!extras.IsObject()) return;
  clip.loop = extras.Get("loop").IsBool() && extras.Get("loop").Get<bool>();
  const tinygltf::Value& events = extras.Get("events");
  // Without an "events" array the length is 0 and the loop does not run.
  for (std::size_t i = 0; i < events.ArrayLen(); ++i) {
    const tinygltf::Value& event = events.Get(static_cast<int>(i));
    if (!event.IsObject() || !event.Get("time").IsNumber() || !event.Get("name").IsString()) {
      throw AssetError("event " + std::to_string(i) + ": expected a time and a name");
    }
    clip.Raise(static_cast<float>(event.Get("time").GetNumberAsDouble()), event.Get("name").Get<std::string>(),
               event.Has("int") ? event.Get("int").GetNumberAsInt() : 0);
  }
}

AnimationClip ReadClip(const GltfFile& file, const tinygltf::Animation& animation) {
  AnimationClip clip(animation.name, 0);
  auto motion = std::make_shared<SkeletalMotion>();
  for (BoneTrack& track : ReadTracks(file, animation)) {
    clip.length = std::max(clip.length, LastKeyTime(track));
    // Root motion keeps position and yaw only; any scale or tilt keyed on this node is dropped.
    if (track.bone == kRootMotionNode) {
      motion->rootPosition = std::move(track.position);
      motion->rootYaw = ToRunningYaw(track.rotation);
    } else {
      motion->bones.push_back(std::move(track));
    }
  }
  clip.motion = std::move(motion);
  ReadExtras(animation.extras, clip);
  return clip;
}

}  // namespace

std::shared_ptr<ClipFile> ClipFile::Decode(const AssetFile& asset) {
  const GltfFile file(asset);
  auto result = std::make_shared<ClipFile>();
  for (const tinygltf::Animation& animation : file.Document().animations) {
    try {
      result->clips.push_back(ReadClip(file, animation));
    } catch (const AssetError& error) {
      throw AssetError("clip \"" + animation.name + "\": " + error.what());
    }
  }
  return result;
}

bool ClipFile::PartsInUse() const {
  PartHolders holders;
  for (const AnimationClip& clip : clips) holders.Add(clip.motion);
  return holders.AnyOutside();
}

}  // namespace Engine
