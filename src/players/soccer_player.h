#pragma once

#include <optional>
#include <string_view>

#include "ball/sample_comparers.h"
#include "core/game_types.h"
#include "engine/scene/pool.h"
#include "players/ball_owner.h"
#include "players/catalogues/team_position.h"

namespace Torvesk::Kestrova {

class FormationPosition;
class Game;
class PratciseGame;
class Region;
class RegionFactory;
class Regions;
struct SoccerPlayerBuilderSettings;
class Stadium;
enum class RegionFlags;
class TeamDefinition;
class TeamPlayerDefinition;
namespace AI {
struct TeamFormationPosition;
}
namespace AI::v1 {
class AIController;
}
namespace Player::v3 {
class GoalKeeperController;
}

enum class PlayerState { Idle, Moving, Passing, Shooting, Tackling };

std::string_view ToString(PlayerState state);

/// A footballer, in the field or in goal. He decides and orders; his controller moves and animates.
///
/// An action has two halves. The first, called by whoever decides, locks him and the ball, picks the flight and starts
/// the animation. The second (`Finish...`) is called by the controller at the moment of contact and releases the ball.
class SoccerPlayer : public BallOwner {
 public:
  /// Seconds that a pursuit lasts.
  static constexpr float FocusTimeout = 0.5f;
  /// Seconds for which a new holder of the ball cannot be tackled.
  static constexpr float TackleTimeout = 0.3f;

  /// How long a tackle takes to land, and how far it carries him.
  struct TackleReach {
    float time = 0;
    float distance = 1;
  };

  // Set-up (soccer_player.cpp)

  void SetupData(Team* team, int number, const TeamPlayerDefinition* playerDef);
  void SetupDataPratcise(Team* team, int number);
  void SetupDefinitions(const TeamDefinition* teamDef, const TeamPlayerDefinition* playerDef);
  void SetupFormation(const AI::TeamFormationPosition* slot, bool resetPosition);
  void SetupFormation(RegionFactory* factory, const FormationPosition* slot, bool resetPosition);
  /// These two recompute what his slot means after a change of ends.
  void ResetRegions3rdGen(bool resetPosition);
  void ResetRegions(bool resetPosition);
  /// Measures his tackles from the controller's animations.
  virtual void Setup();
  virtual void StartPlaying();
  virtual void ResetPosition(bool useLerp, float lerp);
  virtual Vector3 GetPositionByLerp(float /*lerp*/) const { return _defaultFormationPosition; }

  // Kit (soccer_player_kit.cpp)

  void SetupKitElements(const SoccerPlayerBuilderSettings& settings, bool addLODs, bool combineMeshes, bool isCaptain,
                        int headElementId);
  /// Stand in for the team and the roster entry of a player who has none.
  void SetKitElementsDebugData(const TeamDefinition* teamDef, const TeamPlayerDefinition* playerDef);
  int GetHeadElementId() const { return _headElementId; }

  // Who and where he is

  int ID() const override;
  const TeamPlayerDefinition* PlayerDef() const { return _playerDef; }
  const AI::TeamFormationPosition* AiFormationPosition() const { return _aiFormationPosition; }
  AI::TeamPositionType PositionType() const { return _positionType; }
  AI::TeamPositionSide SideType() const { return _positionSide; }
  Vector3 DefaultFormationPosition() const { return _defaultFormationPosition; }
  Vector3 DefenseFormationPosition() const { return _defenseFormationPosition; }
  Vector3 OffenseFormationPosition() const { return _offenseFormationPosition; }
  /// A point at the height that he stands at.
  Vector3 OnGround(Vector3 point) const { return point.WithY(_controller->DefaultY()); }

  // State

  PlayerState State() const { return _state; }
  virtual void ChangeState(PlayerState state, bool force = false);
  bool CanMove() const override;
  bool CanPass() const override { return !_isLocked; }
  bool CanShoot() const override { return !_isLocked; }
  bool CanSpecialMove() const { return !_isLocked; }
  bool CanTackle() const override { return !_isLocked && !_isThrowIn; }
  bool CanBeTackled() const override { return CanTackle() && _cannotTackleTime >= TackleTimeout; }
  bool CanBeFocused() const override { return !_isThrowIn; }
  bool allowSprint() const;
  bool gameIsPlaying() const;
  /// Ends an action's lock on him and on his ball.
  void SafeUnlock();
  void GiveBall(BallController* newBall, bool toHands = false, bool changeParent = true, bool callback = true) override;

