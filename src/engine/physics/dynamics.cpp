#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "engine/physics/bullet_math.h"
#include "engine/physics/island_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kFriction = 0.78f;  // Bullet multiplies the two sides': about 0.6
constexpr float kRollingFriction = 0.02f;
constexpr float kRestSpeed = 0.2f;        // metres per second
constexpr float kRestSpin = 0.3f;         // radians per second
constexpr float kMaxSpin = 25;            // radians per second
constexpr float kTeleportDistance = 2;    // metres in one step; an obstacle moved farther shoves nothing
constexpr float kShapeTolerance = 2e-3f;  // metres of rounding that do not count as a new shape
constexpr float kContactGap = 0.02f;      // metres
/// An actor whose parts all lie on its node keeps its shape however the node moves and turns, as long as its scale
/// does not change, up to a rounding that grows with its distance from the origin and its size: within these and
/// this share of the tolerance from what was built, it is not worked out again.
constexpr float kSteadyReach = 1024;  // metres from the origin
constexpr float kSteadySize = 16;     // metres from the node
constexpr float kSteadyShare = 0.25f;
/// Pairs in contact and pairs near each other that Bullet keeps ready for. Its own 4,096 of each take 4 MiB of a
/// budget of 60; the busiest level, the skittles, has under 30 pairs in contact. Past these Bullet takes from the heap.
constexpr int kPooledPairs = 512;
/// Bodies that the solver and the islands keep ready for, static and kinematic ones included.
constexpr int kPooledBodies = 256;

btDefaultCollisionConstructionInfo Pools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return pools;
}

bool SameShape(const Solid& a, const Solid& b) {
  return Distance(a.center, b.center) < kShapeTolerance && Distance(a.extents, b.extents) < kShapeTolerance &&
         std::abs(a.radius - b.radius) < kShapeTolerance && a.rotation == b.rotation;
}

bool Exactly(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

/// The product of the scales above the node when each is the same along all three axes, so that no turn changes the
/// world scale of the node's own axes; 0 when one is not.
float EvenScaleAbove(const Node& node) {
  float product = 1;
  for (const Node* at = node.Parent(); at; at = at->Parent()) {
    const Vector3 scale = at->LocalScale();
    if (scale.x != scale.y || scale.y != scale.z) return 0;
    product *= scale.x;
  }
  return product;
}

/// Of a part on the actor's own node, whose turn in the node is the identity to the last bit.
bool Steady(const Solid& part, const Solid& built) {
  constexpr float kMargin = kShapeTolerance * kSteadyShare;
  const auto unturned = [](Quaternion q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1; };
  const auto small = [](Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}) < kSteadySize; };
  return Distance(part.center, built.center) < kMargin && Distance(part.extents, built.extents) < kMargin &&
         std::abs(part.radius - built.radius) < kMargin && unturned(part.rotation) && unturned(built.rotation) &&
         small(part.center) && small(part.extents) && part.radius < kSteadySize;
}

std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid) {
  const Vector3 half = solid.extents;
  if (solid.radius == 0) return std::make_unique<btBoxShape>(ToBullet(half));
  if (half.x > 0) return std::make_unique<btCapsuleShapeX>(solid.radius, 2 * half.x);
  if (half.y > 0) return std::make_unique<btCapsuleShape>(solid.radius, 2 * half.y);
  if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(solid.radius, 2 * half.z);
  return std::make_unique<btSphereShape>(solid.radius);
}

btVector3 Freedom(RigidBody::Axes frozen) { return btVector3(!frozen.x, !frozen.y, !frozen.z); }

/// Bullet's constraint solver, with room for a busy level's bodies and contacts made with the world: left to itself it
/// grows its lists the first time that more boxes touch at once than before, in play.
class RoomySolver : public btSequentialImpulseConstraintSolver {
 public:
  RoomySolver() {
    constexpr int kContacts = 1024, kRolling = 64, kJoints = 64;
    m_tmpSolverBodyPool.reserve(kPooledBodies);
    m_tmpSolverContactConstraintPool.reserve(kContacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(kContacts);
    m_tmpSolverContactRollingFrictionConstraintPool.reserve(kRolling);
    m_tmpSolverNonContactConstraintPool.reserve(kJoints);
    m_orderTmpConstraintPool.reserve(kContacts);
    m_orderFrictionConstraintPool.reserve(kContacts);
    m_orderNonContactConstraintPool.reserve(kJoints);
    m_tmpConstraintSizesPool.reserve(kJoints);
  }
};

/// Bullet's dispatcher, whose list of the pairs' manifolds would otherwise grow the first time that more pairs meet
/// than before; the manifolds themselves come from the configuration's pool.
class RoomyDispatcher : public btCollisionDispatcher {
 public:
  explicit RoomyDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    m_manifoldsPtr.reserve(kPooledPairs);
  }
};

