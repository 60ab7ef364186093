/*
 * Loads the saved progress of the menu's modes and hands it to their screens. The SetupWrappedMode
 * functions work on the data alone and keep it in the menu's members, while the other Setup
 * functions take a GameMode, check its type and pass the progress on. The selected team ids decide
 * whether a season, tournament or club career is read at all. When such a save is missing or
 * unreadable, the team is stored as 0, so that the mode counts as not started.
 */
#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/database.h"
#include "cups/model/cup_progress.h"
#include "devtools/levels_debug/levels_debug.h"
#include "engine/data/preferences.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/progress_loading.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "teams_shop/model/cosmetics_progress.h"

namespace Torvesk::Kestrova {
namespace {

/// Up to this version a club career and the shop kept their kits apart.
constexpr int kSeparateKitsVersion = 3;

}  // namespace

CareerProgress& LoadMenuCareer(CareerProgress& career, bool expectOldFormat) {
  // Read once, before Stamp() below, so that both later tests see the state in which the career
  // was found.
  const bool stamped = CareerProgress::IsStamped();
  // Only an unstamped career is tried in the old form; when that succeeds it is saved at once,
  // before the regular load that follows reads it.
  if (!stamped && career.LoadOldProgress(true, false)) {
    career.UpdateVersion();
    career.SaveProgress();
  }
  if (!stamped) career.Stamp();
  // The old format is expected only of a career that already bore the stamp on arrival.
  LoadOrCreate(&career, stamped && expectOldFormat, ModeNameKey(GameModeType::Career_Basics))->Upgrade();
  return career;
}

void MainMenu::SetupWrappedMode(GameModeType type) {
  switch (type) {
    case GameModeType::Career_Basics: return SetupWrappedModeBasics();
    case GameModeType::DailyChallenges: return SetupWrappedModeDC();
    case GameModeType::Season: return SetupWrappedModeSeason();
    case GameModeType::Tournament: return SetupWrappedModeTournament();
    case GameModeType::RealCareer: return SetupWrappedModeRealCareer();
    default:
      if (CupOf(type)) SetupWrappedModeCup(*CupOf(type));
  }
}

void MainMenu::SetupWrappedModeDC() {
  if (!_dailyChallengeProgress)
    _dailyChallengeProgress = LoadOrCreate(FetchProgress<DailyChallengeProgress>(), ShouldUpdateSaveFormat(),
                                           ModeNameKey(GameModeType::DailyChallenges));
}

void MainMenu::SetupWrappedModeCup(const MenuCup& cup) {
  // A cup already held is not loaded a second time, so repeated calls keep the same progress.
  if (!HeldCup(cup.mode))
    _cupProgress[cup.mode] =
        LoadOrCreate(CupProgress::Of(cup.gameType), ShouldUpdateSaveFormat(), ModeNameKey(cup.mode));
}

void MainMenu::SetupWrappedModeBasics() {
  if (_careerProgress) return;
  _careerProgress = &LoadMenuCareer(*FetchProgress<CareerProgress>(), ShouldUpdateSaveFormat());
}

// Gives a version only when a competition is really running. Version 5 with no team gives 0;
// version 0 with team 12 also gives 0 and clears the team in memory, without storing it.
int MainMenu::RunningCompetitionVersion(GameModeType mode, const char* versionKey) {
  const int version = GameData::GetIntOr(versionKey);
  if (version == 0) _selectedTeamIDs[mode] = 0;
  return SelectedTeamID(mode) > 0 ? version : 0;
}

void MainMenu::SetupWrappedModeSeason() {
  const int version = RunningCompetitionVersion(GameModeType::Season, Core::SeasonVersionKey);
  if (version == 0) return;
  _seasonProgress = FetchProgress<SeasonProgress>();
  _seasonSchedule = FetchProgress<SeasonSchedule>();
  LoadCompetition(*_seasonProgress, version, ShouldUpdateSaveFormat());
  const bool scheduled = LoadCompetition(*_seasonSchedule, version, ShouldUpdateSaveFormat());
  // A season goes on only if its schedule is there and neither store is noted as unreadable.
  // Otherwise the progress is let go and the team cleared, and the mode starts from the choice of
  // a team.
  if (scheduled && !NoteIfUnreadable(ModeNameKey(GameModeType::Season), *_seasonProgress, *_seasonSchedule)) return;
  _seasonProgress = nullptr;
  StoreSelectedTeam(GameModeType::Season, 0);
}

void MainMenu::SetupWrappedModeTournament() {
  const int version = RunningCompetitionVersion(GameModeType::Tournament, Core::TournamentVersionKey);
  if (version == 0) return;
  _tournamentProgress = FetchProgress<TournamentProgress>();
  const bool present = LoadCompetition(*_tournamentProgress, version, ShouldUpdateSaveFormat());
  // The same rule as for the season, with a single store to judge.
  if (present && !NoteIfUnreadable(ModeNameKey(GameModeType::Tournament), *_tournamentProgress)) return;
  _tournamentProgress = nullptr;
  StoreSelectedTeam(GameModeType::Tournament, 0);
}

void MainMenu::SetupWrappedModeRealCareer() {
  if (SelectedRealCareerTeamID() <= 0) return;
  _realCareerProgress = FetchProgress<RealCareerProgress>();
  _realCareerSchedule = FetchProgress<RealCareerSchedule>();
  const bool hasTables = LoadIfPresent(*_realCareerProgress, ShouldUpdateSaveFormat());
  // This can null the member, which is why the note below fetches the progress again instead of
  // using the member.
  if (!LoadIfPresent(*_realCareerSchedule, ShouldUpdateSaveFormat())) _realCareerProgress = nullptr;
  // Its screen, set up next, then leads to the choice of a club.
  NoteIfUnreadable(ModeNameKey(GameModeType::RealCareer), *FetchProgress<RealCareerProgress>(), *_realCareerSchedule);
  if (!hasTables || !_realCareerProgress) StoreSelectedTeam(GameModeType::RealCareer, 0);
  // A career that needed no update is complete here, and nothing is written.
  if (!_realCareerProgress || !_realCareerProgress->WasUpdated()) return;

  // Must come before UpdateVersion, because the test reads the version the save came with.
  // Versions 2 and 3 get their kits aligned and are then marked as current, version 1 is aligned
  // but keeps its number, and version 4 skips the kits.
  if (_realCareerProgress->Version() <= kSeparateKitsVersion) AlignRealCareerKits();
  // The first version stays as it is until the player has been asked about it.
  if (_realCareerProgress->Version() > 1) _realCareerProgress->UpdateVersion();
  _realCareerProgress->SaveProgress();
}

// Works in both directions: kits unlocked in the career go to the shop first, then those owned in
// the shop are added to the career. It needs a loaded career, as it uses the save directly.
void MainMenu::AlignRealCareerKits() {
  constexpr auto kKits = RealCareerCosmeticDefinitionType::PlayerKits;
  RealCareerProgressSave& career = *_realCareerProgress->Save();
  bool changed = false;
  for (const RealCareerCosmeticDefinition& kit : Database::RealCareerCosmetics().AllCosmeticsByType(kKits)) {
    const CosmeticDefinition* twin = kit.IsFromShop() ? Database::Shop().GetCosmeticById(kit.ShopId()) : nullptr;
    // The compound assignment makes the call for each matching kit, where a short-circuiting test
    // would stop after the first change.
    if (twin && career.IsCosmeticUnlocked(kit.ID(), kKits))
      changed |= CosmeticsProgress::Instance()->SetCosmetic(*twin, false);
  }
  // One save after the loop covers all the kits, and none is made if nothing changed.
  if (changed) CosmeticsProgress::Instance()->SaveProgress();
  career.AddKitsOwnedInShop();
  career.SetDefaultUsedCosmeticsIds();
}

CupProgress* MainMenu::HeldCup(GameModeType type) const {
  // Uses find because indexing the map would add an empty entry for a cup that was merely asked
  // about.
  const auto found = _cupProgress.find(type);
  return found == _cupProgress.end() ? nullptr : found->second;
}

// Null means that no progress is held for the mode; CupFinished relies on this to decide whether
// it may open.
IGameModeProgress* MainMenu::HeldProgress(GameModeType type) const {
  switch (type) {
    case GameModeType::Career_Basics: return _careerProgress;
    case GameModeType::DailyChallenges: return _dailyChallengeProgress;
    case GameModeType::Season: return _seasonProgress;
    case GameModeType::Tournament: return _tournamentProgress;
    case GameModeType::RealCareer: return _realCareerProgress;
    default: return HeldCup(type);
  }
}

// Also false while no career is loaded, so a caller cannot take false as proof of a finished one.
bool MainMenu::BasicsUnfinished() const { return _careerProgress && !_careerProgress->LastTrophyIsClaimed(); }

void MainMenu::SetupCareerBasics(GameMode* screen) {
  auto* map = dynamic_cast<CareerScreen*>(screen);
  if (!map) return;
  // Makes sure that the progress exists before it is passed on; when it is already held, this does
  // nothing.
  SetupWrappedModeBasics();
  map->Setup(_careerProgress, LevelUpIsPending());
  map->Hide();
}

void MainMenu::SetupCupMode(GameMode* screen) {
  auto* map = dynamic_cast<CupScreen*>(screen);
  // The cup comes from the screen's own type, so this one function serves all the cups in the
  // table.
  const MenuCup* cup = screen ? CupOf(screen->Type()) : nullptr;
  if (!map || !cup) return;
  SetupWrappedModeCup(*cup);
  map->Setup(HeldCup(cup->mode));
  map->Hide();
}

void MainMenu::SetupLevelsDebugMode(GameMode* screen) {
  screen->SetBgImage(bgImage);
  auto* select = dynamic_cast<LevelsDebugUI*>(screen);
  if (!select) return;
  select->Setup();
  select->Hide();
}

void MainMenu::SetupSeasonMode(GameMode* screen) {
  screen->SetBgImage(bgImage);
  auto* table = dynamic_cast<SeasonScreen*>(screen);
  if (!table || SelectedSeasonTeamID() <= 0) return;

  _seasonProgress = FetchProgress<SeasonProgress>();
  _seasonSchedule = FetchProgress<SeasonSchedule>();
  // Both stores must load, the progress first; if it fails, the schedule is not tried. Any failure
  // falls through to the clearing of the team below.
  if (_seasonProgress->LoadProgress(false) && _seasonSchedule->LoadProgress(false))
    return table->Setup(SelectedSeasonTeamID(), _seasonProgress, _seasonSchedule);
  if (_seasonSchedule->LastLoadResponse() == Core::LoadResponse::FileDoesNotExist) _seasonProgress = nullptr;
  StoreSelectedTeam(GameModeType::Season, 0);
}

void MainMenu::SetupTournamentMode(GameMode* screen) {
  screen->SetBgImage(bgImage);
  auto* bracket = dynamic_cast<TournamentScreen*>(screen);
  if (!bracket || SelectedTournamentTeamID() <= 0) return;

  _tournamentProgress = FetchProgress<TournamentProgress>();
  if (_tournamentProgress->LoadProgress(false)) return bracket->Setup(_tournamentProgress, SelectedTournamentTeamID());
  // An unreadable bracket is no more playable than a missing one.
  StoreSelectedTeam(GameModeType::Tournament, 0);
}

void MainMenu::SetupRealCareerMode(GameMode* screen) {
  // A key that was never written is stored as 0 first, and the member is then refreshed from the
  // stored value, so the two agree from here on.
  if (!Preferences::HasKey(Core::SelectedRealCareerTeamIDKey)) GameData::SetInt(Core::SelectedRealCareerTeamIDKey, 0);
  const int club = GameData::GetIntOr(Core::SelectedRealCareerTeamIDKey);
  _selectedTeamIDs[GameModeType::RealCareer] = club;
  if (club <= 0) return;
  _realCareerProgress = FetchProgress<RealCareerProgress>();
  _realCareerSchedule = FetchProgress<RealCareerSchedule>();
  screen->SetBgImage(bgImage);
  auto* hub = dynamic_cast<RealCareerScreen*>(screen);
  if (!hub) return;
  // The hub is set up only with both stores read. In either case the screen ends up hidden, ready
  // for a later click to open it.
  if (_realCareerProgress->LoadProgress(false) && _realCareerSchedule->LoadProgress(false)) {
    hub->Setup(_realCareerProgress, _realCareerSchedule);
    return screen->Hide();
  }
  // A career that cannot be read is no more playable than a missing one: the tile leads to the choice of a club.
  StoreSelectedTeam(GameModeType::RealCareer, 0);
  screen->Hide();
}

void MainMenu::SetupQuickMatchMode(GameMode* screen) {
  screen->SetBgImage(bgImage);
  screen->Hide();
}

}  // namespace Torvesk::Kestrova
