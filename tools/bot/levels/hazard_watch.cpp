#include "tools/bot/levels/hazard_watch.h"

#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres a second; whatever is faster has been put somewhere else.
constexpr float kFastest = 30;

void CollectActive(const Node& node, std::vector<Collider*>& colliders) {
  for (Component* component : node.Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component)) colliders.push_back(collider);
  }
  for (const Node* child : node.Children()) {
    if (child->IsActive()) CollectActive(*child, colliders);
  }
}

}  // namespace

void HazardWatch::Look(const Node& level, const std::function<bool(const PratciseCheckpoint&)>& isHazard,
                       const Reach& reach) {
  std::swap(_before, _hazards);
  _hazards.clear();
  _near.clear();
  _colliders.clear();
  CollectActive(level, _colliders);
  _hazards.reserve(_colliders.size());
  _near.reserve(_colliders.size());
  for (Collider* collider : _colliders) {
    const auto* zone = collider->node->GetInParent<PratciseCheckpoint>();
    if (!zone || !collider->isTrigger || !collider->IsEnabled() || !isHazard(*zone)) continue;
    Hazard hazard{collider, collider->WorldBounds(), {}};
    // The level's tree is walked in the same order each frame, so the collider is mostly where it was.
    const std::size_t guess = _hazards.size();
    auto known = guess < _before.size() && _before[guess].collider == collider
                     ? _before.begin() + static_cast<std::ptrdiff_t>(guess)
                     : std::ranges::find_if(_before, [&](const Hazard& old) { return old.collider == collider; });
    if (known != _before.end() && Time::Delta() > 0) {
      const Vector3 velocity = (hazard.box.center - known->box.center) / Time::Delta();
      if (velocity.Length() < kFastest) hazard.velocity = velocity;
    }
    _hazards.push_back(hazard);
    const float gap = FlatDistance(hazard.box.ClosestPoint(reach.around), reach.around);
    if (gap - hazard.velocity.Flat().Length() * reach.seconds < reach.radius) {
      const Vector3 low = hazard.box.Min(), high = hazard.box.Max();
      _near.push_back({{low.x, low.z}, {high.x, high.z}, {hazard.velocity.x, hazard.velocity.z}});
    }
  }
}

void HazardWatch::Look(const Node& level, const std::function<bool(const PratciseCheckpoint&)>& isHazard) {
  Look(level, isHazard, Reach{});
}

float HazardWatch::Clearance(Vector3 point, float seconds) const {
  // The box's nearest point on the ground, as `Bounds::ClosestPoint` finds it; the root is taken once, of the least.
  float nearest = Math::kInfinity;
  for (const Footprint& hazard : _near) {
    const float x = point.x - hazard.velocity.x * seconds, z = point.z - hazard.velocity.y * seconds;
    const float dx = std::min(std::max(x, hazard.low.x), hazard.high.x) - x;
    const float dz = std::min(std::max(z, hazard.low.y), hazard.high.y) - z;
    nearest = std::min(nearest, dx * dx + dz * dz);
  }
  return std::sqrt(nearest);
}

}  // namespace Torvesk::Kestrova