/// Bullet's cache of the pairs whose bounds overlap, with room for the pooled pairs: left to itself it grows its list
/// and its hash tables the first time that more bodies come near each other than before.
class RoomyPairCache : public btHashedOverlappingPairCache {
 public:
  RoomyPairCache() {
    // The hash tables have a bucket for each place in the list, every one empty, as the cache's own growing leaves
    // them. Their size changes only where a pair is looked up, not the order of the list, which the step walks.
    static_assert(std::has_single_bit(static_cast<unsigned>(kPooledPairs)), "the hash is masked by the room");
    getOverlappingPairArray().reserve(kPooledPairs);
    m_hashTable.resize(kPooledPairs, BT_NULL_PAIR);
    m_next.resize(kPooledPairs, BT_NULL_PAIR);
  }
};

}  // namespace

struct Dynamics::Solver {
  // The broadphase's first sweep of a fast body would make its stack in play, and so would its first test of a moved
  // body's bounds against the others: they are made here instead.
  Solver() {
    for (int i = 0; i < broadphase.m_rayTestStacks.size(); ++i)
      broadphase.m_rayTestStacks[i].reserve(btDbvt::DOUBLE_STACKSIZE);
    for (btDbvt& set : broadphase.m_sets) set.m_stkStack.reserve(btDbvt::DOUBLE_STACKSIZE);
    world.getSolverInfo().m_leastSquaresResidualThreshold = kSettled;
  }

  /// The solver stops going over the contacts once the squares of what a pass still changed add up to less than this
  /// (in (m/s)^2): bodies at rest settle in a pass or two instead of the full ten.
  static constexpr btScalar kSettled = 1e-3f;

  btDefaultCollisionConfiguration configuration{Pools()};
  RoomyDispatcher dispatcher{&configuration};
  RoomyPairCache pairs;
  btDbvtBroadphase broadphase{&pairs};
  RoomySolver constraints;
  IslandWorld world{&dispatcher, &broadphase, &constraints, &configuration, kPooledBodies, kPooledPairs};
};

/// One body with its solid colliders, or one solid collider without a body.
struct Dynamics::Actor {
  /// What the Bullet body is made from; any change makes a new one.
  struct Form {
    bool operator==(const Form& other) const {
      return mass == other.mass && layers == other.layers && meets == other.meets &&
             std::ranges::equal(parts, other.parts, SameShape);
    }

    /// Unscaled, from the node.
    std::vector<Solid> parts;
    LayerMask layers, meets;
    /// 0 unless dynamic.
    float mass = 0;
  };

  bool IsDynamic() const { return built.mass > 0; }
  btTransform NodeFrame() const { return ToBullet(owner->node->Position(), owner->node->Rotation()) * centerOfMass; }

  /// A part's collider and what its fields were.
  struct Source {
    Collider* collider;
    Solid unscaled;
  };

  int id = 0;
  Ref<Component> owner;
  Ref<RigidBody> body;
  bool wanted = false;
  Form form, built;
  std::vector<Source> sources;
  /// Every part lies on the owner's node.
  bool onNode = true;
  /// The parts can only have moved by rounding since they were worked out (`Steady`).
  bool steady = false;
  /// Of the node when the parts were worked out.
  std::uint32_t partsVersion = 0;
  Vector3 ownScale;
  /// `EvenScaleAbove` the node.
  float scaleAbove = 0;
  btTransform centerOfMass, fromCenterOfMass;
  /// The node's frame while its version is `frameVersion`; none before it is first worked out.
  btTransform frame;
  std::optional<std::uint32_t> frameVersion;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btRigidBody> rigid;
};

Dynamics::Dynamics(const PhysicsWorld& physics) : _physics(physics), _solver(std::make_unique<Solver>()) {
  // A pile of boxes blown apart touches in a few hundred pairs at once; the lists are made for them here, not in play.
  _touching.reserve(kPairsAtOnce);
  _wasTouching.reserve(kPairsAtOnce);
  _newContacts.reserve(kPairsAtOnce);
}

Dynamics::~Dynamics() {
  for (const auto& actor : _actors) _solver->world.removeRigidBody(actor->rigid.get());
}

