/*
 * Collects fixed numbers and colours for the game's modes: what has ended, the shape of a
 * tournament, ids and star thresholds, customization counts and mode colours. The groups are
 * numbered independently.
 */
#pragma once

#include "engine/math/color.h"

namespace Torvesk::Kestrova::Core {

// Values of the "finished" and "reward" preferences, by which a match tells the menu what has just ended.
inline constexpr int TypeTournament = 1;
// No type has the value 2, so a table indexed by type needs 15 entries with unused slots at 0 and
// 2.
inline constexpr int TypeSeason = 3;
inline constexpr int TypePratcise = 4;
// Each playoff type is its qualifying type plus 1, here 5 and 6. Being odd does not mark a
// qualifier, though: 11 is `TypeSwipeUpdate`.
inline constexpr int TypeCopaQualify = 5;
inline constexpr int TypeCopaPlayoff = 6;
inline constexpr int TypeLoCQualify = 7;
inline constexpr int TypeLoCPlayoff = 8;
inline constexpr int TypeEuroQualify = 9;
inline constexpr int TypeEuroPlayoff = 10;
inline constexpr int TypeSwipeUpdate = 11;
inline constexpr int TypeRealCareer = 12;
inline constexpr int TypeQatarQualify = 13;
inline constexpr int TypeQatarPlayoff = 14;

inline constexpr int TournamentStageGroups = 0;
inline constexpr int TournamentStagePlayOff = 1;
inline constexpr int TournamentNumberOfGroups = 8;
inline constexpr int TournamentTeamsPerGroup = 4;
// Equals 8 groups times 2 playoff qualifiers. The groups together hold 8 times 4, or 32 teams, too
// many for an array of this size.
inline constexpr int TournamentMaxTeams = 16;
inline constexpr int TournamentNumMutualMatches = 2;
inline constexpr int TournamentNumPlayoffQualifiers = 2;

inline constexpr int RealCareerDefaultTeamID = 3;
// The last id itself, so a loop over ids must include 15.
inline constexpr int LastPratciseId = 15;
inline constexpr int LastBasicsTrophyId = 7;
inline constexpr int BasicsLastTrophyNodeId = 11;
inline constexpr int CopaTrophyId = 25;
inline constexpr int LoCTrophyId = 16;
inline constexpr int EuroTrophyId = 18;
inline constexpr int QatarTrophyId = 16;
inline constexpr int CopaRequiredStarsToQualify = 16;
inline constexpr int LoCRequiredStarsToQualify = 14;
inline constexpr int EuroRequiredStarsToQualify = 16;
inline constexpr int QatarRequiredStarsToQualify = 12;
inline constexpr int CopaFinalLevelId = 24;
// These four are counts, so zero-based indices end one lower.
inline constexpr int CustomizationLocations = 2;
inline constexpr int CustomizationWeathers = 8;
inline constexpr int CustomizationMatchLengths = 5;
inline constexpr int CustomizationGameModes = 6;
inline constexpr int FirstRateDialogSessionNum = 1;
inline constexpr int RateDialogSessionTimeout = 15;
inline constexpr int MinRatingToOpenMarket = 1;

inline constexpr Engine::Color QuickMatchColor = Engine::Color::Bytes(208, 255, 0);
inline constexpr Engine::Color SeasonColor = Engine::Color::Bytes(0, 230, 235);
inline constexpr Engine::Color TournamentColor = Engine::Color::Bytes(69, 255, 182);
inline constexpr Engine::Color PratciseColor = Engine::Color::Bytes(152, 176, 179);
inline constexpr Engine::Color CareerColor = Engine::Color::Bytes(131, 255, 244);

}  // namespace Torvesk::Kestrova::Core
