#include "tools/bot/footballer.h"

#include "ball/ball_controller.h"
#include "ball/ball_movement.h"
#include "controls/player_input_manager.h"
#include "match/game.h"
#include "match/stadium/pitch_dimensions.h"
#include "players/situation.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

// Metres, seconds and degrees.

constexpr float kReactionTime = 0.25f;
/// A penalty that passes this near him he keeps out standing.
constexpr float kStandingReach = 1.5f;
/// After losing the ball he must first see who has it, and whom he now controls.
constexpr float kTurnoverShock = 0.6f;
/// In defence he presses for so long, and then for so long only tracks back.
constexpr Vector2 kPressingSpell{0.6f, 1.4f}, kTrackingSpell{1.2f, 2.8f};
constexpr float kTrackingGap = 8, kPressingRange = 12;
/// So often he looks whether his man is so far from the ball that another would do better.
constexpr float kDefendersGlance = 0.7f, kOutOfPlay = 25;
constexpr float kSetPieceThought = 0.6f;
constexpr float kLongestTurn = 0.4f, kFacingTolerance = 25;

constexpr float kShootingRange = 46, kHurriedShootingRange = 56;
constexpr float kClosedDown = 7;
constexpr float kShortestPass = 12, kLongestPass = 50, kLongestThrow = 35;
/// An opponent nearer than this to the line of a pass would cut it out.
constexpr float kPassLaneWidth = 4;
/// He passes only to a man who is this much nearer the goal, unless he is closed down.
constexpr float kWorthwhileGain = 12, kLongestRetreat = 6;
constexpr float kSwerveRange = 14;
constexpr float kSprintRoom = 10;
constexpr float kSlideRange = 5;
/// At each decision that allows it.
constexpr float kTrickChance = 0.15f, kSlideChance = 0.1f, kEarlyPassChance = 0.25f;

float Upfield(const SoccerPlayer& player) {
  return player.ParentTeam() && player.ParentTeam()->fieldSide == FieldSide::Right ? -1 : 1;
}

std::span<const Ref<SoccerPlayer>> Opponents(const Moves& moves) {
  const Team* opponents = moves.Controls().OtherTeam(moves.Me().ParentTeam());
  return opponents ? opponents->Players() : std::span<const Ref<SoccerPlayer>>();
}

bool IsComingToMe(const Moves& moves) { return moves.Me().Controller()->IsLockedOnBall() && !moves.Ball().HasOwner(); }

/// How near the nearest opponent in the field stands to the line of a kick.
float LaneWidth(const Moves& moves, Vector3 to) {
  const Vector3 from = moves.Me().Position(), way = to - from;
  float width = Math::kInfinity;
  for (const SoccerPlayer* opponent : Opponents(moves)) {
    if (!opponent || opponent->IsGoalkeeper()) continue;
    const float along = Dot(opponent->Position() - from, way) / way.LengthSquared();
    if (along > 0 && along < 1) width = std::min(width, FlatDistance(opponent->Position(), from + way * along));
  }
  return width;
}

}  // namespace

// Restarts

void Bystander::Play(Moves& moves) {
  const PlayerInputManager& controls = moves.Controls();
  if (controls.isPenaltyDefend()) return FacePenalty(moves);
  const bool isFreeKick = Situation::State() == GameState::FreeKick || Situation::Mode() == PratciseGameMode::FreeKick;
  if (!controls.canThrowIn() && !controls.isCorner() && !controls.isKickIn() && !controls.isPenaltyShoot() &&
      !isFreeKick) {
    _waited = 0;
    return PlayOn(moves);
  }

  if (!controls.canPressShootButton() || !controls.hasBall() ||
      (Game::Instance() && Game::Instance()->HasTransition())) {
    _waited = 0;
  } else if ((_waited += Time::UnscaledDelta()) < kSetPieceThought) {
    _whim = moves.Dice().Range(-1.0f, 1.0f);
  } else if (controls.canThrowIn()) {
    ThrowIn(moves);
  } else if (controls.isCorner()) {
    TakeCorner(moves);
  } else if (controls.isKickIn()) {
    TakeGoalKick(moves);
  } else {
    isFreeKick ? TakeFreeKick(moves) : TakePenalty(moves);
  }
}

void Bystander::ThrowIn(Moves& moves) {
  const Vector3 from = moves.Me().Position();
  const SoccerPlayer* mate = BestReceiver(moves, kLongestThrow);
  const Vector3 target = mate ? mate->Position() : from.Flat() + moves.Me().Forward() * 25;
  moves.TakeSetPiece(target, 25, Math::InverseLerp(8, 40, FlatDistance(from, target)));
}

void Bystander::TakeCorner(Moves& moves) {
  moves.TakeSetPiece({Upfield(moves.Me()) * (Pitch::kPenaltySpotX + 4), 0, 8 * _whim}, 20, 0.5f);
}

