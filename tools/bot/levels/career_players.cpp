/*
 * Turns the state of each basics level into one frame of input for the bot, through `Moves`. Most
 * levels need no memory: a `PlayLevel` overload reads the positions afresh and decides again in
 * each frame. `Dodger` and `PatientPasser` do carry state between frames, so their `Play` has to
 * run in every frame. The free-kick and goal-kick levels also supply pickers, from which a
 * `SetPieceShooter` works out a kick by the arrow.
 */
#include "tools/bot/levels/career_players.h"

#include "ball/ball_controller.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Metres and seconds.
constexpr float kDribbleSpeed = 11, kTurnTime = 0.25f;
constexpr float kForesight = 1.8f, kForesightStep = 0.1f, kComfort = 2.5f;
constexpr float kPassSpeed = 28, kTimeToSettle = 0.8f, kPassClearance = 1.5f;
/// Where the weakest and the strongest goal kick come to rest.
constexpr Vector2 kGoalKickRange{28, 88};
/// The share of its way that a pass covers before it is meant to be received.
constexpr float kBeforeRolling = 0.85f;
constexpr float kSlideHeadOn = 16, kSlideInPursuit = 10;
constexpr float kTrickDistance = 14, kShootingRange = 24;
/// How far a goal kick rolls on after it lands.
constexpr float kGoalKickRoll = 10;

/// Shoots once he faces the point.
void AimAndShoot(Moves& moves, Vector3 target, float power) {
  const Vector3 way = (target - moves.Ball().Position()).Flat();
  moves.Run(way);
  // A swipe goes off at once; with buttons he keeps turning, frame by frame, until he is within 2
  // degrees.
  if (moves.IsSwipe() || Angle(moves.Me().Forward(), way) < 2) moves.ShootAt(target, power);
}

}  // namespace

// Running

void PlayLevel(Moves& moves, const PathLevel& level) { moves.RunTo(level.Expected().Position()); }

void PlayLevel(Moves& moves, const SprintCareer& /*level*/) { moves.Sprint(); }

void Dodger::Play(Moves& moves) {
  const Vector3 here = moves.Me().Position();
  // No heading takes him farther than his speed allows, and what stays out of his comfort beyond that is no worry.
  _hazards.Look(*_level.node, [this](const PratciseCheckpoint& zone) { return &zone != _level.finishCheckpoint; },
                {here, kDribbleSpeed, kForesight, kComfort});
  // The exchange stores this frame's place while handing back the last one, so it may run only
  // once a frame. The clamp keeps a sudden jump in position from passing for speed.
  const Vector3 velocity = ClampLength((here - std::exchange(_lastPosition, here)) / Time::Delta(), kDribbleSpeed);

  Vector3 best;
  float bestMerit = -Math::kInfinity;
  const auto consider = [&](Vector3 heading) {
    // With the last of these times the heading is kept for the whole foresight.
    for (const float swerveTime : {0.4f, 0.8f, 1.3f, kForesight}) {
      const float merit = Merit(here, velocity, heading, swerveTime);
      if (merit > bestMerit) best = heading, bestMerit = merit;
    }
  };
  for (float yaw = 0; yaw <= 180; yaw += 15) consider(DirectionFromYaw(yaw));
  // The zero heading stands for slowing down first. If it wins, `best` stays zero and no run is
  // ordered.
  consider({});
  if (best != Vector3::kZero) moves.Run(best);
}

