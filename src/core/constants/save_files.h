/*
 * Names the progress files of each mode and of the shared features, and the preferences that say
 * which of their rotating files is newest. A base name goes through ProgressSavePath, which adds
 * the .save ending and the data folder, so seasonProgress becomes seasonProgress.save in that
 * folder. The constants are texts that existing installs already hold on disk, so changing one
 * cuts the game off from the progress saved under it. The last group has paths but no index keys,
 * as those files do not take part in the rotation.
 */
#pragma once

#include <string>
#include <string_view>

namespace Torvesk::Kestrova::Core {

/// The version number of the first release that wrote progress as JSON.
inline constexpr int SaveFormatUpdateReleaseVersion = 1000000;
/// The highest index of a store's rotating files.
inline constexpr int ProgressSaveMaxBackupCount = 1;
// Takes a base name and an index: seasonProgress and 1 give seasonProgress-1. As the highest index
// is 1, a store has two files, and file 0 carries the plain base name without a suffix.
inline constexpr const char* ProgressSaveBackupFormat = "{0}-{1}";

/// The full path of the progress file with that base name.
std::string ProgressSavePath(std::string_view baseName);

// For each mode: its base name, the preference that holds the index of its newest file, and the path of file 0.
inline constexpr const char* SeasonSaveFileName = "seasonProgress";
// Must stay in step with the files: if the index is lost or points to the other file, the older
// progress looks like the newest.
inline constexpr const char* SeasonProgressIndexKey = "seasonProgressIndex";
// A function rather than a constant because the data folder is known only at run time. Each call
// builds a new string, so keep the result if it is needed repeatedly.
inline std::string SeasonProgressSaveFile() { return ProgressSavePath(SeasonSaveFileName); }

// The schedule is stored apart from the season's progress and has its own index. The two can
// therefore rotate separately, with the newest progress in file 1 while the newest schedule is in
// file 0.
inline constexpr const char* SeasonScheduleSaveFileName = "seasonSchedule";
// Not simply the base name plus Index: Progress stands in between, here and in the real career's
// schedule key. The other keys are the plain base name plus Index, so code that derives keys by
// that rule would miss these two.
inline constexpr const char* SeasonScheduleProgressIndexKey = "seasonScheduleProgressIndex";
inline std::string SeasonScheduleSaveFile() { return ProgressSavePath(SeasonScheduleSaveFileName); }

inline constexpr const char* RealCareerSaveFileName = "realCareerProgress";
inline constexpr const char* RealCareerProgressIndexKey = "realCareerProgressIndex";
inline std::string RealCareerProgressSaveFile() { return ProgressSavePath(RealCareerSaveFileName); }

inline constexpr const char* RealCareerScheduleSaveFileName = "realCareerSchedule";
inline constexpr const char* RealCareerScheduleProgressIndexKey = "realCareerScheduleProgressIndex";
inline std::string RealCareerScheduleSaveFile() { return ProgressSavePath(RealCareerScheduleSaveFileName); }

inline constexpr const char* TournamentSaveFileName = "tournamentProgress";
inline constexpr const char* TournamentProgressIndexKey = "tournamentProgressIndex";
inline std::string TournamentProgressSaveFile() { return ProgressSavePath(TournamentSaveFileName); }

inline constexpr const char* CareerSaveFileName = "careerProgress";
inline constexpr const char* CareerProgressIndexKey = "careerProgressIndex";
inline std::string CareerProgressSaveFile() { return ProgressSavePath(CareerSaveFileName); }

inline constexpr const char* DailyChallengeSaveFileName = "dailyChallengeProgress";
inline constexpr const char* DailyChallengeProgressIndexKey = "dailyChallengeProgressIndex";
inline std::string DailyChallengeProgressSaveFile() { return ProgressSavePath(DailyChallengeSaveFileName); }

inline constexpr const char* CopaSaveFileName = "copaProgress";
inline constexpr const char* CopaProgressIndexKey = "copaProgressIndex";
inline std::string CopaProgressSaveFile() { return ProgressSavePath(CopaSaveFileName); }

inline constexpr const char* LocSaveFileName = "locProgress";
// Only the function below writes LoC with a capital C; the constants and the stored texts use Loc
// and loc.
inline constexpr const char* LocProgressIndexKey = "locProgressIndex";
inline std::string LoCProgressSaveFile() { return ProgressSavePath(LocSaveFileName); }

inline constexpr const char* EuroSaveFileName = "euroProgress";
inline constexpr const char* EuroProgressIndexKey = "euroProgressIndex";
inline std::string EuroProgressSaveFile() { return ProgressSavePath(EuroSaveFileName); }

inline constexpr const char* QatarSaveFileName = "qatarProgress";
// The constant is spelled with an extra u, but its text is not. The text follows the base name,
// like the keys around it.
inline constexpr const char* QuatarProgressIndexKey = "qatarProgressIndex";
inline std::string QatarProgressSaveFile() { return ProgressSavePath(QatarSaveFileName); }

inline constexpr const char* AchievementSaveFileName = "achievementProgress";
inline constexpr const char* AchievementProgressIndexKey = "achievementProgressIndex";
inline std::string AchievementProgressSaveFile() { return ProgressSavePath(AchievementSaveFileName); }

inline constexpr const char* TeamCustomizationSaveFileName = "teamCustomizationProgress";
inline constexpr const char* TeamCustomizationProgressIndexKey = "teamCustomizationProgressIndex";
inline std::string TeamCustomizationProgressSaveFile() { return ProgressSavePath(TeamCustomizationSaveFileName); }

inline constexpr const char* DailyQuestsSaveFileName = "dailyQuestsProgress";
inline constexpr const char* DailyQuestsProgressIndexKey = "dailyQuestsProgressIndex";
inline std::string DailyQuestsProgressSaveFile() { return ProgressSavePath(DailyQuestsSaveFileName); }

inline constexpr const char* CosmeticsSaveFileName = "cosmeticsProgress";
inline constexpr const char* CosmeticsProgressIndexKey = "cosmeticsProgressIndex";
inline std::string CosmeticsProgressSaveFile() { return ProgressSavePath(CosmeticsSaveFileName); }

// Files that only earlier releases wrote.
inline std::string SeasonSchedulerSaveFile() { return ProgressSavePath("seasonScheduler"); }
// Take care with the names in this group: seasonScheduler is an old file, while seasonSchedule,
// one letter shorter, is the current store.
inline std::string SeasonTeamStatsSaveFile() { return ProgressSavePath("seasonTeamStats"); }
inline std::string RealCareerSchedulerSaveFile() { return ProgressSavePath("realCareerScheduler"); }
inline std::string RealCareerTeamStatsSaveFile() { return ProgressSavePath("realCareerTeamStats"); }
inline std::string TournamentTeamStatsSaveFile() { return ProgressSavePath("tournamentTeamStats"); }
// The 2 belongs to the base name and is no rotation index; a backup of tournamentProgress would
// have a hyphen, as in tournamentProgress-1.
inline std::string TournamentProgress2SaveFile() { return ProgressSavePath("tournamentProgress2"); }
inline std::string TournamentProgress2PlayoffSaveFile() { return ProgressSavePath("tournamentProgress2_playoff"); }
inline std::string TournamentTeamStats2SaveFile() { return ProgressSavePath("tournamentTeamStats2"); }
inline std::string TeamCustomizationProgressTeamsSaveFile() {
  return ProgressSavePath("teamCustomizationProgressTeams");
}

}  // namespace Torvesk::Kestrova::Core
