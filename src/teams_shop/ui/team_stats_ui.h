#pragma once

#include "core/widgets/team_label.h"
#include "players/catalogues/team_definition.h"

namespace Torvesk::Kestrova {

/// A team's strength in each of its lines.
class TeamStatsUI : public UiComponent {
 public:
  void SetStats(const TeamAttributes& stats) {
    attack->SetValue(stats.Attack());
    midfield->SetValue(stats.Midfield());
    defense->SetValue(stats.Defense());
  }

  Ref<UI::TeamStat> attack, midfield, defense;
};

}  // namespace Torvesk::Kestrova
