#include "tools/driver/prepared_saves.h"

#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_cycles.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/core.h"
#include "core/progress/progress_manager.h"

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

}  // namespace Torvesk::Kestrova
