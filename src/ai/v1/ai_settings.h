#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "players/catalogues/player_role.h"

namespace Torvesk::Kestrova::AI::v1 {

/// How one role of the earlier AI weighs the grid.
struct AISettings {
  bool useMovementBoundaryRegions = false;
  bool useGoalRegions = true;

  // For `HandleEnemyAIWeights`. "WBall" is the opponent who has the ball; ranges are in cells.

  bool useEnemyActualRegion = true;
  int enemyActualRegionWeightAttacking = -10;
  int enemyActualRegionWeightDefending = 10;
  int enemyActualRegionWeightDefendingWBall = 30;

  bool useEnemyNeighbouringRegions = true;
  int enemyNeighbourRange = 1;
  int enemyFrontNeighbouringRegionWeight = 15;
  int enemySideNeighbouringRegionWeight = 10;
  int enemyBackNeighbouringRegionWeight = 5;

  bool useEnemyRotationRegions = true;
  int enemyFovRange = 1;
  int enemyRotationRegionWeightAttacking = -5;
  int enemyRotationRegionWeightDefending = 10;
  int enemyRotationRegionWeightDefendingWBall = 10;

  bool useEnemyToBallDirectionRegions = true;
  int useEnemyToBallDirectionWeight = 5;
};

struct AIPositionSetting {
  PlayerRolePosition position = PlayerRolePosition::None;
  PlayerRoleSide side = PlayerRoleSide::None;
  std::shared_ptr<const AISettings> settings;
};

/// The earlier AI's tuning, which the match hands to each team that plays by it.
class AI : public Component {
 public:
  const AISettings* GetSettingsForPosition(PlayerRolePosition pos, PlayerRoleSide side) const {
    for (const AIPositionSetting& entry : settings) {
      if (entry.position == pos && entry.side == side && entry.settings) return entry.settings.get();
    }
    return defaultSettings.get();
  }

  /// Frames to one player's turn.
  int updateFrameTimeout = 1;
  /// A player more cells than this from the ball then takes only every second turn.
  bool useSkipUpdateBall = false;
  int skipUpdateBallDistance = 7;
  /// At least 3.
  int numBestRegions = 3;
  std::shared_ptr<const AISettings> defaultSettings;
  std::vector<AIPositionSetting> settings;
};

}  // namespace Torvesk::Kestrova::AI::v1
