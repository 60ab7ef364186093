/*
 * Runs two races over courses of obstacles, one with an optional rival or a ball to shoot, the
 * other always against a rival. SetUp binds each piece to its runner, LayOut restores the course,
 * and Watch updates the pieces and steers the rival along a RivalRoute. Results come mostly from
 * UpdateProgress, which sorts an entry by who entered and by the zone's `intData`. That field is
 * also state: a used zone is given another value, so LayOut must reset the pieces before the next
 * attempt. Both races drop entries once IsBlocked() holds.
 */
#include "challenge_levels/races.h"

#include "ball/ball_controller.h"
#include "challenge_levels/obstacles/line_obstacles.h"
#include "challenge_levels/props/gate.h"
#include "challenge_levels/props/target.h"
#include "core/layers.h"
#include "engine/physics/physics.h"
#include "match/cameras/camera_follow_target.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// Canvas units from the middle of the screen.
constexpr Vector2 kCrossBubble{0, -400}, kEnemyBubble{0, 0};
constexpr Vector3 kSinkingText{0, -3, 0}, kRisingText{0, 3, 0}, kCoinText{0, 6, 0};
/// Seconds before a hit cone vanishes.
constexpr float kConeHideDelay = 0.5f;
/// Metres on the ground within which the cross race's rival takes his next waypoint.
constexpr float kCrossArrived = 1;
/// The camera's line along the cross race, and the band that it keeps in the enemy race.
constexpr float kCameraLineZ = -9, kCameraBandFrom = 0, kCameraBandTo = 10, kCameraBandShift = -5;
constexpr float kRayAngles[] = {-60, -30, 0, 30, 60};

void SetUpCourse(const Course& pieces, PratciseData& level, LevelChallengeType type, Node& runner) {
  for (Obstacle* piece : pieces) piece->Setup(level, type, runner);
}

}  // namespace

// The way of a computer runner

Node* RivalRoute::Next(const Course& pieces, Node* finish) {
  // Scans all waypoints as one list and returns the one after `_current`, across pieces and past
  // null entries. For {A, B}, {null, C} the route is A, B, C, then the finish, which is returned
  // again from then on. A node must not occur twice: the scan stops at its first place and would
  // send the runner back.
  if (pieces.empty()) return nullptr;
  bool afterCurrent = !_current;
  for (const Obstacle* piece : pieces) {
    for (Node* point : piece->waypoints) {
      if (!point) continue;
      if (afterCurrent) return point;
      afterCurrent = point == _current.Get();
    }
  }
  return finish;
}

// The cross race

ObstacleMinigoal* CrossRaceCareer::Minigoal() const {
  if (_minigoalObstacleIndex < 0) return nullptr;
  // The index was chosen by the piece's `type` field, but the cast goes by its class, so null is
  // possible and callers have to allow for it.
  return dynamic_cast<ObstacleMinigoal*>(obstacles[static_cast<std::size_t>(_minigoalObstacleIndex)].Get());
}

bool CrossRaceCareer::IsRival(const Node& body) const {
  // The flag is tested first because the list of enemies may be empty when there is no rival.
  return enemyPlayerActive && &body == _enemyPlayer.front()->node;
}

