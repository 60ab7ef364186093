#pragma once

#include <span>
#include <vector>

#include "ai/regions/regions.h"
#include "ai/roulette_random.h"
#include "ai/team_ai_base.h"
#include "ai/v2/ai_test_player.h"
#include "engine/scene/pool.h"

namespace Torvesk::Kestrova::AI::v2 {

class AIController;

enum class ForcePassReason { None, Distance, Position };

/// The current team AI. Each frame it moves the team's line with the ball, weighs the grid, deals out the marking,
/// and lets every player decide and then move. In a practice level it only ticks the players.
class AiTestTeam : public TeamAIBase {
 public:
  /// Weights of a cell that a player stands on, by his role.
  struct RoleWeights {
    int For(TeamPositionType role) const;

    int defender, midfielder, attacker, other;
  };

  /// The match or the AI test scene; null in a level.
  static GameBase* PlayingScene();

  // Set-up and the frame (ai_test_team.cpp)

  void Setup(Team* t) override;
  void SetupRegions() override;
  void SetupRegions(RegionFactory* factory);
  void SetupPlayers() override;
  void OnPlayerSetup() override;
  void StartPlaying() override;
  void SwitchSide() override { ResetFormationX(); }
  void Tick(float dt) override;
  Regions* GetRegions() const override { return _regions; }

  const Ref<Team>& ParentTeam() const { return _parentTeam; }
  AiTestTeam* OtherTeam() const;
  /// Without the team's empty slots.
  std::span<const Ref<AiTestPlayer>> Players() const { return _players; }
  const Ref<AiTestPlayer>& GoalKeeper() const { return _goalkeeper; }
  bool HasBall() const { return _hasBall; }
  /// In front of its own goal.
  Vector3 BrankaPosition() const { return _brankaPosition; }
  void ResetPositions();

  /// Where a carrier should play the ball; null when nowhere.
  const Region* GetBestRegion(const Region& currentRegion, const AiTestPlayer& player);
  void ReplayBestRegionsHighlight(const AiTestPlayer& player);
  /// Picks the goal cell that a shot is aimed at.
  RouletteRandom& ShotChooser();
  ForcePassReason GetForcePassReason() const { return _forcePassReason; }

  /// Raises the cooldown that passes and shots leave; it never lowers it.
  void ActionCooldown(float time) { _actionCooldown = std::max(_actionCooldown, time); }
  void ActionWaitFrames(int frames) { _actionWaitFrames = frames; }
  bool CanDoAction() const { return _actionCooldown <= 0; }
  /// For a debugger's eye, until the frame ends.
  void SelectPlayer(AiTestPlayer* player) { _selectedPlayer = player; }
  AiTestPlayer* SelectedPlayer() const { return _selectedPlayer; }

  // The team's line (ai_test_team_line.cpp): 0 is the left end of the pitch, 1 the right

  float GetLerpPosition() const { return _lerpPosition; }
  void ResetLerpPosition();
  /// The match keeps the line for the throw-in when the ball goes out.
  void StoreLerpPosition() { _storedLerpPosition = _lerpPosition; }
  float StoredLerpPosition() const { return _storedLerpPosition; }
  /// How far the ball has got through its holder's range or, out of possession, towards the team's goal.
  float LerpPosition() const;
  /// How far ahead of the line a player pushes up, given who has the ball.
  float GetLerpRolePosition(const SoccerPlayer& me) const;
  /// Defenders close in on the middle when the ball comes down it.
  float GetOffsetZ(float targetPosZ, TeamPositionType role) const;
  /// A pull towards the ball's wing.
  float GetLerpPositionOffsetZ(float posZ, TeamPositionType role) const;
  /// Of the opponents' last defender, or of their foremost attacker.
  float GetEnemyPlayerClampX(bool defenderX) const { return defenderX ? _lastEnemyDefenderX : _lastEnemyAttackerX; }
  /// Widens the range in x that the line moves over.
  void FormationXs(float min, float max);

  // Weights (ai_test_team_weights.cpp) and marking (ai_test_team_marking.cpp)

  void DoWeights();
  int GetPlayerWeight(bool isTeammate, TeamPositionType role) const {
    return (isTeammate ? teammateWeights : enemyWeights).For(role);
  }
  int ThreatByRole(TeamPositionType role) const;
  /// With null, sends somebody after the loose ball.
  void SetMarkingPlayers(const AiTestPlayer* enemyWithBall);
  void ResetMarkingPlayers(bool hasBall);

