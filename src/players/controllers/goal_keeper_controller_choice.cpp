#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/controllers/goal_keeper_controller.h"
#include "players/controllers/save_planner.h"
#include "players/situation.h"
#include "players/team.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

// Squared metres from the ball. Within the first a shot is at close range; within the second he smothers it.
constexpr float SafePlayerDistanceMag = 100, kPointBlank = 36;

/// Metres from his base, and the cosine of the cone back to it, within which a ball has beaten him.
constexpr float kOffHisLine = 1, kBehindHim = 0.707f;
/// The cosine within which a move that he is making already serves the save.
constexpr float kRightWay = 0.7f;
/// He prefers a standing catch that takes no more than this share of the ball's time.
constexpr float kLeisurely = 0.7f;

/// Seconds by which he misreads the softest and the hardest shot from a distance in metres.
struct Misreading {
  float distance, low, high;
};
constexpr Misreading kMisreadings[] = {{7, 0.075f, 0.15f}, {17, 0.1f, 0.2f}, {27, 0.05f, 0.1f}, {60, 0, 0.05f}};
constexpr Misreading kPenaltyMisreading{0, 0.016f, 0.15f};
/// The share of it that is left for a shot from the side.
constexpr float kMisreadingFromSide = 0.4f;

/// Shares of the goal's width: a ball this near to him, and one so wide that he lets it go.
constexpr float kNearHim = 0.25f, kWellWide = 0.7f;
/// Metres to the side at which he guesses a penalty that comes near him.
constexpr float kPenaltyGuess = 5;

/// The numbers of the saves that he makes when none fits.
struct FallbackSave {
  int left, right;
};
constexpr FallbackSave kLowFallback{20, 21}, kNearFallback{13, 14}, kWideFallback{11, 12};

}  // namespace

void GoalKeeperController::SetFocusPointRaw(Vector3 f, float timeToGoal, float, bool, bool, bool) {
  _focusPointRaw = f;
  _focusPointTime = timeToGoal;
}

void GoalKeeperController::SetFocusPoint(Vector3 f, float timeToGoal, float shotPower, bool isGoal, bool cezBranu,
                                         bool /*canMiss*/, bool isPrepare) {
  if (!cezBranu || !HeedsShot(f, isPrepare)) return;
  if (IsBeaten()) {
    if (_selectedJump && _selectedJump->isPrepare) DropSave();
    return;
  }
  SetFocusPointRaw(f, timeToGoal, shotPower, isGoal, cezBranu, isPrepare);
  _focusPointOwnTeam = ComesFromTeamMate(isPrepare);
  if (_focusPointOwnTeam) {
    _hasFocusPoint = true;
    return;
  }
  if (!Goal() || !gkProcedurals) return;

  CollectCandidates(f, timeToGoal, shotPower, isPrepare);
  if (_animList.empty() || MustGuess()) {
    if (!isPrepare) FallBack(f, isGoal);
  } else {
    const JumpAnimationComparer comparer(DistanceToBallSquared() < SafePlayerDistanceMag || _isPenaltyMode);
    SortWith(_animList, std::bind_front(&JumpAnimationComparer::Compare, comparer));
    _hasFocusPoint = true;
    _selectedJump = _animList.front();
    _selectedJump->isPrepare = isPrepare;
    if (!IsUserControlled() || HasPenaltyJumpHint()) CommitToSave();
  }
  _animList.clear();
}

bool GoalKeeperController::HeedsShot(Vector3 f, bool isPrepare) {
  // A level freezes a keeper that the user has beaten with this flag: he must not save the shot that beat him either.
  if (completeUpdateBlock) return false;
  if (!_ball || (_stadium && !_stadium->IsInPenaltyZ(f))) return false;
  if (_isJumping || _isZakrok || IsZakrokFull() || IsJumpingOrPunching()) return false;
  if (!IsUserControlled()) return !isPrepare || DistanceToBallSquared() >= SafePlayerDistanceMag;

  if (game() && Situation::State() != GameState::PenaltyDefending) return false;
  if (pratcise() && Situation::Mode() != PratciseGameMode::PenaltyDefending) return false;
  _penaltyShotStarted = isPrepare;
  _penaltyShotFinished = !isPrepare;
  if (isPrepare) _penaltyJumpHint = ProceduralEventType::Unknown;
  return !isPrepare;
}

