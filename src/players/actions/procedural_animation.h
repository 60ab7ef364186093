#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/math/curve.h"

namespace Engine {
struct AnimationClip;
class Archive;
}  // namespace Engine

namespace Torvesk::Kestrova {

/// The side of a save, as the keeper sees it.
enum class ProceduralEventType { Unknown, Center, Left, Right };

/// Flags: which of a keeper's colliders are on.
enum class JumpColliderType { Unknown = 0, Default = 1, Hand = 2, Horizontal = 4, Leg = 8 };

constexpr JumpColliderType operator|(JumpColliderType a, JumpColliderType b) {
  return static_cast<JumpColliderType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlags(JumpColliderType set, JumpColliderType flags) { return (set | flags) == set; }

/// What the game knows in advance about one animator state: when its decisive moment comes, how far the root has gone
/// by then, where the hands or the foot are, and how far the motion may be stretched. Lengths are metres in the model's
/// frame.
class ProceduralAnimation {
 public:
  /// The event that marks the moment in a record that names none.
  static constexpr std::string_view kDefaultEvent = "Dummy";

  void Describe(Archive& a);

  int StateHash() const;
  void UpdateHash() const;
  /// Also reads the root's displacement at that time off the curves.
  void SetEventTime(float t);
  float EventTimeScaled(float externalSpeed) const;
  float EventTimeNormalized() const;
  bool HasColliderType(JumpColliderType mask) const { return HasFlags(colliderType, mask); }
  /// The seconds until the action lands and the distance that it has covered by then.
  void GetProceduralParams(float speedMod, float& animTime, float& animDistance) const;

  /// Seconds from the state's start at speed 1.
  float EventTime() const { return _eventTime; }
  bool HasEventTime() const { return _hasEventTime; }
  /// The root's displacement at the event.
  float DeltaX() const { return _deltaX; }
  float DeltaZ() const { return _deltaZ; }

  const std::string& StateName() const { return stateName; }
  const std::string& ClipName() const { return clipName; }
  const std::string& EventName() const { return eventName; }
  int TypeParam() const { return typeParam; }
  float Speed() const { return speed; }
  float BaseLengthSeconds() const { return baseLengthSeconds; }
  float MaxDistance() const { return maxDistance; }
  bool Active() const { return active; }
  Vector3 EventPos() const { return eventPos; }
  float MaxPositionScale() const { return maxPositionScale; }
  ProceduralEventType JumpEventType() const { return jumpEventType; }
  JumpColliderType ColliderType() const { return colliderType; }
  bool HasPunchVector() const { return hasPunchVector; }
  Vector3 PunchVector() const { return punchVector; }
  bool BlockMovement() const { return blockMovement; }
  bool AllowPenalty() const { return allowPenalty; }

  std::string stateName;
  std::string clipName;
  std::string eventName;
  /// Tells apart the records of one state; 0 is any.
  int param = 0;
  /// The number by which a controller selects the state.
  int typeParam = 0;
  float speed = 1;
  float baseLengthSeconds = 0;
  /// The root's position over normalised time.
  std::optional<Curve> xCurve, yCurve, zCurve;
  /// Above 0 these two replace what the clip says.
  float overrideEventTime = 0, maxDistance = 0;
  bool active = true;

  // Saves

  /// The hands or the foot at the event, measured from where the keeper started.
  Vector3 eventPos;
  /// The most that the root's travel may be stretched; 0 or less is not at all.
  float maxPositionScale = 0;
  ProceduralEventType jumpEventType = ProceduralEventType::Unknown;
  JumpColliderType colliderType = JumpColliderType::Default;
  bool hasPunchVector = false;
  Vector3 punchVector;
  /// May be chosen without meeting the ball's line exactly, and without a step.
  bool blockMovement = false;
  bool allowPenalty = true;

  // Read by the earlier controllers only

  float positionScale = 1, baseDistanceUnit = 1;
  bool sourceIsMirrored = false, rotationChange = true, kickinAfterFinish = false;
  /// The components of the root's rotation over normalised time.
  std::optional<Curve> rotXCurve, rotYCurve, rotZCurve, rotWCurve;

 private:
  float _deltaX = 0, _deltaZ = 0;
  bool _hasEventTime = false;
  float _eventTime = 0;
  /// 0 until it is first asked for.
  mutable int _stateHash = 0;
};

/// The action records of one animator graph, in authored order. Lookups answer null when nothing matches.
class ProceduralAnimations {
 public:
  void Describe(Archive& a);

  std::span<const ProceduralAnimation> All() const { return items; }
  /// A `param` of 0 matches any.
  const ProceduralAnimation* FindByHash(int hash, int param) const;
  const ProceduralAnimation* FindByTypeParam(int typeParam) const;
  /// The records of a state on both sides of `param`; `right` is the one farther from 0. False unless both exist.
  bool BlendTree1D(int hash, int param, const ProceduralAnimation*& left, const ProceduralAnimation*& right) const;

  /// Gives the records of that clip their event time; unless forced, only those that have none yet.
  void UpdateEventTimes(const AnimationClip& clip, float baseSpeed, bool force);
  /// 0 when the clip has no such event.
  static float GetEventTime(const AnimationClip& clip, float clipSpeed, std::string_view eventName);
  void UpdateHashes() const;

  std::vector<ProceduralAnimation> items;
};

}  // namespace Torvesk::Kestrova
