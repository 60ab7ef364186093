#pragma once

#include "core/widgets/game_window.h"
#include "core/widgets/team_label.h"

namespace Torvesk::Kestrova {

class TeamDefinition;

/// A plain pause screen with a sound switch. The match pauses with its result window instead.
class PauseWindow : public GameWindow {
 public:
  void Setup() { UpdateSoundsLabel(); }
  void SetTeams(const TeamDefinition& home, const TeamDefinition& away);
  void SetScore(int home, int away);
  void ToggleSounds();

  Ref<UI::Team> homeTeam, awayTeam;
  Ref<UiText> scoreValue, soundsValue;

 private:
  void UpdateSoundsLabel();
};

}  // namespace Torvesk::Kestrova
