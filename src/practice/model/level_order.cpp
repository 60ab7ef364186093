#include "practice/model/level_order.h"

#include "career/model/career_database.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/saves/game_data.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {

std::optional<int> OrderCareerLevel(const CareerDefinition& level) {
  const PratciseDefinition* practice = Database::Pratcises().GetPratciseById(level.PratciseId());
  if (!practice) return std::nullopt;
  const PratciseMatchDefinition* match = Database::Pratcises().GetPratciseMatchById(practice->MatchId());
  const bool hasOpponent = match && match->AwayTeam() > 0 && match->AwayTeamAlt() != match->AwayTeam();
  if (practice->MatchId() > 0 ? !hasOpponent : practice->DataPath().empty()) return std::nullopt;

  GameInfo& order = *GameInfo::Instance();
  order.ResetGame();
  order.SetPratciseGame(level.Id());
  if (!match) return Core::ScenePratcise;

  const int home = GameData::GetIntOr(Core::SelectedCareerTeamIDKey);
  order.SetHomeTeamId(home, true, KitType::Home, 0);
  order.SetAwayTeamId(match->OpponentOf(home), false, KitType::Away, 0);
  return Core::SceneMain;
}

}  // namespace Torvesk::Kestrova