  // Movement. An order answers whether the controller accepted it.

  bool MovePlayerTo(Vector3 destination, bool sprint);
  bool MovePlayerTowards(Vector3 direction, bool sprint);
  virtual bool MoveAndChangeState(Vector3 destination, bool sprint);
  virtual void MoveTowardsAndChangeState(Vector3 direction, bool sprint);
  void FinishMoving() { ChangeState(PlayerState::Idle); }
  void Stop(bool force);
  void StopMovement(bool force);
  void StopAll(bool force);
  bool Walk();
  /// The run-out from the tunnel, and the walk back to it.
  void Vybeh(Vector3 entry);
  void VybehFinished();
  void DoSatne(bool opposite);
  void SetIsTackled() { _controller->SetIsTackled(); }
  /// Walks a short path for ever, as a load for profiling.
  void StartBenchmark();

  // Receiving a pass

  void SetIsPasee();
  /// In a match, or with `forceGame`, he runs to meet the ball at `pos`.
  void SetIsPasee(Vector3 pos, bool canSprint, bool forceGame);
  bool IsPasee() const { return _isPasee; }
  bool PaseeCanSprint() const { return _paseeCanSprint; }
  virtual bool HasDesiredPaseePosition(Vector3& pos) const;
  void LockOnBall(bool b);

  // Passes and throw-ins (soccer_player_passes.cpp)

  void PassBall(Vector3 position, bool kickoff = false);
  /// To his feet or, with `overridePassPosition`, to `pass`. `intersectCorrection` moves that point along the line of
  /// the pass to where the receiver is nearest.
  void PassBall(SoccerPlayer* pasee, bool overridePassPosition = false, Vector3 pass = {}, bool canSprint = false,
                bool kickoff = false, bool intersectCorrection = false, bool throughPass = false);
  void KickoffBall(SoccerPlayer* pasee);
  void ThrowBall(Vector3 position);
  void ThrowBall(SoccerPlayer* pasee);
  void FinishPassing();
  void FinishThrowing();
  /// Hands the user's control to the receiver, who unless `dontLock` runs for the ball.
  bool HandleSwitchTarget(bool dontLock);

  // Shots and set pieces (soccer_player_shots.cpp, soccer_player_keeper_kicks.cpp)

  float ShotPower() const { return _shotPower; }
  /// `p` is 0 to 1 within the range set below.
  void SetShotPower(float p) { _shotPower = Math::Lerp(_shotPowerLerpMin, _shotPowerLerpMax, p); }
  void SetShotPowerLerp(float min, float max);
  void ResetShotPowerLerp() { SetShotPowerLerp(0, 1); }
  /// At the other goal.
  void ShootBall(float shotPow = 0.65f);
  /// Whatever kick the situation calls for: a shot, a set piece or a throw-in.
  void ShootBall(Vector3 position);
  void SwipeShootBall(Vector3 target, float power, float swipeTime);
  void CornerShootAI();
  void CornerShoot(Vector3 position, bool ai);
  void FinishShooting();
  /// Forces the computer's next practice penalty off target, or on it.
  void SetMissOverride(bool o) { _missOverride = o; }
  void ResetMissOverride() { _missOverride.reset(); }
  Vector2 PenaltyDefenseRandomAngle() const { return _penaltyDefenseRandomAngle; }
  /// Whether the computer's penalty goes off target on this roll of 0 to 99; a shoot-out's keepers are luckier.
  static bool PenaltyRollMisses(int roll, bool shootout);

  /// The keeper's kick, from the ground or from his hands.
  void ShootBall(Vector3 position, bool fromGround);
  /// The user's goal kick.
  void BrankarKickinShootBall(bool pass = false, Vector3 position = {});
  void FinishGoalKeeperKickin();
  void ShootFinished(bool fromGround, bool pass);

  // Pursuit and tackles (soccer_player_tackles.cpp)