void CrossRaceCareer::SetUp() {
  const bool isLesson = !_pratcise->ChallengeDef();
  if (const BaseChallengeDefinition* level = _pratcise->ChallengeDef(); level && level->CustomEnemySpeed() > 0.1f) {
    _enemySpeed = level->CustomEnemySpeed();
  }
  if (isLesson) {
    _challengeType = LevelChallengeType::Attempts;
    if (!obstaclesBasics.empty()) {
      // All pieces go off before the basic ones come on, so a piece that is in both lists ends up
      // active.
      for (Obstacle* piece : obstacles) piece->node->SetActive(false);
      obstacles = obstaclesBasics;
      for (Obstacle* piece : obstacles) piece->node->SetActive(true);
    }
  } else {
    for (Obstacle* piece : obstaclesBasics) piece->node->SetActive(false);
  }
  // Has to follow the swap above, as the index points into the final list. With several minigoals
  // the last one is kept.
  for (std::size_t i = 0; i < obstacles.size(); ++i) {
    if (obstacles[i]->type != ObstacleType::Minigoal) continue;
    _isMinigoalObstacle = true;
    _minigoalObstacleIndex = static_cast<int>(i);
  }
  SpawnHeroes(1, _isMinigoalObstacle ? BallStart::Free : BallStart::Hidden);

  // The rival needs a start, a finish and a course of his own, and never runs in a race with a
  // minigoal. Later code relies on this flag before it touches his start, his finish or his
  // player.
  if (!enemyStartPosition || !enemyEndCheckpoint || enemyObstacles.empty() || _isMinigoalObstacle) {
    enemyPlayerActive = false;
  }
  for (Obstacle* piece : enemyObstacles) piece->node->SetActive(enemyPlayerActive);
  if (enemyEndCheckpoint) enemyEndCheckpoint->node->SetActive(enemyPlayerActive);
  if (enemyPlayerActive) {
    _enemyPlayer = {SpawnPlayer(*teamB, 1)};
    teamB->SetPlayers(_enemyPlayer);
    SetPace(*_enemyPlayer.front(), _enemySpeed);
  }
  SetPace(Hero(), kPlayerPace);
  // A swipe never slides in a race: the sprint is all that the special move does here.
  Allow({.shoot = _isMinigoalObstacle, .special = _canSprint}, false);

  const std::string task = TaskText();
  _pratcise->bubble->Setup(task, kCrossBubble, true, PratciseBubbleDirection::LeftBottom, isLesson, false);
  _pratcise->SetupHintBubble(task, false);
  Film(Core::CameraModeHigherNoTiltWithOffset, cameraTarget ? cameraTarget.Get() : Hero().node);

  _maxScore = 0;
  for (Obstacle* piece : obstacles) {
    piece->Setup(*this, _challengeType, *Hero().node);
    _maxScore += piece->MaxScore();
  }
  if (enemyPlayerActive) SetUpCourse(enemyObstacles, *this, _challengeType, *_enemyPlayer.front()->node);
  const BaseChallengeDefinition* level = _pratcise->ChallengeDef();
  if (const LevelChallengeRank* rank = level ? level->GetRank(0) : nullptr; rank && IsScore() && _maxScore > 0) {
    // The most that may be lost with the rank still in reach. With 100 to win and a threshold of
    // 70 it is 30: losing exactly 30 goes on, and 31 fails in ChargeMiss.
    _maxScoreLost = _maxScore - static_cast<int>(rank->Threshold());
  }
}

void CrossRaceCareer::LayOut(bool first) {
  // A cone hit late in the last attempt may still be waiting to be hidden; left running,
  // DisableCone would remove it from the new course.
  StopAllRoutines();
  Stand(Hero(), startPosition->Position(), startPosition->EulerAngles().y);
  if (enemyPlayerActive) {
    Stand(*_enemyPlayer.front(), enemyStartPosition->Position(), enemyStartPosition->EulerAngles().y);
    _route.Restart();
    _enemyStartTimer = 0;
  }
  if (const ObstacleMinigoal* piece = Minigoal()) {
    _ball->node->SetActive(true);
    ResetBall(piece->ballPosition->Position());
    // WatchBall and BallEntered switch this collider off and BallLost hides the ball, so both are
    // restored for each attempt.
    _ball->obtainCollider->SetEnabled(true);
    ballPickedUp = ballWasGoal = false;
    ballUpdate = true;
  }
  for (const Course* course : {&obstacles, &enemyObstacles}) {
    for (Obstacle* piece : *course) piece->ResetAll();
  }
  for (PratciseCheckpoint* finish : {endCheckpoint.Get(), enemyEndCheckpoint.Get()}) {
    if (finish) finish->WhiteColors();
  }
  if (first) ShowArrows();
  _scoreLost = 0;
}

void CrossRaceCareer::Begin() { FadeArrows(); }

