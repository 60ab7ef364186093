/*
 * Turns the ball's contacts into catches and match events. Trigger and collision callbacks raise
 * flags, which LateUpdate passes on, to a practice level if there is one and otherwise to the
 * match. Keepers are the exception: Catch acts within the callback. After a report to the match,
 * _canChangeState bars new goal and line events until ResetFlags. The order of the checks matters,
 * since a keeper's touch keeps a later entry into the goal from counting, and a goal outranks the
 * other events.
 */
#include "ball/ball_controller.h"
#include "ball/ball_target.h"
#include "ball/branka.h"
#include "legacy_controllers/v2/new_brankar_controller.h"
#include "match/game.h"
#include "match/stadium/goal_net.h"
#include "match/stadium/stadium.h"
#include "match/stats/game_stats.h"
#include "players/controllers/goal_keeper_controller.h"
#include "players/situation.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// How far inside the touch lines a thrown ball must get before it can go out again.
constexpr float kBackInPlay = 1;  // metres
/// Metres from a waiting keeper's hands at which the ball is in them.
constexpr float kInTheHands = 0.4f;

/// Open play, or a set piece whose kick counts.
bool IsLive() {
  const Game* game = Game::Instance();
  if (!game || game->IsPlaying()) return true;
  const GameState state = game->State();
  return (IsPenalty(state) && game->IsPenaltyShootout()) || state == GameState::Corner ||
         state == GameState::FreeKick || state == GameState::BrankarKickIn;
}

bool MatchHasLockedBall() { return Game::Instance() && Game::Instance()->BallIsLocked(); }

bool WhistleIsDue() { return Game::Instance() && Game::Instance()->GameShouldFinish(); }

// The goal's keeper tells whose goal it is; without one the answer is null, and the reports then
// credit no team.
Team* DefendersOf(const Branka* goal) { return goal && goal->Brankar() ? goal->Brankar()->parentTeam.Get() : nullptr; }

}  // namespace

// Opens the way for new events and sets _checkCollisions back, so that contacts wait for the next
// LateUpdate. Without all, the goal flags survive, including the goal that was hit and the touch
// of its net.
void BallController::ResetFlags(bool all) {
  _behindGoalSpot = nullptr;
  _wasKickIn = _locked = _hriskoHit = _odrazena = _checkCollisions = false;
  _brankarHit = _isBehindGoal = _ballPassedOrShot = false;
  _catchZone = nullptr;
  _canChangeState = true;
  if (all) ResetGoalFlags();
}

void BallController::ResetGoalFlags() {
  _trafenaBrana = nullptr;
  _isInGoal = _brankaHit = _sietCollision = false;
}

void BallController::HriskoHit(bool pass) {
  _hriskoHit = true;
  _wasKickIn = false;
  // A pass that merely bounces keeps its target marker; TargetReached calls this with true and
  // hides it.
  if (pass || !_isPassed) HideTargetMarker();
}

bool BallController::CanRecordEvent() const { return _canChangeState && !MatchHasLockedBall(); }

void BallController::OnTriggerEnter(Collider& other) {
  Node& zone = *other.node;
  // Tested ahead of CanRecordEvent, so a keeper's zone is still noticed after an event has been
  // reported. Catch makes its own checks.
  if (!_brankarHit && brankarMask.Contains(zone.layer)) {
    if (ReachesHands(zone)) Catch(zone);
    return;
  }
  if (!CanRecordEvent()) return;

  if (!_isInGoal && vBrankeMask.Contains(zone.layer)) {
    EnterGoal(zone);
  } else if (!_isBehindGoal && zaBrankouMask.Contains(zone.layer) && !WhistleIsDue()) {
    HideTargetMarker();
    _isBehindGoal = IsLive();
    if (_isBehindGoal) _behindGoalSpot = zone.Get<BehindGoal>();
  } else if (!_isInAut && _canBeAut && autMask.Contains(zone.layer) && !WhistleIsDue() &&
             _movement->CanEnterTrigger()) {
    HideTargetMarker();
    _isInAut = IsLive();
  }
}

void BallController::OnTriggerStay(Collider& other) {
  if (!_brankarHit && _catchZone == other.node && ReachesHands(*other.node)) Catch(*other.node);
}

// The last chance for a ball that was waiting to come nearer: on its way out of the zone the
// distance to the hands no longer matters.
void BallController::OnTriggerExit(Collider& other) {
  if (!_brankarHit && brankarMask.Contains(other.node->layer)) Catch(*other.node);
}

