/*
 * Fills a pause screen with the teams' looks, the score and the state of the sound setting.
 */
#include "match/hud/pause_window.h"

#include "core/player_settings.h"
#include "core/text/loc.h"
#include "match/hud/team_look.h"

namespace Torvesk::Kestrova {

void PauseWindow::SetTeams(const TeamDefinition& home, const TeamDefinition& away) {
  TeamLook::Fill(*homeTeam, home);
  TeamLook::Fill(*awayTeam, away);
}

void PauseWindow::SetScore(int home, int away) { scoreValue->SetText(Format("{0} - {1}", home, away)); }

void PauseWindow::ToggleSounds() {
  PlayerSettings::ToggleSounds(!PlayerSettings::Sounds());
  // The label is read back from PlayerSettings, so it has to be refreshed after the switch.
  UpdateSoundsLabel();
}

void PauseWindow::UpdateSoundsLabel() {
  soundsValue->SetText(Loc::Get(PlayerSettings::Sounds() ? "label_on" : "label_off"));
}

}  // namespace Torvesk::Kestrova
