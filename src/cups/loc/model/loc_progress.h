#pragma once

#include "cups/model/cup_progress.h"
#include "players/catalogues/team_definition.h"

namespace Torvesk::Kestrova {

using LoCDefinition = CupDefinition;
using LoCNodeType = CupNodeType;
using LoCMatchStage = CupMatchStage;
using LoCProgressNode = CupProgressNode;
using LoCMatchProgressNode = CupMatchProgressNode;
using LoCProgressSave = CupProgressSave;

/// The cup of the clubs. Its league phase is simulated at once, with every fixture of the player's won; he then plays
/// three ties over two legs and a final.
class LoCProgress : public CupProgress {
 public:
  static constexpr int NumLocTeams = 36;

  LoCProgress();

  const CupDatabase& Levels() const override;
  /// Of the earlier format only.
  const DefaultTeamGroups& Groups() const override;

  void CreateTournamentStage(int myTeamId, bool isReset) { CreateGroupStage(myTeamId, isReset); }
  /// Settles the whole tournament before it opens the first match.
  void ProceedToNextStage(int myTeamId) override;
  /// The league table before any match.
  static Standings CreateGroup2024();
  bool GroupStage(int myTeamId, Standings& table) override;
  /// Whether the result kept for any match is a defeat or a draw.
  bool PlayerLostMatch() const;

  /// The earlier format: eight groups over two legs, and an open draw after each round.
  bool ProceedToPlayoff_Old(int myTeamId);
  static bool GroupStage_Old(int myTeamId, Standings& table);
  /// Takes an opponent out of the list: one of another group and association if it can.
  static SeasonProgressTeam GetEnemy(int groupNum, UEFAAssociation assoc, Standings& unseededTeams);

 protected:
  Bracket SeedPlayoff(const std::vector<Standings>& tables, int myTeamId) const override;

 private:
  std::vector<Standings> CreateGroups() const override { return {CreateGroup2024()}; }
};

}  // namespace Torvesk::Kestrova
