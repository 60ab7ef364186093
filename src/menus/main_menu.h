#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "menus/game_mode_wrapper.h"
#include "menus/screens.h"
#include "menus/windows/confirm_window.h"
#include "menus/windows/rate_window.h"

namespace Engine {
class Light;
}

namespace Torvesk::Kestrova {

inline namespace Audio {
class AudioMusic;
}
class AchievementPopup;
class AchievementProgress;
class ChooseKitWindow;
class CupFinished;
class CupProgress;
class DailyChallengeProgress;
class DailyQuestsProgress;
class HelpWindow;
class IGameModeProgress;
class LevelUp;
class LoadingAnimBase;
class MainMenuButton;
class MainMenuButtonsWindow;
class MainMenuTutorial;
class ModesUI;
class NotEnoughMoney;
class PlayerNameRender;
class RealCareerProgress;
class UserProfile;
class UserProfileDetail;
class RealCareerSchedule;
class RewardScreen;
class TeamDefinition;
class TeamLogoDatabase;
class TopLeftMenu;
class XpBar;
enum class AchievementCategoryType;
struct MenuCup;

/// The controller of the menu scene: it routes the player back from a match, shows one place at a time, loads the mode
/// screens and holds every mode's progress. Its own window is only the background. One .cpp to each topic below.
class MainMenu : public MenuWindow, public IConfirmWindowClient, public IRateWindowClient, public Singleton<MainMenu> {
 public:
  static constexpr int SeasonMaxTeams = 10;
  static constexpr int RealCareerMaxTeams = 10;
  static constexpr int RealCareerMaxLeagues = 10;
  /// How often two clubs meet in a season.
  static constexpr int SeasonLegs = 1, RealCareerLegs = 2;

  /// Which spinner a screen's load shows: the full screen, or a mark over the menu.
  enum class LoadingType { None, Main, Overlay };

  /// Where to come back to.
  struct PreviousContext {
    void SetIDs(int selectorId, int layer) { id = selectorId, modeLayer = layer; }
    void SetContext(MenuContext context, GameModeType modeType) { menuContext = context, gameModeType = modeType; }
    void Default() { id = 0, modeLayer = 0, isTeamSelection = false; }

    /// The item last selected on a mode screen.
    int id = 0;
    /// The place from which the shop was opened.
    MenuContext menuContext = MenuContext::None;
    GameModeType gameModeType = GameModeType::Unknown;
    /// 0 is the screen's base; the others are its own views.
    int modeLayer = 0;
    bool isTeamSelection = false;
  };

  // Start
  /// After the windows that it starts.
  int ExecutionOrder() const override { return 100; }
  void OnCreate() override;
  void OnDestroy() override;
  void OnFirstFrame() override;
  void Update() override;
  void OnFocusChanged(bool focused) override;
  bool StartDone() const { return _startDone; }
  int SanitizeRewardID(int reward) const;
  int SanitizeFinishedID(int finished) const;
  bool HasDirtyGameSaves() const;
  void SaveDirtyGameSaves();
  bool ShouldUpdateSaveFormat() const;
  void OpenMode(GameType type);
  void OpenModeType(GameModeType type);

  // Launch: the screen has filled `GameInfo` by then.
  void PlayClicked();
  void PlayPratciseClicked(bool isPratciseMatch);
  Routine LoadScene(int scene);

  // Loading
  /// Null while the screen is not loaded.
  GameMode* GetBaseModeByType(GameModeType type) const;
  template <class T>
  T* GetModeByType(GameModeType type) const {
    return dynamic_cast<T*>(GetBaseModeByType(type));
  }
  int GetGameModeIndexByType(GameModeType type) const;
  /// Loads the screen of that registry entry if need be, and opens it.
  void GameModeClicked(int index);
  Routine CheckGameModeLoad(GameModeType type, bool clicked);
  Routine LoadGameMode(GameModeType type, bool clicked);
  Routine UnloadGameModeRoutine(GameModeType type);
  void GameModeLoaded(GameMode* m);
  void ToggleMainCanvases(bool on);

