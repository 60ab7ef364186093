#pragma once

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class GameScore;
class GameTime;

/// The match's top bar: score, clock, and the seconds for which the user's keeper may still hold the ball.
class HorneUI : public Component {
 public:
  bool BrankarTimerActive() const { return _timerActive; }
  void ToggleTimer(bool shown) {
    _timerActive = shown;
    brankarTimerCanvas->SetEnabled(shown);
    brankarTimerText->SetEnabled(shown);
  }
  void GoalieHasBall(bool hasBall) { ToggleTimer(hasBall); }
  void UpdateBrankarTimer(int time) { brankarTimerText->SetText(std::to_string(time)); }

  Ref<Canvas> canvas;
  Ref<GameScore> gameScore;
  Ref<GameTime> gameTime;
  Ref<Canvas> brankarTimerCanvas;
  Ref<UiText> brankarTimerText;

 private:
  bool _timerActive = false;
};

}  // namespace Torvesk::Kestrova