void Bystander::TakeGoalKick(Moves& moves) { moves.TakeSetPiece({Upfield(moves.Me()) * -25, 0, 25 * _whim}, 25, 0.6f); }

void Bystander::TakePenalty(Moves& moves) {
  moves.TakeSetPiece(InGoal(moves, Math::Sign(_whim) * 0.5f + 0.35f * _whim, 2.5f), 12, 0.7f);
}

void Bystander::TakeFreeKick(Moves& moves) { moves.TakeSetPiece(InGoal(moves, Math::Sign(_whim) * 0.7f, 4), 16, 0.7f); }

Vector3 Bystander::GoalCentre(const Moves& moves) { return {Upfield(moves.Me()) * Pitch::kGoalLineX, 0, 0}; }

Vector3 Bystander::InGoal(const Moves& moves, float share, float height) {
  return GoalCentre(moves) + Vector3(0, height, share * Pitch::kGoalWidth / 2);
}

float Bystander::Room(const Moves& moves, Vector3 point) {
  float room = Math::kInfinity;
  for (const SoccerPlayer* opponent : Opponents(moves)) {
    if (opponent) room = std::min(room, FlatDistance(opponent->Position(), point));
  }
  return room;
}

const SoccerPlayer* Bystander::BestReceiver(const Moves& moves, float longest) {
  const SoccerPlayer& me = moves.Me();
  if (!me.ParentTeam()) return nullptr;
  const SoccerPlayer* best = nullptr;
  float bestWorth = -Math::kInfinity;
  for (const SoccerPlayer* mate : me.ParentTeam()->FieldPlayers()) {
    const Vector3 at = mate->Position();
    const float length = FlatDistance(me.Position(), at);
    if (length < kShortestPass || length > longest) continue;
    const float gain = Distance(me.Position(), GoalCentre(moves)) - Distance(at, GoalCentre(moves));
    const float worth = gain + 2 * std::min(Room(moves, at), 15.0f) + (LaneWidth(moves, at) > kPassLaneWidth ? 25 : 0);
    if (worth > bestWorth) {
      best = mate;
      bestWorth = worth;
    }
  }
  return best;
}

// Open play

void Footballer::PlayOn(Moves& moves) {
  _dived = false;
  const bool hasBall = moves.Me().HasBall();
  if (std::exchange(_hadBall, hasBall) != hasBall) {
    _intent = Intent::Dribble;
    _sinceTurnover = 0;
    _untilDecision = kReactionTime;
  }
  _sinceTurnover += Time::Delta();
  _untilDecision -= Time::Delta();
  hasBall ? Attack(moves) : Defend(moves);
}

void Footballer::Attack(Moves& moves) {
  if (_intent == Intent::Dribble && _untilDecision <= 0) Decide(moves);
  _intent == Intent::Dribble ? Dribble(moves) : Kick(moves);
}

void Footballer::Decide(Moves& moves) {
  _untilDecision = kReactionTime;
  _kicked = false;
  _turning = 0;
  const SoccerPlayer& me = moves.Me();
  RandomGenerator& dice = moves.Dice();
  const Vector3 toGoal = GoalCentre(moves) - me.Position();
  const bool closedDown = Room(moves, me.Position() + toGoal.Normalized() * (kClosedDown / 2)) < kClosedDown;
  const bool seesGoal = std::abs(toGoal.x) > 0.6f * std::abs(toGoal.z);

  if (seesGoal && toGoal.Length() < (closedDown ? kHurriedShootingRange : kShootingRange)) {
    _intent = Intent::Shot;
    // For the side that the defenders leave more open.
    const Vector3 corner = InGoal(moves, dice.Range(0.4f, 1.1f), 2), other = corner.WithZ(-corner.z);
    _target = LaneWidth(moves, corner) > LaneWidth(moves, other) ? corner : other;
    _power = dice.Range(0.55f, 0.85f);
  } else if (closedDown && !me.IsGoalkeeper() && dice.Value() < kTrickChance) {
    moves.Trick();
  } else if (closedDown || me.IsGoalkeeper() || dice.Value() < kEarlyPassChance) {
    const SoccerPlayer* mate = BestReceiver(moves, kLongestPass);
    const float gain = mate ? toGoal.Length() - Distance(mate->Position(), GoalCentre(moves)) : -Math::kInfinity;
    if (gain < (closedDown ? -kLongestRetreat : kWorthwhileGain) && !me.IsGoalkeeper()) return;
    _intent = Intent::Pass;
    _target = (mate ? mate->Position() : me.Position() + toGoal.Normalized() * kLongestPass) + toGoal.Normalized() * 3;
  }
}