  // Logos
  void BeforeLoad(GameModeType type);
  void LoadTeamLogo(int teamId, bool alternate = false);
  void LoadTeamLogo(const TeamDefinition* definition, bool alternate = false);
  void LoadTeamLogoDatabase();
  Routine WaitForLoading();
  /// The logo that the player has equipped if that is his club of the club career, or else `teamLogo`.
  std::shared_ptr<Sprite> RealCareerLogo(int teamId, std::shared_ptr<Sprite> teamLogo) const;

  // Progress
  void SetupWrappedMode(GameModeType type);
  /// Null when the menu holds none for that mode.
  template <class T>
  T* GetGameModeProgress(GameModeType type) const {
    return dynamic_cast<T*>(HeldProgress(type));
  }
  SeasonProgress* GetSeasonProgress() const { return _seasonProgress; }
  SeasonSchedule* GetSeasonSchedule() const { return _seasonSchedule; }
  TournamentProgress* GetTournamentProgress() const { return _tournamentProgress; }
  /// The last trophy of the basics is still to be claimed.
  bool BasicsUnfinished() const;
  /// With these a screen's `SetupMode` ends.
  void SetupCareerBasics(GameMode* screen);
  /// The map of any of the four cups: its progress, loaded or made on first use, and the map built from it.
  void SetupCupMode(GameMode* screen);
  void SetupSeasonMode(GameMode* screen);
  void SetupTournamentMode(GameMode* screen);
  void SetupQuickMatchMode(GameMode* screen);
  void SetupDailyChallenges(GameMode* screen);
  void SetupLevelsDebugMode(GameMode* screen);
  void SetupRealCareerMode(GameMode* screen);

  // Entries
  /// These two open a screen that is loaded, and do nothing otherwise.
  void GameModeClicked(GameMode* screen, bool audio);
  void GameModeClicked(GameModeType type, bool audio) { GameModeClicked(GetBaseModeByType(type), audio); }
  void PratciseClicked(bool audio);
  void QuickMatchClicked(bool audio);
  /// With a `level` other than 0 straight to the table or bracket, rather than to the competition's summary.
  void SeasonClicked(int level, bool audio);
  void SeasonClicked(bool audio) { SeasonClicked(0, audio); }
  void TournamentClicked(int level, bool audio);
  void TournamentClicked(bool audio) { TournamentClicked(0, audio); }
  void RealCareerClicked(bool fromTeamSelection, int id, bool audio);
  void RealCareerClicked(bool audio) { RealCareerClicked(false, 0, audio); }
  /// These three load the screen first.
  void SeasonModeClicked() { LoadAndOpen(GameModeType::Season); }
  void TournamentModeClicked() { LoadAndOpen(GameModeType::Tournament); }
  void QuickMatchModeClicked() { LoadAndOpen(GameModeType::QuickMatch); }
  void EventsClicked(bool audio);
  void SettingsClicked();
  void HelpClicked();
  void TeamCustomizationClicked();
  void ShopClicked(int tab = ShopTab::kKits, bool audio = true, bool setPrevContext = true);
  void GameToShop();
  void ShowMatchPreview(GameType type, int homeID, int awayID, const std::string& titleText, int stadiumID,
                        int playCost, bool ignoreBlock = false);
  void UpdateTopHeaderText();
  void ChangeHeader(const std::string& label, bool active);
  void MainMenuButtonDown(MainMenuButton* b);
  void MainMenuButtonUp(MainMenuButton* b);

  // Back
  MenuContext CurrentContext() const { return _currentContext; }
  GameModeType CurrentGameMode() const { return _currentGameMode; }
  void ResetContext();
  /// Goes home from anywhere.
  void ResetWindows(bool sound);
  void ResetBgImage();
  using MenuWindow::BackClicked;
  /// The top bar's arrow or, without `button`, the return to the home page.
  void BackClicked(bool button);
  void DeviceBackClicked();
  void ShopBackClicked();
  void SettingsBackClicked();
  void GameModeBackClicked(GameMode* /*mode*/, bool audio) { EventsClicked(audio); }
  void CancelMatchPreview();
  void CancelUserProfileDetail();

