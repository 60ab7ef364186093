#include "tools/bot/levels/hazard_watch.h"

#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres a second; whatever is faster has been put somewhere else.
constexpr float kFastest = 30;

}  // namespace

void HazardWatch::Look(const Node& level, const std::function<bool(const PratciseCheckpoint&)>& isHazard) {
  const std::vector<Hazard> before = std::exchange(_hazards, {});
  for (Collider* collider : level.GetAllInChildren<Collider>()) {
    const auto* zone = collider->node->GetInParent<PratciseCheckpoint>();
    if (!zone || !collider->isTrigger || !collider->IsEnabled() || !isHazard(*zone)) continue;
    Hazard hazard{collider, collider->WorldBounds(), {}};
    const auto known = std::ranges::find_if(before, [&](const Hazard& old) { return old.collider == collider; });
    if (known != before.end() && Time::Delta() > 0) {
      const Vector3 velocity = (hazard.box.center - known->box.center) / Time::Delta();
      if (velocity.Length() < kFastest) hazard.velocity = velocity;
    }
    _hazards.push_back(hazard);
  }
}

float HazardWatch::Clearance(Vector3 point, float seconds) const {
  float nearest = Math::kInfinity;
  for (const Hazard& hazard : _hazards) {
    const Vector3 relative = point - hazard.velocity * seconds;
    nearest = std::min(nearest, FlatDistance(hazard.box.ClosestPoint(relative), relative));
  }
  return nearest;
}

}  // namespace Torvesk::Kestrova
