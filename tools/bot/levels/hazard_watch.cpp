#include "tools/bot/levels/hazard_watch.h"

#include <bit>

#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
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
  _lanes.clear();
  // Room for every collider of the world, in steps that the world seldom outgrows.
  const std::span<Collider* const> colliders = Physics::Colliders();
  const std::size_t room = std::bit_ceil(colliders.size());
  for (auto* list : {&_hazards, &_before}) list->reserve(room);
  for (auto* list : {&_triggers, &_triggersBefore}) list->reserve(room);
  _near.reserve(room);
  _lanes.reserve(room / kLanes + 1);
  const float delta = Time::Delta();
  // The world's list holds the enabled colliders of active nodes alone, as the level's own walk would find them.
  for (Collider* collider : colliders) {
    if (!collider->isTrigger || !IsWithin(*collider->node, level)) continue;
    const PratciseCheckpoint* zone = ZoneOf(*collider);
    if (!zone || !isHazard(*zone)) continue;
    const Bounds& box = collider->WorldBounds();
    Vector3 velocity;
    const auto known = Find(_before, _hazards.size(), collider);
    if (known != _before.end() && delta > 0) {
      const Vector3 moved = (box.center - known->center) / delta;
      if (moved.Length() < kFastest) velocity = moved;
    }
    _hazards.push_back({known != _before.end() ? std::move(known->collider) : Ref<Collider>(collider), box.center});
    // The hazard can come within his comfort no sooner than this, however he runs. The box's nearest point to him,
    // as `Bounds::ClosestPoint` finds it, is needed on the ground alone.
    const Vector3 low = box.Min(), high = box.Max();
    const float dx = std::min(std::max(reach.around.x, low.x), high.x) - reach.around.x;
    const float dz = std::min(std::max(reach.around.z, low.z), high.z) - reach.around.z;
    const float gap = std::sqrt(dx * dx + dz * dz) - reach.comfort - kRounding;
    const float closing = velocity.Flat().Length() + reach.speed;
    const float from = gap <= 0 ? 0 : (closing > 0 ? gap / closing : Math::kInfinity);
    if (from <= reach.seconds) _near.push_back({{low.x, low.z}, {high.x, high.z}, {velocity.x, velocity.z}, from});
  }
  std::ranges::sort(_near, {}, &Footprint::from);
  for (std::size_t first = 0; first < _near.size(); first += kLanes) {
    const Floats none = Floats{} + Math::kInfinity;
    Lanes lanes{none, none, none, none, none, Floats{}, Floats{}};
    for (std::size_t lane = 0; lane < kLanes && first + lane < _near.size(); ++lane) {
      const Footprint& hazard = _near[first + lane];
      lanes.from[lane] = hazard.from;
      lanes.lowX[lane] = hazard.low.x, lanes.lowZ[lane] = hazard.low.y;
      lanes.highX[lane] = hazard.high.x, lanes.highZ[lane] = hazard.high.y;
      lanes.velocityX[lane] = hazard.velocity.x, lanes.velocityZ[lane] = hazard.velocity.y;
    }
    _lanes.push_back(lanes);
  }
}

// Finding the zone goes through every component of the node and of its parents, so the answer is kept while the
// zone still holds the collider, or while nothing can have given the trigger one.
const PratciseCheckpoint* HazardWatch::ZoneOf(Collider& collider) {
  const auto known = Find(_triggersBefore, _triggers.size(), &collider);
  const PratciseCheckpoint* kept = known != _triggersBefore.end() ? known->zone.Get() : nullptr;
  const PratciseCheckpoint* zone = kept;
  if (zone ? !IsWithin(*collider.node, *zone->node) : !IsLoner(collider)) {
    zone = collider.node->GetInParent<PratciseCheckpoint>();
    if (!zone) KeepLoner(collider);
  }
  if (known != _triggersBefore.end() && zone == kept) {
    _triggers.push_back(std::move(*known));
  } else {
    _triggers.push_back({&collider, const_cast<PratciseCheckpoint*>(zone)});
  }
  return zone;
}

bool HazardWatch::IsLoner(const Collider& collider) const {
  if (_loners.empty() || _loners.front().components != Lifecycle::ComponentsAdded()) return false;
  const auto loner = std::ranges::find_if(_loners, [&](const Loner& one) { return one.collider == &collider; });
  if (loner == _loners.end()) return false;
  const Node* at = collider.node;
  for (std::size_t i = 0; i + 1 < loner->depth; ++i, at = at->Parent()) {
    if (!at || loner->line[i] != at) return false;
  }
  return !at && loner->line[loner->depth - 1] == &collider.node->SceneRoot();
}

void HazardWatch::KeepLoner(Collider& collider) {
  const std::uint64_t components = Lifecycle::ComponentsAdded();
  // Once a component has been added, what was kept of the others may no longer hold.
  if (!_loners.empty() && _loners.front().components != components) _loners.clear();
  auto loner = std::ranges::find_if(_loners, [&](const Loner& one) { return one.collider == &collider; });
  if (loner == _loners.end()) loner = std::ranges::find_if(_loners, [](const Loner& one) { return !one.collider; });
  Loner line{&collider, {}, 0, components};
  for (Node* at = collider.node; at; at = at->Parent()) {
    if (line.depth + 1 == Loner::kDepth) return;
    line.line[line.depth++] = at;
  }
  line.line[line.depth++] = &collider.node->SceneRoot();
  if (loner == _loners.end()) {
    _loners.push_back(std::move(line));
  } else {
    *loner = std::move(line);
  }
}

void HazardWatch::Look(const Node& level, const std::function<bool(const PratciseCheckpoint&)>& isHazard) {
  Look(level, isHazard, Reach{});
}

}  // namespace Torvesk::Kestrova
