#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/property_track.h"
#include "engine/animation/skeletal_motion.h"

namespace Engine {

class Archive;
struct AssetFile;

/// Calls the animator's handlers of that name when playback crosses `time` (seconds).
struct AnimationEvent {
  void Describe(Archive& a);

  float time = 0;
  std::string name;
  int argument = 0;
};

/// Poses, property tracks and events over time. Skeletal clips come from glTF; the others are written like this:
///
///     AnimationClip("show", 0.3f)
///         .Animate<&Node::SetLocalScale>("panel", {{0, Vector3::kZero}, {0.3f, Vector3::kOne, Ease::OutBack}})
///         .Animate<&Component::SetEnabled, Canvas>("", {{0, true}})
///         .RaiseAtEnd("ShowFinished");
struct AnimationClip {
  AnimationClip(std::string name, float length) : name(std::move(name)), length(length) {}

  /// Keys a setter of the node at `path`, or of its component of type `Target`. Keys go in order of time.
  template <auto Setter, class Target = SetterOwner<Setter>>
  AnimationClip& Animate(std::string path, const std::vector<PropertyKey<SetterValue<Setter>>>& keys) {
    if (keys.empty()) return *this;
    PropertyTrack& track =
        properties.emplace_back(PropertyTrack{std::move(path), &AnimatedProperty::Of<Setter, Target>()});
    for (const auto& key : keys) track.keys.push_back({key.time, PropertyDetail::Pack(key.value), key.ease});
    return *this;
  }
  AnimationClip& Raise(float time, std::string event, int argument = 0);
  AnimationClip& RaiseAtEnd(std::string event, int argument = 0) { return Raise(length, std::move(event), argument); }
  AnimationClip& Loop();

  /// The first event of that name, or null.
  const AnimationEvent* FindEvent(std::string_view event) const;

  std::string name;
  /// Seconds at playback speed 1.
  float length = 0;
  bool loop = false;
  std::vector<AnimationEvent> events;
  /// Null for a clip that moves no bones.
  std::shared_ptr<const SkeletalMotion> motion;
  std::vector<PropertyTrack> properties;
};

/// The animations of one glTF file, as an asset.
struct ClipFile {
  static std::shared_ptr<ClipFile> Decode(const AssetFile& file);
  /// Whether a graph or anything else still holds one of its motions.
  bool PartsInUse() const;

  std::vector<AnimationClip> clips;
};

}  // namespace Engine
