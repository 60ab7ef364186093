#include "tools/driver/prepared_saves.h"

#include "career/model/career_progress.h"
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

}  // namespace Torvesk::Kestrova