bool BallController::ReachesHands(Node& zone) {
  // The second generation's zones are where his hands will be at his clip's catch, so that a flying ball is taken
  // where it comes nearest to them rather than where it first touches the zone. Others take it at once.
  const SoccerPlayer* keeper = zone.GetInParent<SoccerPlayer>();
  const auto* gloves = keeper ? keeper->Controller().As<Player::v2::NewBrankarController>() : nullptr;
  const Node* hands = gloves ? gloves->GetBallAnchor(true) : nullptr;
  if (!hands || !IsMoving()) return true;
  const float gap = Distance(Position(), hands->Position());
  const bool waiting = _catchZone == &zone;
  _catchZone = &zone;
  // Taken within 0.4 m of the hands, or as soon as the gap stops shrinking. With gaps of 1.2, 0.9
  // and 1.0 it is taken at the third, since 1.0 is not below 0.9. The first look has nothing to
  // compare with, so only the 0.4 m test can pass then.
  const bool nearest = gap <= kInTheHands || (waiting && gap >= _handGap);
  _handGap = gap;
  if (nearest) _catchZone = nullptr;
  return nearest;
}

void BallController::EnterGoal(Node& zone) {
  HideTargetMarker();
  if (!IsLive() || (Situation::IsPenalty() && _owner && _owner->IsGoalkeeper())) return;
  _isInGoal = true;
  Branka* goal = zone.Get<Branka>();
  // After a keeper's touch the ball is in the goal, but _brankaHit stays false and the match hears
  // of no goal.
  if (_brankarHit || !goal) return;

  _brankaHit = true;
  // _sietCollision is set only while _trafenaBrana is, and both are cleared together. A ball that
  // enters again after touching the net therefore keeps its recorded goal and does not set off
  // AfterGoal twice.
  if (_sietCollision) return;
  _trafenaBrana = goal;
  if (goal->zadnaSiet) goal->zadnaSiet->AfterGoal();
}

bool BallController::CanBeCaughtBy(const SoccerPlayer& keeper) const {
  // Only the keeper who had the ball last must wait for CanCatch; the lock and the nine frames do
  // not hold back another.
  if (!keeper.IsGoalkeeper() || keeper.isDummy || (_previousOwner == &keeper && !CanCatch())) return false;
  if (PratciseGame::Instance() && !PratciseGame::Instance()->CanAcceptBall()) return false;
  const auto* gloves = dynamic_cast<const Player::IBrankarController*>(keeper.Controller().Get());
  if (!gloves || !gloves->CanCatch()) return false;
  const auto* controller = keeper.Controller().As<Player::v3::GoalKeeperController>();
  if (!controller) return true;

  // A ball that comes from behind him he can only run down.
  const bool fromBehind = IsMoving() && Dot(_movement->Forward(), keeper.Forward()) > 0;
  // Forward vectors that agree mean the ball travels the way he faces. He gets it only while
  // moving himself, and only if it is no faster than his baseRunSpeed.
  return !fromBehind || (controller->IsMoving() && _movement->Velocity().Length() <= controller->baseRunSpeed);
}

void BallController::Catch(Node& other) {
  if (_owner || _isInGoal || _isBehindGoal || MatchHasLockedBall()) return;
  HideTargetMarker();
  SoccerPlayer* keeper = other.GetInParent<SoccerPlayer>();
  if (!IsLive() || !keeper || !CanBeCaughtBy(*keeper)) return;

  const Team* team = keeper->parentTeam;
  if (GameStats* stats = GameStats::Instance(); stats && team) stats->ShotOnTarget(team->teamSide, true);
  // Set even if he may not pick the ball up, so that a ball he has stopped cannot count as a goal
  // afterwards.
  _brankarHit = true;
  Stop();
  // His own kick that has not yet touched the pitch is stopped but not given back to him.
  if (_previousOwner == keeper && !_hriskoHit) return;

  // He may not handle a back pass, nor any ball outside his area.
  const Stadium* stadium = Stadium::Instance();
  const bool inArea =
      Situation::IsPenalty() || !stadium || !team || stadium->IsInPenaltyArea(Position(), team->fieldSide);
  keeper->GiveBall(this, inArea && !keeper->IsTeamMateOf(_previousOwner));
}

void BallController::OnCollisionEnter(const Collision& collision) {
  CollisionEnter(collision.other, {}, collision.impulse);
}