void Dynamics::Step() {
  MirrorColliders();
  for (const auto& actor : _actors) actor->IsDynamic() ? CopyIn(*actor) : PlaceObstacle(*actor);
  _solver->world.stepSimulation(Time::kFixedDelta, 0);
  for (const auto& actor : _actors) {
    if (actor->IsDynamic()) CopyOut(*actor);
  }
  FindNewContacts();
}

void Dynamics::MirrorColliders() {
  if (StillMirrored()) {
    for (const auto& actor : _actors) {
      if (Regather(*actor)) Compare(*actor);
    }
    return;
  }

  for (const auto& actor : _actors) actor->wanted = false;
  for (RigidBody* body : _physics.Bodies()) {
    if (!body->IsKinematic()) ActorFor(*body, body).form.mass = body->mass;
  }
  for (Collider* collider : _physics.Colliders()) {
    if (collider->isTrigger) continue;
    RigidBody* body = collider->Body();
    Actor& actor = body ? ActorFor(*body, body) : ActorFor(*collider, nullptr);
    AddPart(actor, *collider);
    actor.sources.push_back({collider, collider->Unscaled()});
  }

  for (const auto& actor : _actors) {
    if (actor->wanted) {
      Compare(*actor);
    } else {
      Withdraw(*actor);
    }
  }
  std::erase_if(_actors, [](const auto& actor) { return !actor->wanted; });

  _mirroredStructure = _physics.Structure();
  _mirroredTouches = _physics.touches;
  _seen.clear();
  for (const Collider* collider : _physics.Colliders()) _seen.push_back({collider->isTrigger, collider->node->layer});
  _seenBodies.clear();
  for (const RigidBody* body : _physics.Bodies()) _seenBodies.push_back({body->IsKinematic(), body->mass});
}

bool Dynamics::StillMirrored() {
  if (_physics.Structure() != _mirroredStructure || _physics.touches != _mirroredTouches) return false;
  const std::span<Collider* const> colliders = _physics.Colliders();
  const std::span<RigidBody* const> bodies = _physics.Bodies();
  if (colliders.size() != _seen.size() || bodies.size() != _seenBodies.size()) return false;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    if (colliders[i]->isTrigger != _seen[i].isTrigger || colliders[i]->node->layer != _seen[i].layer) return false;
  }
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (bodies[i]->IsKinematic() != _seenBodies[i].kinematic || bodies[i]->mass != _seenBodies[i].mass) return false;
  }
  return true;
}

void Dynamics::AddPart(Actor& actor, Collider& collider) {
  const Node& frame = *actor.owner->node;
  Solid part = collider.WorldSolid();
  part.center = frame.InverseTransformDirection(part.center - frame.Position());
  part.rotation = (frame.Rotation().Inverse() * part.rotation).Normalized();
  actor.form.parts.push_back(part);
  actor.form.layers.Set(collider.node->layer, true);
  actor.form.meets = actor.form.meets | _physics.touches[collider.node->layer];
  actor.onNode = actor.onNode && collider.node == &frame;
}

// With the same colliders, bodies, layers and masses as before, an actor's parts come from the same colliders, and
// they stand as they stood unless their fields or nodes have changed.
bool Dynamics::Regather(Actor& actor) {
  const Node& frame = *actor.owner->node;
  bool unchanged = actor.onNode;
  for (Actor::Source& source : actor.sources) {
    const Solid unscaled = source.collider->Unscaled();
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): a false difference only costs the parts' working out.
    unchanged = unchanged && std::memcmp(&unscaled, &source.unscaled, sizeof unscaled) == 0;
    source.unscaled = unscaled;
  }
  if (unchanged && frame.TransformVersion() == actor.partsVersion) return false;
  if (unchanged && actor.steady && Exactly(frame.LocalScale(), actor.ownScale) &&
      EvenScaleAbove(frame) == actor.scaleAbove) {
    const Vector3 at = frame.Position();
    if (std::max({std::abs(at.x), std::abs(at.y), std::abs(at.z)}) < kSteadyReach) return false;
  }

  actor.form.parts.clear();
  actor.form.layers = actor.form.meets = {};
  actor.onNode = true;
  for (const Actor::Source& source : actor.sources) AddPart(actor, *source.collider);
  return true;
}

void Dynamics::Compare(Actor& actor) {
  if (!actor.rigid || actor.form != actor.built) Rebuild(actor);
  const Node& frame = *actor.owner->node;
  actor.partsVersion = frame.TransformVersion();
  actor.ownScale = frame.LocalScale();
  actor.scaleAbove = EvenScaleAbove(frame);
  const Vector3 at = frame.Position();
  actor.steady = actor.onNode && actor.scaleAbove != 0 &&
                 std::max({std::abs(at.x), std::abs(at.y), std::abs(at.z)}) < kSteadyReach &&
                 std::ranges::equal(actor.form.parts, actor.built.parts, Steady);
}

