#include <array>

#include "ball/ball_controller.h"
#include "ball/ball_target.h"
#include "ball/physics_ball_movement.h"
#include "engine/physics/physics.h"
#include "players/controllers/goal_keeper_controller.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova::Ball::v2 {
namespace {

constexpr float kMinSweep = 1;  // metres
/// The share of its speed that the ball keeps.
constexpr float kHardRestitution = 0.5f, kSoftRestitution = 0.25f, kNetRestitution = 0.05f, kSpringRestitution = 0.1f;
/// The impulse reported for a contact is (1 + this) times the speed into the surface.
constexpr float kHardImpulse = 0.2f, kSoftImpulse = 0.5f;
/// A normal that points up more than this is a floor's.
constexpr float kFloorNormalY = 0.707f;
/// Phases per second; the middle of a net is slowest.
constexpr float SpringForwardMinSpeed = 10, SpringForwardMaxSpeed = 100;
constexpr float SpringBackwardMinSpeed = 4, SpringBackwardMaxSpeed = 40;

bool IsKeeperLimb(const Node& part) {
  return part.tag == PhysicsBallMovement::GkHandColliderTag || part.tag == PhysicsBallMovement::GkLegColliderTag;
}

/// 1 in the middle of a net, less towards its edges.
float Slackness(const RayHit& hit) {
  const auto* box = dynamic_cast<const BoxCollider*>(hit.collider);
  if (!box) return 1;
  const Vector3 local = Abs(box->node->InverseTransformPoint(hit.point));
  return (Math::InverseLerp(box->size.x, 0, local.x) + Math::InverseLerp(box->size.z, 0, local.z)) / 2;
}

}  // namespace

std::optional<RayHit> PhysicsBallMovement::CheckCollisions(Vector3 from, Vector3 to, std::size_t depth) const {
  std::array<RayHit, 2> buffer;
  const float reach = std::max(Distance(from, to), kMinSweep);
  bool insideKeeper = false;
  for (const RayHit& hit :
       Physics::SweepSphere({from, (to - from).Normalized()}, radius * Scale, buffer, reach, collisionLayers)) {
    if (hit.distance > 0) return hit;
    insideKeeper |= IsKeeperLimb(*hit.collider->node) && hit.collider->WorldBounds().Contains(from);
  }
  // A diving keeper can put a hand around the ball between two steps. Look again from where it was a moment ago.
  if (!insideKeeper || depth >= _lastBallTrajectory.size()) return std::nullopt;
  return CheckCollisions(_lastBallTrajectory[depth], to, depth + 1);
}

void PhysicsBallMovement::ApplyCollision(const RayHit& hit) {
  Node& other = *hit.collider->node;
  const bool soft = other.layer == Layers::kPratciseFluff;
  const Vector3 impulse = hit.normal * (-(1 + (soft ? kSoftImpulse : kHardImpulse)) * Dot(_velocity, hit.normal));
  _parent->CollisionEnter(other, hit.point, impulse);

  const bool settlesOnTop =
      _lastPosition.y > Core::BallZeroY && std::abs(_velocity.y) <= bounceThresholdY && hit.normal.y > kFloorNormalY;
  if (!_isMoving || settlesOnTop) return;

  if (other.tag == Core::StenaBranyTag) {
    const auto* ball = dynamic_cast<const BallController*>(_parent);
    return ball && ball->HasNetCollision() ? StartNetSpring(hit) : Rebound(hit, kNetRestitution);
  }
  if (const auto* target = soft ? other.Get<BallTarget>() : nullptr; target && target->CanBallPassThrough()) return;
  if (other.layer == Layers::kGoalKeeper && MeetKeeper(hit)) return;
  if (!hit.collider->isTrigger) Rebound(hit, soft ? kSoftRestitution : kHardRestitution);
}

void PhysicsBallMovement::StartNetSpring(const RayHit& hit) {
  const float slackness = Slackness(hit);
  _newPos = ContactPosition(hit);
  _netSpring = {.startForce = _velocity,
                .endForce = FootballMath::ApplyRestitution(_velocity, hit.normal, kSpringRestitution),
                .startPosition = _newPos,
                .forwardSpeed = Math::Lerp(SpringForwardMaxSpeed, SpringForwardMinSpeed, slackness),
                .backwardSpeed = Math::Lerp(SpringBackwardMaxSpeed, SpringBackwardMinSpeed, slackness)};
}

bool PhysicsBallMovement::MeetKeeper(const RayHit& hit) {
  const auto* part = hit.collider->node->Get<Player::v3::GoalKeeperCollider>();
  if (!part) {
    // An earlier keeper's collider only holds the ball, which his catch then takes.
    const auto* keeper = hit.collider->node->GetInParent<SoccerPlayer>();
    const Player::AbstractController* controller = keeper ? keeper->Controller().Get() : nullptr;
    if (!controller || dynamic_cast<const Player::v3::GoalKeeperController*>(controller)) return false;
    const auto* gloves = dynamic_cast<const Player::IBrankarController*>(controller);
    return gloves && gloves->CanCatch();
  }
  if (!part->parent) return false;
  Player::v3::GoalKeeperController& keeper = *part->parent;
  if (!keeper.CanPunch()) return true;

  const Vector3 punch = keeper.PunchVector();
  const bool withLeg = (static_cast<int>(part->colliderType) & static_cast<int>(JumpColliderType::Leg)) != 0;
  if (!withLeg && punch == Vector3::kZero) return false;

  keeper.SetCanPunch(false);
  if (auto* ball = dynamic_cast<BallController*>(_parent)) ball->SetWasPunch(true);
  if (withLeg) {
    Rebound(hit, kHardRestitution);
  } else {
    Deflect(hit, punch * (kHardRestitution * _velocity.Length()));
  }
  return true;
}

void PhysicsBallMovement::Rebound(const RayHit& hit, float restitution) {
  // In the air it keeps falling as it was.
  Deflect(hit,
          FootballMath::ApplyRestitution(_velocity, hit.normal, {restitution, _inAir ? 1 : restitution, restitution}));
}

void PhysicsBallMovement::Deflect(const RayHit& hit, Vector3 velocity) {
  _velocity = velocity;
  UpdateForwardDirection(velocity);
  _newPos = ContactPosition(hit);
}

Vector3 PhysicsBallMovement::ContactPosition(const RayHit& hit) const {
  return _lastPosition + (_newPos - _lastPosition).Normalized() * hit.distance;
}

}  // namespace Torvesk::Kestrova::Ball::v2