// Of keeping that heading for a while, and then making for the finish.
float Dodger::Merit(Vector3 from, Vector3 velocity, Vector3 heading, float swerveTime) const {
  float worry = 0;
  for (float time = kForesightStep; time <= kForesight; time += kForesightStep) {
    // Each step closes 0.1 / 0.25 = 40% of the gap to the wanted velocity: from rest, 4.4, then
    // 7.04 metres a second.
    velocity =
        Lerp(velocity, (time <= swerveTime ? heading : Vector3::kRight) * kDribbleSpeed, kForesightStep / kTurnTime);
    from += velocity * kForesightStep;
    // Only clearance under 2.5 m counts, and sooner weighs more: 1.5 m clear at 0.8 s adds 1 *
    // (2.8 - 0.8) = 2, which costs 6 in the merit.
    worry += Math::Square(std::max(kComfort - _hazards.Clearance(from, time), 0.0f)) * (1 + kForesight - time);
  }
  // In metres of progress along x: `heading.x` favours setting off forwards, and the term in z
  // draws him gently back to the middle line.
  return from.x + heading.x - 0.1f * std::abs(from.z) - 3 * worry;
}

// Passing

void PatientPasser::Play(Moves& moves) {
  _hazards.Look(*_level.node, [](const PratciseCheckpoint& zone) {
    return zone.intData == CareerLevel::kForbidden || zone.intData == PairPassLevel::kObstacle;
  });
  // Losing the ball starts the wait over.
  _held = moves.Me().HasBall() ? _held + Time::Delta() : 0;
  if (_held < kTimeToSettle) return;
  const SoccerPlayer* receiver = _level.Receiver();
  if (!receiver) return moves.ShootAt(CareerLevel::kGoalCentre + Vector3::kUp, 0.5f);
  // A blocked line only puts the pass off: the test is made again in the next frame.
  if (!IsLineClear(moves.Ball().Position(), receiver->Position(), moves.IsSwipe() ? 0.35f : 0.7f)) return;
  // The stick would walk him out of his zone, and he faces his team-mate already.
  moves.PassTo(receiver->Position());
  moves.Fingers().LiftStick();
}

// Samples the line at every metre, each at the moment the ball should be there: with a wind-up of
// 0.7 s, metre 14 is tested at 0.7 + 14 / 28 = 1.2 s. A pass of a metre or less has no samples and
// counts as clear.
bool PatientPasser::IsLineClear(Vector3 from, Vector3 to, float windUp) const {
  for (float metres = 1; metres < Distance(from, to); ++metres) {
    if (_hazards.Clearance(MoveTowards(from, to, metres), windUp + metres / kPassSpeed) < kPassClearance) return false;
  }
  return true;
}

void PlayLevel(Moves& moves, const PassCareer2& level) {
  const Vector3 from = moves.Me().Position();
  if (moves.Me().HasBall()) moves.PassTo(Lerp(from, level.ActiveTarget().Position(), kBeforeRolling));
}

// Shooting

void PlayLevel(Moves& moves, const ShootingLevel& level) {
  Vector3 target = CareerLevel::kGoalCentre;
  if (const auto* parts = dynamic_cast<const ShootingCareer2*>(&level)) target = parts->checkpoints.front()->Position();
  // Aims to the other side of the middle from the wall: a wall at z = 4 gives z = -2.
  if (const auto* wall = dynamic_cast<const ShootingCareer4*>(&level)) target.z = -0.5f * wall->panaciTr->Position().z;
  if (moves.Me().HasBall()) AimAndShoot(moves, target.WithY(2.5f), 0.5f);
}

namespace {

/// The far side of the goal from the wall.
Vector3 PastTheWall(const Moves& moves, const KicksCareer1& level) {
  // Half the ball's z is where its line to z = 0 is midway. With the ball at z = 8 and the wall at
  // 5, 5 > 4, so the aim is 6 m to the negative side.
  const float side = level.panaciPosition->Position().z > moves.Ball().Position().z / 2 ? -1 : 1;
  return CareerLevel::kGoalCentre + Vector3(0, 2, 6 * side);
}

}  // namespace

void PlayLevel(Moves& moves, const KicksCareer1& level) { moves.TakeSetPiece(PastTheWall(moves, level), 20, 0.5f); }

TargetPicker KickTarget(const KicksCareer1& level) {
  // The picker holds the level by reference, so the level must outlive it.
  return [&level](const Moves& moves) { return PastTheWall(moves, level); };
}

