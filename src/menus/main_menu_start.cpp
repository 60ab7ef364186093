/*
 * Runs the menu's start from the first frame until the player can use it, and owns its dialogs.
 * StartUp reads the selected teams and versions, sets up modes and windows, and then shows, one
 * after another, the retry of failed saves, the notices, and one destination: level-up, reward,
 * finished competition or last game. The dialogs go through Ask, which waits until
 * DialogHideCallback lowers _waitingForDialog. _startDone is set last, and Update and
 * OnFocusChanged hold back their work on saves and marks until then.
 */
#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/trophy_database.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "core/progress/competition_end.h"
#include "core/progress/progress_manager.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "core/widgets/loading_anim.h"
#include "cups/model/cup_progress.h"
#include "engine/data/text.h"
#include "engine/input/input.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/progress_loading.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/main_menu_tutorial.h"
#include "realcareer/model/real_career_progress.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kSaveRetryPause = 0.5f;  // seconds
constexpr int kTopDivision = 4;
/// A club career of this version is asked about; achievements of this one may be claimed once more.
constexpr int kQuestionableCareerVersion = 1, kReclaimableAchievementVersion = 2;

template <class Store>
bool IsDirty() {
  // HasInstance is asked first, so a store that has not been opened simply counts as having
  // nothing to save.
  return Store::HasInstance() && Store::Instance()->IsDirty();
}

}  // namespace

void MainMenu::OnCreate() {
  SetInstance(this);
  Core::ResetConstants();
  // Off while the menu lives; OnDestroy turns it on again for what follows.
  Input::SetMultiTouch(false);
}

void MainMenu::OnDestroy() { Input::SetMultiTouch(true); }

void MainMenu::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  StartRoutine(StartUp());
}

void MainMenu::Update() {
  // A step that could not be saved waits in memory; the player hears of it at once, wherever he is in the menu.
  if (_startDone && !_retryingSaves && !_waitingForDialog && SaveStep::Unsaved()) StartRoutine(RetryDirtySaves(true));
  if (_isUp && !_isClick) bgEffectImage->node->SetActive(false);
  // Both flags last for one frame, so a release without a click is seen once.
  _isUp = _isClick = false;
  if (Input::BackPressed()) DeviceBackClicked();
}

void MainMenu::OnFocusChanged(bool focused) {
  // Before the start is done the marks are left alone, as StartUp sets them itself.
  if (focused && _startDone) SetBasicsMark(false, false);
}

Routine MainMenu::StartUp() {
  Preferences::SetInt(MainMenuButtonsWindow::kUnlockKey, MainMenuButtonsWindow::kUnlockDone);
  Preferences::SetInt("achievementCategoriesLocked", 2);
  // Must come first: SanitizeRewardID and the progress loading look up these ids to tell whether a
  // competition is running.
  for (const auto& [mode, key] : kSelectedTeamKeys) _selectedTeamIDs[mode] = GameData::GetIntOr(key);
  const int reward = SanitizeRewardID(Preferences::GetInt(Core::RewardKey));
  const int finished = SanitizeFinishedID(Preferences::GetInt(Core::FinishedKey));

  // Needed before progress is loaded, because ShouldUpdateSaveFormat depends on the version read
  // here.
  ReadVersions();
  for (GameModeWrapper& wrapper : gameModes) wrapper.Setup();
  SetEventsMark(false, true);
  SetBasicsMark(false, true);
  OpenLastSpecialMode();
  InitModesUI();
  AchievementProgressSetup();
  DailyQuestsProgressSetup();
  tutorial->Setup();
  mainButtonsWindow->Setup(this);

  // From here to the end of the start, screens load behind the full-screen animation instead of
  // the overlay.
  _currentLoadingType = LoadingType::Main;
  const bool levelUp = LevelUpIsPending();
  mainButtonsWindow->blockAnimation = levelUp || finished == Core::TypePratcise;
  ResetWindows(false);
  // Uses _careerProgress without a test, so the career must be loaded by this point.
  const CareerProgressNode* lastNode = _careerProgress->GetProgressById(Core::BasicsLastTrophyNodeId);
  if (mainButtonsWindow->IsUnlocked() || (lastNode && lastNode->Open()))
    co_await CheckGameModeLoad(GameModeType::QuickMatch, false);
  if (levelUp) co_await CheckGameModeLoad(GameModeType::Career_Basics, false);

  // Failed saves are dealt with before the notices and the routing, which may write more.
  co_await RetryDirtySaves();
  co_await ShowUnreadableNotice();
  co_await ShowUpdateNotices();
  SetSettingsMark(false);
  SetTrophyMark(false);

  // Just one branch is taken. With a reward and a finish both stored, the reward is shown first;
  // FinishedKey stays set, and ReturnToCompetition picks it up afterwards if it is the same
  // competition.
  if (levelUp) {
    LevelUp();
  } else if (reward > 0) {
    co_await RouteToReward(reward);
  } else if (finished > 0) {
    co_await RouteToFinished(finished);
  } else {
    co_await RouteToLastGame();
  }

  mainButtonsWindow->InitCrossPromoButton();
  _currentLoadingType = LoadingType::None;
  HomeButtonMark();
  CheckDailyChallengeCycleTime();
  UpdateAchievementVersion();
  SetAchievementsMark(false);
  // One more frame passes before _startDone lets Update begin its own retries.
  co_await NextFrame();
  _startDone = true;
}

