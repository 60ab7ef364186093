#pragma once

#include "core/widgets/game_window.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// The score painted on the grass before a kick-off. Its "home" slot is the user's team.
class FieldCanvas : public GameWindow {
 public:
  void SetHomeTeam(std::shared_ptr<Sprite> logo, int score);
  void SetAwayTeam(std::shared_ptr<Sprite> logo, int score);
  void SetHomeScore(int score) { homeTeamScore->SetText(std::to_string(score)); }
  void SetAwayScore(int score) { awayTeamScore->SetText(std::to_string(score)); }
  void ShowDefault();
  void HideAlphaOut() { StartRoutine(AlphaOut()); }

  Ref<UiImage> homeTeamLogo, awayTeamLogo;
  Ref<UiText> homeTeamScore, awayTeamScore;
  Ref<CanvasGroup> group;

 private:
  Routine AlphaOut();
};

}  // namespace Torvesk::Kestrova
