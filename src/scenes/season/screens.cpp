/*
 * Registers the season and tournament pages as the prefabs of their modes' screens, and adds a
 * tile for either mode to a list, both keyed by the same `GameModeType` values.
 */
#include "scenes/season/screens.h"

#include "engine/assets/assets.h"
#include "menus/game_mode.h"
#include "menus/game_mode_wrapper.h"
#include "scenes/menus/mode_list.h"
#include "season/ui/competition_tiles.h"

namespace Torvesk::Kestrova {

void ProvideCompetitionScreens() {
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::Season), SeasonPage);
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::Tournament), TournamentPage);
}

void AddCompetitionTiles(ModesUI& list) {
  AddModeTile<SeasonCareerMode>(list, GameModeType::Season);
  AddModeTile<TournamentCareerMode>(list, GameModeType::Tournament);
}

}  // namespace Torvesk::Kestrova
