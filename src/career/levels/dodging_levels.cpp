#include "career/levels/dodging_levels.h"

#include "career/levels/level_includes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Torvesk::Kestrova {
namespace {

// Metres and seconds.
constexpr float kLaneWidth = 2.5f;
constexpr int kOutermostLane = 5;

constexpr float kPatrolEndZ = 20.5f;
constexpr int kLanesBetweenGuards = 3;

constexpr float kWallHeadStart = 1;
constexpr float kShoulderCharge = 100;

/// Where the first, the second and every further runner appears.
constexpr float kRunnerStartX[] = {20, 70, 80};
constexpr float kRunnerEndX = -90, kRunnerGoneX = -85;
constexpr float kRunnerPace = 0.85f;

constexpr float kInvaderScatter = 5, kInvaderArrived = 10;

int RandomLane() { return Random::Range(-kOutermostLane, kOutermostLane + 1); }
float LaneZ(int lane) { return kLaneWidth * static_cast<float>(lane); }

/// Only his zone is in the way then, and not his body.
void MakeIntangible(SoccerPlayer& opponent) { opponent.node->Get<CapsuleCollider>()->SetEnabled(false); }

}  // namespace

void DodgingLevel::SetUp() {
  SpawnHeroes();
  HideMarker();
  _controls->LockJoystick(false);
  Allow({.special = MaySprint(), .move = true});
  Introduce();
  Film(Core::CameraModeDefaultNoTiltWithOffset, Hero().node);
}

void DodgingLevel::LayOut(bool /*first*/) {
  Stand(Hero(), *startPosition);
  HandBallTo(Hero());
  finishCheckpoint->WhiteColors();
  for (PratciseCheckpoint* border : borders) border->RedColors();
}

void DodgingLevel::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (&body == Hero().node) &zone == finishCheckpoint ? Success() : Fail();
}

void DodgingLevel::Conclude(bool success) {
  LetHeroCoast();
  if (success || MarksFinishOnFailure()) Judge(*finishCheckpoint, success);
}

void DodgingLevel::Patrol(SoccerPlayer& guard, Vector3 destination) {
  guard.MoveAndChangeState(guard.OnGround(destination), false);
  guard.Controller()->SetMovementSpeed(0.25f, 0.75f, true);
}

void DodgingLevel::Drag(PratciseCheckpoint& zone, const SoccerPlayer& guard) {
  zone.node->SetPosition(guard.Position().WithY(zone.Position().y));
}

// Patrols

void MovementCareer3::SetUp() {
  DodgingLevel::SetUp();
  _enemyPlayer = SpawnTeam(*teamB, std::ssize(checkpoints), 2);
  for (SoccerPlayer* guard : _enemyPlayer) MakeIntangible(*guard);
  for (const PratciseCheckpoint* zone : checkpoints) defaultPositions.push_back(zone->Position());
}

void MovementCareer3::LayOut(bool first) {
  DodgingLevel::LayOut(first);
  std::optional<int> lastLane;
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    int lane = RandomLane();
    while (lastLane && std::abs(lane - *lastLane) < kLanesBetweenGuards) lane = RandomLane();
    lastLane = lane;
    checkpoints[i]->RedColors();
    Stand(*_enemyPlayer[i], defaultPositions[i] + Vector3::kForward * LaneZ(lane), i % 2 == 0 ? 0 : 180);
    Drag(*checkpoints[i], *_enemyPlayer[i]);
  }
}

void MovementCareer3::Watch() {
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    SoccerPlayer& guard = *_enemyPlayer[i];
    if (!guard.Controller()->IsMoving()) {
      // He sets off the way he faces, and turns at either end, however short of it he has come to rest.
      const float z = guard.Position().z;
      const bool hasStarted = std::abs(z) > LaneZ(kOutermostLane) + 1;
      const bool goesUp = hasStarted ? z < 0 : i % 2 == 0;
      Patrol(guard, defaultPositions[i].WithZ(goesUp ? kPatrolEndZ : -kPatrolEndZ));
    }
    Drag(*checkpoints[i], guard);
  }
}

void MovementCareer3::Conclude(bool success) {
  DodgingLevel::Conclude(success);
  StopAll(_enemyPlayer, true);
}

// The wall

void DeathOfWall::SetUp() {
  DodgingLevel::SetUp();
  _enemyPlayer = SpawnTeam(*teamB, std::ssize(movingCheckpoints));
  Settle();
}

void DeathOfWall::LayOut(bool first) {
  DodgingLevel::LayOut(first);
  finishCheckpoint->GreenColors();
  playerMovingTimer = kWallHeadStart;
  wall->RedColors();
  Hazards::ParkWall(*wall->node);
  for (std::size_t i = 0; i < movingCheckpoints.size(); ++i) {
    StandFacing(*_enemyPlayer[i], fromPos[i]->Position(), toPos[i]->Position());
    movingCheckpoints[i]->RedColors();
    Drag(*movingCheckpoints[i], *_enemyPlayer[i]);
  }
  Mannequins::Reset();
}

