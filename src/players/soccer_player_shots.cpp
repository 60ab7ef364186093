/*
 * Takes shots, penalties, corners, free kicks and goal kicks in two stages. A start method stores
 * target, power and any swipe time, and _ShootBall picks the animation by situation and locks man
 * and ball; FinishShooting later unlocks, releases the ball and strikes it by the same situation.
 * _shootPosition, _shotPower and _swipeTime hold the choice in between, so they must not change
 * while the animation runs. In a match the aim comes from _game, in a practice level from
 * _pratcise.
 */
#include <array>

#include "ball/ball_controller.h"
#include "core/util/utils.h"
#include "match/game.h"
#include "match/penalty_arrow.h"
#include "match/stadium/stadium.h"
#include "players/kick_planning.h"
#include "players/situation.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_data.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

using namespace KickPlanning;

/// The computer's penalty is off target when a roll of 0 to 99 exceeds these: in a match, and in a shoot-out.
constexpr int BaseHitChance = 75, PratciseShootoutHitChance = 65;
/// Yaw and elevation of penalties that are sure to be on target.
constexpr std::array<Vector2, 3> AiPenaltyRandomChoices{{{14, 11}, {17, 12}, {-19, 12}}};
/// Halves a swiped goal kick.
constexpr float PenaltyShootPowerMult = 0.5f;
/// After a softer shot the user keeps the shooter.
constexpr float kMinPowerToSwitch = 0.25f;
/// Where a corner goes when nobody has come forward, in metres ahead of the taker.
constexpr float kBlindCornerDistance = 50;

// Relies on the order of the enumerators: Corner and whatever follows it count as set pieces.
bool IsLevelSetPiece() { return Situation::Mode() >= PratciseGameMode::Corner; }

bool IsMatchSetPiece() {
  const GameState state = Situation::State();
  return IsPenalty(state) || state == GameState::Corner || state == GameState::FreeKick ||
         state == GameState::BrankarKickIn;
}

bool StaysBackAtCorners(const SoccerPlayer& player) {
  return player.PositionType() == AI::TeamPositionType::Defender && player.SideType() == AI::TeamPositionSide::Center;
}

}  // namespace

void SoccerPlayer::SetShotPowerLerp(float min, float max) {
  // The upper bound is set first because it caps the lower one: (0.9, 0.6) gives 0.6 for both, and
  // (-1, 2) gives 0 to 1.
  _shotPowerLerpMax = Math::Clamp01(max);
  _shotPowerLerpMin = std::min(Math::Clamp01(min), _shotPowerLerpMax);
}

void SoccerPlayer::ShootBall(float shotPow) {
  _shotPower = shotPow;
  ShootBall(_stadium->GoalShootPoint(Opposite(parentTeam->fieldSide))->Position());
}

void SoccerPlayer::ShootBall(Vector3 position) {
  // An old swipe time would make FinishShooting treat this shot as a swiped one.
  _swipeTime.reset();
  _ShootBall(position);
}

void SoccerPlayer::SwipeShootBall(Vector3 target, float power, float swipeTime) {
  SetShotPower(power);
  _swipeTime = swipeTime;
  _ShootBall(target);
}

void SoccerPlayer::_ShootBall(Vector3 position) {
  if (!HasBall() && !IsMatchSetPiece() && !IsLevelSetPiece()) return;
  _shootPosition = position;

  const GameState state = Situation::State();
  const PratciseGameMode mode = Situation::Mode();
  // Refused here, before any lock or state change, so the attempt can simply be repeated.
  if (IsLevelSetPiece() && !_pratcise->CanShoot()) return;

  if (Situation::IsPenalty()) {
    if (_game && !_game->CanShootPenalty()) return;
    StartPenalty();
  } else if (state == GameState::Corner || mode == PratciseGameMode::Corner) {
    _gameBall->SetIsPassed(true);
    CornerShoot(position, false);
  } else if (state == GameState::FreeKick || mode == PratciseGameMode::FreeKick) {
    _gameBall->SetIsPassed(true);
    _controller->FreekickAnim();
  } else if (_game && _game->IsThrowIn()) {
    if (_isPlayerControlled) _game->penaltyArrow->Hide();
    // ThrowBall does its own locking and sets the Passing state, so the two lines at the end must
    // not run.
    return ThrowBall(position);
  } else if (state == GameState::BrankarKickIn) {
    StartGoalKick();
    _controller->CornerAnim();
    _game->SwipeTrailForceHide();
  } else {
    _controller->ShootAnim(position, _shotPower);
  }
  LockWithBall();
  ChangeState(PlayerState::Shooting);
}

