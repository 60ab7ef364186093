/*
 * Ranks candidate passes pair by pair, from the firmest criterion to the weakest, moving on when
 * one does not separate the two. `SampleComparer` fixes its taste in ball once, from the two
 * players' slots, and applies it only between flights that are both on time.
 * `PlayerSampleComparer` ranks receivers by direction, distance and nearness to `goaliePos`.
 */
#include "ball/sample_comparers.h"

#include "ai/team_formation.h"

namespace Torvesk::Kestrova {
namespace {

// An attacker is no wing even on the left or right, and neither is a missing slot.
bool IsWing(const AI::TeamFormationPosition* slot) {
  return slot && slot->type != AI::TeamPositionType::Attacker &&
         (slot->side == AI::TeamPositionSide::Left || slot->side == AI::TeamPositionSide::Right);
}

}  // namespace

int PassSampleComparer(const TrajectorySampleWrapped& p1, const TrajectorySampleWrapped& p2) {
  return CompareValues(p1.distTime, p2.distTime);
}

SampleComparer::SampleComparer(const AI::TeamFormationPosition* from, const AI::TeamFormationPosition* to,
                               bool forwardPass) {
  const bool fromWing = IsWing(from), toWing = IsWing(to);
  // Equal signs of z mean the same flank: -3 and -5 give 15. A slot at z = 0 shares a side with
  // nobody.
  const bool sameSide = from && to && from->attackingPosition.z * to->attackingPosition.z > 0;
  // A ball from the wing to an attacker counts as forward even without the flag.
  const bool forward = forwardPass || (fromWing && to && to->type == AI::TeamPositionType::Attacker);

  if (fromWing && toWing) {
    _rule = !sameSide ? Rule::LongFirst : (forward ? Rule::DistanceFirst : Rule::ShortFirst);
  } else if (fromWing) {
    _rule = !forward ? Rule::DistanceFirst : (sameSide ? Rule::ShortFirst : Rule::LongFirst);
  } else if (toWing) {
    _rule = forward && !sameSide ? Rule::LongFirst : Rule::DistanceFirst;
  } else {
    _rule = Rule::ShortFirst;
  }
}

int SampleComparer::operator()(const TrajectorySampleWrapped& p1, const TrajectorySampleWrapped& p2) const {
  if (p1.isInPenalty != p2.isInPenalty) return CompareValues(p1.isInPenalty, p2.isInPenalty);
  if (const int order = CompareValues(p1.aiDistance > 0, p2.aiDistance > 0)) return order;
  // Early flights pass too: errors of -0.4 and 0.1 are both on time, so the time error then
  // settles only ties.
  if (p1.TimeError() < PlusDelta && p2.TimeError() < PlusDelta) {
    const bool measured = p1.distanceToPosition > 0 || p2.distanceToPosition > 0;
    const int order = measured ? CompareByRule(p1, p2)
                               : CompareValues(p2.wrappedSample->shotPowerPerc, p1.wrappedSample->shotPowerPerc);
    if (order != 0) return order;
  }
  return CompareValues(p1.TimeError(), p2.TimeError());
}

// Height outranks distance except under `DistanceFirst`, which ignores it. Low balls lead under
// `ShortFirst`, high ones under `LongFirst`.
int SampleComparer::CompareByRule(const TrajectorySampleWrapped& p1, const TrajectorySampleWrapped& p2) const {
  const int lowFirst = CompareValues(p1.wrappedSample->IsHigh(), p2.wrappedSample->IsHigh());
  if (lowFirst != 0 && _rule == Rule::ShortFirst) return lowFirst;
  if (lowFirst != 0 && _rule == Rule::LongFirst) return -lowFirst;
  return CompareValues(p1.distanceToPosition, p2.distanceToPosition);
}

int PlayerSampleComparer::operator()(const TrajectorySampleWrapped& p1, const TrajectorySampleWrapped& p2) const {
  constexpr float kClearlyBetterAligned = 0.15f;
  constexpr float kClearlyFarther = 1.2f;

  const Vector3 tapDir = (tapPoint - passStartPos).Normalized();
  const Vector3 way1 = p1.paseePos - passStartPos, way2 = p2.paseePos - passStartPos;
  const float aligned1 = Dot(way1.Normalized(), tapDir), aligned2 = Dot(way2.Normalized(), tapDir);
  // These are cosines, and the larger wins. Against a perfect 1.0, a receiver 37 degrees off (0.8)
  // loses here, while one 26 degrees off (0.9) stays in contention.
  if (std::abs(aligned1 - aligned2) > kClearlyBetterAligned) return CompareValues(aligned2, aligned1);

  const float far1 = way1.LengthSquared(), far2 = way2.LengthSquared();
  // The ratio is taken on squared distances, so about 10 % in metres decides: 10 m and 11 m give
  // 100 and 121. A power of exactly 0.5 still prefers the nearer.
  if (std::max(far1, far2) > kClearlyFarther * std::min(far1, far2)) {
    return shotPower > 0.5f ? CompareValues(far2, far1) : CompareValues(far1, far2);
  }
  return CompareValues(DistanceSquared(p1.paseePos, goaliePos), DistanceSquared(p2.paseePos, goaliePos));
}

}  // namespace Torvesk::Kestrova
