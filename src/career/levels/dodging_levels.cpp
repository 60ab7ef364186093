/*
 * Runs dribbles to a finish zone, where touching any other zone with the user's player fails the
 * attempt. LayOut resets the hero, the ball and the zone colours, Watch moves the opponents and
 * their zones, and UpdateProgress turns a touch into a result, on which Conclude marks the finish
 * and halts the players. Levels with fixed guards pair guard and zone by index. Invasion levels
 * create and destroy opponents during play, so `invaders` and `_enemyCheckpoints` must grow and
 * shrink together.
 */
#include "career/levels/dodging_levels.h"

#include "career/levels/level_includes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Torvesk::Kestrova {
namespace {

// Metres and seconds.
constexpr float kLaneWidth = 2.5f;
constexpr int kOutermostLane = 5;

constexpr float kPatrolEndZ = 20.5f, kPatrolTurnZ = 20;
constexpr int kLanesBetweenGuards = 3;

constexpr float kWallHeadStart = 1;
constexpr float kShoulderCharge = 100;

/// Where the first, the second and every further runner appears.
constexpr float kRunnerStartX[] = {20, 70, 80};
// The run is aimed 5 m beyond the line where he is removed, so he need not reach its end to go.
constexpr float kRunnerEndX = -90, kRunnerGoneX = -85;
constexpr float kRunnerPace = 0.85f;

constexpr float kInvaderScatter = 5, kInvaderArrived = 10;
/// Whichever way he is to go, he comes on facing down the pitch.
constexpr float kInvaderYaw = -90;
/// Where an invader carries his zone, just above the grass.
constexpr Vector3 kCarriedZone{0, 0.1f, 0};
/// Every zone but the finish is in the way whatever its tag; these are what the zones that come onto the pitch carry.
constexpr int kInvaderZoneTag = 1, kRunnerZoneTag = 2;
/// The stride of an invader, for the controllers that know such a preset.
constexpr float kInvaderPaceFrom = 0.25f, kInvaderPaceTo = 1.1f;

// Lanes from -5 to 5, which LaneZ turns into z from -12.5 to 12.5 m.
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
  IntroduceTask();
  Film(Core::CameraModeDefaultNoTiltWithOffset, Hero().node);
}

void DodgingLevel::IntroduceTask() {
  UiRect* stick = _controls->JoystickAnchor();
  stick ? IntroduceAt(BubbleTip(stick), true, PratciseBubbleDirection::LeftBottom) : Introduce();
}

void DodgingLevel::LayOut(bool /*first*/) {
  Stand(Hero(), *startPosition);
  HandBallTo(Hero());
  finishCheckpoint->WhiteColors();
  for (PratciseCheckpoint* border : borders) border->RedColors();
}

// Opponents can enter zones too, so a body other than the hero's is ignored.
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
  // Takes x and z from the guard but keeps the zone's own height.
  zone.node->SetPosition(guard.Position().WithY(zone.Position().y));
}

// Patrols

void MovementCareer3::SetUp() {
  DodgingLevel::SetUp();
  _enemyPlayer = SpawnTeam(*teamB, std::ssize(checkpoints), 2);
  for (SoccerPlayer* guard : _enemyPlayer) MakeIntangible(*guard);
  // Saved before play because Drag moves the zones, and LayOut and Watch still need the place each
  // line started from.
  for (const PratciseCheckpoint* zone : checkpoints) defaultPositions.push_back(zone->Position());
}

void MovementCareer3::LayOut(bool first) {
  DodgingLevel::LayOut(first);
  std::optional<int> lastLane;
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    // Draws again until this guard is at least three lanes, or 7.5 m, from the one before him:
    // after lane 0 only -5 to -3 and 3 to 5 pass. Every lane leaves some such choice, so the loop
    // can end. Only neighbours in the list are compared, so guards 0 and 2 may share a lane.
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
    // A new order goes only to a guard at rest, as at the start of an attempt or at an end of his
    // line.
    if (!guard.Controller()->IsMoving()) Patrol(guard, defaultPositions[i].WithZ(PatrolTurn(i, guard.Position().z)));
    Drag(*checkpoints[i], guard);
  }
}

