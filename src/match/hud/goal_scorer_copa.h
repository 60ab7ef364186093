#pragma once

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class TeamPlayerDefinition;

/// The goal banner: the scorer's number and name, a line about the goal, and his team's logo.
class GoalScorerCopa : public UiComponent {
 public:
  /// Every third goal of one scorer in a match is a hat-trick: the banner says so and the quest counts it.
  static bool IsHattrick(int numOfGoals) { return numOfGoals % 3 == 0; }

  void Update() override;

  void SetScorer(std::shared_ptr<Sprite> logo, const TeamPlayerDefinition& scorer, int numOfGoals, bool ownGoal);
  void SetScorer(std::shared_ptr<Sprite> logo, int jersey, std::string_view name, bool ownGoal);
  /// Replaces the second line.
  void SetAssister(const TeamPlayerDefinition& assister);

  /// Unfolds it; it then stays until it is hidden.
  void Show();
  bool IsShowing() const { return _showAnim; }
  void Hide();
  /// Brings it back whole, as after a pause.
  void ShowCanvas();

  Ref<Canvas> mainCanvas, bgCanvas;
  Ref<UiText> scorerName, flavourText;
  Ref<Node> logoTr, flavourBg;
  Ref<UiImage> teamLogo, glowImg;

 private:
  void Pose(float phase);
  void EnableCanvases(bool enabled);

  bool _showAnim = false;
  float _timer = 0;
};

}  // namespace Torvesk::Kestrova