HurdlePicker KickHurdle(const KicksCareer1& level) {
  return [&level](const Moves& moves) -> std::optional<Hurdle> {
    if (!level.withObstacles) return std::nullopt;
    return Hurdle{FlatDistance(moves.Ball().Position(), level.panaciPosition->Position()), kOverMannequins};
  };
}

TargetPicker KickTarget(const KicksCareer3& level) {
  // It lands short, and rolls on into the middle.
  return [&level](const Moves& moves) {
    const Vector3 middle = level.ActiveTarget().Position();
    // The point lies 10 m nearer the ball: from 50 m away, the kick is aimed at 40 m.
    return middle + (moves.Ball().Position() - middle).Flat().Normalized() * kGoalKickRoll;
  };
}

HurdlePicker KickHurdle(const KicksCareer3& /*level*/) { return {}; }

void PlayLevel(Moves& moves, const KicksCareer3& level) {
  const Vector3 target = level.ActiveTarget().Position();
  // The range already measures where the ball comes to rest, so the roll is not taken off here: 58
  // m gives (58 - 28) / 60 = 0.5.
  moves.TakeSetPiece(target, 25,
                     Math::InverseLerp(kGoalKickRange.x, kGoalKickRange.y, Distance(moves.Me().Position(), target)));
}

void PlayLevel(Moves& moves, const ShootingCareer3& level) {
  moves.TakeSetPiece(level.targetCheckpoint->Position(), 13, 0.5f);
}

// Defending

void PlayLevel(Moves& moves, const DefenceCareer1& /*level*/) { moves.Chase(); }

void PlayLevel(Moves& moves, const DefenceCareer3& level) {
  // While time stands still he slides whatever the distance.
  if (Time::Scale() == 0 || Distance(moves.Me().Position(), level.Dribbler().Position()) < kSlideHeadOn) moves.Slide();
}

void PlayLevel(Moves& moves, const PairDefenceLevel& level) {
  if (level.MayPress()) return moves.Chase();
  const Vector3 ball = moves.Ball().Position();
  const float gap = FlatDistance(moves.Me().Position(), ball);
  const Vector3 run = moves.Ball().HasOwner() ? moves.Ball().Owner()->Forward() : Vector3();
  // Leads the carrier by half the gap, so the lead shrinks as he closes in; a loose ball is run at
  // directly.
  moves.RunTo(ball + run * (gap / 2));
  if (moves.Ball().HasOwner() && gap < kSlideInPursuit) moves.Slide();
}

// Tricks

void PlayLevel(Moves& moves, const TrickLevel& level) {
  const Vector3 here = moves.Me().Position();
  const SoccerPlayer* keeper = level.teamB->Brankar();
  const bool frozen = Time::Scale() == 0;
  const Vector3 corner =
      CareerLevel::kGoalCentre + Vector3(0, 1, keeper ? Math::Sign(here.z - keeper->Position().z) * 6 : 0);
  // With a keeper he must be past him, unless time stands still; without one, range decides.
  if (level.MayScore() &&
      (frozen || (keeper ? here.x > keeper->Position().x : Distance(here, corner) < kShootingRange))) {
    moves.RunTo(corner);
    if (moves.Me().Controller()->CanShoot()) moves.ShootAt(corner, 0.45f);
    return;
  }
  // The point moves on with him, always 20 m ahead in x, so he never reaches it and stops short of
  // the action.
  moves.RunTo(level.ActionDone() ? CareerLevel::kGoalCentre : level.checkpoints.front()->Position().WithX(here.x + 20));
  if (level.ActionDone() || !level.IsInActionZone()) return;
  if (level.Asked() == TrickLevel::Action::Sprint) return moves.Sprint();
  // A sprint is made anywhere in the zone, but a trick waits until the keeper, if there is one, is
  // within 14 m.
  if (!keeper || Distance(here, keeper->Position()) < kTrickDistance) moves.Trick();
}

}  // namespace Torvesk::Kestrova
