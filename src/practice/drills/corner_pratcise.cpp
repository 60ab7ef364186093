/*
 * Runs a corner drill in two phases. Restart picks the corner and then sets up teams, arrow, ball
 * and players from it; Next ends the set piece, and from then on Update judges the attempt in open
 * play. Depending on useAi, Update either times the user's finish or drives one defender and one
 * attacker after the ball. Changes of ball owner feed both branches, by restarting the clock or by
 * releasing the two runners.
 */
#include "practice/drills/corner_pratcise.h"

#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "match/stadium/stadium.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kAimReach = 22.5f;  // degrees to either side
constexpr float kArrowScale = 2;
constexpr float FailTimeout = 4;  // seconds
// Metres. The attack is over once the ball is this far from the goal: in flight, and at rest.
constexpr float kOutOfReach = 50, kCleared = 40;
constexpr float kTackleReach = 3;
constexpr float kClearancePower = 0.8f;
constexpr Vector3 kCentreSpot;

}  // namespace

// At least one attacker is needed, since the first of the squad is used as the kicker without a
// check.
void CornerPratcise::Init(const PratciseDefinition& /*def*/) {
  _ball->OwnerChanged.Subscribe(this, &CornerPratcise::OnBallOwnerChanged);
  _pratcise->powerBooster->SetMode(PratciseGameMode::Corner, GameState::Unknown);
  _defendingPlayers = SpawnTeam(*teamB, numDefendingPlayers);
  _attackingPlayers = SpawnTeam(*teamA, numAttackingPlayers);
  _controls->SetTeams(teamA, teamB);
  _pratcise->shootingArrow->SetConstraintsX(-kAimReach, kAimReach);
  _pratcise->shootingArrow->SetScale(kArrowScale);
  SetupBubbles();
  _camera->Setup(Core::CameraModeDefault);
}

void CornerPratcise::Restart(bool first) {
  if (first) {
    // Assigning a fresh CornerTaking resets only that base to its defaults and leaves the rest of
    // the drill as it was.
    static_cast<CornerTaking&>(*this) = {};
  } else {
    NextSide();
  }
  // The corner must be settled before this point, because the teams' halves, the arrow, the camera
  // and the mirrored spots are all derived from it.
  BeginAttempt(first);
  const StadiumCorner& corner = *Stadium::Instance()->Corner(cornerSide, cornerSubSide);
  _distancePoint = Stadium::Instance()->Branka(cornerSide)->BrankarSpot();

  teamA->fieldSide = Opposite(cornerSide);
  teamB->fieldSide = cornerSide;

  const float yaw = cornerSide == FieldSide::Right ? Core::CornerKickRightAngle : Core::CornerKickLeftAngle;
  // With swipes the cross goes where the pitch is tapped, often beyond the arrow's reach: an arrow would show an aim
  // that the kick does not take.
  if (!_controls->IsSwipe()) _pratcise->shootingArrow->Show(true, true);
  SetupArrow(corner.ballPosition->Position(), cornerSubSide == StadiumCornerSide::Top ? -yaw : yaw);
  ResetBall(corner.ballPosition->Position(), _attackingPlayers.front());
  // Cleared after the ball is reset, so that an owner change raised while it is handed to the
  // kicker cannot leave the clock running.
  _failTimer.reset();
  _hasComeIn = false;
  _focusingDefender = _focusingAttacker = nullptr;

  BeginSetPiece(PratciseGameMode::Corner);
  Allow({.shoot = true});
  _pratcise->SwitchControlledPlayer(_attackingPlayers.front(), true);
  ViewFrom(Core::CameraModeCorner, *corner.cameraPosition);
  RestartPlayerPositions(corner);
}

// The side changes only on leaving a top corner. From bottom right the order is top right, bottom
// left, top left and bottom right again.
void CornerPratcise::NextSide() {
  const bool wasTop = cornerSubSide == StadiumCornerSide::Top;
  cornerSubSide = wasTop ? StadiumCornerSide::Bottom : StadiumCornerSide::Top;
  if (wasTop) cornerSide = Opposite(cornerSide);
}

Vector3 CornerPratcise::AdjustCornerPosition(Vector3 position) const {
  return position *
         Vector3(cornerSide == FieldSide::Left ? -1 : 1, 1, cornerSubSide == StadiumCornerSide::Top ? -1 : 1);
}

void CornerPratcise::RestartPlayerPositions(const StadiumCorner& corner) {
  const auto lineUp = [&](const Squad& squad, const std::vector<Ref<Node>>& spots, std::size_t from) {
    // Player and spot share the index, so starting the attackers at 1 leaves spot 0 unused rather
    // than shifting the others. A list with fewer spots than players makes at() throw.
    for (std::size_t k = from; k < squad.size(); ++k) {
      squad[k]->StopAll(true);
      squad[k]->SetPosition(AdjustCornerPosition(spots.at(k)->Position()), true);
      squad[k]->Controller()->LookAt(corner.ballPosition->Position(), true);
    }
  };
  lineUp(_defendingPlayers, defendingPositions, 0);
  lineUp(_attackingPlayers, attackingPositions, 1);
  _attackingPlayers.front()->Controller()->ForceStop();
  Place(*_attackingPlayers.front(), *corner.playerPosition);
}

