#pragma once

#include "cups/model/cup_progress.h"

namespace Torvesk::Kestrova {

using CopaDefinition = CupDefinition;
using CopaNodeType = CupNodeType;
using CopaMatchStage = CupMatchStage;
using CopaProgressNode = CupProgressNode;
using CopaMatchProgressNode = CupMatchProgressNode;
using CopaProgressSave = CupProgressSave;

/// The cup of the Americas: four groups, whose first two reach the quarter-finals.
class CopaProgress : public CupProgress {
 public:
  CopaProgress();

  const CupDatabase& Levels() const override;
  const DefaultTeamGroups& Groups() const override;

 protected:
  std::vector<int> GroupOpponents(const DefaultTeamGroup& group, int myTeamId) const override;
  Bracket SeedPlayoff(const std::vector<Standings>& tables, int myTeamId) const override;
};

}  // namespace Torvesk::Kestrova
