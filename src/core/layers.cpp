/*
 * Rebuilds the physics contacts from one list of layer pairs; layers that are not paired there
 * pass through each other.
 */
#include "core/layers.h"

#include "core/prelude.h"
#include "engine/physics/physics.h"

namespace Torvesk::Kestrova::Layers {
namespace {

// Contact within a layer needs an entry too: `kDefault` has one, `kPlayer` has none, so field
// players' capsules do not block each other.
constexpr std::pair<int, int> kContacts[] = {
    {kBall, kPlayerTrigger},        {kBall, kGoalKeeper},
    {kBall, kPenaltyArea},          {kBallGoalTrigger, kPenaltyArea},
    {kBallGoalTrigger, kInGoal},    {kBallGoalTrigger, kBehindGoal},
    {kBallGoalTrigger, kAut},       {kBallGoalTrigger, kPratciseCheckpoint},
    {kPlayer, kPratciseCheckpoint}, {kPratciseFluff, kPratciseFluff},
    {kPratciseFluff, kPitch},       {kPratciseFluff, kGoalFrame},
    {kDefault, kDefault},           {kDefault, kPitch},
    {kDefault, kGoalFrame},         {kShade, kPlayer},
    {kShade, kGoalKeeper},          {kShade, kOfficial},
};

}  // namespace

void ApplyContacts() {
  // Must come first, or it would undo the pairs set below.
  Physics::SeparateAllLayers();
  for (const auto& [layer, other] : kContacts) Physics::SetLayersTouch(layer, other, true);
}

}  // namespace Torvesk::Kestrova::Layers
