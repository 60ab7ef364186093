#include "tools/driver/prepared_saves.h"

#include <span>

#include "career/model/career_progress.h"
#include "challenges/model/achievement_database.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_cycles.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "core/core.h"
#include "core/database.h"
#include "core/progress/progress_manager.h"
#include "cups/model/cup_progress.h"
#include "menus/competition_draws.h"
#include "menus/main_menu.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "realcareer/ui/real_career_popups.h"

namespace Torvesk::Kestrova {

void SaveBasicsDone() {
  CareerProgress& career = *ProgressManager::Instance()->Get<CareerProgress>();
  career.Create();
  career.CompleteNodesUpdate(true);
  GameData::SetInt(Core::SelectedCareerTeamIDKey, Core::RealCareerDefaultTeamID);
  GameData::ApplyChanges();
}

void SaveDailyComplete() {
  SaveBasicsDone();
  constexpr int kAllStars = 240, kHeadStartCycles = 1;
  DailyChallengeProgress& daily = *ProgressManager::Instance()->Get<DailyChallengeProgress>();
  daily.Create()->SetName("Zed");
  DailyCycles::CreateCycle(daily, false, 0);
  DailyCycles::CreateLadder(daily, kHeadStartCycles);
  for (const DailyChallengeCycleItem* item : daily.save->cycle->Items())
    daily.RecordAttempt(item->levelId, kAllStars, true);
  daily.SaveProgress(true);
  GameData::ApplyChanges();
}

void SaveGoalsReady() {
  constexpr int kStagedAchievement = 69;
  SaveBasicsDone();
  DailyQuestsProgress& quests = *ProgressManager::Instance()->Get<DailyQuestsProgress>();
  quests.Create();
  for (int slot = 0; slot < DailyQuestsProgress::kSlots; ++slot) {
    const DailyQuestProgressItem* quest = quests.save->GetItem(slot);
    while (quest && !quest->Completed()) quests.UpdateProgressByValue(slot, 0, 0, true, true);
  }
  quests.SaveProgress(true);

  AchievementProgress& achievements = *ProgressManager::Instance()->Get<AchievementProgress>();
  achievements.Create();
  for (const AchievementDefinition* def :
       Database::Achievements().GetAchievementsByCategory(AchievementCategoryType::TeamManagement)) {
    for (int step = def->GetValue(def->MaxStage(), true); step > 0; --step)
      achievements.UpdateProgress(def->Id(), false);
  }
  // And the first of the three stages of a general one.
  const AchievementDefinition* staged = Database::Achievements().GetAchievementDefinition(kStagedAchievement);
  for (int step = staged ? staged->GetValue(0, true) : 0; step > 0; --step)
    achievements.UpdateProgress(kStagedAchievement, false);
  achievements.SaveProgress();
  GameData::ApplyChanges();
}

void SavePassingQuest() {
  constexpr int kTries = 500;
  SaveBasicsDone();
  DailyQuestsProgress& quests = *ProgressManager::Instance()->Get<DailyQuestsProgress>();
  quests.Create();
  for (int i = 0; i < kTries && quests.save->GetItem(0)->Id() != Core::QuestPasses; ++i) quests.ReplaceQuest(1);
  quests.SaveProgress(true);
  GameData::ApplyChanges();
}

void SavePrepared(PreparedSave save) {
  switch (save) {
    case PreparedSave::BasicsDone: return SaveBasicsDone();
    case PreparedSave::DailyComplete: return SaveDailyComplete();
    case PreparedSave::GoalsReady: return SaveGoalsReady();
    case PreparedSave::PassingQuest: return SavePassingQuest();
    case PreparedSave::CupStars: return SaveCupStars();
    case PreparedSave::CupUnfinished: return SaveCupUnfinished();
    case PreparedSave::SeasonOver:
    case PreparedSave::SeasonOverDown:
    case PreparedSave::SeasonOverStay: return SaveSeasonOver(save);
    case PreparedSave::None: return;
  }
}

namespace {

/// Chooses no team, and plays the qualification levels in map order, each with the stars that `starsOf` gives it for
/// its place; one given none is left unplayed, and so are those after it.
template <class StarsOf>
void EarnCupStars(StarsOf starsOf) {
  SaveBasicsDone();
  for (const GameType type : {GameType::Copa, GameType::Euro, GameType::LoC, GameType::Qatar}) {
    CupProgress& cup = *CupProgress::Of(type);
    cup.Create();
    CupProgressNode& choice = *cup.save->Items().front();
    choice.SetSeen(true);
    choice.SetCompleted(true);
    cup.ContinueProgress(choice.LevelId());
    std::vector<const CupDefinition*> played;
    for (const int id : cup.Rules().qualificationLevels) {
      const CupDefinition* level = cup.Levels().GetLevelDataById(id);
      if (level && level->LevelType() == CupNodeType::NormalMode) played.push_back(level);
    }
    for (std::size_t i = 0; i < played.size(); ++i) {
      const int stars = starsOf(type, i, played.size());
      if (stars <= 0) break;
      int before = 0;
      cup.CompleteProgress(*played[i], 0, true, BaseChallengeDefinition::GetBaseReward(stars - 1), before);
    }
    cup.SaveProgress();
  }
  GameData::ApplyChanges();
}

}  // namespace

void SaveCupStars() {
  // Stars of the levels in map order: enough in each cup, and none with all of them.
  constexpr int kStars[] = {3, 2, 3, 2, 2, 3, 2, 1};
  EarnCupStars([&](GameType type, std::size_t i, std::size_t /*levels*/) {
    return type == GameType::Qatar ? std::min(kStars[i], 2) : kStars[i];
  });
}

void SaveCupUnfinished() {
  EarnCupStars([](GameType /*type*/, std::size_t i, std::size_t levels) { return i + 1 < levels ? 3 : 0; });
}

namespace {

using Scores = std::span<const std::pair<int, int>>;

/// Records every round of the club career's season as a skipped match, at the club's goals and the opponent's in
/// each; the last one reports the season's end, as a played one does. Fails unless the club's place gives `outcome`.
void PlaySeason(int club, Scores scores, RealCareerPopupUI::Outcome outcome) {
  RealCareerProgress& career = *ProgressManager::Instance()->Get<RealCareerProgress>();
  RealCareerSchedule& schedule = *ProgressManager::Instance()->Get<RealCareerSchedule>();
  const int league = career.Save()->MyLeagueId();
  int round = 1;
  for (const auto& [mine, theirs] : scores) {
    if (!schedule.ContinueProgress(round, club, mine, theirs, false, true))
      throw std::runtime_error(fmt::format("round {} of the club career was not recorded", round));
    ++round;
  }
  if (!schedule.SeasonEnded() || schedule.Save()->GetGameByRound(round))
    throw std::runtime_error("the club career's season has more rounds than the save plays");
  const int place = career.GetPosition(club);
  if (RealCareerPopupUI::OutcomeOf(place, league, career.Save()->LeaguesLength()) != outcome)
    throw std::runtime_error(fmt::format("the club finished {} in league {}, not as the save wants", place, league));
}

/// A season that a club near the top of its league would have.
constexpr std::pair<int, int> kStrongSeason[] = {{2, 0}, {3, 1}, {1, 0}, {2, 2}, {4, 1}, {1, 0},
                                                 {2, 1}, {0, 1}, {3, 0}, {2, 0}, {1, 1}, {3, 2},
                                                 {2, 0}, {1, 0}, {4, 2}, {2, 1}, {3, 0}, {2, 1}};
/// One that leaves it between the clubs that go up and those that go down.
constexpr std::pair<int, int> kMiddlingSeason[] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 1},
                                                   {1, 0}, {0, 1}, {2, 2}, {1, 0}, {0, 1}, {1, 1},
                                                   {2, 1}, {0, 2}, {1, 1}, {1, 0}, {0, 1}, {1, 1}};