// Between the ends he makes for the one his line starts towards; at an end he turns for the other.
float MovementCareer3::PatrolTurn(std::size_t guard, float z) {
  // Guard 0 makes for 20.5 and guard 1 for -20.5, the way LayOut faced them. The half metre
  // between the two limits lets one who stops slightly short count as being at the end.
  if (std::abs(z) < kPatrolTurnZ) return guard % 2 == 0 ? kPatrolEndZ : -kPatrolEndZ;
  // Mirrors his z but holds it within the ends: 20.2 gives -20.2 and -20.2 gives 20.2, while 21
  // gives -20.5 and -21 gives 20.5.
  return z > kPatrolEndZ ? -kPatrolEndZ : std::min(-z, kPatrolEndZ);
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
  // Replaces the white that the base layout has just set, so it must follow that call.
  finishCheckpoint->GreenColors();
  playerMovingTimer = kWallHeadStart;
  wallMoving = false;
  if (wall) {
    wall->RedColors();
    Hazards::ParkWall(*wall->node);
  }
  for (std::size_t i = 0; i < movingCheckpoints.size(); ++i) {
    StandFacing(*_enemyPlayer[i], fromPos[i]->Position(), toPos[i]->Position());
    movingCheckpoints[i]->RedColors();
    Drag(*movingCheckpoints[i], *_enemyPlayer[i]);
  }
  Mannequins::Reset();
}

void DeathOfWall::Watch() {
  // Only the frames in which he moves count towards his head start.
  if (!wallMoving && Hero().Controller()->IsMoving()) {
    // The wall starts on the first moving frame after the timer has run out, and from then on it
    // advances even while he stands.
    if (playerMovingTimer > 0) {
      playerMovingTimer -= Time::Delta();
    } else {
      playerMovingTimer = 0;
      wallMoving = true;
    }
  }
  if (wallMoving && wall) Hazards::AdvanceWall(*wall->node);
  for (std::size_t i = 0; i < movingCheckpoints.size(); ++i) {
    SoccerPlayer& guard = *_enemyPlayer[i];
    const Vector3 from = fromPos[i]->Position(), to = toPos[i]->Position();
    if (!guard.Controller()->IsMoving()) {
      // He makes for the farther end: 2 m from `from` and 8 m from `to`, he goes to `to`. A tie
      // sends him to `from`.
      Patrol(guard, Distance(guard.Position(), from) < Distance(guard.Position(), to) ? to : from);
    }
    Drag(*movingCheckpoints[i], guard);
  }
}

void DeathOfWall::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (!_blocked && &body == Hero().node && zone.checkpointType == CheckpointType::Panak) {
    if (auto* mannequin = zone.node->Get<RigidBody>()) {
      // The push points from the hero to the mannequin with the height taken out, and normalizing
      // keeps its strength the same at any distance. It comes before the base call, which makes
      // the touch a failure.
      mannequin->AddImpulse((zone.Position() - body.Position()).Flat().Normalized() * kShoulderCharge);
      MarkHit(zone);
    }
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
  // The exchange empties the member first, so the list holds no entry for a node destroyed here.
  for (PratciseCheckpoint* zone : std::exchange(_enemyCheckpoints, {})) {
    if (zone) zone->node->Destroy();
  }
  for (SoccerPlayer* invader : std::exchange(invaders, {})) invader->node->Destroy();
}

void InvasionLevel::Watch() {
  // Runs from the back so that erasing an entry leaves the indices still to visit unchanged. The
  // index is signed, so an empty list starts at -1 and skips the loop.
  for (auto i = std::ssize(invaders) - 1; i >= 0; --i) {
    PratciseCheckpoint* zone = _enemyCheckpoints[i];
    if (zone) zone->node->SetPosition(invaders[i]->Position().WithY(0));
    if (!HasLeft(*invaders[i])) continue;
    if (zone) zone->node->Destroy();
    invaders[i]->node->Destroy();
    invaders.erase(invaders.begin() + i);
    _enemyCheckpoints.erase(_enemyCheckpoints.begin() + i);
  }
  // Comes after the removals, so a level that counts `invaders` sees only those still on the
  // pitch.
  SpawnInvaders();
}