void CrossRaceCareer::Update() {
  // Only the hero's x is followed: at (12, 0, 4) the target stands at (12, 0, -9).
  if (cameraTarget && !_player.empty()) cameraTarget->SetPosition({Hero().Position().x, 0, kCameraLineZ});
  MiniGameLevel::Update();
}

void CrossRaceCareer::Watch(float dt) {
  if (ballUpdate) WatchBall();
  for (const Course* course : {&obstacles, &enemyObstacles}) {
    for (Obstacle* piece : *course) {
      if (piece->node->IsActiveInHierarchy()) piece->UpdateAll();
    }
  }
  // Asked again here because WatchBall may have just failed the attempt through BallLost.
  if (!IsBlocked()) EnemyWaypoints(dt);
}

void CrossRaceCareer::WatchBall() {
  if (!ballPickedUp) {
    ballPickedUp = _ball->HasOwner();
    return;
  }
  // Once it has been held, a ball without an owner counts as shot. It can't be obtained again, and
  // it is judged only when it has come to rest: a goal by then keeps it from being charged as a
  // miss.
  if (_ball->HasOwner()) return;
  _ball->obtainCollider->SetEnabled(false);
  if (_ball->IsMoving() || ballWasGoal) return;
  BallLost(Minigoal());
}

void CrossRaceCareer::BallLost(Obstacle* piece) {
  _ball->HideTargetMarker();
  _ball->node->SetActive(false);
  // Cleared before the charge, which may end the attempt, so that WatchBall can't charge the same
  // ball twice.
  ballUpdate = false;
  if (!piece) return;
  ChargeMiss(piece->gate ? piece->gate->Position() : piece->Position());
  piece->ObstacleState(true);
}

void CrossRaceCareer::ChargeMiss(Vector3 at, bool withSound) {
  switch (_challengeType) {
    case LevelChallengeType::Time:
      _timer += static_cast<float>(_timeLoss);
      _pratcise->CreateScoreText(at, kSinkingText, fmt::format("-{}s", _timeLoss), kPenaltyColor, true, kScoreTextSize);
      break;
    case LevelChallengeType::Score:
      _scoreLost += _scoreLoss;
      AddScore(-_scoreLoss);
      _pratcise->CreateScoreText(at, kSinkingText, -_scoreLoss, kPenaltyColor, true, kScoreTextSize);
      break;
    default: break;
  }
  if (withSound) PlayMissSound();
  // With attempts a single miss is fatal. With a score the attempt ends as soon as the rank is out
  // of reach, not when the points run out.
  if (IsAttempts() || (IsScore() && _maxScore > 0 && _scoreLost > _maxScoreLost)) Fail();
}

void CrossRaceCareer::UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) {
  if (IsBlocked()) return;
  // A minigoal's zone answers to the ball alone; a runner who crosses it falls through without
  // effect.
  if (checkpoint.checkpointType == CheckpointType::Minigoal) {
    if (IsBall(object)) BallEntered(checkpoint);
  } else if (IsHero(object)) {
    HeroEntered(checkpoint);
  } else if (IsRival(object)) {
    RivalEntered(checkpoint);
  } else if (IsBall(object) && checkpoint.intData == kBounds && !ballWasGoal) {
    BallLost(Minigoal());
  }
}