  // The player's team in the season or the tournament: its card, opened from the competition's screen, and from the
  // card its squad. Back leads from the squad to the card and from the card home.
  void ShowTeamProfile(GameModeType mode);
  void ShowSquad();
  bool ShowsTeamProfile() const;

  // Teams: an id of 0 means none.
  int SelectedTeamID(GameModeType mode) const;
  int SelectedSeasonTeamID() const { return SelectedTeamID(GameModeType::Season); }
  int SelectedTournamentTeamID() const { return SelectedTeamID(GameModeType::Tournament); }
  int SelectedCareerTeamID() const { return SelectedTeamID(GameModeType::Career_Basics); }
  int SelectedRealCareerTeamID() const { return SelectedTeamID(GameModeType::RealCareer); }
  void SelectCareerTeam();
  void SelectCareerTeamByID(int id, KitType type, int kitId, bool onlyOverride);
  /// The four cups go through these two.
  void SelectCupTeam(GameModeType cup);
  void SelectCupTeamByID(GameModeType cup, int id, KitType type, int kitId, bool onlyOverride, bool backClicked,
                         bool skipSave);
  void GetCurrentModeKit(GameModeType gameMode, int& teamId, KitType& type, int& kitId) const;
  void ChooseKitWindowClicked(GameModeType gameMode);
  void ChooseKitWindowSetKit(GameModeType gameMode, KitType type, int kitId);
  void BuyKitInRealCareer(int shopKitId);

  // Competitions
  /// A club starts a season, a nation a tournament.
  void SelectTeamByID(int id, TeamType teamType, KitType kitType, int alternativeKitId);
  void SelectTournamentTeamByID(int id, KitType kitType, int alternativeKitId);
  void CancelSeason() { CancelCompetition(GameModeType::Season); }
  void CancelTournament() { CancelCompetition(GameModeType::Tournament); }
  void ReloadSeason();
  void ReloadTournament();

  // Wallet
  /// False, with a popup, when the coins are short.
  bool UseCoins(int sum, bool checkOnly);
  void GiveCoins(int reward, bool animate);
  int GetCoins() const;
  void UpdateCurrency(int value);
  void RefillEnergy(int num);
  /// Nothing costs energy.
  bool UseEnergy(int /*num*/, bool /*checkOnly*/) const { return true; }
  bool IsEnergyCapped() const;
  bool IsRefilling(int& nextRefillSeconds, int& count);
  int GetCurrentEnergy() const;
  void UpdateEnergyText(int value);

  // Achievements and quests
  void AchievementProgressSetup();
  void DailyQuestsProgressSetup();
  void DailyQuestsProgressReset();
  DailyQuestsProgress* GetDailyQuestsProgress() const { return _dailyQuestsProgress; }
  AchievementProgress* GetAchievementProgress() const { return _achievementProgress; }
  void UpdateDailyQuest(int questId, int first = 0, int second = 0);
  void AchievementUpdate(int achievId, bool save = true);
  /// Counts and saves what a trophy earns in the achievements, in the step that claims it; the reward screen shows
  /// the stages reached as it closes, with `AnnounceTrophy`.
  void CountTrophy(int trophyId);
  void AnnounceTrophy();
  /// The menu's own calls save; the achievements screen's say whether to.
  void AchievementCompleteStage(int achievId, bool save = true);
  void AchievementStageReset(int achievId, bool save = true);
  bool AchievementsInCategoryComplete(AchievementCategoryType categoryType);
  /// Award what was earned before there were achievements.
  Routine CheckBasicsAchievements(bool save);
  Routine CheckAchievements(bool save);

