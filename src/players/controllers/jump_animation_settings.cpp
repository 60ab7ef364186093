/*
 * Ranks two saves by rules taken in turn: priority, being in time, a catch before a punch, no
 * rushed step, and last the smaller miss.
 */
#include "players/controllers/jump_animation_settings.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

/// Seconds. A step before a ball that is this near is a scramble.
constexpr float kNoTimeToStep = 0.5f;

// A slack of -0.05 still counts as in time; -0.15 is late.
bool IsLate(const JumpAnimationSettings& save) { return save.Slack() < JumpAnimationComparer::MinAllowedTimeDiff; }

bool IsRushed(const JumpAnimationSettings& save) {
  return save.offsetMoveTime > 0 && save.timeToIntersect < kNoTimeToStep;
}

float Miss(const JumpAnimationSettings& save) { return DistanceSquared(save.intersectPoint, save.intersectPointBall); }

}  // namespace

int JumpAnimationComparer::Compare(const JumpAnimationSettings& a, const JumpAnimationSettings& b) const {
  // The arguments are swapped so that the higher priority comes first.
  if (a.priority != b.priority) return CompareValues(b.priority, a.priority);
  if (IsLate(a) != IsLate(b)) return CompareValues(IsLate(a), IsLate(b));

  const int catchFirst = isCloseRange ? 0 : CompareValues(a.isPunch, b.isPunch);
  // Both are late or neither is by now, so asking about `a` is enough.
  if (!IsLate(a) && catchFirst != 0) return catchFirst;
  if (IsRushed(a)) {
    if (!IsRushed(b) || catchFirst > 0) return 1;
    return catchFirst < 0 ? -1 : CompareValues(b.Slack(), a.Slack());
  }
  if (IsRushed(b)) return -1;
  return catchFirst != 0 ? catchFirst : CompareValues(Miss(a), Miss(b));
}

}  // namespace Torvesk::Kestrova::Player::v3