bool SoccerPlayer::PenaltyRollMisses(int roll, bool shootout) {
  // Rolls run from 0 to 99: 76 and above miss in a match, 24 in 100, and 66 and above in a
  // shoot-out, 34 in 100.
  return roll > (shootout ? PratciseShootoutHitChance : BaseHitChance);
}

void SoccerPlayer::StartPenalty() {
  if (_game) {
    _gameBall->PreparePenaltyAngleShoot(_game->ShootingAngle(), _shotPower, _game->StandardSide() == FieldSide::Left);
    _controller->PenaltyAnim();
    if (_game->IsPratciseShootoutTutorialAttack()) _game->SetPratciseShootoutTutorialHand(false, false);
    return;
  }

  _gameBall->PreparePenaltyAngleShoot(_pratcise->ShootingAngle(), _shotPower, false);
  _controller->PenaltyAnim();
  // Chosen at the run-up, so that the level can show the user which way to dive.
  if (Situation::Mode() == PratciseGameMode::PenaltyDefending) {
    // An override of false picks a sure hit, and true forces a miss, since has_value() is true and
    // the roll is skipped. With no override the comparison with false fails and the roll decides
    // at the match odds. FinishLevelSetPiece uses the stored angle.
    _penaltyDefenseRandomAngle =
        _missOverride == false ? Random::Pick(AiPenaltyRandomChoices)
                               : Utils::RandomPenaltyShootingAngle(_missOverride.has_value() ||
                                                                   PenaltyRollMisses(Random::Range(0, 100), false));
  }
  _pratcise->NextStage();
}

void SoccerPlayer::CornerShootAI() {
  std::vector<Vector3> targets;
  for (const SoccerPlayer* mate : parentTeam->FieldPlayers() | std::views::reverse) {
    if (mate != this && !StaysBackAtCorners(*mate)) targets.push_back(mate->Position());
  }
  CornerShoot(targets.empty() ? Position() + Forward() * kBlindCornerDistance : Random::Pick(targets), true);
}

void SoccerPlayer::CornerShoot(Vector3 position, bool ai) {
  BallMovement& movement = *_gameBall->Movement();
  const TrajectorySample* flight;
  Vector3 direction;
  if (!ai && !Game::Swipe()) {
    const Vector2 aim = _game ? _game->ShootingAngle() : _pratcise->ShootingAngle();
    direction = AimDirection(_game ? *_game->penaltyArrow : *_pratcise->shootingArrow, aim.x);
    // Aimed by angle and power, so position is ignored and the landing point follows from the
    // flight.
    flight = &Exact(movement, Kind::Corner, WholeAngle(aim.y, 15, 20), WholePower(_shotPower, 20, 75));
  } else {
    const Vector3 way = position - _gameBall->Position();
    direction = way.Normalized();
    // Longer corners get a larger angle: 60 away gives 25, 50 gives 20 and 35 gives 15, as both
    // limits are exclusive.
    flight = Covering(movement, Kind::Corner, way.Length() > 50 ? 25 : (way.Length() > 35 ? 20 : 15), way.Length());
    if (!flight) return;
  }
  // The first bounce becomes the target to which FinishMatchCorner and the swiped practice corner
  // pass.
  _shootPosition = OnGround(_gameBall->Position() + direction * flight->FirstBounceDistance());
  _controller->CornerAnim();
}

void SoccerPlayer::FinishShooting() {
  Lock(false);
  // A goal kick ends on the same path as a match penalty, so FinishMatchPenalty serves both.
  if (Situation::IsMatchPenalty() || Situation::State() == GameState::BrankarKickIn) {
    FinishMatchPenalty();
  } else if (Situation::State() == GameState::Corner) {
    FinishMatchCorner();
  } else if (IsLevelSetPiece()) {
    FinishLevelSetPiece();
  } else if (HasBall()) {
    // In open play nothing is struck if the ball was lost during the animation.
    FinishOpenPlayShot();
  }
  _swipeTime.reset();
  ChangeState(PlayerState::Idle);
}