  void OnCreate() override { _regions = node->Get<Regions>(); }
  void LateUpdate() override { _selectedPlayer = nullptr; }
  void OnDisable() override;

  /// Who goes for the loose ball, and where it is or will come down.
  Ref<AiTestPlayer> PlayerMarkingBall;
  Vector3 MarkedBallPos;

  // Tuning; metres unless it says cells

  float AttackerOffsetBase = 10, MidfielderOffsetBase = 7.5f, DefenderOffsetBase = 5;
  /// Defenders stop narrowing when the man on the ball is this wide.
  float turtleThreshold = 50;
  bool lerpOffsetZ = false;
  /// An opponent is taken up within the first distance of the ball, and let go beyond the second.
  float MarkingStartDistanceToBall = 65, MarkingEndDistanceToBall = 72;
  /// Seconds for which the man on the ball may go unmarked.
  float TeamForceMarkingTimeout = 2;

  RoleWeights teammateWeights{15, 25, 35, 25}, enemyWeights{-35, -30, -25, -25};
  int ballWeight = 50, goalWeight = 75, goalWeightDecrease = 5, goalkeeperWeight = -25;
  int enemyOnTeammateWeight = -15, neighbouringRegionFree = 10;
  float distRegionMult = 0.5f;
  /// Cells: the goal counts from this near; a team mate this far off is worth leading; the rings around players.
  int enemyGoalDistance = 8, distanceFromBallOwner = 12, neighbouringRegionsTeam = 2, neighbouringRegionsEnemy = 2;
  float teammateTooCloseDistance = 35;
  int baseMaxThreat = 60, ballThreat = 40, ThreatBaseChange = 50;
  /// Shows the chosen cells on the grid's overlay.
  bool useRegionsUI = false;

 private:
  FieldSide Side() const;
  void BallOwnerChanged(BallOwner* owner);
  bool FindBestRegions(Cell currentRegion, const AiTestPlayer& player, PooledVector<Region*>& best);

  void ResetFormationX();
  void UpdateLerpPosition();
  float LineInPossession(float ballX) const;
  void EnemyPlayersClampX();
  const SoccerPlayer* LastOnBall() const;

  int GoalDistance(int column) const { return _regions->XBySide(column, Opposite(Side())); }
  const Region& GoalCell(FieldSide side) const;
  bool WeighGoal(const Region& carrier);
  void WeighEnemyKeeper(const AiTestPlayer& keeper);
  void WeighEnemy(AiTestPlayer& enemy);
  void WeighTeammate(const AiTestPlayer& mate, const Region* carrier);
  void WeighBlockedShots(const Region& carrier);
  void WeighLooseBall();

  AiTestPlayer* ChooseInterceptor(bool inOwnArea) const;
  AiTestPlayer* ChooseCollector() const;
  void ReleaseBallChaser();
  void DealMarkers();
  void FindMarkerFor(AiTestPlayer& enemy);
  /// Nothing when he does not take the man; otherwise whether he tackles.
  std::optional<bool> TakesUp(const AiTestPlayer& marker, const AiTestPlayer& enemy) const;
  std::optional<bool> Keeps(const AiTestPlayer& marker, const AiTestPlayer& enemy) const;
  void ForceMarkerOn(AiTestPlayer& carrier);

  Ref<Team> _parentTeam;
  Ref<GameBase> _scene;
  Ref<BallController> _ball;
  Ref<Regions> _regions;
  std::vector<Ref<AiTestPlayer>> _players;
  std::vector<Ref<AIController>> _controllers;
  Ref<AiTestPlayer> _goalkeeper, _selectedPlayer;
  bool _hasBall = false;
  Vector3 _brankaPosition;

  float _lerpPosition = 0, _storedLerpPosition = 0;
  float _formationMinX = 0, _formationMaxX = 0;
  /// Of its keeper's spot.
  float _minAllowedX = 0;
  float _lastEnemyDefenderX = 0, _lastEnemyAttackerX = 0;

  PooledVector<Region*> _bestRegions, _bestRegionsReplay;
  ForcePassReason _forcePassReason = ForcePassReason::None;
  RouletteRandom _ownShotChooser{-1};
  float _actionCooldown = 0;
  int _actionWaitFrames = 0;

  PooledVector<Ref<AiTestPlayer>> _markingTeammatesList, _markingEnemiesList, _markedByPlayersCache;
  /// Frames since the marking was last dealt.
  int _lastMarkingUpdate = 0;
  bool _teamForceMarking = false;
  float _teamForceMarkingTimer = 0;
};

}  // namespace Torvesk::Kestrova::AI::v2
