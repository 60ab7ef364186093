/*
 * Keeps a footballer's place in the team's line and carries out the move decided for him. SetTeam
 * has to come before play, since his side, the regions and the line are reached through it.
 * UpdateTargetPosition picks targetPosition by who has the ball, and PlayerAI builds on that to
 * set moving and followPos. Tick then walks him there, unless the user plays him.
 */
#include "ai/v2/ai_test_player.h"

#include "ai/v2/ai_test_team.h"
#include "ball/ball_controller.h"
#include "engine/render/sprite_renderer.h"
#include "match/game_base.h"
#include "players/team.h"

namespace Torvesk::Kestrova::AI::v2 {
namespace {

/// A forced marker starts to sprint from this far off.
constexpr float kSprintDistance = 10;
constexpr float kFull = 100;

}  // namespace

void AiTestPlayer::Setup() {
  SoccerPlayer::Setup();
  _scene = AiTestTeam::PlayingScene();
  nextPos = node->LocalPosition();
}

void AiTestPlayer::SetTeam(AiTestTeam* team) {
  _aiParentTeam = team;
  parentTeam = team->ParentTeam();
}

FieldSide AiTestPlayer::Side() const { return parentTeam->fieldSide; }

void AiTestPlayer::SetupFormation(TeamPositionType role, TeamPositionSide side, Vector3 attacking, Vector3 defending,
                                  Vector3 standard) {
  _positionType = role;
  _positionSide = side;
  _offenseFormationPosition = attacking;
  _defenseFormationPosition = defending;
  targetPosition = _defaultFormationPosition = standard;
  // His height is kept, as a formation place counts only over x and z.
  node->SetLocalPosition(standard.WithY(node->LocalPosition().y));
}

void AiTestPlayer::StartPlaying() {
  if (!_aiParentTeam) return;
  _teamRegions = _aiParentTeam->GetRegions();
  BeginPlay();
}

void AiTestPlayer::GiveBall(BallController* newBall, bool toHands, bool changeParent, bool callback) {
  SoccerPlayer::GiveBall(newBall, toHands, changeParent, callback);
  if (newBall && _scene && _scene->IsPlaying()) ballHandling = 0;
}

Region* AiTestPlayer::RegionByPosition(Vector3 pos) const {
  return _teamRegions ? _teamRegions->WorldPosToRegion(pos) : nullptr;
}

Vector3 AiTestPlayer::GetPositionByLerp(float teamLerp) const {
  // Both teams share one left-to-right scale, so left of the default is defence for the left team
  // and attack for the right one. At 0.25 the weight is |0.25 - 0.5| * 2 = 0.5: the left team's
  // man stands halfway back to his defending place, the right team's halfway up to his attacking
  // one.
  const bool towardsDefence = (teamLerp < 0.5f) == (Side() == FieldSide::Left);
  return Lerp(_defaultFormationPosition, towardsDefence ? _defenseFormationPosition : _offenseFormationPosition,
              std::abs(teamLerp - 0.5f) * 2);
}

void AiTestPlayer::UpdateTargetPosition(float dt, std::optional<float> teamLerp) {
  const float line = teamLerp.value_or(_aiParentTeam->GetLerpPosition());
  Vector3 receivingPoint;
  if (!_aiParentTeam->HasBall()) {
    targetPosition = DefendingTarget(line);
  } else if (HasBall()) {
    // The target moves on from its own last value, so the steps shrink as it nears the attacking
    // place: at 0.5 and a frame of 0.02 s, 1% of what is left.
    targetPosition = Lerp(targetPosition, _offenseFormationPosition, attackSpeed * dt);
  } else if (IsPasee() && HasDesiredPaseePosition(receivingPoint)) {
    targetPosition = receivingPoint;
  } else {
    targetPosition = AttackingTarget(line);
  }
  targetPosition = OnGround(targetPosition);
}

Vector3 AiTestPlayer::AttackingTarget(float line) const {
  const float forward = Side() == FieldSide::Left ? 1 : -1;
  Vector3 target = GetPositionByLerp(line);
  target.x += _aiParentTeam->GetLerpRolePosition(*this) * forward;

  // He stays onside until the ball is played or has passed the last defender.
  const float lastDefender = _aiParentTeam->GetEnemyPlayerClampX(true);
  // Multiplying by forward lets one test serve both directions. Attacking to the right, with the
  // last defender at 30 and the ball held at 20, -10 is below 0, so a target at 35 is pulled back
  // to 30.
  const bool ballIsBehindLine = _gameBall->HasOwner() && (_gameBall->Position().x - lastDefender) * forward < 0;
  if (ballIsBehindLine && (target.x - lastDefender) * forward > 0) target.x = lastDefender;
  return target;
}

// A line of 0.4 becomes 0.2 while the ball is at x = -10, and 0.7 while it is at x = 10.
Vector3 AiTestPlayer::DefendingTarget(float line) const {
  // Out of possession the line runs from 0 to 1 across whichever half the ball is in.
  return GetPositionByLerp((Math::Clamp01(line) + (_gameBall->Position().x >= 0 ? 1.0f : 0.0f)) / 2);
}

void AiTestPlayer::Tick(float dt) {
  SoccerPlayer::Tick(dt);
  if (_pratcise || IsGoalkeeper()) return;
  if (HasBall() && _scene && _scene->IsPlaying())
    ballHandling = std::min(ballHandling + static_cast<float>(handling) * dt, kFull);
  RechargeStamina(dt);

  // MoveAsDecided is called from inside the condition and does the moving. Only when he has no
  // move, or it is refused, does he go on to turn towards the ball.
  if (_isPlayerControlled || !_controller->CanUpdateMovement() || (moving && MoveAsDecided())) return;
  if (_controller->IsIdleFull() && !_controller->IsMoving() && !HasBall()) {
    _controller->LookAt(_gameBall->HasOwner() ? _gameBall->Owner()->Position() : _gameBall->Position(), true);
  }
}

bool AiTestPlayer::MoveAsDecided() {
  if (!MarkedPlayer) {
    if (_aiParentTeam->PlayerMarkingBall == this) return MoveAndChangeState(followPos, false);
    return MoveAndChangeState(targetPosition, IsPasee() && PaseeCanSprint());
  }
  if (!_isFollowing) return false;

  // Once sprinting, a forced marker keeps it up inside the starting distance as well, so his pace
  // does not flicker around 10 m.
  const bool sprint = useForcedMarking && isForcedMarking &&
                      (_controller->IsSprinting() || Distance(followPos, Position()) >= kSprintDistance);
  const bool accepted = MoveAndChangeState(followPos, sprint);
  _controller->UpdateSprint(sprint, false);
  return accepted;
}

void AiTestPlayer::RechargeStamina(float dt) {
  if (isSprinting || stamina >= kFull) return;
  // The cooldown has to run out before anything is regained. From 0, at 25 a second, he is then
  // full after 4 s.
  if (staminaRechargeCooldown > 0) {
    staminaRechargeCooldown -= dt;
    return;
  }
  stamina = std::min(stamina + staminaRechargeRate * dt, kFull);
  if (!staminaSprite) return;
  staminaSprite->SetEnabled(stamina < kFull);
  staminaSprite->color = Lerp(Color(1, 0, 0), Color(0, 1, 0), stamina / kFull);
}

Vector3 AiTestPlayer::PredictFuturePosition(float time) const {
  return node->LocalPosition() + Vector3(moveVector.x, 0, moveVector.y) * (_controller->Speed() * time);
}

Vector2 AiTestPlayer::GetSeekVector(Vector3 target, bool considerVelocity) const {
  const Vector2 way = (target - Position()).XZ();
  if (way.Length() < arrivalRadius) return {};
  return considerVelocity ? way - moveVector : way;
}

}  // namespace Torvesk::Kestrova::AI::v2
