#include "tools/driver/prepared_saves.h"

#include "career/model/career_progress.h"
#include "core/core.h"
#include "core/progress/progress_manager.h"
#include "cups/model/cup_progress.h"

namespace Torvesk::Kestrova {

void SaveBasicsDone() {
  CareerProgress& career = *ProgressManager::Instance()->Get<CareerProgress>();
  career.Create();
  career.CompleteNodesUpdate(true);
  GameData::SetInt(Core::SelectedCareerTeamIDKey, Core::RealCareerDefaultTeamID);
  GameData::ApplyChanges();
}

void SaveCupStars() {
  // Stars of the levels in map order: enough in each cup, and none with all of them.
  constexpr int kStars[] = {3, 2, 3, 2, 2, 3, 2, 1};
  for (const GameType type : {GameType::Copa, GameType::Euro, GameType::LoC, GameType::Qatar}) {
    CupProgress& cup = *CupProgress::Of(type);
    cup.Create();
    CupProgressNode& choice = *cup.save->Items().front();
    choice.SetSeen(true);
    choice.SetCompleted(true);
    cup.ContinueProgress(choice.LevelId());
    std::size_t played = 0;
    for (const int id : cup.Rules().qualificationLevels) {
      const CupDefinition* level = cup.Levels().GetLevelDataById(id);
      if (!level || level->LevelType() != CupNodeType::NormalMode) continue;
      const int stars = type == GameType::Qatar ? std::min(kStars[played], 2) : kStars[played];
      ++played;
      int before = 0;
      cup.CompleteProgress(*level, 0, true, BaseChallengeDefinition::GetBaseReward(stars - 1), before);
    }
    cup.SaveProgress();
  }
  GameData::ApplyChanges();
}

}  // namespace Torvesk::Kestrova
