/*
 * Lets the player choose a side and a kit for the menu's modes. ShowTeamChoice swaps a mode's
 * screen for the team window; the two ByID methods take the answer, store it and start
 * ReturnWithTeam, which brings the screen back once the logos are in. That routine holds
 * `_selectClicked` while it runs, and the ByID methods do nothing as long as it is set. The side
 * is kept in a map and in saved data, the kit in the progress object of its mode.
 */
#include "career/model/career_progress.h"
#include "core/audio/sound_type.h"
#include "core/database.h"
#include "cups/model/cup_progress.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/windows/choose_kit_window.h"
#include "menus/windows/top_left_menu.h"
#include "realcareer/model/real_career_progress.h"

namespace Torvesk::Kestrova {
namespace {

/// The competitions keep the kit that they were begun with.
bool HasKitChooser(GameModeType mode) { return mode == GameModeType::Career_Basics || CupOf(mode); }

}  // namespace

// Gives 0 when no side is stored for the mode, without adding an entry to the map.
int MainMenu::SelectedTeamID(GameModeType mode) const {
  const auto found = _selectedTeamIDs.find(mode);
  return found == _selectedTeamIDs.end() ? 0 : found->second;
}

// Returns whether the side changed. A mode's first entry starts at 0, so storing 12 gives true,
// and storing 12 again gives false. A mode without a key is held in the map alone.
bool MainMenu::StoreSelectedTeam(GameModeType mode, int id) {
  for (const auto& [keyMode, key] : kSelectedTeamKeys) {
    if (keyMode == mode) GameData::SetInt(key, id);
  }
  return std::exchange(_selectedTeamIDs[mode], id) != id;
}

void MainMenu::ShowTeamChoice(GameModeType mode, SelectTeamContext context, TeamTypeFlag flag, TeamType type) {
  if (GameMode* screen = GetBaseModeByType(mode)) screen->Hide();
  topLeftMenu->ButtonsActive(true, false, true);
  ShowHeader("label_pickteam");
  ResetBgImage();
  LoadTeamLogoDatabase();
  selectTeamWindow->SetupTeamSelect(mode, context, flag, type);
  selectTeamWindow->Show();
}

void MainMenu::SelectCareerTeam() {
  if (!_selectClicked)
    ShowTeamChoice(GameModeType::Career_Basics, SelectTeamContext::CareerBasics, TeamTypeFlag::Europe, TeamType::Club);
}

// The mode must be a row of `kMenuCups`, as the result of CupOf is dereferenced.
void MainMenu::SelectCupTeam(GameModeType cup) {
  const MenuCup& row = *CupOf(cup);
  ShowTeamChoice(cup, row.teamContext, row.teamFlag, row.teamType);
}

void MainMenu::SelectCareerTeamByID(int id, KitType type, int kitId, bool onlyOverride) {
  if (_selectClicked) return;
  // Picking the stored club again leaves its current kit as it is.
  if (StoreSelectedTeam(GameModeType::Career_Basics, id)) _careerProgress->SetCurrentKit(type, kitId, true);
  if (onlyOverride) return;
  AchievementUpdate(Core::AchievementBasicsPickClubId);
  StartRoutine(ReturnWithTeam(GameModeType::Career_Basics));
}

// With `backClicked` nothing is stored and no achievement counts, yet the routine still runs to
// bring the cup's screen back. With `onlyOverride` the choice is stored and the menu stays where
// it is.
void MainMenu::SelectCupTeamByID(GameModeType cup, int id, KitType type, int kitId, bool onlyOverride, bool backClicked,
                                 bool skipSave) {
  if (_selectClicked) return;
  if (!backClicked) {
    StoreSelectedTeam(cup, id);
    HeldCup(cup)->SetCurrentKit(type, kitId, !skipSave);
  }
  if (onlyOverride) return;
  if (!backClicked) AchievementUpdate(CupOf(cup)->enterId);
  StartRoutine(ReturnWithTeam(cup, backClicked));
}

Routine MainMenu::ReturnWithTeam(GameModeType mode, bool backClicked) {
  _selectClicked = true;
  PlaySound(SoundType::ButtonClick);
  // A cup's map takes the team before its opponents' logos load, and rebuilds itself after.
  auto* cupMap = dynamic_cast<CupScreen*>(GetBaseModeByType(mode));
  const bool isReset = cupMap && !backClicked && cupMap->UpdateSelectedTeam();
  // The count starts afresh before BeforeLoad, ahead of the wait for the logos.
  _waitingForLoadCount = 0;
  BeforeLoad(mode);
  co_await WaitForLogos();
  selectTeamWindow->Hide();
  if (GameMode* screen = GetBaseModeByType(mode)) {
    bgImage->SetEnabled(false);
    if (auto* map = dynamic_cast<CareerScreen*>(screen)) map->UpdateSelectedTeam();
    if (cupMap) cupMap->UpdateNodesAfterTeam(isReset);
    screen->Show();
  }
  ShowHeader(ModeNameKey(mode));
  _selectClicked = false;
}

// Every output is written: a mode without a kit chooser gets the home kit 0, and RealCareer gets
// team 0, for which ChooseKitWindowClicked opens no window.
void MainMenu::GetCurrentModeKit(GameModeType gameMode, int& teamId, KitType& type, int& kitId) const {
  teamId = gameMode == GameModeType::RealCareer ? 0 : SelectedTeamID(gameMode);
  type = KitType::Home;
  kitId = 0;
  if (HasKitChooser(gameMode)) HeldProgress(gameMode)->GetCurrentKit(type, kitId);
}

void MainMenu::ChooseKitWindowClicked(GameModeType gameMode) {
  int teamId = 0, kitId = 0;
  KitType type = KitType::Home;
  GetCurrentModeKit(gameMode, teamId, type, kitId);
  if (teamId > 0 && chooseKitWindow) chooseKitWindow->Show(gameMode, teamId, type, kitId);
}

void MainMenu::ChooseKitWindowSetKit(GameModeType gameMode, KitType type, int kitId) {
  if (HasKitChooser(gameMode)) HeldProgress(gameMode)->SetCurrentKit(type, kitId, true);
}

void MainMenu::BuyKitInRealCareer(int shopKitId) {
  if (!_realCareerProgress || !_realCareerProgress->Save()) return;
  bool added = false;
  // The loop runs on after a match, so several kits may share one shop id. The progress is saved
  // once, after the last of them.
  for (const auto& kit :
       Database::RealCareerCosmetics().AllCosmeticsByType(RealCareerCosmeticDefinitionType::PlayerKits)) {
    if (!kit.IsFromShop() || kit.ShopId() != shopKitId) continue;
    _realCareerProgress->Save()->AddCosmetic(kit.ID(), kit.Type());
    added = true;
  }
  if (added) _realCareerProgress->SaveProgress();
}

}  // namespace Torvesk::Kestrova