void CrossRaceCareer::HeroEntered(PratciseCheckpoint& zone) {
  Obstacle* piece = zone.parentObstacle.Get();
  switch (zone.intData) {
    case kReward:
      if (zone.checkpointType == CheckpointType::Coin) zone.node->SetActive(false);
      // With attempts a reward pays nothing and keeps its `intData`, though a coin still vanishes
      // and the piece is still told.
      if (!IsAttempts()) {
        zone.GreenColors(false);
        zone.intData = kSpent;
        if (IsScore()) {
          AddScore(_scoreGain);
          const Vector3 offset = zone.checkpointType == CheckpointType::Coin ? kCoinText : kRisingText;
          _pratcise->CreateScoreText(zone.Position(), offset, _scoreGain, kHitColor, false, kScoreTextSize);
        }
        PlayHitSound();
      }
      if (piece) piece->UpdateObstacle(false);
      return;
    case kFinish:
      Success();
      zone.GreenColors();
      return;
    case kBounds:
    case kLosingLine: return Fail();
    case kPenalty: break;
    default: return;
  }
  SpendFault(zone);
  if (zone.checkpointType == CheckpointType::Slalom && piece && piece->type == ObstacleType::Slalom) {
    piece->UpdateObstacle(true);
    // Counts the reward that can no longer be won on top of the penalty, and must precede
    // ChargeMiss, which checks the limit. With 20 lost, a limit of 30 and both amounts 10, the
    // total is 40 and the attempt fails.
    if (piece->permaLostPoints) _scoreLost += _scoreGain;
  }
  // A gate loses the attempt in every challenge type, so nothing is charged first. For the rival
  // the same fault is the user's win.
  if (zone.checkpointType == CheckpointType::Gate) return Fail();
  if (zone.checkpointType == CheckpointType::Cone && zone.node->Get<Target>()) StartRoutine(DisableCone(zone.node));
  ChargeMiss(zone.Position());
  if (zone.checkpointType == CheckpointType::Panak && piece) piece->PanakHit(*zone.node, Hero().node);
}

void CrossRaceCareer::RivalEntered(PratciseCheckpoint& zone) {
  Obstacle* piece = zone.parentObstacle.Get();
  switch (zone.intData) {
    case kReward:
      if (zone.checkpointType == CheckpointType::Coin) zone.node->SetActive(false);
      // The rival uses rewards up without scoring: the zone is spent for him, and the user's score
      // stays as it is.
      if (IsTime() || IsScore()) {
        zone.GreenColors(false);
        zone.intData = kSpent;
        if (piece) piece->UpdateObstacle(false);
      }
      return;
    case kFinish:
      Fail();
      zone.RedColors();
      return;
    case kBounds: return Success();
    case kPenalty:
      SpendFault(zone);
      if (zone.checkpointType == CheckpointType::Panak && piece)
        piece->PanakHit(*zone.node, _enemyPlayer.front()->node);
      if (zone.checkpointType == CheckpointType::Gate) Success();
      return;
    default: return;
  }
}

void CrossRaceCareer::BallEntered(PratciseCheckpoint& zone) {
  Obstacle* piece = zone.parentObstacle.Get();
  const bool held = _ball->HasOwner();
  // A reward takes a ball that is shot or carried in, whereas a penalty needs an owner. A loose
  // ball in a penalty zone is left to WatchBall, which charges it once it stops.
  if (zone.intData == kReward) {
    zone.intData = kSpent;
    if (held) _ball->Owner()->GiveBall(nullptr);
    if (IsScore()) {
      AddScore(_scoreGain);
      _pratcise->CreateScoreText(zone.Position(), kRisingText, _scoreGain, kHitColor, false, kScoreTextSize);
    }
    zone.node->SetActive(false);
    if (piece) piece->ObstacleState(false);
    PlayHitSound();
  } else if (zone.intData == kPenalty && held) {
    zone.intData = kSpent;
    _ball->Owner()->GiveBall(nullptr);
    // Skipped with attempts, where any charge is a failure.
    if (!IsAttempts()) ChargeMiss(zone.Position(), false);
    zone.node->SetActive(false);
    if (piece) piece->UpdateObstacle(true);
  } else {
    return;
  }
  // Set after a penalty as well: it tells WatchBall and the bounds check that this ball has been
  // dealt with, so it isn't charged a second time.
  ballWasGoal = true;
  _ball->obtainCollider->SetEnabled(false);
}

Routine CrossRaceCareer::DisableCone(Ref<Node> cone) {
  co_await Seconds(kConeHideDelay);
  // The node may have been destroyed during the wait.
  if (cone) cone->SetActive(false);
}

