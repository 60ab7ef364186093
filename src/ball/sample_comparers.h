#pragma once

#include "ball/trajectory_sample.h"
#include "core/prelude.h"

namespace Torvesk::Kestrova {

namespace AI {
struct TeamFormationPosition;
}

/// One possible flight to one receiver. The query fills the first three fields, its caller the rest.
struct TrajectorySampleWrapped {
  /// Positive when the ball comes later than wanted.
  float TimeError() const { return distTime - desiredTime; }

  float desiredTime = -1;
  /// Seconds that the flight takes to cover the distance.
  float distTime = 0;
  SamplePtr wrappedSample;

  Vector3 desiredPosition;
  int index = -1;
  /// Positive when an opponent could cut it out.
  float aiDistance = 0;
  /// Smaller is better; 0 when not measured.
  float distanceToPosition = 0;
  bool isInPenalty = false;
  bool canSprint = false;
  float passOffset = 0;
  int playerIndex = -1;
  Vector3 paseePos;
};

// A comparer answers -1 when its first argument goes first. They are no strict orders: sort with `SortWith`.

/// The quickest first.
int PassSampleComparer(const TrajectorySampleWrapped& p1, const TrajectorySampleWrapped& p2);

/// Safe and timely flights first; among those, the kind of ball that suits the two players' positions.
class SampleComparer {
 public:
  /// A ball less than this many seconds late is on time.
  static constexpr float PlusDelta = 0.15f;

  /// A missing slot counts as a central one.
  SampleComparer(const AI::TeamFormationPosition* from, const AI::TeamFormationPosition* to, bool forwardPass);

  int operator()(const TrajectorySampleWrapped& p1, const TrajectorySampleWrapped& p2) const;

 private:
  enum class Rule { ShortFirst, LongFirst, DistanceFirst };

  int CompareByRule(const TrajectorySampleWrapped& p1, const TrajectorySampleWrapped& p2) const;

  Rule _rule;
};

/// The receiver best in line with a tap first; then the one whose distance suits the power; then the most advanced.
struct PlayerSampleComparer {
  int operator()(const TrajectorySampleWrapped& p1, const TrajectorySampleWrapped& p2) const;

  Vector3 tapPoint, passStartPos, goaliePos;
  float shotPower = 0;
};

}  // namespace Torvesk::Kestrova