int MainMenu::SanitizeRewardID(int reward) const {
  const bool hasTrophy = reward == Core::TypeTournament || reward == Core::TypeSeason;
  // A season reward without a season team becomes 0, and so does any other type.
  return hasTrophy && SelectedTeamID(ModeOfType(reward)) > 0 ? reward : 0;
}

int MainMenu::SanitizeFinishedID(int finished) const {
  return ModeOfType(finished) == GameModeType::Unknown ? 0 : finished;
}

void MainMenu::ReadVersions() {
  const std::string key = Utils::CoinsHash(Core::LastInstalledVersionKey);
  // Read before the key is overwritten, so the member keeps the version of the previous start for
  // the rest of this run. The stored value is raised but never lowered.
  GameData::GetInt(key, _lastInstalledVersion);
  if (_lastInstalledVersion < Core::AppVersion()) GameData::SetInt(key, Core::AppVersion());

  const bool oldFormat = ShouldUpdateSaveFormat();
  ConvertStore<TeamCustomizationProgress>(Core::TeamCustomizationVersionKey, _lastInstalledVersion, oldFormat);
  ConvertStore<CosmeticsProgress>(Core::CosmeticsVersionKey, _lastInstalledVersion, oldFormat);
}

bool MainMenu::ShouldUpdateSaveFormat() const {
  // Zero means that no earlier version is on record, so there is nothing old to convert. Were the
  // limit 40, then 39 would convert, while 0 and 40 would not.
  return _lastInstalledVersion > 0 && _lastInstalledVersion < Core::SaveFormatUpdateReleaseVersion;
}

/// For players who won the top division before it had a special mode to give.
void MainMenu::OpenLastSpecialMode() {
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyByChallengeDivision(kTopDivision);
  const CareerProgressNode* won = trophy ? _careerProgress->GetProgressById(trophy->CareerId()) : nullptr;
  const auto* special = Database::DailyChallenges().SpecialModeByDivision(kTopDivision);
  // All of these must hold: the trophy's node is completed, and the division has a special mode
  // that is not None.
  if (!won || !won->Completed() || !special || special->ModeType() == SpecialMode::None) return;

  CareerProgressNode* gate = _careerProgress->GetProgressById(special->UniqueID());
  // An open gate ends it here, so the progress is saved at most once for this.
  if (!gate || gate->Open()) return;
  gate->SetOpen(true);
  _careerProgress->SaveProgress();
}

bool MainMenu::HasDirtyGameSaves() const {
  return SaveStep::Unsaved() || ProgressManager::Instance()->HasDirty() || IsDirty<Currency>() || IsDirty<Energy>() ||
         IsDirty<TeamCustomizationProgress>() || IsDirty<CosmeticsProgress>();
}

void MainMenu::SaveDirtyGameSaves() {
  // What a step holds goes first: the stores' later saves join it until it is on disk.
  (void)SaveStep::Retry();
  ProgressManager::Instance()->SaveDirty();
  if (IsDirty<Currency>()) Currency::Instance()->Save();
  if (IsDirty<Energy>()) Energy::Instance()->Save();
  if (IsDirty<TeamCustomizationProgress>()) TeamCustomizationProgress::Instance()->SaveProgress();
  if (IsDirty<CosmeticsProgress>()) CosmeticsProgress::Instance()->SaveProgress();
}

