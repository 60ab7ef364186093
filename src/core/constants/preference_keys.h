/*
 * The texts under which settings, versions, rewards, tutorial steps and counters are stored
 * between runs. The text, not the constant's name, is what ties a build to the values already on a
 * device: rename a constant freely, but change its text and the old value is no longer found. No
 * two constants here share a text, and a new one must keep it so, or two settings would overwrite
 * each other.
 */
#pragma once

namespace Torvesk::Kestrova::Core {

inline constexpr const char* SelectedSeasonTeamIDKey = "selectedSeasonTeamID";
inline constexpr const char* SelectedTournamentTeamIDKey = "selectedTournamentTeamID";
inline constexpr const char* SelectedCareerTeamIDKey = "selectedCareerTeamID";
inline constexpr const char* SelectedCopaTeamIDKey = "selectedCopaTeamID";
inline constexpr const char* SelectedLoCTeamIDKey = "selectedLoCTeamID";
inline constexpr const char* SelectedEuroTeamIDKey = "selectedEuroTeamID";
inline constexpr const char* SelectedRealCareerTeamIDKey = "selectedRealCareerTeamID";
inline constexpr const char* SelectedQatarTeamIDKey = "selectedQatarTeamID";
inline constexpr const char* TournamentVersionKey = "tournamentVersion";
inline constexpr const char* TournamentDrawNumKey = "tournamentDrawNum";
inline constexpr const char* SeasonVersionKey = "seasonVersion";
inline constexpr const char* RealCareerVersionKey = "realCareerVersion";
inline constexpr const char* AchievementsVersionKey = "achievementsVersion";
inline constexpr const char* CareerVersionKey = "careerVersion";
inline constexpr const char* TeamCustomizationVersionKey = "teamCustomizationVersion";
inline constexpr const char* CosmeticsVersionKey = "cosmeticsVersion";
// The word order differs between the constant and its text, here and in MaxFinishedCareerIDKey.
// Copy the text exactly when searching stored data; do not rebuild it from the constant's name.
inline constexpr const char* MaxFinishedPracticeIDKey = "maxPracticeFinishedID";
inline constexpr const char* PracticeRewardIDKey = "practiceReward";
inline constexpr const char* MaxFinishedCareerIDKey = "maxCareerFinishedID";
inline constexpr const char* CareerRewardIDKey = "careerReward";
inline constexpr const char* RateDialogSubmittedKey = "rateDialogSubmitted";
inline constexpr const char* ShowRateDialogKey = "showRateDialog";
inline constexpr const char* SessionsStartedSinceRate = "sessionsStarted";
inline constexpr const char* DailyChallengeCycleTimeoutKey = "dailyChallengeCycleTimeout";
inline constexpr const char* DailyQuestTimeoutKey = "dailyQuestTimeout";
inline constexpr const char* SoundToggleKey = "app_sounds";
// The text says volume although the constant says toggle, so a search of stored data for a toggle
// will not find it.
inline constexpr const char* MusicToggleKey = "musicVolume";
inline constexpr const char* GameTimeKey = "gameTime";
inline constexpr const char* SwipeToggleKey = "swipe";
inline constexpr const char* SettingsSwipeNotifyKey = "settingsSwipeNotify";
// The running XP total. Leveling reads it in OnCreate and writes it at every point added, so a
// scene that creates its own Leveling picks up where the last one stopped.
inline constexpr const char* LevelUpXPCurrent = "xpCurrent";
// The total at the last claim. Leveling compares it with the current total: 120 claimed against
// 125 current means five points are still unclaimed.
inline constexpr const char* LevelUpXPClaimed = "xpClaimed";
// The spelling is part of the stored key and has to stay the same in the text.
inline constexpr const char* PratciseToMenuCategory = "pratciseToMenuCategory";
inline constexpr const char* AdPopupKey = "adPopupStage";
inline constexpr const char* FirstRunKey = "firstRun";
inline constexpr const char* LastInstalledVersionKey = "lastInstalledVersion";
inline constexpr const char* DeviceUniqueIdentifierKey = "deviceUniqueIdentifier";
inline constexpr const char* SplashControlsKey = "splash_controls";
// The constant and its text share no first word; only the text matters to stored data.
inline constexpr const char* KrellinSaveIndexKey = "qelmorDataSaveIndex";
inline constexpr const char* CrossPromoCounter = "crossPromoCounter";
inline constexpr const char* CrossPromoSessions = "crossPromoSessions";
inline constexpr const char* CrossPromoNotifIndex = "crossPromoNotifIndex";
inline constexpr const char* CrossPromoThisSession = "crossPromoThisSession";
inline constexpr const char* CrossPromoClickCounter = "crossPromoClickCounter";
inline constexpr const char* RealCareerTutorialCurrent = "realCareerTutorialCurrent";
inline constexpr const char* RealCareerTutorialFinished = "realCareerTutorialFinished";
inline constexpr const char* MainMenuTutorialEvents = "mainMenuTutorialEvents";
inline constexpr const char* MainMenuTutorialQuickMatch = "mainMenuTutorialQuickMatch";
inline constexpr const char* MainMenuTutorialAchievements = "mainMenuTutorialAchievements";
inline constexpr const char* MainMenuTutorialDailyQuests = "mainMenuTutorialDailyQuests";
inline constexpr const char* MainMenuTutorialShop = "mainMenuTutorialShop";
inline constexpr const char* MainMenuTutorialTrophyroom = "mainMenuTutorialTrophyroom";

}  // namespace Torvesk::Kestrova::Core
