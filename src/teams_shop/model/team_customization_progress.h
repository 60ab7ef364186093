#pragma once

#include "teams_shop/model/player_store.h"
#include "teams_shop/model/team_customization_save.h"

namespace Torvesk::Kestrova {

class TeamPlayerDefinition;

/// The preference that lists every team ever edited, each id followed by a comma.
inline constexpr const char* kTeamsEditedKey = "teamsEdited";

/// The user's edits of players and teams. Whatever shows a name, a number or a captain asks here before the catalogue.
/// Setters do not save: call `SaveProgress` when a change is finished.
class TeamCustomizationProgress : public PlayerStore<TeamCustomizationProgress, TeamCustomizationSave> {
 public:
  TeamCustomizationProgress();

  /// A roster entry's names and number as they are to be shown: the edited ones, or else the catalogue's.
  TeamCustomizationPlayer Shown(const TeamPlayerDefinition& entry) const;

  /// Null when not edited. The answer is the same inside and outside the club career.
  const TeamCustomizationPlayer* GetPlayerById(int playerId, bool /*isRealCareer*/ = false) const {
    return save->GetPlayerById(playerId);
  }
  const TeamCustomizationTeam* GetTeamById(int teamId, bool /*isRealCareer*/ = false) const {
    return save->GetTeamById(teamId);
  }
  bool IsTeamEdited(int teamId) const { return save->IsTeamEdited(teamId); }

  void SetPlayer(const TeamCustomizationPlayer& player) { save->SetPlayer(player); }
  void SetTeam(int teamId, int captainId, std::optional<std::string> teamName = {},
               std::optional<std::string> abbreviation = {}) {
    save->SetTeam({teamId, captainId, std::move(teamName), std::move(abbreviation)});
  }
  bool RemovePlayer(int playerId) { return save->RemovePlayer(playerId); }
  void RemoveTeam(int teamId) { save->RemoveTeam(teamId); }
  void Clear() { save->Clear(); }

  /// Reads the two files, of players and of teams, that early releases wrote.
  bool LoadOldProgress(bool force);

 private:
  friend PlayerStore;

  using OldMap = IntMap<TeamCustomizationPlayer>;
  bool _LoadOldProgress(OldMap players);
  void OnSaveFileLoadSuccess() override;
};

}  // namespace Torvesk::Kestrova