void CrossRaceCareer::EnemyWaypoints(float dt) {
  // Also guards the finish below, which SetUp has checked only for an active rival.
  if (!enemyPlayerActive) return;
  SoccerPlayer& rival = *_enemyPlayer.front();
  Node* finish = enemyEndCheckpoint->node;
  if (!_route.Current()) _route.Advance(enemyObstacles, finish);
  if (!_route.Current()) {
    enemyPlayerActive = false;
    return;
  }
  if (FlatDistance(rival.Position(), _route.Current()->Position()) < kCrossArrived)
    _route.Advance(enemyObstacles, finish);

  bool blocked = false;
  constexpr LayerMask kLooks{Layers::kPratciseCheckpoint, Layers::kPratciseFluff};
  // Five rays fan out round his yaw, so at 90 degrees they point to 30, 60, 90, 120 and 150. The
  // loop doesn't stop at the first obstacle: when two rays meet different kinds, the later ray
  // decides the delay.
  for (const float angle : kRayAngles) {
    const Vector3 direction = DirectionFromYaw(rival.node->EulerAngles().y + angle);
    const auto hit = Physics::Raycast({rival.Position() + Vector3::kUp, direction}, kRayDist, kLooks);
    const auto* zone = hit ? hit->collider->node->GetInParent<PratciseCheckpoint>() : nullptr;
    if (zone && zone->isMovingObstacle && zone->intData < 0) {
      blocked = true;
      _lastObstacleHitType = zone->checkpointType;
    }
  }
  if (blocked) {
    rival.Controller()->StopCharacterAfter(0.0f, false);
    // Set anew in each blocked frame, so the delay is counted from the moment when the way is
    // clear.
    _enemyStartTimer = _lastObstacleHitType == CheckpointType::Panak ? kPanakDelay : kEnemyStartDelay;
    return;
  }
  _enemyStartTimer -= dt;
  if (_enemyStartTimer > 0) return;
  rival.MoveAndChangeState(rival.OnGround(_route.Current()->Position()), false);
  _lastObstacleHitType = CheckpointType::None;
}

void CrossRaceCareer::Closed(bool /*success*/) {}

// The enemy race

void EnemyRaceCareer::SetUp() {
  SpawnHeroes(1, BallStart::Hidden);
  _enemyPlayer = {SpawnPlayer(*teamB, 1)};
  // Only a player of the team takes orders from its side of the pitch.
  teamB->SetPlayers(_enemyPlayer);
  SetPace(Rival(), kPace);
  SetPace(Hero(), kPace);
  Allow({.special = true}, false);
  Introduce(kEnemyBubble);
  Film(Core::CameraModeHigherNoTiltWithOffset, cameraTarget ? cameraTarget.Get() : Hero().node);
  SetUpCourse(obstacles, *this, _challengeType, *Hero().node);
  SetUpCourse(enemyObstacles, *this, _challengeType, *Rival().node);
  if (const BaseChallengeDefinition* level = _pratcise->ChallengeDef()) {
    // In a score race `_timeLimit` holds the lowest score allowed, not a time; UpdateProgress
    // compares `_score` with it.
    if (const LevelChallengeRank* rank = level->GetRank(0); rank && IsScore()) _timeLimit = rank->Threshold();
  }
}

void EnemyRaceCareer::LayOut(bool first) {
  Stand(Hero(), startPosition->Position(), startPosition->EulerAngles().y);
  Stand(Rival(), enemyStartPosition->Position(), enemyStartPosition->EulerAngles().y);
  _route.Restart();
  for (const Course* course : {&obstacles, &enemyObstacles}) {
    for (Obstacle* piece : *course) piece->ResetAll();
  }
  endCheckpoint->WhiteColors();
  enemyEndCheckpoint->WhiteColors();
  if (first) {
    ShowArrows();
    // Begin gives the stick back and Closed takes it away again, so only the first attempt has to
    // lock it here.
    SwitchStick(false);
  }
  _score = kStartScore;
  if (IsScore()) _pratcise->UpdateScore(_score);
}

void EnemyRaceCareer::Begin() {
  FadeArrows(false);
  SwitchStick(true);
}

void EnemyRaceCareer::Update() {
  if (cameraTarget && !_player.empty()) {
    const Vector3 at = Hero().Position();
    // Clamps first and shifts after: a hero at z 14 gives 10 - 5 = 5, one at z 4 gives -1, and one
    // at z -3 gives -5.
    cameraTarget->SetPosition({at.x, 0, Math::Clamp(at.z, kCameraBandFrom, kCameraBandTo) + kCameraBandShift});
  }
  MiniGameLevel::Update();
}