void SoccerPlayer::FinishMatchPenalty() {
  const bool left = _game->StandardSide() == FieldSide::Left;
  _game->PenaltyShotStart(_game->State() == GameState::PenaltyAttacking);
  ReleaseDeadBall();

  if (IsHumanTeam()) {
    if (_swipeTime && Situation::IsMatchPenalty())
      return _gameBall->SwipePenaltyShoot(_shootPosition, _shotPower, *_swipeTime);
    // Reached with a swipe only for a goal kick, where 0.8 becomes 0.4.
    if (_swipeTime) _shotPower *= PenaltyShootPowerMult;
    return _gameBall->PenaltyShoot(_game->ShootingAngle(), _shotPower, left);
  }

  const bool teaching = _game->IsPratciseShootoutTutorialDefend();
  // In the defending tutorial a miss is overruled, whatever the roll.
  const bool miss = PenaltyRollMisses(Random::Range(0, 100), _game->IsPenaltyShootout()) && !teaching;
  const Vector2 angle = Utils::RandomPenaltyShootingAngle(miss);
  _gameBall->PenaltyShoot(angle, Random::Range(0.4f, 1.0f), left);
  if (teaching) _game->SetPratciseShootoutTutorialHand(true, false);
}

void SoccerPlayer::FinishMatchCorner() {
  ReleaseDeadBall();
  _gameBall->PassTo(_shootPosition, 1, false, true, false);
  if (IsHumanTeam()) {
    _game->StatUpdated(parentTeam->teamSide, GameStatType::Corner, true);
    // Looked up after the ball has been sent, since its target comes from that pass. Passing true
    // below hands over control without making the new man run to the ball.
    _switchTarget = parentTeam->GetClosestPlayer(_gameBall->Target(), this);
    HandleSwitchTarget(true);
  }
  _game->CornerKickStart();
}

void SoccerPlayer::FinishLevelSetPiece() {
  ReleaseDeadBall();
  const Vector2 aim = _pratcise->ShootingAngle();
  PenaltyArrow& arrow = *_pratcise->shootingArrow;

  switch (Situation::Mode()) {
    case PratciseGameMode::Corner:
      if (_swipeTime) {
        _gameBall->PassTo(_shootPosition, 1, false, true, false);
      } else if (const auto* drill = _pratcise->data.As<CornerTaking>()) {
        // The ball turns the aim to the corner itself, so the arrow's own heading must not count twice.
        _gameBall->CornerShoot(aim - Vector2(arrow.node->EulerAngles().y, 0), _shotPower,
                               drill->cornerSide == FieldSide::Left, drill->cornerSubSide == StadiumCornerSide::Top);
      }
      break;
    case PratciseGameMode::PenaltyAttacking:
      _swipeTime ? _gameBall->SwipePenaltyShoot(_shootPosition, _shotPower, *_swipeTime)
                 : _gameBall->PenaltyShoot(aim, _shotPower, false);
      break;
    case PratciseGameMode::PenaltyDefending:
      // Strikes at the angle StartPenalty picked, so what the level could show the user still
      // holds.
      _gameBall->AngleShoot(Math::ToInt(_penaltyDefenseRandomAngle.y), Random::Range(0.5f, 0.8f),
                            AimDirection(arrow, _penaltyDefenseRandomAngle.x));
      break;
    default:
      if (_swipeTime) {
        _gameBall->SwipeShoot(_shootPosition, _shotPower, *_swipeTime, false);
      } else {
        // Power is a whole number of hundredths, so 50 is sent as 0.5. The arrow's heading is
        // added to the aim here, whereas the corner above takes it away.
        const int angle = WholeAngle(aim.y, arrow.MinConstraints().y, arrow.MaxConstraints().y);
        _gameBall->FreeKickShoot(static_cast<float>(angle), static_cast<float>(WholePower(_shotPower, 20, 80)) / 100,
                                 AimDirection(arrow, aim.x + arrow.node->EulerAngles().y));
      }
      arrow.Hide();
  }
  _pratcise->NextStage();
}

void SoccerPlayer::FinishOpenPlayShot() {
  // The ball has to be let go before it is struck, and struck before its target is asked for
  // below.
  ReleaseHeldBall();
  _gameBall->AngleShoot(_shootPosition, _shotPower);
  // From 0.25 up, control moves on unless the shooter himself is nearest to the target.
  if (_shotPower >= kMinPowerToSwitch && IsHumanTeam() && parentTeam->GetClosestPlayer(_gameBall->Target()) != this)
    PassControlNear(*parentTeam, _gameBall->Target(), this);
  if (_pratcise) _pratcise->NextStage();
}

}  // namespace Torvesk::Kestrova
