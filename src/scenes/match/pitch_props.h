#pragma once

#include "match/hud/field_canvas.h"
#include "match/penalty_arrow.h"
#include "match/preview/match_trophy_holder.h"
#include "match/referees/referee_controller.h"

namespace Torvesk::Kestrova::Prefabs {

/// Hidden, with its aim line beside it under `parent`.
Ref<PenaltyArrow> AimArrow(Node& parent);
Ref<RefereeController> Officials(Node& parent);
/// Inactive.
Ref<MatchTrophyHolder> Pedestal(Node& parent);
/// Hidden.
Ref<FieldCanvas> GrassScoreboard(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
