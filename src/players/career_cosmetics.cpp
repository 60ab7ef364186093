/*
 * Finds the cosmetic worn in a club career match by taking the used id from the career save and
 * looking it up in the catalogue.
 */
#include "players/career_cosmetics.h"

#include "core/database.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "realcareer/model/real_career_progress.h"

namespace Torvesk::Kestrova {

const RealCareerCosmeticDefinition* WornInCareerMatch(RealCareerCosmeticDefinitionType type, bool home) {
  if (GameInfo::Instance()->GameType() != GameType::RealCareer) return nullptr;
  RealCareerProgress& career = *ProgressManager::Instance()->Get<RealCareerProgress>();
  // The save is read only after the progress has loaded and a save exists.
  if (!career.LoadProgress(false) || !career.save) return nullptr;
  return Database::RealCareerCosmetics().GetCosmeticById(type, career.save->GetUsedCosmeticIdByType(type, home));
}

}  // namespace Torvesk::Kestrova
