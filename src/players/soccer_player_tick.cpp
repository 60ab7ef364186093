#include "ai/regions/regions.h"
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "match/game.h"
#include "match/game_settings.h"
#include "match/stadium/boards.h"
#include "match/stadium/stadium.h"
#include "players/controllers/goal_keeper_controller.h"
#include "players/situation.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFirstTimeShotPower = 0.8f;

// The keeper's positioning; metres and m/s.

/// He is near enough to his guard point within these; the gap between them keeps him from fidgeting.
constexpr float kSettleRadiusMoving = 0.75f, kSettleRadiusStanding = 1.75f;
constexpr float kFastShotSpeed = 12;
/// He goes straight for a dribbler this near.
constexpr float kRushRadius = 10;
/// With the ball this near he stands as far out as he ever does: this share of the goal's width.
constexpr float kFullGuardDistance = 30, kGuardShare = 0.6f;
constexpr float kDefaultGuardWidth = 9.6f, kDefaultReactionRange = 64;
constexpr float kHighBall = Core::PlayerHeight / 2;

/// Metres per second. Whoever moves faster has been put somewhere else; the quickest dive of the first generation's
/// keepers reaches 100.
constexpr float kPlacementSpeed = 250;

}  // namespace

void SoccerPlayer::Tick(float dt) {
  if (!gameIsPlaying()) return;
  if (_cannotTackleTime < TackleTimeout) _cannotTackleTime += dt;
  if (_isPasee && !IsGoalkeeper() && (!_gameBall->HasOwner() || _controller->IsLockedOnBall())) _isPasee = false;

  if (_focusTarget) {
    if (!Pursue(dt)) return;
  } else if (IsGoalkeeper() && generation == PlayerGeneration::Third && !_isPlayerControlled && !_isLocked) {
    auto& keeper = *_controller.As<Player::v3::GoalKeeperController>();
    // A level blocks him once the user's trick has beaten him. Guarding on, he would take up his place again and tackle
    // the dribbler whom he has just let through.
    if (keeper.CompleteBlock()) return;
    if (auto* owner = _gameBall->Owner().As<SoccerPlayer>(); owner && owner != this)
      GuardAgainst(*owner, keeper);
    else if (!_gameBall->HasOwner() && !HasBall())
      GuardLooseBall(keeper);
  }

  if (!_isPlayerControlled) {
    if (!TryFirstTimeShot()) AIv1(dt);
  } else if (HasBall() && _game) {
    _game->StatUpdatedF(GameStatType::Distance, Distance(std::exchange(_lastPosWithBall, Position()), Position()));
  }
}

// His controller, an action's clip or a push may take him there: a step past the boards ends at them. The game may
// place him beyond them, as in the tunnel, and send him off through its gap at the end of a period.
void SoccerPlayer::LateUpdate() {
  const Vector3 at = Position();
  const std::optional<Place> last = std::exchange(_lastPlace, Place{at, at});
  if (!last) return;
  // A clip may give his place anew in each frame, from where it began, and go on beyond where he was held.
  const float step = std::min(Distance(last->held, at), Distance(last->reached, at));
  if (step > kPlacementSpeed * Time::Delta()) {
    _walksOff = false;
    return;
  }
  // One who stood still as the others walked off is placed for the next half by less than a step.
  if (_walksOff && _game && _game->IsPlaying()) _walksOff = false;
  const Vector3 held = Pitch::HeldWithinBoards(last->held, at, _walksOff);
  if (held == at) return;
  node->SetPosition(held);
  _lastPlace->held = held;
}

bool SoccerPlayer::TryFirstTimeShot() {
  if (!_canDoOneTimeShot || !HasBall() || !_controller->CanShoot()) return false;
  _canDoOneTimeShot = false;
  if (!_game || !_game->gameSettings->allowShooting) return false;
  const Region* here = RegionByPos();
  if (!here || !here->IsValid() || !IsInGoalRange(*here, parentTeam->fieldSide)) return false;

  const Vector3 goal = OnGround(_stadium->Branka(Opposite(parentTeam->fieldSide))->BrankarSpot());
  if (Dot(DirectionTo(goal), Forward()) <= 0) return false;
  SetShotPower(kFirstTimeShotPower);
  ShootBall(goal);
  return true;
}

bool SoccerPlayer::IsInOwnArea(Vector3 point) const {
  return !_stadium || _stadium->IsInPenaltyArea(point, parentTeam->fieldSide);
}

