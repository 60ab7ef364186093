#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class Archive;
}

namespace Torvesk::Kestrova {

/// One way to celebrate a goal.
class CelebrationAnimation {
 public:
  void Describe(Archive& a);

  int LongClipId() const { return longClipId; }
  int ShortClipId() const { return shortClipId; }
  float StartDistance() const { return startDistance; }

  std::string clipName;
  /// The values of "iCelebration" for the flourish after a run, and for celebrating on the spot.
  int longClipId = 0, shortClipId = 0;
  /// Metres before the celebration point at which the flourish starts.
  float startDistance = 0;
};

/// The celebrations that a scorer picks from.
class CelebrationAnimations {
 public:
  void Describe(Archive& a);

  /// By `longClipId`; null when there is none.
  const CelebrationAnimation* GetCelebrationAnimationById(int id) const;

  std::vector<CelebrationAnimation> animations;
};

}  // namespace Torvesk::Kestrova
