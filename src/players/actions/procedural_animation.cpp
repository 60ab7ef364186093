/*
 * Holds what is known in advance about animator states and answers lookups over it. Describe fills
 * the records from an archive; UpdateEventTimes then takes each matching record's decisive moment
 * from a clip, and SetEventTime derives the root's displacement from it. The scaled times and the
 * procedural parameters rest on that moment, so they mean little before it is set, unless a record
 * overrides it. State hashes are computed on first use and kept in the record.
 */
#include "players/actions/procedural_animation.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/name_id.h"
#include "engine/data/archive.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {
namespace {

/// A curve is stored as its values at even steps from 0 to 1.
void DescribeCurve(Archive& a, std::string_view name, std::optional<Curve>& curve) {
  std::vector<float> samples;
  a(name, samples);
  // The spacing below divides by the number of samples less one, so it needs at least two; with
  // fewer the curve stays as it was. Five samples get their keys at 0, 0.25, 0.5, 0.75 and 1.
  if (samples.size() < 2) return;
  curve.emplace();
  for (std::size_t i = 0; i < samples.size(); ++i)
    curve->AddKey(static_cast<float>(i) / (samples.size() - 1), samples[i]);
}

/// The flags are stored as a list of their names.
void DescribeColliders(Archive& a, JumpColliderType& type) {
  using enum JumpColliderType;
  static constexpr std::pair<std::string_view, JumpColliderType> kFlags[] = {
      {"Default", Default}, {"Hand", Hand}, {"Horizontal", Horizontal}, {"Leg", Leg}};
  std::vector<std::string> names;
  a("colliders", names);
  // A list replaces the default instead of adding to it: "Hand" and "Leg" give 2 | 8 = 10, without
  // Default. An empty list leaves the type alone.
  if (!names.empty()) type = Unknown;
  for (const std::string& name : names) {
    const auto* flag = std::ranges::find_if(kFlags, [&](const auto& known) { return known.first == name; });
    if (flag == std::end(kFlags)) return a.Fail("no collider \"" + name + "\"");
    type = type | flag->second;
  }
}

}  // namespace

void ProceduralAnimation::Describe(Archive& a) {
  a("stateName", stateName)("clipName", clipName)("eventName", eventName)("param", param)("typeParam", typeParam);
  a("speed", speed)("baseLengthSeconds", baseLengthSeconds)("active", active);
  a("overrideEventTime", overrideEventTime)("maxDistance", maxDistance);
  DescribeCurve(a, "xCurve", xCurve);
  DescribeCurve(a, "yCurve", yCurve);
  DescribeCurve(a, "zCurve", zCurve);

  a("eventPos", eventPos)("maxPositionScale", maxPositionScale)("punchVector", punchVector);
  a("jumpEventType", jumpEventType, {"Unknown", "Center", "Left", "Right"});
  a("blockMovement", blockMovement)("allowPenalty", allowPenalty);
  DescribeColliders(a, colliderType);
  // Derived and not stored, so code that changes punchVector later has to update this too.
  hasPunchVector = punchVector != Vector3::kZero;

  a("positionScale", positionScale)("baseDistanceUnit", baseDistanceUnit)("sourceIsMirrored", sourceIsMirrored);
  a("rotationChange", rotationChange)("kickinAfterFinish", kickinAfterFinish);
  DescribeCurve(a, "rotXCurve", rotXCurve);
  DescribeCurve(a, "rotYCurve", rotYCurve);
  DescribeCurve(a, "rotZCurve", rotZCurve);
  DescribeCurve(a, "rotWCurve", rotWCurve);
}

int ProceduralAnimation::StateHash() const {
  // 0 stands for "not computed", so a stateName changed after the first call needs UpdateHash, or
  // lookups go on matching the old name.
  if (_stateHash == 0) UpdateHash();
  return _stateHash;
}

void ProceduralAnimation::UpdateHash() const { _stateHash = NameHash(stateName); }