Dynamics::Actor& Dynamics::ActorFor(Component& owner, RigidBody* body) {
  // The bodies and colliders come in the same order every step, so the actor is mostly the last one or the next.
  const auto owns = [&](std::size_t i) { return i < _actors.size() && _actors[i]->owner == &owner; };
  if (!owns(_lastFound) && !owns(++_lastFound)) {
    const auto found = std::ranges::find_if(_actors, [&](const auto& actor) { return actor->owner == &owner; });
    _lastFound = static_cast<std::size_t>(found - _actors.begin());
    if (found == _actors.end()) _actors.push_back(std::make_unique<Actor>(Actor{++_lastActorId, owner, body}));
  }
  Actor& actor = *_actors[_lastFound];
  if (!actor.wanted) {
    actor.wanted = true;
    actor.form.parts.clear();
    actor.form.layers = actor.form.meets = {};
    actor.form.mass = 0;
    actor.sources.clear();
    actor.onNode = true;
  }
  return actor;
}

void Dynamics::Rebuild(Actor& actor) {
  Withdraw(actor);
  actor.frameVersion.reset();
  actor.built = actor.form;
  const std::vector<Solid>& parts = actor.built.parts;

  actor.shapes.clear();
  for (const Solid& part : parts) actor.shapes.push_back(MakeShape(part));
  if (parts.size() == 1) {
    actor.centerOfMass = ToBullet(parts[0].center, parts[0].rotation);
  } else {
    Vector3 middle;
    for (const Solid& part : parts) middle += part.center / static_cast<float>(parts.size());
    actor.centerOfMass = ToBullet(middle, {});
    auto compound = std::make_unique<btCompoundShape>();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      compound->addChildShape(ToBullet(parts[i].center - middle, parts[i].rotation), actor.shapes[i].get());
    }
    actor.shapes.push_back(std::move(compound));
  }

  actor.fromCenterOfMass = actor.centerOfMass.inverse();

  btCollisionShape& shape = *actor.shapes.back();
  btVector3 inertia(0, 0, 0);
  if (actor.IsDynamic() && !parts.empty()) shape.calculateLocalInertia(actor.built.mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(actor.built.mass, nullptr, &shape, inertia);
  info.m_startWorldTransform = actor.NodeFrame();
  info.m_friction = kFriction;
  info.m_restitution = 1;
  info.m_linearSleepingThreshold = kRestSpeed;
  info.m_angularSleepingThreshold = kRestSpin;
  if (actor.IsDynamic() && parts.size() == 1 && parts[0].radius > 0) {
    info.m_rollingFriction = info.m_spinningFriction = kRollingFriction;
  }
  actor.rigid = std::make_unique<btRigidBody>(info);
  actor.rigid->setUserPointer(&actor);
  if (!actor.IsDynamic()) {
    actor.rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  } else if (parts.size() == 1) {
    const Vector3 half = parts[0].extents;
    const float innerRadius = parts[0].radius + std::min({half.x, half.y, half.z});
    actor.rigid->setCcdMotionThreshold(innerRadius);
    actor.rigid->setCcdSweptSphereRadius(innerRadius / 2);
  }
  _solver->world.addRigidBody(actor.rigid.get(), static_cast<int>(actor.built.layers.bits),
                              static_cast<int>(actor.built.meets.bits));
}

const btTransform& Dynamics::FrameOf(Actor& actor) {
  const std::uint32_t version = actor.owner->node->TransformVersion();
  if (actor.frameVersion != version) {
    actor.frame = actor.NodeFrame();
    actor.frameVersion = version;
  }
  return actor.frame;
}

// Whatever rested on it must wake, or it would hang in the air.
void Dynamics::Withdraw(Actor& actor) {
  if (!actor.rigid) return;
  for (int i = 0; i < _solver->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_solver->dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    const auto* first = static_cast<const Actor*>(manifold.getBody0()->getUserPointer());
    const auto* second = static_cast<const Actor*>(manifold.getBody1()->getUserPointer());
    const Actor* other = first == &actor ? second : (second == &actor ? first : nullptr);
    if (other && other->body && !other->body->IsKinematic()) other->body->WakeUp();
  }
  _solver->world.removeRigidBody(actor.rigid.get());
  actor.rigid.reset();
}

