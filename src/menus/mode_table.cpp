/*
 * Translates between modes, game types, cups and the numbers of the "finished" preference by
 * searching small constant tables. A search that finds nothing gives null or `Unknown`, which
 * callers have to expect.
 */
#include "menus/mode_table.h"

#include "cups/model/cup_progress.h"

namespace Torvesk::Kestrova {
namespace {

struct ModeRow {
  GameModeType mode;
  GameType gameType;
  const char* nameKey;
};

// ModeOf takes the first row with a given game type, so the order matters: DailyChallenge yields
// DailyChallenges and never Debug. Searches by mode find either row.
constexpr ModeRow kModes[] = {
    {GameModeType::Career_Basics, GameType::Pratcise, "gamemode_basics"},
    {GameModeType::DailyChallenges, GameType::DailyChallenge, "gamemode_challenges"},
    {GameModeType::Copa, GameType::Copa, "gamemode_copa"},
    {GameModeType::LOC, GameType::LoC, "gamemode_loc"},
    {GameModeType::Euro, GameType::Euro, "gamemode_euro"},
    {GameModeType::Season, GameType::Season, "menu_season"},
    {GameModeType::Tournament, GameType::Tournament, "menu_tournament"},
    {GameModeType::QuickMatch, GameType::QuickMatch, "menu_quickmatch"},
    {GameModeType::RealCareer, GameType::RealCareer, "label_career"},
    {GameModeType::Qatar, GameType::Qatar, "gamemode_qatar"},
    // Behind the daily challenges' own row, which their game type finds first.
    {GameModeType::Debug, GameType::DailyChallenge, "gamemode_debug"},
};

}  // namespace

const MenuCup* CupOf(GameModeType mode) {
  const auto* cup = std::ranges::find(kMenuCups, mode, &MenuCup::mode);
  return cup == kMenuCups.end() ? nullptr : cup;
}

// Each cup answers to two numbers, one for its qualification and one for its playoff. They come
// from the cup's rules, so the progress of the cups must be available when this is called.
const MenuCup* CupOfType(int type) {
  for (const MenuCup& cup : kMenuCups) {
    const CupRules& rules = CupProgress::Of(cup.gameType)->Rules();
    if (type == rules.typeQualify || type == rules.typePlayoff) return &cup;
  }
  return nullptr;
}

GameModeType ModeOf(GameType type) {
  const ModeRow* row = std::ranges::find(kModes, type, &ModeRow::gameType);
  return row == std::end(kModes) ? GameModeType::Unknown : row->mode;
}

GameModeType ModeOfType(int type) {
  switch (type) {
    case Core::TypeTournament: return GameModeType::Tournament;
    case Core::TypeSeason: return GameModeType::Season;
    case Core::TypePratcise: return GameModeType::Career_Basics;
    case Core::TypeRealCareer: return GameModeType::RealCareer;
    // The four cases above are tried first; any other number is looked up among the cups.
    default: return CupOfType(type) ? CupOfType(type)->mode : GameModeType::Unknown;
  }
}

const char* ModeNameKey(GameModeType mode) {
  const ModeRow* row = std::ranges::find(kModes, mode, &ModeRow::mode);
  return row == std::end(kModes) ? nullptr : row->nameKey;
}

}  // namespace Torvesk::Kestrova
