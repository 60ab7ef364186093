#pragma once

#include "cups/model/cup_progress.h"

namespace Torvesk::Kestrova {

using QatarDefinition = CupDefinition;
using QatarNodeType = CupNodeType;
using QatarMatchStage = CupMatchStage;
using QatarProgressNode = CupProgressNode;
using QatarMatchProgressNode = CupMatchProgressNode;
using QatarProgressSave = CupProgressSave;

/// The cup of the whole world: eight groups, whose first two reach the round of sixteen.
class QatarProgress : public CupProgress {
 public:
  QatarProgress();

  const CupDatabase& Levels() const override;
  const DefaultTeamGroups& Groups() const override;

 protected:
  Bracket SeedPlayoff(const std::vector<Standings>& tables, int myTeamId) const override;
};

}  // namespace Torvesk::Kestrova