// Bullet takes an awake obstacle's speed from its change of place, and wakes what it touches.
void Dynamics::PlaceObstacle(Actor& actor) {
  btRigidBody& rigid = *actor.rigid;
  const btTransform& frame = FrameOf(actor);
  const bool moved = !(frame == rigid.getWorldTransform());
  const bool teleported = frame.getOrigin().distance(rigid.getWorldTransform().getOrigin()) > kTeleportDistance;
  rigid.setInterpolationWorldTransform(teleported ? frame : rigid.getWorldTransform());
  rigid.setWorldTransform(frame);
  rigid.setLinearVelocity(ToBullet(Vector3::kZero));
  rigid.setAngularVelocity(ToBullet(Vector3::kZero));
  rigid.forceActivationState(moved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void Dynamics::CopyIn(Actor& actor) {
  RigidBody& body = *actor.body;
  btRigidBody& rigid = *actor.rigid;
  if (std::exchange(body._placed, false)) rigid.setCenterOfMassTransform(FrameOf(actor));

  const btVector3 linearFreedom = Freedom(body.frozenPosition), angularFreedom = Freedom(body.frozenRotation);
  rigid.setLinearFactor(linearFreedom);
  rigid.setAngularFactor(angularFreedom);
  rigid.setRestitution(body.bounciness);
  rigid.setGravity(ToBullet(body.useGravity ? _physics.gravity : Vector3::kZero));

  const Vector3 spin = body._angularVelocity / (1 + body.angularDrag * Time::kFixedDelta);
  rigid.setLinearVelocity(ToBullet(body._velocity / (1 + body.drag * Time::kFixedDelta)) * linearFreedom);
  rigid.setAngularVelocity(ToBullet(spin) * angularFreedom);
  const Vector3 toCenter = FromBullet(rigid.getCenterOfMassPosition()) - body.Position();
  rigid.applyTorqueImpulse(ToBullet(body._pointMoment - Cross(toCenter, body._pointImpulse)));
  rigid.setAngularVelocity(ToBullet(ClampLength(FromBullet(rigid.getAngularVelocity()), kMaxSpin)));
  body._pointMoment = body._pointImpulse = {};

  if (body.IsSleeping()) {
    rigid.forceActivationState(ISLAND_SLEEPING);
  } else if (body._restTime == 0) {
    rigid.activate(true);
  }
}

void Dynamics::CopyOut(Actor& actor) {
  RigidBody& body = *actor.body;
  btRigidBody& rigid = *actor.rigid;
  body._velocity = FromBullet(rigid.getLinearVelocity());
  body._angularVelocity = FromBullet(rigid.getAngularVelocity());
  if (!rigid.isActive()) {
    body._restTime = RigidBody::kRestBeforeSleep;
    return;
  }

  // Bullet's own wait is a global, and longer than ours. It still decides, as a pile must fall asleep as one.
  const float rested = rigid.getDeactivationTime();
  if (rested >= RigidBody::kRestBeforeSleep) rigid.setDeactivationTime(BT_LARGE_FLOAT);
  body._restTime = std::min(rested, RigidBody::kRestBeforeSleep / 2);

  const btTransform frame = rigid.getWorldTransform() * actor.fromCenterOfMass;
  body._current = {FromBullet(frame.getOrigin()), FromBullet(frame.getRotation())};
  body.Show(body._current);
}

void Dynamics::FindNewContacts() {
  std::swap(_touching, _wasTouching);
  _touching.clear();
  _newContacts.clear();
  for (int i = 0; i < _solver->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_solver->dispatcher.getManifoldByIndexInternal(i);
    const auto& a = *static_cast<const Actor*>(manifold.getBody0()->getUserPointer());
    const auto& b = *static_cast<const Actor*>(manifold.getBody1()->getUserPointer());
    if (!a.IsDynamic() && !b.IsDynamic()) continue;

    std::optional<Vector3> point;
    Vector3 impulse;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& contact = manifold.getContactPoint(j);
      if (contact.getDistance() > kContactGap && contact.getAppliedImpulse() == 0) continue;
      point = FromBullet(contact.getPositionWorldOnB());
      impulse += FromBullet(contact.m_normalWorldOnB) * contact.getAppliedImpulse();
    }
    const ActorPair pair = std::minmax(a.id, b.id);
    if (!point) continue;
    const auto at = std::ranges::lower_bound(_touching, pair);
    if (at != _touching.end() && *at == pair) continue;
    _touching.insert(at, pair);
    if (!std::ranges::binary_search(_wasTouching, pair)) {
      _newContacts.push_back({a.owner->node, b.owner->node, *point, impulse});
    }
  }
}

}  // namespace Engine