Routine MainMenu::RetryDirtySaves(bool inPlace) {
  // The flag keeps a second run from asking the same question while one is under way.
  if (!HasDirtyGameSaves() || _retryingSaves) co_return;
  _retryingSaves = true;
  if (!inPlace) ToggleMainCanvases(false);
  // Goes on until everything is on disk; the player is asked again before each new attempt.
  while (HasDirtyGameSaves()) {
    co_await Ask(ConfirmWindowContext::SaveGameFail);
    loadingAnim->Show();
    loadingAnim->UpdateRotation();
    // Counts unscaled time, so a changed time scale does not affect the pause. With frames of 0.25
    // seconds it lasts two frames.
    for (float waited = 0; waited < kSaveRetryPause; waited += Time::UnscaledDelta())
      co_await SpinForAFrame(loadingAnim);
    loadingAnim->Hide();
    SaveDirtyGameSaves();
  }
  _retryingSaves = false;
  if (!inPlace) ToggleMainCanvases(true);
}

Routine MainMenu::ShowUnreadableNotice() {
  std::vector<std::string> names = ProgressManager::Instance()->TakeStartedAgain();
  if (names.empty()) co_return;
  // The entries are text keys, replaced here by their translations before they are joined.
  for (std::string& name : names) name = Loc::Get(name);
  // Set before Ask opens the window.
  confirmWindow->subject = Join(names, ", ");
  ToggleMainCanvases(false);
  co_await Ask(ConfirmWindowContext::ProgressUnreadable);
  ToggleMainCanvases(true);
}

Routine MainMenu::ShowUpdateNotices() {
  for (const MenuCup& cup : kMenuCups) {
    const CupProgress* progress = HeldCup(cup.mode);
    if (!progress || !progress->WasUpdated()) continue;
    // Raised before the window opens, as CupFinishedEventUpdateEnd is what lowers it. The cups are
    // thus shown one at a time.
    _waitingForUpdateConfirm = true;
    CupFinished(progress->Rules().typeQualify, true);
    co_await Until([this] { return !_waitingForUpdateConfirm; });
  }

  // SetupWrappedModeRealCareer leaves version 1 unchanged for this question. Confirming updates
  // the version, so it is not asked again; cancelling gives up the club.
  if (!_realCareerProgress || _realCareerProgress->Version() != kQuestionableCareerVersion) co_return;
  ToggleMainCanvases(false);
  co_await Ask(ConfirmWindowContext::CareerVersion);
  ToggleMainCanvases(true);
}

Routine MainMenu::RouteToReward(int reward) {
  const GameType type = reward == Core::TypeSeason ? GameType::Season : GameType::Tournament;
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyByType(type);
  if (!trophy || SelectedTeamID(ModeOf(type)) <= 0) co_return;
  // The competition's screen is loaded but not opened, so that it is ready when the reward ends.
  co_await CheckGameModeLoad(ModeOf(type), false);
  // Does not wait for the presentation to end; the saving below goes ahead meanwhile.
  RewardScreen(trophy->ID());
  // The trophy and what it earns in the achievements are saved together, with the reward taken: a start after a kill
  // during the presentation must not count it again.
  const SaveStep step(SaveSteps::kRewardTrophy);
  if (trophy->CareerId() > 0) _careerProgress->AddAndCompleteNode(trophy->CareerId());
  CountTrophy(trophy->ID());
  // Carries the reward over to RewardScreenEnd, since the stored key is cleared on the next line.
  _routedReward = reward;
  Preferences::SetInt(Core::RewardKey, 0);
}

Routine MainMenu::RouteToFinished(int finished) {
  const GameModeType mode = ModeOfType(finished);
  // Career_Basics has no selected team to check; the other modes have nothing to show without one.
  if (mode != GameModeType::Career_Basics && SelectedTeamID(mode) <= 0) co_return;
  // The club career ends its seasons on its own screen.
  const bool ownEnding = mode == GameModeType::RealCareer;
  // For the club career the load counts as a click, so its screen opens by itself; the rest are
  // loaded hidden and followed by the finish window.
  co_await CheckGameModeLoad(mode, ownEnding);
  if (ownEnding) co_return;
  mainButtonsWindow->blockAnimation = false;
  CupFinished(finished, false);
}

