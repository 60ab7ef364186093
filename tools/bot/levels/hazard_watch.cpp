#include "tools/bot/levels/hazard_watch.h"

#include <bit>

#include "engine/physics/physics.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres a second; whatever is faster has been put somewhere else.
constexpr float kFastest = 30;
/// Metres by which a reach is widened against the rounding of the paths that are asked about.
constexpr float kRounding = 0.01f;

bool IsWithin(const Node& node, const Node& root) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at == &root) return true;
  }
  return false;
}

// The world's list keeps its order from frame to frame, so a collider is mostly where it was.
template <class Entry>
auto Find(const std::vector<Entry>& before, std::size_t guess, const Collider* collider) {
  if (guess < before.size() && before[guess].collider == collider) {
    return before.begin() + static_cast<std::ptrdiff_t>(guess);
  }
  return std::ranges::find_if(before, [&](const Entry& old) { return old.collider == collider; });
}

}  // namespace

void HazardWatch::Look(const Node& level, const std::function<bool(const PratciseCheckpoint&)>& isHazard,
                       const Reach& reach) {
  std::swap(_before, _hazards);
  std::swap(_triggersBefore, _triggers);
  _hazards.clear();
  _triggers.clear();
  _near.clear();
  // Room for every collider of the world, in steps that the world seldom outgrows.
  const std::span<Collider* const> colliders = Physics::Colliders();
  const std::size_t room = std::bit_ceil(colliders.size());
  for (auto* list : {&_hazards, &_before}) list->reserve(room);
  for (auto* list : {&_triggers, &_triggersBefore}) list->reserve(room);
  _near.reserve(room);
  const float delta = Time::Delta();
  // The world's list holds the enabled colliders of active nodes alone, as the level's own walk would find them.
  for (Collider* collider : colliders) {
    if (!collider->isTrigger || !IsWithin(*collider->node, level)) continue;
    const PratciseCheckpoint* zone = ZoneOf(*collider);
    if (!zone || !isHazard(*zone)) continue;
    Hazard hazard{collider, collider->WorldBounds(), {}};
    const auto known = Find(_before, _hazards.size(), collider);
    if (known != _before.end() && delta > 0) {
      const Vector3 velocity = (hazard.box.center - known->box.center) / delta;
      if (velocity.Length() < kFastest) hazard.velocity = velocity;
    }
    _hazards.push_back(hazard);
    // The hazard can come within his comfort no sooner than this, however he runs.
    const float gap = FlatDistance(hazard.box.ClosestPoint(reach.around), reach.around) - reach.comfort - kRounding;
    const float closing = hazard.velocity.Flat().Length() + reach.speed;
    const float from = gap <= 0 ? 0 : (closing > 0 ? gap / closing : Math::kInfinity);
    if (from <= reach.seconds) {
      const Vector3 low = hazard.box.Min(), high = hazard.box.Max();
      _near.push_back({{low.x, low.z}, {high.x, high.z}, {hazard.velocity.x, hazard.velocity.z}, from});
    }
  }
  std::ranges::sort(_near, {}, &Footprint::from);
}

// Finding the zone goes through every component of the node and of its parents, so the answer is kept while the
// zone still holds the collider.
const PratciseCheckpoint* HazardWatch::ZoneOf(Collider& collider) {
  const auto known = Find(_triggersBefore, _triggers.size(), &collider);
  const PratciseCheckpoint* zone = known != _triggersBefore.end() ? known->zone.Get() : nullptr;
  if (!zone || !IsWithin(*collider.node, *zone->node)) zone = collider.node->GetInParent<PratciseCheckpoint>();
  _triggers.push_back({&collider, const_cast<PratciseCheckpoint*>(zone)});
  return zone;
}

void HazardWatch::Look(const Node& level, const std::function<bool(const PratciseCheckpoint&)>& isHazard) {
  Look(level, isHazard, Reach{});
}

float HazardWatch::Clearance(Vector3 point, float seconds) const {
  // The box's nearest point on the ground, as `Bounds::ClosestPoint` finds it; the root is taken once, of the least.
  float nearest = Math::kInfinity;
  for (const Footprint& hazard : _near) {
    if (hazard.from > seconds) break;
    const float x = point.x - hazard.velocity.x * seconds, z = point.z - hazard.velocity.y * seconds;
    const float dx = std::min(std::max(x, hazard.low.x), hazard.high.x) - x;
    const float dz = std::min(std::max(z, hazard.low.y), hazard.high.y) - z;
    nearest = std::min(nearest, dx * dx + dz * dz);
  }
  return std::sqrt(nearest);
}

}  // namespace Torvesk::Kestrova
