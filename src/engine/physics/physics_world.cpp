#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/physics/dynamics.h"
#include "engine/physics/rigid_body.h"

namespace Engine {
namespace {

/// Of a reach along x, against rounding.
constexpr float kSweepSlack = 1e-5f;

constexpr std::size_t kUsualOverlaps = 64;

/// By index and through a handle: a listener may add components or destroy the node.
template <class Call>
void TellListeners(const Ref<Node>& node, Call call) {
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    if (auto* listener = dynamic_cast<ContactListener*>(node->Components()[i])) call(*listener);
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  touches.fill(LayerMask::All());
  _overlaps.reserve(kUsualOverlaps);
  _oldOverlaps.reserve(kUsualOverlaps);
  World::Current().AddSystem(Phase::Physics, [this] { Step(); });
  World::Current().AddSystem(Phase::Interpolation, [this] {
    for (RigidBody* body : _bodies) body->Interpolate();
  });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  collider._serial = ++_lastSerial;
  _colliders.push_back(&collider);
  ++_structure;
}

void PhysicsWorld::Remove(Collider& collider) {
  collider._serial = 0;
  std::erase(_colliders, &collider);
  ++_structure;
}

void PhysicsWorld::Step() {
  for (RigidBody* body : _bodies) body->BeginStep();
  StepDynamics();
  GatherCandidates();
  FindOverlaps();
  ReportOverlaps();
  ReportCollisions();
}

void PhysicsWorld::StepDynamics() {
  if (std::ranges::all_of(_bodies, &RigidBody::IsKinematic)) {
    _dynamics.reset();
    return;
  }
  if (!_dynamics) _dynamics = std::make_unique<Dynamics>(*this);
  _dynamics->Step();
}

// A collider on a layer that meets nothing in the scene is not even placed, nor is a solid that meets no trigger in
// the scene either way: solids are only ever compared with triggers. A level's props and walls cost nothing here.
void PhysicsWorld::GatherCandidates() {
  LayerMask present, withTriggers, metByTriggers;
  for (const Collider* collider : _colliders) {
    present.Set(collider->node->layer, true);
    if (collider->isTrigger) withTriggers.Set(collider->node->layer, true);
  }
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
    if (withTriggers.Contains(layer)) metByTriggers = metByTriggers | touches[layer];
  }