  // Badges
  void SetAchievementsMark(bool updateHome);
  void SetEventsMark(bool active, bool updateModesUI);
  void SetTrophyMark(bool updateHome);
  void SetQuestsMark(bool active, bool updateHome);
  /// These three badges never light.
  void SetBasicsMark(bool active, bool updateHome);
  void SetShopMark(bool updateHome);
  void SetSettingsMark(bool force);
  bool AnyTrophyNotSeen();
  void HomeButtonMark();
  void CheckDailyChallengeCycleTime();
  void SetupGameModesUI();
  void InitModesUI();

  // Results
  /// Claims a new level without a window.
  void LevelUp();
  void LevelUp(int from, int to);
  void LevelUpEnd();
  void SetupLevelUp(Kestrova::LevelUp* u);
  /// `type` is a trophy's id. The callback runs just before the screen is shown.
  void RewardScreen(int type, std::function<void()> loadCallback = {});
  void RewardScreenEnd(int rewardId);
  void SetupRewardScreen(Kestrova::RewardScreen* r);
  /// `type` is one of the `Core::Type...` values.
  void CupFinished(int type, bool eventUpdate);
  void CupFinishedEnd();
  void CupFinishedEventUpdateEnd(int type);

  // The daily challenges' end of a cycle (main_menu_challenges.cpp)
  void DivisionUp(bool promotion, int fromDivision, int toDivision, bool doubleRewards);
  void DivisionUpEnd(bool doubleRewards);
  void SetupDivisionUp(DivisionUpPopup* popup) { _divisionUpWindow = popup; }
  bool DivisionUpIsShown() const;

  // The trophy room, the daily quests and the achievements (main_menu_challenges.cpp)
  void TrophiesClicked();
  void ShowTrophyRoom(bool async);
  void SetupTrophyRoom(TrophyRoomScreen* room);
  void AchievementsClicked();
  void DailyQuestsClicked();

  // Dialogs
  void ShowQuitConfirmWindow();
  void DialogCancel(ConfirmWindowContext context) override;
  void DialogConfirm(ConfirmWindowContext context) override;
  void DialogHideCallback(ConfirmWindowContext context) override;

  // The game is offline, so it has nothing to promote, advertise or have rated.
  void OpenCrossPromo() {}
  Routine ShowCrossPromo(bool /*force*/) { return SpinForAFrame(nullptr); }
  void CloseCrossPromo() {}
  int AdPopupGetStage() const { return 0; }
  Routine AdPopupShow() { return SpinForAFrame(nullptr); }
  Routine RateDialogShow() { return SpinForAFrame(nullptr); }
  void AdPopupHideCallback(bool /*goToShop*/) {}
  void DialogRatePopupHideCallback() override {}

  /// While set, the menu ignores its buttons.
  bool BlockButtons() const { return blockButtons; }
  void SetBlockButtons(bool block) { blockButtons = block; }

  Ref<TopLeftMenu> topLeftMenu;
  Ref<Kestrova::XpBar> xpBar;
  Ref<MainMenuButtonsWindow> mainButtonsWindow;
  Ref<TeamSelectionScreen> selectTeamWindow;
  Ref<Kestrova::CupFinished> cupFinishedWindow;
  Ref<UserProfile> profileCard;
  Ref<UserProfileDetail> squadView;
  Ref<MenuWindow> settingsWindow, helpWindow;
  Ref<ShopScreen> shopWindow;
  Ref<TeamCustomizationScreen> teamCustomizationWindow;
  Ref<DailyQuestsScreen> dailyQuestsWindow;
  Ref<AchievementsScreen> achievementsWindow;
  Prefab<AchievementPopup> achievementsPopup;
  Ref<ModesUI> gamemodesWindow;
  /// A tile's id is its index here plus one.
  std::vector<GameModeWrapper> gameModes;
  Ref<ConfirmWindow> confirmWindow;
  Ref<HelpWindow> helpPopupWindow;
  Ref<LoadingAnimBase> loadingAnim, gameModeLoadingAnim;
  /// Lights the background while a home button is pressed.
  Ref<UiImage> bgEffectImage;
  Ref<Canvas> topLeftMenuCanvas;
  Ref<NotEnoughMoney> notEnoughMoneyWindow;
  Ref<ChooseKitWindow> chooseKitWindow;
  Ref<PlayerNameRender> playerNameRender;
  Ref<MainMenuTutorial> tutorial;
  Ref<AudioMusic> bgMusic;
  /// A player model switches them on while it is shown.
  std::vector<Ref<Light>> playerModelDirectionalLight;
  /// Null until a screen that needs it has been loaded.
  const TeamLogoDatabase* teamLogoDatabase = nullptr;
  /// The press glow's final alpha. It stays as set: read back from the image on the way home, as a glow cut short by a
  /// quick return would leave it, it would dim every later glow.
  float baseAlpha = 0.12f;

