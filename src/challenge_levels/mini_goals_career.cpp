/*
 * Runs a shooting level at small goals that are scattered over the pitch anew whenever LayOut
 * runs. Update notices the kick and then asks BallCheck whether the ball can still reach a goal,
 * while UpdateProgress and CheckFlags take in what the ball touched or where it went out. A lost
 * ball ends the shot through Miss, except in a Time challenge, where it just restarts and the
 * clock decides. `_blocked` closes the shot after its first final result, and numOfShots carries
 * the place in the cycle from one shot to the next.
 */
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "challenge_levels/shot_levels.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "engine/ui/world_text.h"
#include "match/stadium/stadium.h"
#include "players/soccer_player.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Metres: where goal k stands along the pitch, and how far out to the side.
constexpr float kFurthestGoalX = 50, kGoalStep = 10, kGoalScatter = 5;
// Each pair is a range of distances from the middle line, the lower bound in x and the upper in y.
// LayOutGoals adds the sign.
constexpr Vector2 kFirstSide{10, 15}, kLaterSide{5, 10};
/// The last goal of the third and fifth shot of a cycle stands near the middle.
constexpr float kMiddle = 5;
constexpr float kStandY = 2.105f;
/// A slowly rolling ball beside a goal still counts as on its way: metres and metres a second.
constexpr float kNearGoal = 3, kStillFast = 4;
/// Of its upward speed, a frame, once it has hit a goal.
constexpr float kDamping = 0.95f;

SetPieceShotLevel::Shot MiniGoalsShot() {
  return {
      .buttons = SetPieceShotLevel::BallTuning{{15, 75}},
      .swipe = SetPieceShotLevel::BallTuning{{35, 60}, Vector2(10, 25), Vector2(12, 12)},
      .camera = Core::CameraModeDefault,
      .upDown = Vector2(2, 15),
      .elevation = 25,
      .halt = SetPieceShotLevel::Halt::Forced,
  };
}

}  // namespace

MiniGoalsCareer::MiniGoalsCareer() : SetPieceShotLevel(MiniGoalsShot(), 5) {}

void MiniGoalsCareer::SetUpShot() {
  const Stadium& stadium = *Stadium::Instance();
  const StadiumCorner& corner = *stadium.Corner(FieldSide::Right, StadiumCornerSide::Bottom);
  // The offset from the corner's player to its ball is kept flat, since LayOut sets the height of
  // the standing point itself.
  cornerRelPos = (corner.ballPosition->Position() - corner.playerPosition->Position()).WithY(0);
  branka = stadium.Branka(FieldSide::Right)->node->Parent();
  branka->SetActive(false);
}

void MiniGoalsCareer::Begin() { _colliderHit = false; }

void MiniGoalsCareer::LayOut(bool first) {
  // The count has to be cleared before LayOutGoals runs, which reads it to decide where the last
  // goal goes.
  if (first) numOfShots = 0;
  _restartDelay = 0;
  _pratcise->SetCanShoot(true);
  _ballStop = false;
  // The ball's spot must be in place before LayOutGoals, because FaceBall turns each goal towards
  // it.
  ballPosition->SetPosition(defaultPos);
  LayOutShot(Vector3(defaultPos.x + cornerRelPos.x, kStandY, defaultPos.z - cornerRelPos.z));
  LayOutGoals();
  krabica->SetActive(false);
  smallKrabica->SetActive(false);
  for (PratciseCheckpoint* zone : checkpoints) {
    zone->StopParticles();
    zone->GreenColors(false);
    if (zone->text && !Is(LevelChallengeType::Score)) zone->text->node->SetActive(false);
  }
  branka->SetActive(false);
}

void MiniGoalsCareer::LayOutGoals() {
  // Outside a Score challenge this one goal alone is shown. In Score the draw goes unused and the
  // goals keep the state they had.
  const int chosen = Random::Range(0, static_cast<int>(brankaTr.size()));
  float z = Random::Range(kFirstSide.x, kFirstSide.y) * (Random::Range(0, 2) == 0 ? -1.0f : 1.0f);
  for (int k = 0; k < std::ssize(brankaTr); ++k) {
    Node& goal = *brankaTr[k];
    // Goal 0 lands between 45 and 50, goal 1 between 35 and 40 and so on, so two neighbours are at
    // least 5 m apart along the pitch however the scatter falls.
    const float x = kFurthestGoalX - kGoalStep * static_cast<float>(k) + Random::Range(-kGoalScatter, 0.0f);
    goal.SetPosition({x, goal.Position().y, z});
    FaceBall(goal);
    if (!Is(LevelChallengeType::Score)) goal.SetActive(k == chosen);
    // The side changes with each goal. If the first stands at z = -12, the second gets 5 to 10 and
    // the third -10 to -5.
    z = z < 0 ? Random::Range(kLaterSide.x, kLaterSide.y) : Random::Range(-kLaterSide.y, -kLaterSide.x);
  }
  // The count rises only when the ball is kicked, so 2 and 4 here mean that the third or the fifth
  // shot is being laid out. The goal has to be turned again after the move, as its old angle was
  // for its old place.
  if (Is(LevelChallengeType::Score) && (numOfShots == 2 || numOfShots == 4) && !brankaTr.empty()) {
    Node& last = *brankaTr.back();
    last.SetPosition(last.Position().WithZ(Random::Range(-kMiddle, kMiddle)));
    FaceBall(last);
  }
}

// Its own +z faces the ball.
void MiniGoalsCareer::FaceBall(Node& goal) const {
  goal.SetRotation(Quaternion::FromYaw(Yaw(ballPosition->Position() - goal.Position())));
}

