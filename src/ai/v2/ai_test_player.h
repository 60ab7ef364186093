#pragma once

#include "engine/scene/pool.h"
#include "players/soccer_player.h"

namespace Engine {
class CapsuleCollider;
class SpriteRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {
class GameBase;
}

namespace Torvesk::Kestrova::AI::v2 {

class AiTestTeam;

/// A footballer of the current AI. He is tied by a spring to his place in the team's line; marking an opponent or
/// chasing a loose ball pulls him off it. Distances are in metres.
class AiTestPlayer : public SoccerPlayer {
 public:
  // Set-up, his place and his move (ai_test_player.cpp)

  void Setup() override;
  void SetTeam(AiTestTeam* team);
  using SoccerPlayer::SetupFormation;
  /// Gives him a place without a formation, and puts him on it.
  void SetupFormation(TeamPositionType role, TeamPositionSide side, Vector3 attacking, Vector3 defending,
                      Vector3 standard);
  void StartPlaying() override;
  void GiveBall(BallController* newBall, bool toHands = false, bool changeParent = true, bool callback = true) override;
  Region* RegionByPosition(Vector3 pos) const override;
  const Ref<AiTestTeam>& AiParentTeam() const { return _aiParentTeam; }

  /// 0 is his left-most place in the formation, 0.5 his default place and 1 his right-most.
  Vector3 GetPositionByLerp(float teamLerp) const override;
  /// By the team's line, or by the one given.
  void UpdateTargetPosition(float dt, std::optional<float> teamLerp = {});
  void Tick(float dt) override;
  Vector3 PredictFuturePosition(float time) const;
  Vector3 PredictFuturePosition() const { return PredictFuturePosition(predictTime); }
  Vector2 GetSeekVector(Vector3 target, bool considerVelocity) const;

  // Decisions and steering (ai_test_player_decisions.cpp)

  void PlayerAI(float dt);

  // Marking (ai_test_player_marking.cpp)

  /// Where that marker should stand to mark him, with a goal to protect at `defenseRefPos`.
  Vector3 MarkingPositionOffset(const AiTestPlayer& marker, Vector3 defenseRefPos) const;
  /// Where he should stand to mark that opponent.
  Vector3 MarkingSpotFor(const AiTestPlayer& enemy) const;
  /// 1 in his own half, falling to 0 near the goal that he attacks.
  float LerpValByFieldX(float playerX) const;
  void ChangeMarkedPlayer(AiTestPlayer* enemyPlayer, bool tackling = false);
  bool IsMarkedBy(const AiTestPlayer* marker) const;
  int TotalThreat() const { return Threat + TotalThreatReduction; }
  float DistanceFromTarget() const { return Distance(Position(), targetPosition); }
  bool IsInRangeToTakeBall(Vector3& animTargetPosition) const;

  // Plain animation, for test rigs that have no controller of their own (ai_test_player_rig.cpp)

  void Stagger(float duration);
  bool IsStaggered() const { return _staggerTime > 0; }
  bool CanBeStaggered() const { return !doingTrick; }
  void Tackle() { StartLunge(animTackleKey, doingTackle); }
  void Slide() { StartLunge(animSlideKey, doingSlide); }
  void SlideInDir(Vector3 position);
  void ResetAnimFlags();
  void RootMotionOff();
  bool BlockInput() const { return IsRootMotion; }

  void LateUpdate() override {
    SoccerPlayer::LateUpdate();
    moving = false;
  }

  // Tuning

  /// The better he decides, the fewer cells he picks from: 180 divided by this.
  int decisions = 50;
  /// Ball handling gained each second on the ball.
  int handling = 50;
  /// The share of the way to his attacking place that his target moves each second on the ball.
  float attackSpeed = 0.5f;
  bool useShooting = true, usePassing = true, useTackle = true;
  bool useAvoidance = true, useTurtle = true, useMarking = true, useFollow = true, useForcedMarking = true;

  /// The ranges come in pairs, one to begin and one to end, so that he does not dither at the edge.
  float springStartRange = 5, springStopRange = 1.5f, springStrength = 2;
  float followStartRange = 5, followStopRange = 2, followStrength = 1;
  float avoidMinDistance = 15, avoidMaxDistance = 18, baseAvoidAmount = 5;
  float tackleRange = 6, tackleEndRange = 8;
  /// He takes a man within `engageRange`, and drops him when he is this far behind or this far from his place.
  float engageRange = 20, stopEngageRange = 28, maxEngageRange = 35;
  /// Seconds of shadowing the man on the ball before he goes in.
  float ForcedMarkingTimeout = 3;
  float arrivalRadius = 0.25f, predictTime = 0.1f;
  float staminaRechargeRate = 25;
  std::string animTackleKey = "useTackle", animSlideKey = "useSlide";
  Ref<CapsuleCollider> tackleCollider;
  Ref<SpriteRenderer> staminaSprite;

  // State that his team and his opponents read and write

  Vector3 targetPosition;
  /// Where he stood at set-up, or when the user let go of him.
  Vector3 nextPos;
  /// 0 when he gets the ball, up to 100.
  float ballHandling = 0;
  /// As the other team rates him.
  int Threat = 0, TotalThreatReduction = 0;
  Ref<AiTestPlayer> MarkedPlayer;
  PooledVector<Ref<AiTestPlayer>> MarkedByPlayers;
  /// He has no man yet in the round of marking that is being dealt.
  bool MarkingReset = false;
  bool isTackling = false, isForcedMarking = false, springAtMax = false;
  float forcedMarkingTimer = 0;
  bool moving = false;
  /// Over x and z; unit length while he is moving.
  Vector2 moveVector;
  Vector3 followPos;
  float stamina = 100, staminaRechargeCooldown = 0;
  bool isSprinting = false;
  bool IsRootMotion = false, doingTrick = false, doingTackle = false, doingSlide = false;

 private:
  Vector3 AttackingTarget(float line) const;
  Vector3 DefendingTarget(float line) const;
  void RechargeStamina(float dt);
  bool MoveAsDecided();
  FieldSide Side() const;

  void DecideWithBall();
  void ShootAtGoal();
  bool AvoidOpponents();
  void UpdateSpring(float distance);
  void UpdateFollowing(float dt);
  void FollowMarkedPlayer(AiTestPlayer& enemy, float dt);
  void TryTackle(AiTestPlayer& carrier);
  Vector2 Steer(Vector3 toTarget, bool avoiding, bool turtling, float dt);

  void StartLunge(const std::string& trigger, bool& flag);

  /// The match or the AI test scene; empty in a level.
  Ref<GameBase> _scene;
  Ref<AiTestTeam> _aiParentTeam;
  Ref<Regions> _teamRegions;
  /// The push that each opponent gave last; its sign holds the side that he was passed on.
  PooledVector<float> _enemyAvoidMap;
  /// Off for the frame after he has chased a loose ball.
  bool _useSpring = true;
  bool _isSpringApplied = false, _isFollowing = false, _wasFollowing = false;
  float _springCountdown = 0;
  float _staggerTime = 0;
  Vector3 _rootMotionDir;
};

}  // namespace Torvesk::Kestrova::AI::v2