  PreviousContext PreviousSelectedContext;

 private:
  /// Claiming this level completes the achievement for levelling up.
  static constexpr int kAchievementLevel = 5;

  // Start
  Routine StartUp();
  void ReadVersions();
  void OpenLastSpecialMode();
  /// Asks until every save that failed has been made. `inPlace` over whatever screen is up, without the home page.
  Routine RetryDirtySaves(bool inPlace = false);
  Routine ShowUpdateNotices();
  /// Tells the player, once, of the modes that started again because their progress could not be read.
  Routine ShowUnreadableNotice();
  Routine Ask(ConfirmWindowContext context);
  Routine RouteToReward(int reward);
  Routine RouteToFinished(int finished);
  Routine RouteToLastGame();
  void UpdateAchievementVersion();

  // Loading
  GameModeWrapper* WrapperOf(GameModeType type);
  void LoadAndOpen(GameModeType type) { GameModeClicked(GetGameModeIndexByType(type)); }
  Routine SwapScreens(GameModeWrapper* wrapper, Ref<LoadingAnimBase> anim);
  void LoadCupLogos(const MenuCup& cup);
  void LoadRealCareerLogos();
  Routine WaitForLogos();

  // Progress
  IGameModeProgress* HeldProgress(GameModeType type) const;
  CupProgress* HeldCup(GameModeType type) const;
  void SetupWrappedModeBasics();
  void SetupWrappedModeDC();
  void SetupWrappedModeCup(const MenuCup& cup);
  void SetupWrappedModeSeason();
  void SetupWrappedModeTournament();
  void SetupWrappedModeRealCareer();
  /// The save format's version, or 0 when there is no competition to load.
  int RunningCompetitionVersion(GameModeType mode, const char* versionKey);
  void AlignRealCareerKits();

  // Entries
  void Enter(MenuContext context);
  void EnterMode(GameModeType mode);
  void EnterCompetition(GameModeType mode, int level, bool audio);
  void HideTeamProfile();
  /// The back key and arrow on the card or the squad.
  void BackFromTeamProfile();
  void ShowHeader(const char* key, bool shop = false);
  /// The trophy room's hint is longer than the others.
  static constexpr int kHintFontSize = 40, kTrophyRoomHintFontSize = 30;
  void ShowFirstVisitHint(const char* flagKey, const char* textKey, int fontSize = kHintFontSize);
  void FinishEntry(bool audio);
  Routine ShowTournament(Ref<GameMode> t);
  Routine BgEffectOnRoutine(Color targetColor);

  // Back
  /// Null for the home page and the mode screens.
  MenuWindow* WindowOf(MenuContext context) const;
  void ShowHomePage();
  bool ModeScreenIsBusy() const;
  bool PlaceBlocksInput() const;
  void BackFromPlace(bool deviceKey);
  void BackFromMode(bool deviceKey);
  void BackFromCompetition(bool deviceKey);
  /// Both answer whether they did something.
  bool BackFromPreview();
  bool AnswerNo();
  /// The first mode screen shown, in the order of `gameModes`, takes the back.
  void BackFromRegistry();
  void BackFromTeamChoiceOrRegistry();
  GameMode* VisibleModeScreen() const;
  void ReopenMode(const PreviousContext& previous);

