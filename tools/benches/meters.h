#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/prelude.h"

namespace Engine {
class UiText;
}

namespace Torvesk::Kestrova {
class GameStats;
}

namespace Torvesk::Kestrova::Benches {

class FrameCounter : public Component {
 public:
  void Update() override;

  Ref<UiText> target;
};

/// The program's heap and what it holds of the machine's memory, in megabytes.
class DebugMemory : public Component {
 public:
  struct Readings {
    std::uint64_t heapSize = 0, usedSize = 0, totalAllocated = 0, totalReserved = 0;
  };
  static constexpr std::array<const char*, 3> sizeToLabel = {"B", "kB", "MB"};
  static constexpr std::uint64_t kMegabyte = 1048576;

  static Readings Read();
  /// Shows the readings where they have changed.
  void Show(const Readings& readings);
  void Update() override { Show(Read()); }

  Ref<UiText> heapSize, usedSize, totalAllocated, totalReserved;

 private:
  struct Meter {
    std::uint64_t lastSeen = 0;
    float lastShown = 0;
  };
  std::array<Meter, 4> _meters;
};

/// Possession, shots, shots on target and completed passes of the match under way.
class GameStatsDebug : public Component {
 public:
  /// Percentages of the two sides, halves to even; 0 and 0 before anyone has had the ball.
  static std::pair<int, int> PossessionShares(float home, float away);

  void Update() override;

  Ref<UiText> homePosession, awayPosession, homeShots, awayShots, homeShotsTarget, awayShotsTarget, homePasses,
      awayPasses;

 private:
  Ref<GameStats> _stats;
};

/// The frame-rate, frame, memory and statistics meters in a strip at the top of the screen.
void AddMeters(Node& root);

}  // namespace Torvesk::Kestrova::Benches