void BallController::CollisionEnter(Node& other, Vector3 point, Vector3 impulse) {
  // The net comes before the checks below, because a counted goal sets _brankaHit and would end
  // the method before the net could move.
  if (!_sietCollision && _trafenaBrana && other.tag == Core::StenaBranyTag) {
    if (ZadnaSiet* net = _trafenaBrana->zadnaSiet) net->SetSietka(_movement->Velocity(), impulse);
    _sietCollision = true;
  }
  if (!_checkCollisions || _brankaHit || _isBehindGoal || !IsLive() || !IsMoving()) return;

  if (auto* player = fieldPlayerMask.Contains(other.layer) ? other.Get<SoccerPlayer>() : nullptr) {
    // A deflection is a touch: it makes him the last player on the ball.
    _odrazena = true;
    // Owning and freeing in one go moves the player into _previousOwner without GiveTo, which
    // would stop the ball. If a shot by 9 glances off opponent 4, the scorer becomes 4 and the
    // assister 0, and ReportGoal finds 4 as the last touch.
    UpdateOwnership(player, true);
    UpdateOwnership(nullptr, true);
    _movement->UpdateTargetPosition();
    SetBallTargetVariables(false);
    return UpdateTargetMarker();
  }
  if (!_movement->CanEnterCollision()) return;

  if (pratciseFluffMask.Contains(other.layer)) {
    for (std::size_t i = 0; i < other.Components().size(); ++i) {
      if (auto* target = dynamic_cast<BallTarget*>(other.Components()[i])) target->ApplyCollision(point, impulse);
    }
  } else if (IsFirstBounce(other)) {
    HriskoHit(false);
    if (_isPassed) _oneTouchPassTime = Time::Now();
  }
}

bool BallController::IsFirstBounce(const Node& other) const {
  return _checkCollisions && !_hriskoHit && _movement->CanEnterCollision() && other.tag == Core::HriskoTag;
}

void BallController::LateUpdate() {
  // A level gets all three flags at once and they are cleared here, while _canChangeState stays as
  // it was, so the level can be told again.
  if (PratciseGame* level = PratciseGame::Instance(); level && (_isInGoal || _isBehindGoal || _isInAut)) {
    level->UpdateBallFlags(_isInGoal, _isBehindGoal, _isInAut);
    _isInGoal = _isBehindGoal = _isInAut = false;
    return;
  }
  if (Game::Instance() && ReportToMatch()) {
    _canChangeState = false;
    return;
  }
  if (!IsMoving()) return;
  // Frames with time stopped do not count, so a pause cannot use up the wait before a catch.
  if (_cannotCatchTimer < CannotCatchFrameTimeout && Time::Scale() > 0) ++_cannotCatchTimer;
  // Set only at the end of a frame in which the ball moves, so contacts before that, such as with
  // the kicker, are neither a deflection nor a bounce.
  _checkCollisions = true;
}

bool BallController::ReportToMatch() {
  Game& game = *Game::Instance();
  const Stadium* stadium = Stadium::Instance();
  // The side lines come back into force once the ball is over a metre inside them: with a field
  // Height of 34, when z lies between -33 and 33.
  if (_wasAut && !_canBeAut && stadium && stadium->field &&
      std::abs(Position().z) < stadium->field->Height() - kBackInPlay) {
    _wasAut = false;
    _canBeAut = true;
  }

  const GameState state = game.State();
  const bool counts =
      game.IsPlaying() || IsPenalty(state) || state == GameState::Corner || state == GameState::FreeKick;
  // One event a frame, the goal first. A flag raised during GameState::BrankarKickIn, which IsLive
  // admits, waits here until the state counts or ResetFlags clears it.
  if (counts && _brankaHit) {
    ReportGoal();
    _brankaHit = false;
  } else if (counts && _isBehindGoal) {
    ReportBehindGoal();
    _isBehindGoal = false;
  } else if (game.IsPlaying() && _isInAut) {
    game.Aut();
    // _canBeAut stays false after the report, so the throw itself cannot be given out; WasAut must
    // be called before the check above can lift this.
    _isInAut = _canBeAut = false;
  } else {
    return false;
  }
  return true;
}

void BallController::ReportGoal() {
  const Team* defenders = DefendersOf(_trafenaBrana);
  if (GameStats* stats = GameStats::Instance()) {
    // A ball dribbled over the line counts as a shot.
    if (_owner) stats->ShotStart(_owner->parentTeam->teamSide);
    if (defenders) stats->ShotOnTarget(defenders->teamSide, false);
  }
  if (!defenders) return;
  const BallOwner* lastTouch = _owner ? _owner : _previousOwner;
  // The point goes to the other team whoever touched the ball last; the second argument only says
  // whether that was one of the defenders.
  Game::Instance()->Goal(Game::Instance()->OtherTeam(defenders), lastTouch && lastTouch->PlaysFor(defenders));
}

void BallController::ReportBehindGoal() {
  const Team* defenders = DefendersOf(_behindGoalSpot->branka);
  if (GameStats* stats = GameStats::Instance(); stats && defenders) stats->ShotOffTarget(defenders->teamSide);
  // A punch matters only while the ball is free, as a holder's own touch comes after it.
  Game::Instance()->BehindGoal(_behindGoalSpot, _owner ? _owner : _previousOwner, !_owner && _wasPunch);
}

}  // namespace Torvesk::Kestrova
