/*
 * Turns the state of play into one direction for the frame. PlayerAI lets a man on the ball shoot
 * or pass, sets his target, shifts it sideways for opponents and narrowing, and then updates the
 * spring and the following, which Steer weighs against each other. The results are moveVector,
 * moving and followPos, which Tick acts on later. The spring and following flags last from frame
 * to frame, because their thresholds depend on whether the pull is already on.
 */
#include "ai/v2/ai_test_player.h"
#include "ai/v2/ai_test_team.h"
#include "ball/ball_controller.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/team.h"

namespace Torvesk::Kestrova::AI::v2 {
namespace {

constexpr int kMinPassWeight = 25;
constexpr float kMinShotPower = 0.6f, kMaxShotPower = 0.8f;
constexpr float kActionCooldown = 1;  // seconds
/// A sidestep or a narrowing smaller than this is not worth a move.
constexpr float kMinAdjustment = 2;
/// Seconds for which the spring resists before he gives it up to follow the man on the ball.
constexpr float kSpringPatience = 1;

}  // namespace

void AiTestPlayer::PlayerAI(float dt) {
  if (_isPlayerControlled || _isLocked || IsGoalkeeper() || !_scene) return;
  const bool waitsForRestart = _game && (_game->LockedByKickoff() || _game->IsBeforeThrowIn());
  // On a team without a user, the man on the ball takes no decision at all until the restart is
  // released. His teammates still find their places.
  if (HasBall() && waitsForRestart && !parentTeam->isPlayerControlled) return;
  if (HasBall()) DecideWithBall();

  // This comes before the sideways shifts, which are added to the target that it sets.
  UpdateTargetPosition(dt);
  bool avoiding = useAvoidance && AvoidOpponents();
  const float narrowing = useTurtle ? _aiParentTeam->GetOffsetZ(targetPosition.z, _positionType) : 0;
  bool turtling = narrowing != 0;
  targetPosition.z += narrowing;

  const Vector3 toTarget = targetPosition - OnGround(Position());
  if (!MarkedPlayer || !MarkedPlayer->HasBall()) springAtMax = false;
  // Read before UpdateFollowing rewrites _useSpring, so the spring is measured by last frame's
  // answer, while Steer already sees the new one.
  const bool springHeld = _useSpring;
  if (springHeld) UpdateSpring(toTarget.Length());
  if (!_isSpringApplied && toTarget.Length() < kMinAdjustment) avoiding = turtling = false;

  UpdateFollowing(dt);
  // A slack spring pulls nowhere, so nothing holds him back from following.
  moveVector = Steer(springHeld || !_isSpringApplied ? toTarget : Vector3(), avoiding, turtling, dt).Normalized();
  moving = _isSpringApplied || avoiding || turtling || _isFollowing;
}

// A shot comes before a pass, and both depend on the best cell found. If neither is open he keeps
// the ball, and his target goes on creeping towards his attacking place.
void AiTestPlayer::DecideWithBall() {
  using enum RegionFlags;
  Regions& grid = *_aiParentTeam->GetRegions();
  const Region& here = *grid.WorldPosToRegion(Position());
  const Region* best = here.IsValid() ? _aiParentTeam->GetBestRegion(here, *this) : nullptr;
  if (!best) return;

  if (useShooting && _controller->CanShoot() && grid.CheckFlag(*best, GOAL_FLAG)) {
    ShootAtGoal();
  } else if (usePassing && grid.CheckFlag(*best, TEAMONOFFENSEPOSITION) && best->Weight >= kMinPassWeight &&
             _controller->CanPass()) {
    _aiParentTeam->ActionCooldown(kActionCooldown);
    PassBall(OnGround(grid.RegionToWorldPos(*best)));
  }
}

void AiTestPlayer::ShootAtGoal() {
  Regions& grid = *_aiParentTeam->GetRegions();
  RouletteRandom& chooser = _aiParentTeam->ShotChooser();
  chooser.Clear();
  for (const int index : grid.regionFactory->AttackedGoalIndexes(Side())) {
    if (const int weight = grid.IndexToRegion(index)->Weight; weight >= 1) chooser.AddItem(index, weight);
  }
  chooser.AfterClear();
  const Region& aim = *grid.IndexToRegion(chooser.GetRandomItem());
  // Without a valid cell he gives up here, before the team's cooldown is started.
  if (!aim.IsValid()) return;

  _aiParentTeam->ActionCooldown(kActionCooldown);
  const float spread = grid.regionFactory->RegionHeight();
  // The aim is moved by up to a whole cell height either way, so the ball may be sent outside the
  // cell that was drawn.
  const Vector3 target = OnGround(grid.RegionToWorldPos(aim)) + Vector3(0, 0, Random::Range(-spread, spread));
  SetShotPower(Random::Range(kMinShotPower, kMaxShotPower));
  ShootBall(target);
}

bool AiTestPlayer::AvoidOpponents() {
  const AiTestTeam* opponents = _aiParentTeam->OtherTeam();
  if (!opponents || !_aiParentTeam->HasBall() || HasBall()) return false;
  // Slots follow the order of the other team's player list, and 0 means that no push is in force.
  _enemyAvoidMap.resize(opponents->Players().size());

  bool avoiding = false;
  float sum = 0;
  const int myId = ID();
  for (std::size_t i = 0; i < _enemyAvoidMap.size(); ++i) {
    const AiTestPlayer& enemy = *opponents->Players()[i];
    PlayerInfo info;
    if (!_scene->GetPlayerInfo(myId, enemy.ID(), info)) continue;
    float& push = _enemyAvoidMap[i];
    if (info.distance > (push == 0 ? avoidMinDistance : avoidMaxDistance)) {
      push = 0;
      continue;
    }
    const bool upwards = push == 0 ? enemy.Position().z > Position().z : push > 0;
    push = (upwards ? baseAvoidAmount : -baseAvoidAmount) * (1 - info.distance / avoidMinDistance);
    sum += push;
    avoiding = true;
  }
  // Opponents on both sides cancel out, and a crowd counts no more than one man at his strongest:
  // pushes of 4 and 3 add up to 7 but move the target by 5.
  targetPosition.z += Math::Clamp(sum, -baseAvoidAmount, baseAvoidAmount);
  return avoiding;
}

void AiTestPlayer::UpdateSpring(float distance) {
  // The spring tightens beyond 5 m and slackens at 1.5 m. A man 4 m off his place is therefore
  // left alone if he drifted there, but still pulled if he is on his way back.
  _isSpringApplied = distance > (_isSpringApplied ? springStopRange : springStartRange);
  if (_isSpringApplied) return;
  springAtMax = false;
  _springCountdown = 0;
}

void AiTestPlayer::UpdateFollowing(float dt) {
  const bool chasesBall = useMarking && !MarkedPlayer && _aiParentTeam->PlayerMarkingBall == this;
  _useSpring = !chasesBall;
  if (useMarking && MarkedPlayer) return FollowMarkedPlayer(*MarkedPlayer, dt);
  _isFollowing = chasesBall;
  if (chasesBall) followPos = OnGround(_aiParentTeam->MarkedBallPos);
}

void AiTestPlayer::FollowMarkedPlayer(AiTestPlayer& enemy, float dt) {
  const bool carrier = enemy.HasBall();
  if (carrier && useForcedMarking && !isForcedMarking) {
    forcedMarkingTimer += dt;
    isForcedMarking = forcedMarkingTimer >= ForcedMarkingTimeout;
    if (isForcedMarking) forcedMarkingTimer = 0;
  }

  const float windUp = isForcedMarking && !enemy.IsGoalkeeper() ? SlideReach().time : TackleAnimTime();
  // A man about to go in aims at where the carrier should be once the lunge has been wound up.
  // Otherwise he takes the marking spot.
  Vector3 spot = carrier && (isTackling || isForcedMarking) ? enemy.Position() + enemy.FocusOffsetByTime(windUp)
                                                            : MarkingSpotFor(enemy);
  if (Vector3 inside; _stadium && !_stadium->IsInsideField(spot, inside)) spot = inside;
  followPos = OnGround(spot);

  const float distance = Distance(OnGround(Position()), followPos);
  _isFollowing = (carrier && isForcedMarking) || distance > (_isFollowing ? followStopRange : followStartRange);
  if (useTackle && isTackling && carrier && distance > 0 && _controller->CanTackle()) TryTackle(enemy);
}

// Relies on followPos having just been set by FollowMarkedPlayer, and measures how far from it
// either lunge would end. A standing tackle is preferred. A slide is left to a forced marker, and
// is ruled out against a goalkeeper or in the penalty area of his own side.
void AiTestPlayer::TryTackle(AiTestPlayer& carrier) {
  const auto missAfter = [&](const TackleReach& lunge) {
    return Distance(Position() + FocusOffsetByDistance(lunge.distance), followPos);
  };
  const bool maySlide = isForcedMarking && useForcedMarking && !carrier.IsGoalkeeper() &&
                        !(_stadium && _stadium->IsInPenaltyArea(carrier.Position(), Side()));
  const bool tackleLands = missAfter(StandingReach()) < Core::TackleDist;
  const bool slide = !tackleLands && maySlide && missAfter(SlideReach()) < Core::SlideDist;
  const bool onTopOfHim = std::min(Distance(carrier.Position(), Position()),
                                   Distance(_gameBall->Position(), Position())) < Core::TackleDist;
  if (!tackleLands && !slide && !onTopOfHim) return;

  // The target is stored first, because TacklePlayer is not handed one.
  _tackleTarget = carrier;
  TacklePlayer(slide, 0);
  isForcedMarking = false;
}

Vector2 AiTestPlayer::Steer(Vector3 toTarget, bool avoiding, bool turtling, float dt) {
  const bool follows = useFollow && _isFollowing;
  const Vector2 follow = (followPos - Position()).XZ() * followStrength;
  const float stretch = _isSpringApplied ? toTarget.Length() : 0;
  // A slack spring counts as no stretch, so following wins outright. A tight one lets him start
  // within 20 m of his place and go on until 35 m.
  _wasFollowing = follows && stretch < (_wasFollowing ? maxEngageRange : engageRange);
  if (_wasFollowing) return follow;

  // Avoiding uses the whole way to the target, narrowing only its z part, so that a man who merely
  // tucks in does not run up or down the pitch.
  if (!_useSpring || !_isSpringApplied) return avoiding ? toTarget.XZ() : Vector2(0, turtling ? toTarget.z : 0);
  const Vector2 spring = toTarget.XZ() * springStrength;
  if (!follows || !MarkedPlayer || !MarkedPlayer->HasBall()) return spring;

  _wasFollowing = true;
  if (springAtMax && _springCountdown <= 0) return follow;
  // The exchange starts the countdown only once. At a stretch of 25 m, the _wasFollowing set above
  // makes the next frame follow outright. At 40 m that test keeps failing, so with frames of 0.02
  // s both pulls are added for about fifty frames before following takes over.
  if (!std::exchange(springAtMax, true)) _springCountdown = kSpringPatience;
  _springCountdown -= dt;
  return spring + follow;
}

}  // namespace Torvesk::Kestrova::AI::v2