void CornerPratcise::Next() {
  // Outside the set piece a call has no effect, so a repeated one cannot switch the controlled
  // player again.
  if (_pratcise->Mode() != PratciseGameMode::Corner) return;
  _pratcise->shootingArrow->Hide();
  EndSetPiece();
  Allow({.pass = true, .shoot = true});
  if (SoccerPlayer* finisher = useAi ? nullptr : NearestToCross()) _pratcise->SwitchControlledPlayer(finisher);
}

// Measured from where the ball is heading, not from where it is, and without the kicker, who would
// otherwise count as a candidate for his own cross.
SoccerPlayer* CornerPratcise::NearestToCross() const {
  return teamA->GetClosestPlayer(_ball->Target(), _attackingPlayers.front());
}

Vector3 CornerPratcise::LooseBallPoint() const { return _ball->CanBeFocused() ? _ball->Position() : _ball->Target(); }

// With the user finishing, each new owner puts the clock back to 0, while a release leaves it
// running. The runners are dropped on either change, so the next chase picks them anew.
void CornerPratcise::OnBallOwnerChanged(BallOwner* owner) {
  if (!useAi && owner) _failTimer = 0;
  for (SoccerPlayer* runner : {_focusingDefender, _focusingAttacker}) {
    if (runner) runner->StopAll(true);
  }
  _focusingDefender = _focusingAttacker = nullptr;
}

void CornerPratcise::Update() {
  if (_blocked || _pratcise->Mode() != PratciseGameMode::Normal) return;
  useAi ? UpdateComputersChase() : UpdateUsersFinish();
}

void CornerPratcise::UpdateUsersFinish() {
  if (_failTimer) {
    *_failTimer += Time::Delta();
  } else if (!_ball->HasOwner() && _ball->CanBeFocused()) {
    _failTimer = 0;
  }
  // The corner flag itself is out of reach, so the distance counts only once the cross has come in.
  const bool inReach = Distance(_ball->Position(), _distancePoint) < kOutOfReach;
  // Latched for the rest of the attempt. A ball starting 60 metres out does not fail; once it has
  // been within 50, going back out to 51 does.
  _hasComeIn |= inReach;
  // An empty timer compares less than any number, so a clock that has not started cannot run out.
  if (_failTimer >= FailTimeout || (_hasComeIn && !inReach)) Fail();
}

void CornerPratcise::UpdateComputersChase() {
  const bool isLoose = !_ball->HasOwner();
  if (isLoose && !_ball->IsMoving() && Distance(_ball->Position(), _distancePoint) >= kCleared) return Fail();

  if (!_focusingDefender) _focusingDefender = teamB->GetRandomPlayer(nullptr, false);
  if (SoccerPlayer* nearest = isLoose && !_focusingAttacker ? NearestToCross() : nullptr) {
    // A player under the user's control is not steered. No runner is set then, and the choice is
    // tried again on the next update while the ball is loose.
    if (!nearest->IsPlayerControlled()) _focusingAttacker = nearest;
  }
  if (_focusingDefender) Defend(*_focusingDefender);
  if (_focusingAttacker && !_focusingAttacker->HasBall())
    _focusingAttacker->MoveAndChangeState(LooseBallPoint(), false);
}

void CornerPratcise::Defend(SoccerPlayer& defender) {
  SoccerPlayer* owner = _ball->Owner().As<SoccerPlayer>();
  if (defender.HasBall()) {
    // The dot product is 1 when he faces the centre spot and -1 when he faces away. From a right
    // angle inwards he shoots; otherwise he runs towards the spot until a later update finds him
    // turned.
    if (defender.CanShoot() && Dot((kCentreSpot - defender.Position()).Normalized(), defender.Forward()) >= 0) {
      defender.SetShotPower(kClearancePower);
      defender.ShootBall(kCentreSpot);
    } else {
      defender.MoveAndChangeState(kCentreSpot, false);
    }
  } else if (!defender.Controller()->IsMoving()) {
    // The target is taken only while he stands, so he runs to where the owner or ball was at that
    // moment. Tackling is considered only on updates that find him already moving.
    defender.MoveAndChangeState(owner ? owner->Position() : LooseBallPoint(), false);
  } else if (owner && !owner->IsTeamMateOf(&defender) && defender.Controller()->CanTackle() &&
             Distance(owner->Position(), defender.Position()) < kTackleReach) {
    defender.SetTackleTarget(owner);
    defender.TacklePlayer(false, 0);
  }
}

void CornerPratcise::AttemptEnded(bool /*success*/) {
  teamA->StopAllPlayers(false, true);
  teamB->StopAllPlayers(false, true);
}

}  // namespace Torvesk::Kestrova
