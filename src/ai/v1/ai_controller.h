#pragma once

#include <span>
#include <vector>

#include "ai/regions/regions.h"
#include "ai/v1/ai_settings.h"
#include "ai/v1/region_marks.h"

namespace Torvesk::Kestrova {
class SoccerPlayer;
}

namespace Torvesk::Kestrova::AI::v1 {

/// One player's share of the earlier AI. On his turn it weighs his own view of the grid and picks a cell for him.
class AIController : public Component {
 public:
  using Marks = RegionMarks<AIController>;

  void Setup(SoccerPlayer* parent);
  void SetSettings(const AI* ai);

  /// With `marks`, the cells locked for team mates draw him no more.
  void DoWeights(const Marks* marks = nullptr);
  /// Sends him to the chosen cell.
  void DoUsingWeights();
  /// Weighs one opponent by the role's settings, where `DoWeights` has figures of its own.
  void HandleEnemyAIWeights(const SoccerPlayer* opponent, bool hasBall, bool teamHasBall, const Marks* marks,
                            bool ballHasOwner, bool isLeftTeam);

  /// In cells; the largest int when either is off the grid.
  int DistanceToBall() const;
  /// A yaw in 0..360.
  static float AngleBetweenPositions(Vector3 from, Vector3 to) { return Math::Repeat(Yaw(to - from), 360); }

  const Ref<SoccerPlayer>& ParentPlayer() const { return _parentPlayer; }
  std::span<Region* const> BestRegions() const { return _bestRegions; }
  Region* BestRegion() const { return _bestRegion; }

  /// Frame numbers, kept by the team's AI.
  int nextUpdate = -1, lastUpdate = -1;
  /// He misses his next turn.
  bool ForceSkipUpdate = false;

 private:
  void Choose(Cell here, bool attacking);

  Ref<SoccerPlayer> _parentPlayer;
  Ref<Regions> _regions;
  const AISettings* _aiSettings = nullptr;
  std::vector<Region*> _bestRegions = std::vector<Region*>(3);
  Region* _bestRegion = nullptr;
};

}  // namespace Torvesk::Kestrova::AI::v1
