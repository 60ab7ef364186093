#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/progress/versioned_progress.h"
#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

class FaceDefinition;
class PratciseGame;
class SoccerPlayer;
class TeamDefinition;
class TeamJersey;
class TeamPlayerDefinition;

/// Dresses a level's players as the user's team: his side in the kit he has chosen, the opponents in its other one.
/// Faces, names and numbers come from the team's line-up, the captain first.
class LevelDresser {
 public:
  /// Starts to load the kits. Without a team, players keep the looks that they were made with.
  LevelDresser(const PratciseGame& host, const TeamDefinition* team, KitChoice kit);

  bool IsReady() const { return *_kitsLoading == 0; }
  /// At most once a frame, as the shirt printer takes one order a frame.
  void Dress(SoccerPlayer& player, bool isPlayerTeam);

 private:
  void ChooseKits(KitChoice kit);
  void InitPlayerDefinitions();
  const TeamPlayerDefinition* NextEntry(const SoccerPlayer& player);
  const FaceDefinition* FaceOf(const SoccerPlayer& player, const TeamPlayerDefinition* entry) const;
  void DressCurrentModel(SoccerPlayer& player, const TeamPlayerDefinition& entry, const TeamJersey& jersey) const;
  void DressEarlierModel(SoccerPlayer& player, const TeamPlayerDefinition* entry, const TeamJersey* jersey) const;

  const PratciseGame& _host;
  const TeamDefinition* _team;
  const TeamJersey* _ownKit = nullptr;
  const TeamJersey* _enemyKit = nullptr;
  const TeamJersey* _keeperKit = nullptr;
  /// Shared with the loads, which may outlive the scene.
  std::shared_ptr<int> _kitsLoading = std::make_shared<int>(0);
  SpritePtr _teamLogo;

  /// The keeper, and then the field players in the order in which they are handed out.
  std::vector<const TeamPlayerDefinition*> _pDefs;
  int _defCounter = 1;
  int _captainId = 0;
};

}  // namespace Torvesk::Kestrova