  _candidates.clear();
  _candidates.reserve(_colliders.size());
  _fromLeft.reserve(_colliders.size());
  _swept.reserve(_colliders.size());
  _grouped.reserve(_colliders.size());
  for (Collider* collider : _colliders) {
    const int layer = collider->node->layer;
    const bool mayPair =
        collider->isTrigger || touches[layer].Intersects(withTriggers) || metByTriggers.Contains(layer);
    if (mayPair && touches[layer].Intersects(present)) {
      const Bounds& bounds = collider->WorldBounds();
      // Widened, so that no pair that the bounds' own test takes is missed by rounding.
      const float slack = kSweepSlack * (1 + std::abs(bounds.center.x) + bounds.extents.x);
      _candidates.push_back({collider, collider->Body(), layer, bounds, bounds.center.x - bounds.extents.x - slack,
                             bounds.center.x + bounds.extents.x + slack});
    }
  }
}

// The candidates are swept from left to right, so that only those whose reaches along x meet are compared, and each
// only with those on layers that it meets, a solid only with the triggers; the pairs are then put in the order of the
// colliders, as a comparison of every two of them would have found them.
void PhysicsWorld::FindOverlaps() {
  std::swap(_overlaps, _oldOverlaps);
  _overlaps.clear();
  SortFromLeft();

  // The candidates of each layer, triggers and solids apart, in the sweep's order.
  const auto group = [](int layer, bool isTrigger) { return 2 * layer + (isTrigger ? 1 : 0); };
  std::array<std::uint32_t, kGroups + 1> starts{};
  std::uint32_t withTriggers = 0, withSolids = 0;
  _swept.clear();
  for (const std::uint32_t i : _fromLeft) {
    const Candidate& candidate = _candidates[i];
    const bool isTrigger = candidate.collider->isTrigger;
    _swept.push_back({candidate.left, candidate.right, i, candidate.layer, touches[candidate.layer], isTrigger});
    ++starts[group(candidate.layer, isTrigger) + 1];
    (isTrigger ? withTriggers : withSolids) |= 1u << candidate.layer;
  }
  for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
  std::array<std::uint32_t, kGroups> next;
  std::copy_n(starts.begin(), kGroups, next.begin());
  _grouped.resize(_swept.size());
  for (std::uint32_t place = 0; place < _swept.size(); ++place) {
    _grouped[next[group(_swept[place].layer, _swept[place].isTrigger)]++] = place;
  }
  // Of each layer present, those whose own mask meets it: the older side of a pair decides.
  std::array<std::uint32_t, LayerMask::kLayerCount> metBy{};
  const std::uint32_t present = withTriggers | withSolids;
  for (std::uint32_t layers = present; layers != 0; layers &= layers - 1) {
    const int layer = std::countr_zero(layers);
    for (std::uint32_t others = present; others != 0; others &= others - 1) {
      const int other = std::countr_zero(others);
      if (touches[other].Contains(layer)) metBy[layer] |= 1u << other;
    }
  }

  // Where each group's candidates after the one at hand begin.
  std::copy_n(starts.begin(), kGroups, next.begin());
  for (const Swept& at : _swept) {
    ++next[group(at.layer, at.isTrigger)];
    const auto compareWith = [&](int other) {
      for (std::uint32_t k = next[other]; k < starts[other + 1]; ++k) {
        const Swept& swept = _swept[_grouped[k]];
        if (swept.left > at.right) break;
        const bool atFirst = at.index < swept.index;
        const Swept &low = atFirst ? at : swept, &high = atFirst ? swept : at;
        if (!low.meets.Contains(high.layer)) continue;
        const Candidate &a = _candidates[low.index], &b = _candidates[high.index];
        // Equal bodies cover two parts of one thing as well as two colliders with none.
        if (a.body == b.body || !a.bounds.Intersects(b.bounds)) continue;
        Collider &first = *a.collider, &second = *b.collider;
        if (Overlap(first._solid, second._solid)) _overlaps.push_back({{first._serial, second._serial}, first, second});
      }
    };
    const std::uint32_t meets = at.meets.bits | metBy[at.layer];
    for (std::uint32_t layers = meets & withTriggers; layers != 0; layers &= layers - 1) {
      compareWith(group(std::countr_zero(layers), true));
    }
    if (!at.isTrigger) continue;
    for (std::uint32_t layers = meets & withSolids; layers != 0; layers &= layers - 1) {
      compareWith(group(std::countr_zero(layers), false));
    }
  }
  std::ranges::sort(_overlaps, {}, &Pair::serials);
}

// The reaches change little from step to step, so the last order is mostly still right.
void PhysicsWorld::SortFromLeft() {
  const auto left = [this](std::uint32_t i) { return _candidates[i].left; };
  if (_fromLeft.size() != _candidates.size()) {
    _fromLeft.resize(_candidates.size());
    std::iota(_fromLeft.begin(), _fromLeft.end(), 0u);
    std::ranges::sort(_fromLeft, {}, left);
    return;
  }
  for (std::size_t i = 1; i < _fromLeft.size(); ++i) {
    const std::uint32_t moving = _fromLeft[i];
    std::size_t j = i;
    for (; j > 0 && left(_fromLeft[j - 1]) > left(moving); --j) _fromLeft[j] = _fromLeft[j - 1];
    _fromLeft[j] = moving;
  }
}

void PhysicsWorld::ReportOverlaps() {
  const auto holds = [](std::span<const Pair> pairs, const Pair& pair) {
    return std::ranges::binary_search(pairs, pair.serials, {}, &Pair::serials);
  };
  for (const Pair& pair : _oldOverlaps) {
    if (!holds(_overlaps, pair)) Report(pair, &ContactListener::OnTriggerExit);
  }
  for (const Pair& pair : _overlaps) {
    Report(pair, holds(_oldOverlaps, pair) ? &ContactListener::OnTriggerStay : &ContactListener::OnTriggerEnter);
  }
}

void PhysicsWorld::Report(const Pair& pair, TriggerCallback callback) {
  if (!pair.BothStillOn()) return;
  const auto tell = [callback](const Ref<Collider>& own, const Ref<Collider>& other) {
    if (!own) return;
    const Ref<Node> node = own->node, bodyNode = own->BodyNode();
    const auto call = [&](ContactListener& listener) {
      if (other) (listener.*callback)(*other);
    };
    TellListeners(node, call);
    if (bodyNode != node) TellListeners(bodyNode, call);
  };
  tell(pair.a, pair.b);
  tell(pair.b, pair.a);
}

void PhysicsWorld::ReportCollisions() {
  if (!_dynamics) return;
  for (const Dynamics::Contact& contact : _dynamics->NewContacts()) {
    const auto tell = [&](const Ref<Node>& own, const Ref<Node>& other, Vector3 impulse) {
      TellListeners(own, [&](ContactListener& listener) {
        if (other) listener.OnCollisionEnter({*other, contact.point, impulse});
      });
    };
    tell(contact.a, contact.b, contact.impulseOnA);
    tell(contact.b, contact.a, -contact.impulseOnA);
  }
}

}  // namespace Engine