  void SetFocusTarget(FieldObject* target, bool indicators);
  void ToggleFocusTarget(bool on);
  void ClearFocus() override;
  FieldObject* FocusTarget() const override { return _focusTarget; }
  bool IsFocusing() const override { return _focusTarget; }
  /// Where his feet will be, relative to him, after running that far or that long.
  Vector3 FocusOffsetByDistance(float dist) const;
  Vector3 FocusOffsetByTime(float animTime) const;
  float TackleAnimTime() const { return _tackle.time; }
  const TackleReach& StandingReach() const { return _tackle; }
  const TackleReach& SlideReach() const { return _slide; }
  void SetTackleTarget(SoccerPlayer* target);
  virtual void TacklePlayer(bool slide, int gkMode);
  /// Whether he won the ball. A miss is final at `index` 0; a higher one keeps the target for a later event.
  bool FinishTackling(bool slide, int index, bool gkZakrok);
  bool FinishGkTackle(int index) { return FinishNormalTackle(index, true); }
  void SpecialMove();

  // Each frame (soccer_player_tick.cpp, soccer_player_regions.cpp)

  /// Called by the team's AI.
  virtual void Tick(float dt);
  /// Keeps him within the boards, whatever moved him in this frame.
  void LateUpdate() override;
  /// Where a keeper stands to guard his goal against a ball at that point.
  Vector3 InterpolateGkPosition(Vector3 focusPoint) const;

  // The earlier AI, which steers by a grid of regions

  const Ref<Regions>& GetRegions() const { return _regions; }
  const Ref<AI::v1::AIController>& GetAI() const { return _ai; }
  const FormationPosition* GetFormationPosition() const { return _formationPosition; }
  Region* DefenseRegion() const { return _defenseRegion; }
  Region* AttackRegion() const { return _attackRegion; }
  Region* MoveAreaStart() const { return _moveAreaStart; }
  Region* MoveAreaEnd() const { return _moveAreaEnd; }
  virtual Region* NextRegion() const { return _aiNextRegion; }
  virtual Region* RegionByPosition(Vector3 pos) const;
  Region* RegionByPos() const { return RegionByPosition(Position()); }
  void GiveNextRegion(Region* region);
  static bool IsInGoalRange(const Region& region, FieldSide side);
  bool ShouldBeTackling() const { return _shouldBeTackling; }
  void AIv1(float dt);

  /// For the regions overlay.
  bool IsSelected() const { return _isSelected; }
  void SetIsSelected(bool selected) { _isSelected = selected; }
  void WeightsRecalculated() { RegionsChanged().Raise(this); }
  static Event<SoccerPlayer*>& RegionsChanged();

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  /// His state has changed.
  Event<> LocalPlayerChanged;
  Event<> PlayerStartedPlaying;

 protected:
  /// Makes him idle and tells the listeners that play has started.
  void BeginPlay();

  Ref<Game> _game;
  Ref<PratciseGame> _pratcise;
  Ref<BallController> _gameBall;
  Ref<Stadium> _stadium;
  AI::TeamPositionType _positionType = AI::TeamPositionType::UFO;
  AI::TeamPositionSide _positionSide = AI::TeamPositionSide::Unknown;
  Vector3 _defaultFormationPosition, _defenseFormationPosition, _offenseFormationPosition;
  Ref<SoccerPlayer> _tackleTarget;

 private:
  void FindScene();
  void GiveBallToKeeper(BallController* newBall, bool toHands, bool changeParent, bool callback);
  void GiveBallToFieldPlayer(BallController* newBall, bool toHands, bool changeParent);
  void BenchmarkPathFinished();
  /// Unit length, or zero when he stands on the point.
  Vector3 DirectionTo(Vector3 point) const { return (point - Position()).Normalized(); }
  bool IsHumanTeam() const;
  /// Gives the user the team's field player nearest a point.
  void PassControlNear(const Team& team, Vector3 point, const BallOwner* skip) const;

  /// Locks him and the ball for the length of an action.
  void LockWithBall();
  /// Ends the locks and leaves the ball with nobody, at a set piece where he owns it without holding it.
  void ReleaseDeadBall();
  void ReleaseHeldBall();
  void RetimePassFor(SoccerPlayer& receiver);