float GoalKeeperController::DistanceToBallSquared() const {
  return (_ball->Position() - Position()).Flat().LengthSquared();
}

bool GoalKeeperController::IsBeaten() const {
  const Vector3 toBase = (_basePosition - Position()).Flat(), toBall = (_ball->Position() - Position()).Flat();
  return toBase.Length() > kOffHisLine && Dot(toBase.Normalized(), toBall.Normalized()) > kBehindHim;
}

bool GoalKeeperController::ComesFromTeamMate(bool isPrepare) const {
  if (isPrepare && _ball->HasOwner()) return _player->IsTeamMateOf(_ball->Owner());
  const BallOwner* kicker = _ball->PreviousOwner();
  return kicker != _player.Get() && _player->IsTeamMateOf(kicker);
}

bool GoalKeeperController::IsOnHisLeft(Vector3 point) const {
  return SignedAngle(Forward().Flat(), (point - Position()).Flat(), Vector3::kUp) < 0;
}

float GoalKeeperController::AccuracyOffset(float shotPower) const {
  const auto byPower = [&](const Misreading& at) { return Math::Lerp(at.low, at.high, shotPower); };
  if (_isPenaltyMode) return IsUserControlled() ? 0 : byPower(kPenaltyMisreading);

  const float distanceSquared = DistanceToBallSquared();
  const Misreading* near = kMisreadings;
  while (near + 2 != std::end(kMisreadings) && distanceSquared > Math::Square(near[1].distance)) ++near;
  const float t = Math::InverseLerp(Math::Square(near[0].distance), Math::Square(near[1].distance), distanceSquared);
  const float frontal = Dot(Goal()->Forward(), (_ball->Position() - _basePosition).Flat().Normalized());
  return Math::Lerp(kMisreadingFromSide, 1, frontal) * Math::Lerp(byPower(near[0]), byPower(near[1]), t);
}

void GoalKeeperController::CollectCandidates(Vector3 f, float timeToGoal, float shotPower, bool isPrepare) {
  const SavePlanner planner(*node, defaultY, baseRunSpeed, *Goal(),
                            {_ball->Position(), f, timeToGoal, AccuracyOffset(shotPower), _isPenaltyMode});
  const bool left = IsOnHisLeft(f);
  for (const ProceduralAnimation& save : gkProcedurals->All()) {
    if (!MayUse(save, left)) continue;
    JumpAnimationSettings candidate = NewCandidate(save);
    if (!planner.Fit(save, candidate)) continue;
    candidate.priority = PriorityOf(save, candidate);
    if (isPrepare && _ball->HasOwner()) candidate.shooterId = _ball->Owner()->ID();
    _animList.push_back(candidate);
  }
}

bool GoalKeeperController::MayUse(const ProceduralAnimation& save, bool left) const {
  if (!save.Active() || (_isPenaltyMode && !save.AllowPenalty())) return false;
  const auto side = left ? ProceduralEventType::Left : ProceduralEventType::Right;
  const auto otherSide = left ? ProceduralEventType::Right : ProceduralEventType::Left;
  return save.JumpEventType() != otherSide && (!IsUserControlled() || _penaltyJumpHint == side);
}

JumpAnimationSettings GoalKeeperController::NewCandidate(const ProceduralAnimation& save) const {
  return {.typeParam = save.TypeParam(),
          .baseAnimTime = save.EventTimeScaled(ZakrokAnimSpeedMod()),
          .focusPoint = _ball->Position(),
          .isPunch = IsParry(save.StateHash()),
          .maxScale = save.MaxPositionScale()};
}

int GoalKeeperController::PriorityOf(const ProceduralAnimation& save, const JumpAnimationSettings& candidate) const {
  if (DistanceToBallSquared() < kPointBlank && IsZakrok(save.StateHash())) return 1;
  if (_isPenaltyMode) return 0;
  const bool standingCatch = save.JumpEventType() == ProceduralEventType::Center && !candidate.isPunch;
  if (standingCatch && candidate.offsetMoveTime + candidate.baseAnimTime < kLeisurely * candidate.timeToIntersect)
    return 1;
  return IsKicking(save.StateHash()) && DistanceToBallSquared() > SafePlayerDistanceMag ? -1 : 0;
}

