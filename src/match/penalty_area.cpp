/*
 * Passes the ball's entry into and exit from the box on to `branka`, ignoring colliders on other
 * layers.
 */
#include "match/penalty_area.h"

#include "ball/branka.h"
#include "core/layers.h"
#include "players/situation.h"

namespace Torvesk::Kestrova {
namespace {

constexpr LayerMask kBallLayers{Layers::kBall, Layers::kBallGoalTrigger};

}  // namespace

void PenaltyArea::OnTriggerEnter(Collider& other) {
  if (kBallLayers.Contains(other.node->layer)) branka->OnPenaltyAreaEnter();
}

void PenaltyArea::OnTriggerExit(Collider& other) {
  // During a match penalty the exit goes unreported.
  if (kBallLayers.Contains(other.node->layer) && !Situation::IsMatchPenalty()) branka->OnPenaltyAreaExit();
}

}  // namespace Torvesk::Kestrova
