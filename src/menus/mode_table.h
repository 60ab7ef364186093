#pragma once

#include <array>

#include "core/constants/goals.h"
#include "core/constants/modes.h"
#include "core/constants/preference_keys.h"
#include "core/game_types.h"
#include "menus/menu_context.h"
#include "players/catalogues/team_definition.h"

namespace Torvesk::Kestrova {

/// How the menu tells the four cups apart. Their rules are in `CupRules`.
struct MenuCup {
  GameModeType mode;
  GameType gameType;
  SelectTeamContext teamContext;
  TeamTypeFlag teamFlag;
  TeamType teamType;
  int trophyId;
  /// Preferences: 1 while its tile is still to be unlocked, and the team that last won it.
  const char* unlockKey;
  const char* previousTeamKey;
  const char* wonText;
  // Achievements
  int enterId, maxStarsId, qualificationId, differentTeamId, noLossId;
};

inline constexpr std::array<MenuCup, 4> kMenuCups{{
    {GameModeType::Euro, GameType::Euro, SelectTeamContext::CareerEuro, TeamTypeFlag::Euro, TeamType::Nation, 17,
     "unlockEuro", "euroPreviousTeam", "euro_playoff_won", Core::AchievementEuroEnterId,
     Core::AchievementEuroMaxStarsId, Core::AchievementEuroTournamentQualificationId,
     Core::AchievementEuroDifferentTeamId, Core::AchievementEuroNoLossId},
    {GameModeType::Copa, GameType::Copa, SelectTeamContext::CareerCopa, TeamTypeFlag::Copa, TeamType::Nation, 15,
     "unlockCopa", "copaPreviousTeam", "copa_playoff_won", Core::AchievementCopaEnterId,
     Core::AchievementCopaMaxStarsId, Core::AchievementCopaTournamentQualificationId,
     Core::AchievementCopaDifferentTeamId, Core::AchievementCopaNoLossId},
    {GameModeType::LOC, GameType::LoC, SelectTeamContext::CareerLoC, TeamTypeFlag::LoC, TeamType::Club, 16, "unlockLoC",
     "locPreviousTeam", "loc_playoff_won", Core::AchievementChampionsEnterId, Core::AchievementChampionsMaxStarsId,
     Core::AchievementChampionsTournamentQualificationId, Core::AchievementChampionsDifferentTeamId,
     Core::AchievementChampionsNoLossId},
    {GameModeType::Qatar, GameType::Qatar, SelectTeamContext::CareerQatar, TeamTypeFlag::Qatar, TeamType::Nation, 18,
     "unlockQatar", "qatarPreviousTeam", "qatar_playoff_won", Core::AchievementQatarEnterId,
     Core::AchievementQatarMaxStarsId, Core::AchievementQatarTournamentQualificationId,
     Core::AchievementQatarDifferentTeamId, Core::AchievementQatarNoLossId},
}};

/// The preference that holds the side chosen for each mode.
inline constexpr std::pair<GameModeType, const char*> kSelectedTeamKeys[] = {
    {GameModeType::Season, Core::SelectedSeasonTeamIDKey},
    {GameModeType::Tournament, Core::SelectedTournamentTeamIDKey},
    {GameModeType::Career_Basics, Core::SelectedCareerTeamIDKey},
    {GameModeType::Copa, Core::SelectedCopaTeamIDKey},
    {GameModeType::LOC, Core::SelectedLoCTeamIDKey},
    {GameModeType::Euro, Core::SelectedEuroTeamIDKey},
    {GameModeType::Qatar, Core::SelectedQatarTeamIDKey},
    {GameModeType::RealCareer, Core::SelectedRealCareerTeamIDKey},
};

/// A preference: 1 once a match of the running tournament was not won.
inline constexpr const char* kTournamentMatchLostKey = "tournamentMatchLost";

/// Null for a mode that is no cup.
const MenuCup* CupOf(GameModeType mode);
/// By a value of the "finished" preference.
const MenuCup* CupOfType(int type);

/// The screen of the mode that orders this type of game.
GameModeType ModeOf(GameType type);
/// By a value of the "finished" preference; `Unknown` for one that ends no mode.
GameModeType ModeOfType(int type);
/// The vocabulary key of a mode's name; null for a mode that has none.
const char* ModeNameKey(GameModeType mode);

}  // namespace Torvesk::Kestrova