  // Teams
  /// Whether that is a change.
  bool StoreSelectedTeam(GameModeType mode, int id);
  void ShowTeamChoice(GameModeType mode, SelectTeamContext context, TeamTypeFlag flag, TeamType type);
  Routine ReturnWithTeam(GameModeType mode, bool backClicked = false);

  // Competitions
  Routine SelectSeasonTeamByID(int id, KitType kitType, int alternativeKitId);
  bool CreateRealCareer(int id);
  void CancelCompetition(GameModeType mode);

  // Achievements
  void AnnounceStage(int achievId, bool save);
  void ShowStage(int achievId);
  bool HasAchievementItem(int achievId) const;
  void CheckSeasonAchievements();
  void CheckTournamentAchievements();
  void CheckDailyChallengeAchievements();
  void CheckTeamManagementAchievements();

  // Badges
  /// Of the daily challenges' cycle, when there is one.
  std::optional<std::chrono::milliseconds> CycleTimeLeft();
  bool EventsHaveNews();

  // Results
  bool LevelUpIsPending() const;
  Routine LoadLevelUp(int from, int to);
  Routine LoadRewardScreen(int type, std::function<void()> loadCallback);
  Routine UnloadPopupScene(int scene);
  Routine LoadDivisionUp(bool promotion, int fromDivision, int toDivision, bool doubleRewards);
  Routine LoadTrophyRoom();
  void ReturnFromReward();
  void ReturnToCompetition(int reward);

  bool blockButtons = false;
  bool _startDone = false;
  int _lastInstalledVersion = 0;

  MenuContext _currentContext = MenuContext::None;
  /// The trophy room, while the settings opened from it are to lead back there.
  std::vector<MenuContext> _contextStack;
  GameModeType _currentGameMode = GameModeType::Unknown;
  std::map<GameModeType, int> _selectedTeamIDs;

  // The progress manager owns these. Each is null until it is prepared, or while its mode is not running.
  CareerProgress* _careerProgress = nullptr;
  SeasonProgress* _seasonProgress = nullptr;
  SeasonSchedule* _seasonSchedule = nullptr;
  TournamentProgress* _tournamentProgress = nullptr;
  DailyChallengeProgress* _dailyChallengeProgress = nullptr;
  std::map<GameModeType, CupProgress*> _cupProgress;
  RealCareerProgress* _realCareerProgress = nullptr;
  RealCareerSchedule* _realCareerSchedule = nullptr;
  AchievementProgress* _achievementProgress = nullptr;
  /// Reached by a trophy that is being presented.
  std::vector<int> _trophyStages;
  /// The reward of an earlier release that the start presents; its preference is taken at the claim.
  int _routedReward = 0;
  DailyQuestsProgress* _dailyQuestsProgress = nullptr;

  LoadingType _currentLoadingType = LoadingType::None;
  /// The one screen that is loaded, apart from the quick match's.
  GameModeType _lastLoadedGameMode = GameModeType::Unknown;
  int _waitingForLoadCount = 0;
  /// A choice of team, or a new season, is being applied.
  bool _selectClicked = false, _selectRunning = false;
  bool _waitingForDialog = false, _waitingForUpdateConfirm = false, _retryingSaves = false;

  Ref<Kestrova::LevelUp> _levelUpWindow;
  Ref<Kestrova::RewardScreen> _rewardScreenWindow;
  bool _levelUpIsLoading = false, _rewardScreenIsRunning = false;
  Ref<DivisionUpPopup> _divisionUpWindow;
  bool _divisionUpIsLoading = false;
  Ref<TrophyRoomScreen> _trophyRoom;
  bool _trophyRoomIsRunning = false;

  /// In this frame a home button was released, and a place was entered.
  bool _isUp = false, _isClick = false;
  bool _achievementsMarkActive = false, _trophyMarkActive = false, _questMarkActive = false;
};

}  // namespace Torvesk::Kestrova