void DeathOfWall::Watch() {
  if (playerMovingTimer <= 0) {
    Hazards::AdvanceWall(*wall->node);
  } else if (Hero().Controller()->IsMoving()) {
    playerMovingTimer -= Time::Delta();
  }
  for (std::size_t i = 0; i < movingCheckpoints.size(); ++i) {
    SoccerPlayer& guard = *_enemyPlayer[i];
    const Vector3 from = fromPos[i]->Position(), to = toPos[i]->Position();
    if (!guard.Controller()->IsMoving()) {
      Patrol(guard, Distance(guard.Position(), from) < Distance(guard.Position(), to) ? to : from);
    }
    Drag(*movingCheckpoints[i], guard);
  }
}

void DeathOfWall::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (!_blocked && &body == Hero().node && MarkHit(zone)) {
    zone.node->Get<RigidBody>()->AddImpulse((zone.Position() - body.Position()).Flat().Normalized() * kShoulderCharge);
  }
  DodgingLevel::UpdateProgress(zone, body);
}

void DeathOfWall::Conclude(bool success) {
  LetHeroCoast(true);
  Judge(*finishCheckpoint, success);
  StopMovement(_enemyPlayer);
}

// Invasions

void InvasionLevel::LayOut(bool first) {
  DodgingLevel::LayOut(first);
  for (SoccerPlayer* invader : std::exchange(invaders, {})) invader->node->Destroy();
  for (PratciseCheckpoint* zone : std::exchange(_enemyCheckpoints, {})) zone->node->Destroy();
}

void InvasionLevel::Watch() {
  for (auto i = std::ssize(invaders) - 1; i >= 0; --i) {
    Drag(*_enemyCheckpoints[i], *invaders[i]);
    if (!HasLeft(*invaders[i])) continue;
    invaders[i]->node->Destroy();
    _enemyCheckpoints[i]->node->Destroy();
    invaders.erase(invaders.begin() + i);
    _enemyCheckpoints.erase(_enemyCheckpoints.begin() + i);
  }
  SpawnInvaders();
}

SoccerPlayer& InvasionLevel::SpawnInvader(Vector3 from, Vector3 to) {
  SoccerPlayer& invader = *_pratcise->playerTemplate.Instantiate(teamB->node);
  invader.SetupDataPratcise(teamB, 2);
  _pratcise->SetPlayerTexture(&invader, false, true);
  invader.SetPosition(from, true);
  invader.SetAngle(Yaw(to - from));
  invaders.push_back(invader);

  PratciseCheckpoint& zone = *checkpointPrefab.Instantiate(node);
  zone.parent = this;
  zone.RedColors();
  Drag(zone, invader);
  _enemyCheckpoints.push_back(zone);

  StartRoutine(MoveInvader(invader, to));
  return invader;
}

// A new player takes orders from his first frame on.
Routine InvasionLevel::MoveInvader(Ref<SoccerPlayer> invader, Vector3 target) {
  co_await NextFrame();
  if (invader && !_blocked) invader->MoveAndChangeState(invader->OnGround(target), false);
}

void InvasionLevel::Conclude(bool success) {
  DodgingLevel::Conclude(success);
  StopAll(invaders, true);
}

void MovementCareer2::LayOut(bool first) {
  InvasionLevel::LayOut(first);
  timer = 0;
}

bool MovementCareer2::MaySprint() const { return _pratcise->GameType() == GameType::Qatar; }

void MovementCareer2::SpawnInvaders() {
  timer -= Time::Delta();
  if (timer > 0) return;
  const float z = LaneZ(RandomLane());
  const float x = kRunnerStartX[std::min(invaders.size(), std::size(kRunnerStartX) - 1)];
  timer = invaders.empty() ? 0 : Random::Range(3.0f, 4.0f);
  SoccerPlayer& runner = SpawnInvader({x, 0, z}, {kRunnerEndX, 0, z});
  SetPace(runner, kRunnerPace);
  MakeIntangible(runner);
}

bool MovementCareer2::HasLeft(const SoccerPlayer& invader) const { return invader.Position().x < kRunnerGoneX; }

void Invaders::SetUp() {
  DodgingLevel::SetUp();
  for (std::size_t i = 0; i < spawnPointPos.size(); ++i) timers.push_back(Random::Value());
  if (Random::Range(0, 2) == 0) return;
  for (const SpotList* points : {&spawnPointPos, &directionPos}) {
    for (Node* point : *points) point->SetLocalPosition(point->LocalPosition() * Vector3(1, 1, -1));
  }
}

void Invaders::SpawnInvaders() {
  const auto near = [](const Node& point) {
    return point.Position() + Vector3::kRight * Random::Range(-kInvaderScatter, kInvaderScatter);
  };
  for (std::size_t i = 0; i < timers.size(); ++i) {
    timers[i] -= Time::Delta();
    if (timers[i] > 0) continue;
    const Vector3 from = near(*spawnPointPos[i]);
    SpawnInvader(from, near(*directionPos[i]));
    timers[i] = Random::Range(2.0f, 3.0f);
  }
}

bool Invaders::HasLeft(const SoccerPlayer& invader) const {
  return !invader.Controller()->IsMoving() && std::ranges::any_of(directionPos, [&](const Node* point) {
    return Distance(point->Position(), invader.Position()) < kInvaderArrived;
  });
}

}  // namespace Torvesk::Kestrova
