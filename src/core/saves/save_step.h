#pragma once

#include <array>
#include <string_view>

namespace Torvesk::Kestrova {

/// One kind of step: the name that the tools and the log know it by, and what it saves.
struct SaveStepKind {
  std::string_view name;
  std::string_view saves;
};

/// Every step of the game. Each `SaveStep` names one of these, so this is the whole list.
namespace SaveSteps {
inline constexpr SaveStepKind kNewCareer{"new_career",
                                         "a new basics career at the first start and the club it plays for"};
inline constexpr SaveStepKind kNewSeason{"new_season",
                                         "a new season of the club career: its schedule, the season's rewards and "
                                         "the new season's progress"};
inline constexpr SaveStepKind kSeasonObjective{"season_objective", "the claim of a season objective and its coins"};
inline constexpr SaveStepKind kClubCosmetic{"club_cosmetic", "a purchase in the club career and its price"};
inline constexpr SaveStepKind kQuestClaim{"quest_claim", "the claim of a daily quest and its coins"};
inline constexpr SaveStepKind kQuestTrack{"quest_track", "the claim of a step of the quests' track and what it gives"};
inline constexpr SaveStepKind kAchievementClaim{"achievement_claim",
                                                "the claim of an achievement's stage and its coins"};
inline constexpr SaveStepKind kPurchase{"purchase", "a purchase in the shop and its price"};
inline constexpr SaveStepKind kAdLadder{"ad_ladder",
                                        "the free coins of the ad ladder and their quest; the shop puts the ladder "
                                        "away, so no player reaches it"};
inline constexpr SaveStepKind kTeamEdit{"team_edit",
                                        "an edit in the team editor and what it counts in the quests and "
                                        "achievements"};
inline constexpr SaveStepKind kEntryFee{"entry_fee", "a mode's entry fee and the choice of team that it pays for"};
inline constexpr SaveStepKind kCupTrophy{"cup_trophy",
                                         "a cup's trophy, the basics career's node for it and what it earns in the "
                                         "achievements"};
inline constexpr SaveStepKind kCareerTrophy{"career_trophy",
                                            "a node of the basics career claimed: the nodes that it opens, the day's "
                                            "quests that its trophy starts again and what the trophy earns in the "
                                            "achievements"};
inline constexpr SaveStepKind kDailyTrophy{"daily_trophy",
                                           "a daily division's trophy in the basics career and what it earns in the "
                                           "achievements"};
inline constexpr SaveStepKind kDailyRecords{"daily_records",
                                            "what a visit to the daily challenges adds to the career: their special "
                                            "modes and the node of the division's trophy"};
inline constexpr SaveStepKind kDailyProfile{"daily_profile",
                                            "a new daily profile: its name, the first cycle and its ladder, and the "
                                            "profile's achievement"};
inline constexpr SaveStepKind kRewardTrophy{"reward_trophy",
                                            "a season's or tournament's trophy presented at start: its node, its "
                                            "achievement and the reward taken"};
inline constexpr SaveStepKind kLevelUp{"level_up", "an experience level claimed and its achievement"};
inline constexpr SaveStepKind kDailyCycleEnd{"daily_cycle_end",
                                             "the end of a daily cycle: its price, the trophy, the division and the "
                                             "new cycle, open while the end is shown"};
inline constexpr SaveStepKind kLevelResult{"level_result",
                                           "the result of a level with its coins, experience, achievements and quests"};
inline constexpr SaveStepKind kMatchResult{"match_result",
                                           "the end of a match, its coins and what it adds to the achievements and "
                                           "quests"};

inline constexpr SaveStepKind kCompetitionFinish{"competition_finish",
                                                 "what a competition's finish counts in the achievements, with the "
                                                 "team that it remembers and the mark that it has counted"};
inline constexpr SaveStepKind kMatchGathered{"match_gathered",
                                             "what a match's play has gathered for the achievements and the daily "
                                             "quests, as the match leaves its scene or the game, ended or not"};

inline constexpr std::array kAll = {
    &kNewCareer,        &kNewSeason,   &kSeasonObjective, &kClubCosmetic,      &kQuestClaim,   &kQuestTrack,
    &kAchievementClaim, &kPurchase,    &kAdLadder,        &kTeamEdit,          &kEntryFee,     &kCupTrophy,
    &kCareerTrophy,     &kDailyTrophy, &kDailyRecords,    &kDailyProfile,      &kRewardTrophy, &kLevelUp,
    &kDailyCycleEnd,    &kLevelResult, &kMatchResult,     &kCompetitionFinish, &kMatchGathered};
}  // namespace SaveSteps

/// Several stores saved as one: a season's end, a claim and its coins, a purchase. After a kill at any moment the next
/// start finds every file of the step or none of them.
///
/// While a step is open, what the game writes to the data folder is held, and reads see it. When the outermost step
/// closes, the held files go first into one journal, synced, then each to its place, and the journal is removed. A
/// start replays a whole journal before anything is loaded, and drops a damaged one. A step inside another joins it.
/// The preferences that the step has set are saved with it.
///
/// When the journal cannot be written, nothing of the step reaches the disk: it stays whole in memory, where reads
/// see it, every later write of the data folder joins it, and it is unsaved until a write or `Retry` gets it there.
class SaveStep {
 public:
  static constexpr std::string_view kJournalName = "steps.journal";

  explicit SaveStep(const SaveStepKind& kind);
  ~SaveStep();
  SaveStep(const SaveStep&) = delete;
  SaveStep& operator=(const SaveStep&) = delete;

  /// Finishes the step that a kill cut short, or drops its journal when it is damaged. Before any store is loaded.
  static void Recover();

  /// A step is waiting in memory because its journal could not be written.
  static bool Unsaved();
  /// Tries once more to save what waits; true when nothing is left unsaved.
  static bool Retry();
  /// The name of the step whose files are being written, while they are; empty otherwise.
  static std::string_view Finishing();
  /// The name of the outermost step that is open; empty when none is.
  static std::string_view Open();
};

}  // namespace Torvesk::Kestrova