void EnemyRaceCareer::Watch(float /*dt*/) {
  for (const Course* course : {&obstacles, &enemyObstacles}) {
    for (Obstacle* piece : *course) piece->UpdateAll();
  }
  if (!_route.Current()) _route.Advance(enemyObstacles, enemyEndCheckpoint->node);
  Node* waypoint = _route.Current();
  if (!waypoint) return;
  if (Distance(Rival().Position(), waypoint->Position()) < kArrived) {
    _route.Advance(enemyObstacles, enemyEndCheckpoint->node);
    // Read again, as the old waypoint has just been reached and he would otherwise be sent back to
    // it for a frame.
    waypoint = _route.Current();
  }
  if (SeesMannequin()) {
    Rival().Controller()->StopCharacterAfter(0.0f, false);
  } else {
    Rival().MoveAndChangeState(Rival().OnGround(waypoint->Position()), false);
  }
}

bool EnemyRaceCareer::SeesMannequin() const {
  const SoccerPlayer& rival = Rival();
  // The zone is looked for last: finding it goes through the mannequin's components.
  return std::ranges::any_of(enemyPanaks, [&](const Node* panak) {
    const Vector3 towards = panak->Position() - rival.Position();
    // `fov` is measured to either side of his forward direction, so 45 covers 90 degrees in all.
    // Beyond that, a mannequin stops him only while its zone still holds `kPenalty`; once that has
    // changed, he runs on.
    if (towards.Length() >= rayRange || Angle(rival.node->Forward(), towards) > fov) return false;
    const auto* zone = panak->GetInChildren<PratciseCheckpoint>(Inactive::Include);
    return zone && zone->intData == kPenalty;
  });
}

void EnemyRaceCareer::UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) {
  if (IsBlocked()) return;
  const bool byHero = IsHero(object);
  // Bodies other than the two runners are ignored, which is why every entry below that isn't the
  // hero's is the rival's.
  if (!byHero && &object != Rival().node) return;
  if (!byHero) {
    if (checkpoint.intData == kLosingLine) return Success();
    if (checkpoint.intData == kFinish) return Fail();
    if (checkpoint.intData != kPenalty) return;
    SpendFault(checkpoint);
    // The rival's hit reaches the mannequin but costs neither side points or time.
    if (checkpoint.checkpointType == CheckpointType::Panak && checkpoint.parentObstacle) {
      checkpoint.parentObstacle->PanakHit(*checkpoint.node, Rival().node);
    }
    return;
  }
  if (checkpoint.intData == kBounds) return Fail();
  if (checkpoint.intData == kFinish) return Success();
  if (checkpoint.intData != kPenalty) return;
  SpendFault(checkpoint);
  if (checkpoint.checkpointType == CheckpointType::Panak && checkpoint.parentObstacle) {
    checkpoint.parentObstacle->PanakHit(*checkpoint.node, Hero().node);
  }
  if (IsScore()) {
    AddScore(-kHitLoss);
    ShowPenalty(checkpoint.Position(), kRisingText, fmt::format("-{}", kHitLoss), false);
    // Reaching the limit exactly is still allowed: with a limit of 60, a score of 60 goes on and
    // 59 fails.
    if (static_cast<float>(_score) < _timeLimit) Fail();
  } else if (IsTime()) {
    _timer += kHitTime;
    ShowPenalty(checkpoint.Position(), kRisingText, fmt::format("-{}s", kHitTime), false);
    // The display is refreshed at once, before the added time can end the attempt.
    _pratcise->UpdateTimer(TimeLeft());
    if (TimeLeft() <= 0) Fail();
  }
}

void EnemyRaceCareer::Closed(bool success) {
  SwitchStick(false);
  if (success) {
    endCheckpoint->GreenColors();
    enemyEndCheckpoint->RedColors();
  } else {
    endCheckpoint->RedColors();
    enemyEndCheckpoint->GreenColors();
  }
}

}  // namespace Torvesk::Kestrova