void Footballer::Dribble(Moves& moves) {
  const Vector3 here = moves.Me().Position();
  if (moves.Me().IsGoalkeeper()) return;
  // Towards the penalty spot, round whoever is in the way and clear of the lines.
  Vector3 way = (Vector3(Upfield(moves.Me()) * (Pitch::kPenaltySpotX + 6), 0, 0) - here).Flat().Normalized();
  for (const SoccerPlayer* opponent : Opponents(moves)) {
    const Vector3 away = opponent ? (here - opponent->Position()).Flat() : Vector3();
    way += away.Normalized() * (0.9f * Math::InverseLerp(kSwerveRange, 0, away.Length()));
  }
  way.z -= Math::Sign(here.z) * Math::InverseLerp(Pitch::kTouchLineZ - 12, Pitch::kTouchLineZ - 2, std::abs(here.z));
  moves.Run(way);
  const bool isUnderWay = moves.Me().Controller()->IsSprinting() || _sinceTurnover > 2 * kReactionTime;
  if (isUnderWay && Room(moves, here + way.Normalized() * kSprintRoom) > kSprintRoom) moves.Sprint();
}

void Footballer::Kick(Moves& moves) {
  const Vector3 way = (_target - moves.Ball().Position()).Flat();
  if (!moves.IsSwipe() || !moves.Me().IsGoalkeeper()) moves.Run(way);
  if (moves.IsBusy()) {
    _untilDecision = 2 * kReactionTime;
  } else if (_kicked) {
    if (_untilDecision <= 0) _intent = Intent::Dribble;
  } else if (moves.IsSwipe() || (_turning += Time::Delta()) > kLongestTurn ||
             Angle(moves.Me().Controller()->LookDirection(), way) < kFacingTolerance) {
    _kicked = true;
    const bool isForward = way.x * Upfield(moves.Me()) > 0 && !moves.Me().IsGoalkeeper();
    _intent == Intent::Shot ? moves.ShootAt(_target, _power) : moves.PassTo(_target, isForward);
  }
}

void Footballer::Defend(Moves& moves) {
  const SoccerPlayer& me = moves.Me();
  const BallController& ball = moves.Ball();
  if (IsComingToMe(moves) || me.IsTeamMateOf(ball.Owner()) || _sinceTurnover < kTurnoverShock) return;
  // Holding on during our own pass would ask for a first-time shot.
  if (!ball.HasOwner() && ball.IsMoving() && !ball.CanBeFocused()) return;
  if (Game::Instance() && !Game::Instance()->IsPlaying()) return;

  if ((_spellLeft -= Time::Delta()) <= 0) {
    _pressing = !_pressing;
    const Vector2 spell = _pressing ? kPressingSpell : kTrackingSpell;
    _spellLeft = moves.Dice().Range(spell.x, spell.y);
  }
  const float distance = FlatDistance(me.Position(), ball.Position());
  if (_untilDecision <= 0) {
    _untilDecision = kDefendersGlance;
    if (me.IsGoalkeeper() || distance > kOutOfPlay) return moves.SwitchPlayer();
    if (ball.HasOwner() && distance < kSlideRange && moves.Dice().Value() < kSlideChance) return moves.Slide();
  }
  const bool goesIn = _pressing && distance < kPressingRange;
  if (goesIn || !ball.HasOwner()) return moves.Chase();
  moves.RunTo(MoveTowards(ball.Position(), -GoalCentre(moves), kTrackingGap));
  if (distance > kPressingRange) moves.Sprint();
}

// A keeper cannot see where a penalty goes until the ball has flown for a moment: he dives once he has seen it, to
// the side of him where it then is on the screen, unless it comes at him. He reacts in the wall clock's time, as the
// shoot-out's lesson stops the game's own while it shows him the dive.
void Footballer::FacePenalty(Moves& moves) {
  const BallController& ball = moves.Ball();
  if (!ball.IsMoving()) {
    _dived = false;
    _sinceKick = 0;
    return;
  }
  _sinceKick += Time::UnscaledDelta();
  // While the lesson holds the game for his dive, the dive is what it waits for, wherever the ball goes.
  const bool lessonWaits = Time::Scale() == 0;
  if (_sinceKick < kReactionTime || std::exchange(_dived, true) || (!lessonWaits && ComesAtHim(moves))) return;
  moves.Dive(ball.Position());
}

bool Footballer::ComesAtHim(const Moves& moves) {
  const SoccerPlayer& me = moves.Me();
  const BallController& ball = moves.Ball();
  const Vector3 flight = ball.Movement()->Velocity().Flat(), ahead = me.Forward().Flat();
  const float closing = -Dot(flight, ahead);
  if (closing <= 0) return false;
  const Vector3 passing = ball.Position() + flight * (Dot(ball.Position() - me.Position(), ahead) / closing);
  return std::abs(Dot(passing - me.Position(), me.node->Right())) < kStandingReach;
}

}  // namespace Torvesk::Kestrova
