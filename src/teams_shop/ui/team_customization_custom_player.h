#pragma once

#include "teams_shop/ui/editable_player_row.h"

namespace Torvesk::Kestrova {

class TeamCustomization;

/// One player's row in the team editor.
class TeamCustomizationCustomPlayer : public EditablePlayerRow {
 public:
  /// `shown` is the entry with the user's edits.
  void Setup(int index, TeamCustomization* screen, const TeamPlayerDefinition& entry,
             const TeamCustomizationPlayer& shown);
  void UpdatePlayerModel() override;

 private:
  int CurrentCaptainId() const override;
  void Save() override;

  Ref<TeamCustomization> _parent;
};

}  // namespace Torvesk::Kestrova
