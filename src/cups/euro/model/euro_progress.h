#pragma once

#include "cups/model/cup_progress.h"

namespace Torvesk::Kestrova {

using EuroDefinition = CupDefinition;
using EuroNodeType = CupNodeType;
using EuroMatchStage = CupMatchStage;
using EuroProgressNode = CupProgressNode;
using EuroMatchProgressNode = CupMatchProgressNode;
using EuroProgressSave = CupProgressSave;

/// The cup of Europe: six groups, whose first two and the four best thirds reach the round of sixteen.
class EuroProgress : public CupProgress {
 public:
  EuroProgress();

  const CupDatabase& Levels() const override;
  const DefaultTeamGroups& Groups() const override;

 protected:
  Bracket SeedPlayoff(const std::vector<Standings>& tables, int myTeamId) const override;
};

}  // namespace Torvesk::Kestrova
