/*
 * Keeps track of who holds the ball, who held it before, and who would be credited with a goal. A
 * change of holder goes through GiveTo, which stops the ball, clears the contact flags and then
 * lets UpdateOwnership do the bookkeeping before listeners hear of it. Placement, parenting and
 * flight are passed on to BallMovement, which OnCreate must have fetched first.
 */
#include "ball/ball_controller.h"
#include "engine/data/format.h"

#include "ai/regions/region_factory.h"
#include "core/util/screen_meters.h"
#include "engine/render/sprite_renderer.h"
#include "match/game.h"
#include "match/stats/game_stats.h"
#include "players/career_cosmetics.h"
#include "realcareer/model/real_career_database.h"

namespace Torvesk::Kestrova {
namespace {

/// Seconds after a pass in which it can be played first time.
constexpr float OneTouchPassTimeout = 1.25f;
/// Degrees of roll for each unit that a dribbler reports.
constexpr float BaseRotationSpeed = 75;

}  // namespace

void BallController::OnCreate() {
  if (Instance()) return;
  SetInstance(this);
  // Asked in open play, which allocates nothing: make the world's slot now.
  ScreenDebug::Instance();
  _movement = node->Get<BallMovement>();
  _movement->Init(this);
}

void BallController::OnFirstFrame() {
  HideTargetMarker();
  if (material) WearCareerBall();
}

void BallController::OnDestroy() { Ball::BallTrajectory::ClearCache(); }

void BallController::WearCareerBall() {
  const RealCareerCosmeticDefinition* chosen = WornInCareerMatch(RealCareerCosmeticDefinitionType::Balls);
  // The callback keeps its own copy of the material pointer instead of this, so a texture that
  // arrives later needs nothing from the controller.
  const auto wear = [cover = material](const TexturePtr& texture) {
    if (texture) cover->SetMainTexture(texture);
  };
  if (TexturePtr texture; chosen && chosen->GetOrLoadTexture(texture, wear)) wear(texture);
}

void BallController::GiveTo(BallOwner* owner) {
  _movement->ResetInactivity();
  Stop();
  // Read before the next line clears _isPassed: only a ball marked as passed starts the first-time
  // window when it is freed.
  if (!owner && _isPassed) _oneTouchPassTime = Time::Now();
  if (owner) _isPassed = false;
  ResetFlags(owner != nullptr);
  HideTargetMarker();
  obtainCollider->SetEnabled(!owner);
  // Giving the ball to its present holder, or freeing a free ball, still stops it and clears its
  // flags, but changes no credit and raises no event.
  if (owner == _owner) return;

  // A pass that was cut short in its wind-up must not lend its flight to the next holder's.
  if (owner) _movement->SetupTrajectory(nullptr);
  UpdateOwnership(owner, true);
  const Game* game = Game::Instance();
  if (GameStats* stats = GameStats::Instance(); stats && game && game->IsPlaying()) stats->UpdatePosession(owner);
  OwnerChanged.Raise(owner);
}

// Credit changes only when a free ball is taken. If player 7 lets go and his team mate 10 takes
// it, the scorer is 10 and the assister 7; if 7 takes it back himself, the assister is 0. A direct
// change between two holders leaves _previousOwner and both ids alone.
void BallController::UpdateOwnership(BallOwner* newOwner, bool force) {
  _wasPunch = false;
  if (_owner && !newOwner) {
    _previousOwner = _owner;
  } else if (!_owner && newOwner) {
    const bool assisted = newOwner != _previousOwner && newOwner->IsTeamMateOf(_previousOwner);
    _assisterId = assisted ? _previousOwner->ID() : 0;
    _scorerId = newOwner->ID();
  }
  if (force) _owner = newOwner;
}

// Forgets the last holder without touching the scorer or assister, and raises no event.
void BallController::ClearOwnership(BallOwner* newOwner) {
  _previousOwner = nullptr;
  _owner = newOwner;
}

// Anyone may lock a free ball, but a held one only its holder. ResetFlags also lifts the lock, so
// a hand-over never carries it along.
void BallController::Lock(const BallOwner* p) {
  if (!_owner || _owner == p) _locked = true;
}

void BallController::Unlock(const BallOwner* p) {
  if (!_owner || _owner == p) _locked = false;
}

// An unlocked ball at rest can be caught at once; a moving one only after LateUpdate has counted
// nine frames.
bool BallController::CanCatch(const BallOwner*) const {
  return !_locked && (!IsMoving() || _cannotCatchTimer >= CannotCatchFrameTimeout);
}

void BallController::SetPosition(Vector3 newPosition, bool useDefaultY) {
  _movement->SetPosition(newPosition, useDefaultY);
  BallPositionSet.Raise(newPosition);
}

void BallController::SetParent(Node* parent) {
  node->SetParent(parent);
  _movement->ChangeParent(parent);
}

float BallController::Radius() const { return obtainCollider->radius; }

void BallController::SetRadius(float r, bool colliderOnly) {
  if (goalCollider) goalCollider->radius = r;
  if (!colliderOnly) _movement->SetRadius(r);
}

void BallController::UpdateMovementRotation(float amount, Vector3 direction) {
  if (!_owner) return;
  _moveRot += amount * BaseRotationSpeed * rotationSpeed;
  // Keeps the angle small: at 300 degrees, an amount of 1 with rotationSpeed 1 adds 75, and 375
  // becomes 15.
  if (_moveRot > 360) _moveRot -= 360;
  node->SetRotation(Quaternion::AngleAxis(_moveRot, direction));
}

void BallController::IsFocused(bool focused) {
  if (koliesko) koliesko->SetActive(focused);
}

// The window opens when a passed ball is freed and starts anew at its first bounce, in
// CollisionEnter.
bool BallController::OneTouchPassIsValid() const {
  const float sincePass = Time::Now() - _oneTouchPassTime;
  if (ScreenDebug::Instance()) ScreenDebug::Debug(9, Format("otpd: [{0}]", sincePass));
  return sincePass < OneTouchPassTimeout;
}

// Answers -1 when no game is running or it has no region factory, so check before using it as an
// index.
int BallController::PositionToIndex() const {
  const RegionFactory* factory = GameBase::Running() ? GameBase::Running()->RegionFactory() : nullptr;
  return factory ? factory->RawWorldPosToValidIndex(Position()) : -1;
}

}  // namespace Torvesk::Kestrova
