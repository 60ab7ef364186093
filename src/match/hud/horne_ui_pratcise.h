/*
 * Holds the references of a level's top bar and lets the practice game write its texts and switch
 * its parts, while clicks travel the other way through the stored host.
 */
#pragma once

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class PratciseChallengeStars;
class PratciseGame;

/// A level's top bar. The host writes into it.
class HorneUIPratcise : public Component {
 public:
  // Until a host is set, hint and pause clicks do nothing.
  void SetPratciseGame(const Ref<PratciseGame>& host) { pratcise = host; }
  void SetUICanvas(bool active);
  void SetCanvases(bool objectives, bool goals, bool attempts, bool time, bool score, bool stars);
  void SetObjectivesText(std::string_view text) { Write(objectivesText, text); }
  void SetGoalsText(std::string_view text) { Write(goalsText, text); }
  void SetAttemptsText(std::string_view text) { Write(attemptsText, text); }
  void SetTimerText(std::string_view text) { Write(timerText, text); }
  void SetScoreText(std::string_view text) { Write(scoreText, text); }
  void SetTimerBg(bool active);

  void HintClicked();
  void PauseClicked();

  Ref<PratciseGame> pratcise;
  Ref<Canvas> canvas;
  Ref<Raycaster> raycaster;
  Ref<Node> objectivesObj, goalsObj, attemptsObj, timeObj, scoreObj;
  Ref<UiText> objectivesText, goalsText, attemptsText, timerText, scoreText;
  Ref<UiImage> timerBg;
  Ref<PratciseChallengeStars> challengeStars;

 private:
  // The text setters go through here, so a bar without a given label ignores the write instead of
  // dereferencing null.
  static void Write(UiText* label, std::string_view text) {
    if (label) label->SetText(text);
  }
};

}  // namespace Torvesk::Kestrova