// Adds one entry to each list, a null one for a carried zone. The order to move waits a frame, so
// the caller can still set the pace or the collider of the returned player before he runs.
SoccerPlayer& InvasionLevel::SpawnInvader(Vector3 from, Vector3 to) {
  // Not among the team's players, so the user neither steers him nor passes to him.
  Team& team = InvadersAreOpponents() ? *teamB : *teamA;
  SoccerPlayer& invader = *_pratcise->playerTemplate.Instantiate(team.node);
  invader.SetupDataPratcise(&team, 2);
  if (InvadersAreOpponents()) _pratcise->SetPlayerTexture(&invader, false, true);
  invader.SetPosition(from, true);
  invader.SetAngle(kInvaderYaw);
  invaders.push_back(invader);

  PratciseCheckpoint& zone = MakeZone(invader);
  zone.parent = this;
  zone.RedColors();
  zone.node->SetActive(true);
  const bool carried = zone.node->Parent() == invader.node;
  if (!carried) zone.node->SetPosition(invader.Position().WithY(0));
  _enemyCheckpoints.push_back(carried ? nullptr : &zone);

  StartRoutine(MoveInvader(invader, to));
  return invader;
}

PratciseCheckpoint& InvasionLevel::MakeZone(SoccerPlayer& invader) const {
  PratciseCheckpoint& zone = *checkpointPrefab.Instantiate(invader.ParentTeam()->node);
  zone.node->SetLocalScale(Vector3::kOne);
  zone.intData = kRunnerZoneTag;
  return zone;
}

// A new player takes orders from his first frame on.
Routine InvasionLevel::MoveInvader(Ref<SoccerPlayer> invader, Vector3 target) {
  co_await NextFrame();
  // During the frame of waiting he may have been destroyed or the attempt decided.
  if (!invader || _blocked) co_return;
  invader->MoveAndChangeState(invader->OnGround(target), false);
  Pace(*invader);
}

void InvasionLevel::Conclude(bool success) {
  DodgingLevel::Conclude(success);
  InvadersAreOpponents() ? StopAll(invaders, true) : StopMovement(invaders);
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
  // The start depends on how many are present: none gives 20, one gives 70, two or more give 80.
  // This and the timer are worked out before SpawnInvader lengthens the list. On an empty pitch
  // the timer stays at 0, so the second runner follows on the next frame, and later gaps last 3 to
  // 4 s.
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
    // One toss mirrors both lists in z, so each start keeps the direction that belongs to it.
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

void Invaders::Pace(SoccerPlayer& invader) const {
  invader.Controller()->SetMovementSpeed(kInvaderPaceFrom, kInvaderPaceTo, true);
}

// Dividing by the carrier's scale cancels what the zone inherits as his child: 1.25 gives 0.8. The
// test for a positive scale avoids a division by zero.
PratciseCheckpoint& Invaders::MakeZone(SoccerPlayer& invader) const {
  PratciseCheckpoint& zone = *checkpointPrefab.Instantiate(invader.node);
  // Of the zone's own size, whatever the size of the one who carries it.
  if (const float scale = invader.node->LocalScale().x; scale > 0) zone.node->SetLocalScale(Vector3::kOne / scale);
  zone.node->SetLocalPosition(kCarriedZone);
  zone.intData = kInvaderZoneTag;
  return zone;
}

// His target lies up to 5 m from its point, so 10 m leaves room for stopping short. A new invader
// also stands still until his order comes, so with the same scatter at the start, spawn points
// need to be more than 15 m from every direction point.
bool Invaders::HasLeft(const SoccerPlayer& invader) const {
  return !invader.Controller()->IsMoving() && std::ranges::any_of(directionPos, [&](const Node* point) {
    return Distance(point->Position(), invader.Position()) < kInvaderArrived;
  });
}

}  // namespace Torvesk::Kestrova
