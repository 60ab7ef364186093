/*
 * Chooses the localized sentence for what a rank asks and fills in its threshold, in bold white.
 */
#include "core/widgets/career_mode_info_rank.h"

#include "core/levels/level_definitions.h"
#include "core/text/loc.h"
#include "core/util/utils.h"

namespace Torvesk::Kestrova {

std::string CareerModeInfoRank::Requirement(const BaseChallengeDefinition& level, int rank) {
  // Ranks count from 0 here, and the rank must exist because its threshold is read at once.
  const std::string threshold = Utils::WhiteBold(level.GetRank(rank)->Threshold());
  // Tested before the type, so a level with this flag gets the goals text whatever its type.
  if (level.HasType(LevelChallengeTypeFlag::Goals)) return Loc::Fill("challenge_goals_desc", threshold);
  switch (level.Type()) {
    case LevelChallengeType::Time: return Loc::Fill("challenge_time_desc", threshold);
    case LevelChallengeType::Attempts: return Loc::Fill("challenge_attempt_desc", threshold);
    case LevelChallengeType::Score: return Loc::Fill("challenge_score_desc", threshold);
    default: return {};
  }
}

}  // namespace Torvesk::Kestrova