void ProceduralAnimation::SetEventTime(float t) {
  _eventTime = t;
  _hasEventTime = true;
  // The curves run over normalised time, so the length must be known: 0.6 s into 1.2 s reads them
  // at 0.5. Without a length the displacement keeps its earlier value.
  if (baseLengthSeconds <= 0) return;
  if (xCurve) _deltaX = xCurve->Evaluate(t / baseLengthSeconds);
  if (zCurve) _deltaZ = zCurve->Evaluate(t / baseLengthSeconds);
}

float ProceduralAnimation::EventTimeScaled(float externalSpeed) const {
  const float rate = speed * externalSpeed;
  // An event at 0.6 s, with a speed of 1.5 and an external speed of 2, comes after 0.2 s. A rate
  // of 0 or less leaves the time unscaled.
  return _hasEventTime && rate > 0 ? _eventTime / rate : _eventTime;
}

float ProceduralAnimation::EventTimeNormalized() const {
  return _hasEventTime && baseLengthSeconds > 0 ? _eventTime / baseLengthSeconds : _eventTime;
}

void ProceduralAnimation::GetProceduralParams(float speedMod, float& animTime, float& animDistance) const {
  const float rate = speed * speedMod;
  // The override is scaled like the clip's own time: 0.9 s at a rate of 1.5 gives 0.6 s.
  const float moment = overrideEventTime > 0 ? overrideEventTime : _eventTime;
  animTime = rate > 0 ? moment / rate : moment;

  animDistance = 1;
  if (maxDistance > 0) {
    animDistance = maxDistance;
  } else if (rate > 0 && moment > 0 && xCurve && zCurve) {
    animDistance = std::hypot(xCurve->Evaluate(moment), zCurve->Evaluate(moment));
  }
}

void ProceduralAnimations::Describe(Archive& a) { a("items", items); }

// The result points into items, so it is good only until that vector changes.
const ProceduralAnimation* ProceduralAnimations::FindByHash(int hash, int param) const {
  return FindIf(items,
                [=](const auto& item) { return item.StateHash() == hash && (param == 0 || item.param == param); });
}

const ProceduralAnimation* ProceduralAnimations::FindByTypeParam(int typeParam) const {
  return FindIf(items, [=](const auto& item) { return item.typeParam == typeParam; });
}

// A false result may still leave one side set, so callers must go by the return value and not by
// the pointers.
bool ProceduralAnimations::BlendTree1D(int hash, int param, const ProceduralAnimation*& left,
                                       const ProceduralAnimation*& right) const {
  left = right = nullptr;
  for (const ProceduralAnimation& item : items) {
    if (item.StateHash() != hash || item.param == 0) continue;
    const bool beyond = item.param < 0 ? item.param < param : item.param > param;
    (beyond ? right : left) = &item;
    if (left && right) return true;
  }
  return false;
}

void ProceduralAnimations::UpdateEventTimes(const AnimationClip& clip, float baseSpeed, bool force) {
  for (ProceduralAnimation& item : items) {
    // Without the test for an empty name, records that have no clip would match a clip that has no
    // name.
    if ((item.HasEventTime() && !force) || item.clipName.empty() || item.clipName != clip.name) continue;
    const std::string_view event = item.eventName.empty() ? ProceduralAnimation::kDefaultEvent : item.eventName;
    // A clip without the event gives 0, which still counts as an event time: later calls skip the
    // record unless forced.
    item.SetEventTime(GetEventTime(clip, baseSpeed, event));
  }
}

float ProceduralAnimations::GetEventTime(const AnimationClip& clip, float clipSpeed, std::string_view eventName) {
  const AnimationEvent* event = clip.FindEvent(eventName);
  // An event at 0.9 s in a clip played at 1.5 comes after 0.6 s.
  return event && clipSpeed > 0 ? event->time / clipSpeed : 0;
}

void ProceduralAnimations::UpdateHashes() const {
  for (const ProceduralAnimation& item : items) item.UpdateHash();
}

}  // namespace Torvesk::Kestrova