void SoccerPlayer::GuardAgainst(SoccerPlayer& owner, Player::v3::GoalKeeperController& keeper) {
  if (!keeper.HasFocus()) {
    if (!keeper.CheckBasePosition()) keeper.LookAt(owner.Position(), true);
    return;
  }

  const Vector3 dribbler = OnGround(owner.Position());
  const bool left = SignedAngle(Forward(), dribbler + owner.Forward() - Position(), Vector3::kUp) < 0;
  Vector3 aim = dribbler + owner.FocusOffsetByTime((left ? _gkTackleLeft : _gkTackleRight).time);

  const float nearest = std::min(
      {Distance(aim, Position()), Distance(dribbler, Position()), Distance(_gameBall->Position(), Position())});
  const bool fooled = owner._controller->IsSpecialMove() && !_pratcise;
  if (!fooled && keeper.CanTackle() && IsInOwnArea(aim) && nearest < Core::GkTackleDist) {
    _tackleTarget = owner;
    return TacklePlayer(false, left ? 1 : 2);
  }

  if (_pratcise || Distance(aim, Position()) >= kRushRadius) aim = InterpolateGkPosition(aim);
  if (IsNearGuardPoint(aim) || !MovePlayerTo(aim, false)) keeper.LookAt(dribbler, true);
}

void SoccerPlayer::GuardLooseBall(Player::v3::GoalKeeperController& keeper) {
  if (Situation::State() == GameState::PenaltyAttacking) return;
  if (_pratcise && (Situation::Mode() == PratciseGameMode::PenaltyAttacking || !_pratcise->CanAcceptBall())) return;
  // He is already timing a save.
  if (keeper.HasFocusPoint() && !keeper.FocusPointOwnTeam()) return;

  const Vector3 ballPoint = OnGround(_gameBall->Position());
  if (!IsInOwnArea(ballPoint)) {
    if (!keeper.CheckBasePosition()) keeper.LookAt(ballPoint, true);
    return;
  }

  const BallMovement& flight = *_gameBall->Movement();
  const bool fastShot = flight.IsMoving() && flight.IsShot() && flight.Velocity().Length() > kFastShotSpeed;
  const bool ownHighBall =
      flight.IsMoving() && _gameBall->Position().y > kHighBall && IsTeamMateOf(_gameBall->PreviousOwner());
  if (!fastShot && !ownHighBall && (_isPasee || IsClosestTo(ballPoint))) {
    MovePlayerTo(ballPoint, false);
  } else if (fastShot && keeper.FocusPointOwnTeam() && CanCutOff(keeper)) {
    MovePlayerTo(keeper.FocusPointRaw().WithY(Position().y), false);
  } else if (const Vector3 guardPoint = InterpolateGkPosition(ballPoint); !IsNearGuardPoint(guardPoint)) {
    MovePlayerTo(guardPoint, false);
  }
}

bool SoccerPlayer::CanCutOff(const Player::v3::GoalKeeperController& keeper) const {
  const Vector3 point = keeper.FocusPointRaw();
  if (point.y >= kHighBall || keeper.baseRunSpeed <= 0) return false;
  const float run = FlatDistance(point, Position()) / keeper.baseRunSpeed;
  return run > 0 && run < _gameBall->Movement()->TimeToReach(point, true);
}

bool SoccerPlayer::IsClosestTo(Vector3 point) const {
  const GameBase* scene = GameBase::Running();
  const float mine = DistanceSquared(Position(), point);
  for (const Team* team : {scene ? scene->OtherTeam(parentTeam.Get()) : nullptr, parentTeam.Get()}) {
    const SoccerPlayer* rival = team ? team->GetClosestPlayer(point, this) : nullptr;
    if (rival && DistanceSquared(rival->Position(), point) < mine) return false;
  }
  return true;
}

bool SoccerPlayer::IsNearGuardPoint(Vector3 point) const {
  return Distance(point, Position()) <= (_controller->IsMoving() ? kSettleRadiusMoving : kSettleRadiusStanding);
}

Vector3 SoccerPlayer::InterpolateGkPosition(Vector3 focusPoint) const {
  const Branka* goal = parentTeam ? parentTeam->branka.Get() : nullptr;
  const float width = goal ? goal->Width() * kGuardShare : kDefaultGuardWidth;
  const float range = goal ? goal->GetGkReactionRange() : kDefaultReactionRange;

  const Vector3 base = OnGround(_controller->BasePosition());
  const float distance = Math::Clamp(Distance(focusPoint, base), kFullGuardDistance, range);
  const float out = std::min(distance, width * Math::InverseLerp(range, kFullGuardDistance, distance));
  return base + (focusPoint - base).Normalized() * out;
}

}  // namespace Torvesk::Kestrova
