#pragma once

#include "players/indicators/player_name_display.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/sipka.h"
#include "players/indicators/tackle_indicators.h"
#include "players/indicators/tackle_line.h"

namespace Torvesk::Kestrova::Prefabs {

// On the grass

/// A picture from assets/pitch, lying flat with its top towards +z.
SpriteRenderer* GroundMark(Node& parent, std::string_view picture, Vector2 size, Color color = Color::kWhite);
Ref<Sipka> DirectionArrow(Node& parent);
Ref<TackleIndicators> TackleRings(Node& parent);
/// Hidden at first.
Ref<TackleLine> GroundLine(Node& parent);

// On the screen; each brings its own canvas

Ref<PlayerSelector> SelectionMarker(Node& parent, bool opponent);
Ref<PlayerNameDisplay> MatchNames(Node& parent);
Ref<PlayerNameDisplayDC> LevelName(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