Routine MainMenu::RouteToLastGame() {
  const GameInfo& order = *GameInfo::Instance();
  const GameType type = order.GameType();
  GameModeType screen = ModeOf(type);
  // A levels-debug match comes back with the daily challenge type, and only this flag tells them
  // apart.
  if (type == GameType::DailyChallenge && order.IsLevelsDebug()) screen = GameModeType::Debug;
  const bool isCompetition = type == GameType::Season || type == GameType::Tournament;
  // While the basics are unfinished their map is loaded instead, except after a season or
  // tournament match.
  if (!isCompetition && BasicsUnfinished()) screen = GameModeType::Career_Basics;

  // The quick match screen is not loaded here, as StartUp has its own condition for it.
  if (screen != GameModeType::QuickMatch) co_await CheckGameModeLoad(screen, false);
  // With no last game and unfinished basics, GameType::Unknown is opened as GameType::Pratcise; a
  // known type is passed on unchanged.
  OpenMode(type == GameType::Unknown && BasicsUnfinished() ? GameType::Pratcise : type);
}

void MainMenu::OpenMode(GameType type) {
  if (type == GameType::Season) return SeasonClicked(1, false);
  if (type == GameType::Tournament) return TournamentClicked(1, false);
  OpenModeType(ModeOf(type));
}

void MainMenu::OpenModeType(GameModeType type) {
  // A competition is entered at level 0 if the previous context was a team selection, otherwise at
  // level 1.
  const int level = PreviousSelectedContext.isTeamSelection ? 0 : 1;
  if (type == GameModeType::Season || type == GameModeType::Tournament) return EnterCompetition(type, level, false);
  // Has to stand before the switch to Debug below, which would otherwise be turned away here as
  // well.
  if (type == GameModeType::Debug) return;
  if (type == GameModeType::DailyChallenges && GameInfo::Instance()->IsLevelsDebug()) {
    // The flag is used up, so the next daily challenge opens its own screen.
    GameInfo::Instance()->SetIsLevelsDebug(false);
    type = GameModeType::Debug;
  }
  GameModeClicked(type, false);
}

// Version 0 has its achievements checked, version 2 has its claims taken back, and both are then
// marked as current and saved. Any other version returns without a write.
void MainMenu::UpdateAchievementVersion() {
  const int version = _achievementProgress->Version();
  if (version == 0) {
    StartRoutine(CheckBasicsAchievements(true));
    StartRoutine(CheckAchievements(true));
  } else if (version == kReclaimableAchievementVersion) {
    _achievementProgress->UnclaimAllProgress();
  } else {
    return;
  }
  _achievementProgress->UpdateVersion();
  _achievementProgress->SaveProgress();
}

Routine MainMenu::Ask(ConfirmWindowContext context) {
  // Raised before the window is shown, so that an answer cannot come before the wait has something
  // to end. Update also starts no retry while it is set.
  _waitingForDialog = true;
  confirmWindow->Show();
  confirmWindow->Setup(this, context);
  co_await Until([this] { return !_waitingForDialog; });
}

void MainMenu::ShowQuitConfirmWindow() { StartRoutine(Ask(ConfirmWindowContext::QuitGame)); }

void MainMenu::DialogConfirm(ConfirmWindowContext context) {
  // Quitting needs nothing further; the lines below concern only the question about the career's
  // version.
  if (context == ConfirmWindowContext::QuitGame) World::Current().RequestQuit();
  if (context != ConfirmWindowContext::CareerVersion || !_realCareerProgress) return;
  _realCareerProgress->UpdateVersion();
  _realCareerProgress->SaveProgress();
}

void MainMenu::DialogCancel(ConfirmWindowContext context) {
  // Storing team 0 makes the club career count as not started.
  if (context == ConfirmWindowContext::CareerVersion) StoreSelectedTeam(GameModeType::RealCareer, 0);
}

void MainMenu::DialogHideCallback(ConfirmWindowContext /*context*/) {
  confirmWindow->Hide();
  // Ends the wait in Ask for every kind of question, so it must be reached after each answer.
  _waitingForDialog = false;
}

}  // namespace Torvesk::Kestrova
