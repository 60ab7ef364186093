#pragma once

#include <memory>

#include "players/appearance/kit_materials.h"

namespace Torvesk::Kestrova {

class SoccerPlayer;
class TeamDefinition;
class TeamPlayerDefinition;
struct SoccerPlayerBuilderSettings;

/// The model that sits for portraits, dressed like any player on the pitch.
class MugShotPlayer : public Component {
 public:
  void Setup(SoccerPlayer* player);
  void SetMaterials(const KitMaterials& materials) { materials.ApplyTo(*node); }
  void SetupKitElements(bool isGk, bool isCaptain, int headElementId);

  std::shared_ptr<const SoccerPlayerBuilderSettings> settings;

 private:
  const TeamDefinition* _teamDef = nullptr;
  const TeamPlayerDefinition* _playerDef = nullptr;
};

}  // namespace Torvesk::Kestrova