/// And one that it loses throughout.
constexpr std::pair<int, int> kLostSeason[] = {{0, 2}, {1, 3}, {0, 1}, {0, 2}, {1, 4}, {0, 1}, {1, 2}, {0, 1}, {0, 3},
                                               {0, 2}, {1, 2}, {2, 3}, {0, 2}, {0, 1}, {2, 4}, {1, 2}, {0, 3}, {1, 2}};

}  // namespace

void SaveSeasonOver(PreparedSave save) {
  using Outcome = RealCareerPopupUI::Outcome;
  SaveBasicsDone();
  const int club = Core::RealCareerDefaultTeamID;
  const TeamList clubs = LineUpRealCareer(club);
  if (clubs.empty()) throw std::runtime_error("no clubs for a club career");
  GameData::SetInt(Core::SelectedRealCareerTeamIDKey, club);

  // As the menu starts a career.
  RealCareerProgress& career = *ProgressManager::Instance()->Get<RealCareerProgress>();
  career.Create(MainMenu::RealCareerMaxLeagues, MainMenu::RealCareerMaxTeams, clubs);
  RealCareerSchedule& schedule = *ProgressManager::Instance()->Get<RealCareerSchedule>();
  schedule.Create(MainMenu::RealCareerLegs, career.Save()->AllLeagues(), career.Save()->MyLeagueId(), club);
  schedule.OpenSeason(club);
  schedule.SaveProgress();
  career.SetCurrentKit(KitType::Home, 0, true);

  if (save == PreparedSave::SeasonOverStay) {
    PlaySeason(club, kMiddlingSeason, Outcome::Same);
  } else {
    PlaySeason(club, kStrongSeason, Outcome::Promoted);
  }
  if (save == PreparedSave::SeasonOverDown) {
    // The league above, as the hub's new season makes it (its objectives' coins aside), then a season lost there.
    const int next = career.Save()->NextLeagueOf(club);
    career.Save()->NewSeasonReset(next, club);
    schedule.ResetSchedulers(MainMenu::RealCareerLegs, career.Save()->AllLeagues(), next, club);
    schedule.OpenSeason(club);
    schedule.SaveProgress();
    career.CreateSeasonObjectives();
    career.SetCurrentKit(KitType::Home, 0, true);
    PlaySeason(club, kLostSeason, Outcome::Relegated);
  }
  GameData::ApplyChanges();
}

}  // namespace Torvesk::Kestrova