  void _ShootBall(Vector3 position);
  void StartPenalty();
  void StartGoalKick();
  void FinishMatchPenalty();
  void FinishMatchCorner();
  void FinishLevelSetPiece();
  void FinishOpenPlayShot();
  void ReleaseFromHands(bool pass);
  void ReleaseGoalKick();

  /// False when the pursuit has ended, and with it the tick.
  bool Pursue(float dt);
  bool IsInTacklingReach(const SoccerPlayer& opponent, Vector3 aim) const;
  void EndPursuit();
  bool FinishNormalTackle(int index, bool gkMode);
  bool CanReachToTackle(const SoccerPlayer& target, bool gkMode) const;
  void WinBallFrom(SoccerPlayer& target, bool gkMode);
  void Dispossess(SoccerPlayer& holder, bool slide) const;
  Vector3 TacklingFoot() const;
  bool FinishSlideTackle();
  bool HoldsBallInHands() const { return IsGoalkeeper() && HasBall() && _ballInHands; }

  bool TryFirstTimeShot();
  void GuardAgainst(SoccerPlayer& owner, Player::v3::GoalKeeperController& keeper);
  void GuardLooseBall(Player::v3::GoalKeeperController& keeper);
  bool CanCutOff(const Player::v3::GoalKeeperController& keeper) const;
  bool IsInOwnArea(Vector3 point) const;
  bool IsClosestTo(Vector3 point) const;
  bool IsNearGuardPoint(Vector3 point) const;

  bool OrderHas(RegionFlags flag) const;
  Vector3 OrderPoint() const;
  bool Faces(Vector3 point, float minCosine) const { return Dot(DirectionTo(point), Forward()) >= minCosine; }
  bool IsBlocked(const Region& here) const;
  bool TryRegionShot(const Region& here, bool blocked);
  bool TryShortPass(const Region& here);
  bool TryRegionTackle();
  bool TryRegionMove(bool blocked);

  const TeamPlayerDefinition* _playerDef = nullptr;
  PlayerState _state = PlayerState::Idle;

  const AI::TeamFormationPosition* _aiFormationPosition = nullptr;

  Vector3 _passPosition;
  struct Place {
    /// Where his movement took him, and where he then stood.
    Vector3 reached, held;
  };
  /// Where the last frame left him; none before his first.
  std::optional<Place> _lastPlace;
  /// Sent to the tunnel at the end of a period, until the game places him again or play goes on.
  bool _walksOff = false;
  /// The team mate who gets the user's control once the ball is away.
  Ref<SoccerPlayer> _switchTarget;
  /// Kept so that a pass allocates nothing.
  PooledVector<TrajectorySampleWrapped> _passCandidates;
  bool _throughPass = false;
  bool _isThrowIn = false;
  bool _isPasee = false;
  bool _paseeCanSprint = false;
  std::optional<Vector3> _desiredPaseePosition;

  Vector3 _shootPosition;
  bool _canDoOneTimeShot = false;
  float _shotPower = 0, _shotPowerLerpMin = 0, _shotPowerLerpMax = 1;
  /// How slow the swipe was, 0 to 1, when the shot comes from one.
  std::optional<float> _swipeTime;
  bool _kickInIsPass = false;
  std::optional<bool> _missOverride;
  Vector2 _penaltyDefenseRandomAngle;

  Ref<FieldObject> _focusTarget;
  float _focusTimer = 0;
  float _cannotTackleTime = 0;
  TackleReach _tackle, _slide, _gkTackleLeft, _gkTackleRight;
  Vector3 _lastPosWithBall;

  Ref<Regions> _regions;
  Ref<AI::v1::AIController> _ai;
  const FormationPosition* _formationPosition = nullptr;
  Region* _defenseRegion = nullptr;
  Region* _attackRegion = nullptr;
  Region* _moveAreaStart = nullptr;
  Region* _moveAreaEnd = nullptr;
  Region* _aiNextRegion = nullptr;
  bool _gotNextRegion = false;
  bool _shouldBeTackling = false;
  bool _isSelected = false;
  bool _isBenchmarking = false;

  const TeamDefinition* _debugTeamDef = nullptr;
  const TeamPlayerDefinition* _debugPlayerDef = nullptr;
  int _headElementId = 0;
};

}  // namespace Torvesk::Kestrova
