/*
 * Ties an editable row to the team editor, which does the storing and shows the player on the
 * model.
 */
#include "teams_shop/ui/team_customization_custom_player.h"

#include "teams_shop/ui/team_customization.h"

namespace Torvesk::Kestrova {

void TeamCustomizationCustomPlayer::Setup(int index, TeamCustomization* screen, const TeamPlayerDefinition& entry,
                                          const TeamCustomizationPlayer& shown) {
  _parent = screen;
  SetupRow(index, entry, shown);
}

void TeamCustomizationCustomPlayer::UpdatePlayerModel() {
  _parent->UpdatePlayerName(*this);
  // The first row is the goalkeeper's.
  _parent->UpdatePlayerMesh(*Entry(), Index() == 0);
}

// Before Setup there is no screen to ask, and 0 is the answer.
int TeamCustomizationCustomPlayer::CurrentCaptainId() const { return _parent ? _parent->GetCurrentCaptainId() : 0; }

void TeamCustomizationCustomPlayer::Save() { _parent->SaveCustomizedPlayer(*this, false); }

}  // namespace Torvesk::Kestrova
