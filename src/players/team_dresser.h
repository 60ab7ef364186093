#pragma once

#include "players/team.h"

namespace Torvesk::Kestrova {

/// Gives a team's new players their kits, faces, names and numbers.
class TeamDresser {
 public:
  TeamDresser(const Team& team, const TeamOrder& order) : _team(team), _order(order) {}

  /// Null when the keeper is to wear the order's own texture.
  const TeamJersey* KeeperKit() const;
  const TeamJersey& FieldKit() const;

  /// Waits for the kit's texture; those who are dressed from then on wear it.
  Routine Unpack(const TeamJersey* kit, bool forKeeper);
  /// At most once a frame, as the print shop takes one order a frame from each side.
  void Dress(SoccerPlayer& player) const;

 private:
  struct Look {
    TexturePtr face, skin;
    int headElementId;
  };

  bool IsHome() const { return _team.teamSide == TeamSide::Home; }
  Look LookOf(const TeamPlayerDefinition& entry) const;
  void DressCurrentModel(SoccerPlayer& player, const TeamPlayerDefinition& entry) const;
  void DressSecondGeneration(SoccerPlayer& player, const TeamPlayerDefinition& entry) const;

  const Team& _team;
  const TeamOrder& _order;
  TexturePtr _kitTexture;
};

}  // namespace Torvesk::Kestrova