bool GoalKeeperController::MustGuess() const {
  if (!_isPenaltyMode || IsUserControlled() || _animList.size() != 1) return false;
  const JumpAnimationSettings& only = _animList.front();
  return only.maxScale > 0 && only.proceduralScaleVector.x >= only.maxScale;
}

void GoalKeeperController::CommitToSave() {
  const JumpAnimationSettings save = *_selectedJump;
  if (save.offsetMoveTime > 0) {
    _player->MoveAndChangeState(save.offsetMoveTarget, true);
  } else if (!save.isPrepare) {
    if (IsMoving()) StopCharacter();
    TimeJump(save.timeToIntersect);
  } else if (IsMoving()) {
    const Vector3 going = (_moveTarget - Position()).Normalized();
    if (Dot(going, (save.intersectPoint - Position()).Flat().Normalized()) < kRightWay) StopCharacter();
  }
}

void GoalKeeperController::FallBack(Vector3 f, bool isGoal) {
  const float distance = FlatDistance(Position(), f);
  if (!isGoal && distance >= kWellWide * Goal()->Width()) return;
  const float timeToBall = _ball->Movement()->TimeToReach(f, true);
  bool left = IsOnHisLeft(f);
  if (_isPenaltyMode && !IsUserControlled()) {
    // He has guessed, and where the penalty is good he has guessed wrong.
    if (distance < kNearHim * Goal()->Width()) {
      f.z = f.z > 0 ? kPenaltyGuess : -kPenaltyGuess;
    } else {
      f.z = -f.z;
      left = !left;
    }
  }
  FallbackJump(f, timeToBall, left, _penaltyJumpHint, true);
}

void GoalKeeperController::FallbackJump(Vector3 f, float timeToGoal, bool left, ProceduralEventType jumpHint,
                                        bool checkOutside) {
  const bool user = IsUserControlled();
  if (!Goal() || (user && jumpHint == ProceduralEventType::Unknown)) return;
  const bool guessing = _isPenaltyMode && !user;
  const bool outside = checkOutside && !guessing && Goal()->IsGoalX(f);
  FallbackSave kind = guessing ? kLowFallback : kWideFallback;
  if (!outside && f.y <= Goal()->Height() / 2) {
    kind = kLowFallback;
  } else if (outside || FlatDistance(Position(), f) < kNearHim * Goal()->Width()) {
    kind = kNearFallback;
  }
  const ProceduralAnimation* save =
      FindSave((user ? jumpHint == ProceduralEventType::Left : left) ? kind.left : kind.right);
  if (!save) return;

  _hasFocusPoint = true;
  JumpAnimationSettings& jump = _selectedJump.emplace(NewCandidate(*save));
  SavePlanner(*node, defaultY, baseRunSpeed, *Goal(), {_ball->Position(), f, timeToGoal}).SetupIntersectPoint(f, jump);
  if (jump.maxScale > 0) jump.proceduralScaleVector = {jump.maxScale, 0, jump.maxScale};
  if (IsMoving()) StopCharacter();
  TimeJump(timeToGoal);
}

void GoalKeeperController::HintPenaltyJump(ProceduralEventType side) {
  // The shoot-out lesson holds time still until the user has picked a side.
  if (game() && game()->IsPratciseShootoutTutorialDefend()) game()->SetPratciseShootoutTutorialHand(false, false);
  if (IsJumpingOrPunching() || _isJumping || HasPenaltyJumpHint()) return;
  if (_penaltyShotStarted || _penaltyShotFinished) _penaltyJumpHint = side;
  if (_penaltyShotFinished) HandleInputJump();
}

void GoalKeeperController::HandleInputJump() {
  const float timeToBall = _ball->Movement()->TimeToReach(_focusPointRaw, true);
  FallbackJump(_focusPointRaw, timeToBall, IsOnHisLeft(_focusPointRaw), _penaltyJumpHint, false);
}

}  // namespace Torvesk::Kestrova::Player::v3