void MiniGoalsCareer::Update() {
  // This stands before the check of `_blocked` because a hit usually closes the shot, and the ball
  // must go on losing its upward speed after that.
  if (_ball && _ball->IsMoving() && _ballStop) _ball->Movement()->SlowDown(1, kDamping, 1);
  if (_blocked || !_ball) return;

  // Before the kick the ball is at rest and BallCheck would be false, so it is asked only once
  // ballShot is set.
  if (ballShot && !BallCheck()) {
    if (Is(LevelChallengeType::Time)) {
      // In Time a lost ball costs no failure, only the wait: the delay builds up over the frames
      // in which BallCheck fails, until it reaches the limit.
      _restartDelay += Time::Delta();
      // The clock runs on in the frame of the next shot.
      if (_restartDelay >= _restartDelayLimit) Restart(false);
    } else {
      return Miss();
    }
  }
  if (_ball->IsMoving() && !ballShot) {
    // The flag makes a kick count once, however many frames the ball then moves.
    ballShot = true;
    ++numOfShots;
  }
  if (TickClock()) Fail(false);
}

bool MiniGoalsCareer::BallCheck() const {
  if (!_ball->IsMoving()) return false;
  const Vector3 forward = _ball->Movement()->Forward();
  // This is the square of the speed, so it is compared with a squared limit below: 16 for 4 metres
  // a second.
  const float speed = _ball->Movement()->Velocity().LengthSquared();
  for (const Node* goal : brankaTr) {
    if (!goal->IsActive()) continue;
    const Vector3 way = goal->Position() - _ball->Position();
    // A positive product means less than 90 degrees between the ball's course and the way to the
    // goal. One active goal ahead is enough.
    if (Dot(forward, way.Normalized()) > 0) return true;
    // A ball that has just passed a goal, or is bouncing off it, has it behind. Within 3 m and
    // above 4 metres a second it still counts as live.
    if (way.LengthSquared() < Math::Square(kNearGoal) && speed > Math::Square(kStillFast)) return true;
  }
  return false;
}

void MiniGoalsCareer::CloseCycle() {
  // Going back to 0 starts a new cycle. A second call for the same shot changes nothing, since 0
  // stays 0.
  if (numOfShots >= MaxShots()) numOfShots = 0;
}

void MiniGoalsCareer::Miss() {
  Fail();
  if (Is(LevelChallengeType::Score)) CloseCycle();
}

void MiniGoalsCareer::UpdateProgress(PratciseCheckpoint& checkpoint, Node& obj) {
  // Other bodies may touch the zones as well, so only the ball's own node counts, and nothing does
  // once the shot is closed.
  if (_blocked || &obj != _ball->node) return;
  const int weight = checkpoint.intData;
  // A zone without a positive weight is a miss. The weight of the others also sets the points in
  // Score.
  if (weight <= 0) {
    if (Is(LevelChallengeType::Time)) return Restart(false);
    return Miss();
  }
  switch (_challengeType) {
    case LevelChallengeType::Score: {
      const int points = weight * kWeightPoints;
      _score += points;
      _pratcise->UpdateScore(_score);
      ShowScoreText(checkpoint.Position(), points, 3);
      Success();
      CloseCycle();
      checkpoint.PlayParticles();
      break;
    }
    case LevelChallengeType::Time:
      // In Time the level may stay open after a hit, so the same ball could touch a zone again.
      // This flag allows one hit a shot, until Begin clears it.
      if (_colliderHit) break;
      ++_objectives;
      ShowScoreText(checkpoint.Position(), 1, 3);
      PlayHitSound();
      Success(true);
      _colliderHit = true;
      break;
    default:
      ++_objectives;
      Success();
      checkpoint.PlayParticles();
  }
  _ballStop = true;
}

void MiniGoalsCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (!goal && !behindGoal && !aut) return;
  if (Is(LevelChallengeType::Time)) return Restart(false);
  Miss();
}

// A timed hit leaves the controls on and the level open as long as another ball can be accepted.
// Any other success, or the last timed one, switches input off, stops the shooter and sets
// `_blocked`, after which further results are ignored.
void MiniGoalsCareer::Success(bool checkpoint) {
  if (_blocked) return;
  const bool timed = checkpoint && Is(LevelChallengeType::Time);
  if (!timed) _controls->inputEnabled = false;
  _pratcise->PratciseSuccess(GetReward(), checkpoint, false);
  if (timed && _pratcise->CanAcceptBall()) return;
  _controls->inputEnabled = false;
  Shooter().StopAll(false);
  _blocked = true;
}

void MiniGoalsCareer::Fail(bool checkpoint) {
  if (_blocked) return;
  _controls->inputEnabled = false;
  _pratcise->PratciseFailed(GetReward(), checkpoint, false);
  for (PratciseCheckpoint* zone : checkpoints) zone->RedColors();
  Shooter().StopAll(false);
  _blocked = true;
}

// Gives the squared distance from the ball to the farthest active goal, with goals taken as
// standing at height 0. From (0, 0, 0) to goals at (40, 0, 0) and (30, 0, 10) that is the larger
// of 1600 and 1000. With no active goal it returns false and sets kNoRefDistance.
bool MiniGoalsCareer::HasLocalRefDistance(Vector3 ballPos, float& refDistance) const {
  refDistance = 0;
  for (const Node* goal : brankaTr) {
    if (!goal || !goal->IsActive()) continue;
    const Vector3 to = goal->Position();
    refDistance = std::max(refDistance,
                           Math::Square(ballPos.x - to.x) + Math::Square(ballPos.y) + Math::Square(ballPos.z - to.z));
  }
  if (refDistance > 0) return true;
  refDistance = kNoRefDistance;
  return false;
}

}  // namespace Torvesk::Kestrova
