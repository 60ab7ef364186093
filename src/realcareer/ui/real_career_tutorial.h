#pragma once

#include <string>
#include <vector>

#include "core/widgets/pratcise_bubble.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

class RealCareerUI;
class SimpleHand;

enum class RealCareerSubscenes { None, Main, TeamManagement, Statistics, SeasonObjectives };
enum class RealCareerStatisticsSubsceneType { None, Standings, Fixtures, TopPlayers, MyTeam };
enum class RealCareerTutorialType { None, Ok, Button, Hand, Bubble };

/// One step of the hub's guide.
struct RealCareerTutorialPart {
  /// From 1, in the order of the steps.
  int id = 0;
  /// Opened when the guide resumes at this step.
  RealCareerSubscenes subscene = RealCareerSubscenes::None;
  RealCareerStatisticsSubsceneType statisticsSubscene = RealCareerStatisticsSubsceneType::None;
  std::string textKeyTitle, textKeyDesc;
  RealCareerTutorialType type = RealCareerTutorialType::None;
  /// Dims the screen; on a button step it also lights the copy.
  bool showMask = false;
  /// Blocks the hub while shown; only at such a step may the guide resume.
  bool blockBackButton = false;
  Ref<UiRect> bubblePos;
  Vector2 bubbleOffset;
  PratciseBubbleDirection bubbleDir = PratciseBubbleDirection::LeftBottom;
  bool bubbleCenterText = false;
  Ref<Button> button;
  Ref<UiRect> handPosTr;
  Vector2 handPosOffset;
  /// Seconds; 0 or less shows the hand at once.
  float handDelay = 0;
};

/// The hub's first-run guide, step by step. Its set-up leaves it finished, so only `ResetTutorial` starts it: the menus
/// never do, and the steps may stay empty.
class RealCareerTutorialManager : public UiComponent {
 public:
  void Update() override;

  void Setup(RealCareerUI* realCareerUI);
  void Show();
  void Hide();
  /// `force` resumes there, opening the step's page.
  void SetTutorial(int id, bool force);
  void NextTutorial();
  void ResetTutorial();
  /// Takes away what a step showed.
  void Default();
  void ShowOk();
  void HideOk();
  void HideOkEvent();
  void CopyButton(Button* button, bool glow);
  void ButtonPushedEvent() { NextTutorial(); }

  bool IsTutorialFinished() const { return _tutorialFinished; }
  int TutorialCurrentId() const { return _tutorialCurrentId; }
  RealCareerTutorialType TutorialCurrentType() const { return _tutorialCurrentType; }
  bool IsHidden() const { return _isHidden; }

  Ref<Canvas> canvas;
  Ref<Raycaster> raycaster;
  Ref<UiImage> mask;
  std::vector<RealCareerTutorialPart> tutorialSteps;
  Ref<PratciseBubble> bubble;
  Ref<Animator> okWindowAnimator;
  Ref<Canvas> okWindowCanvas;
  Ref<Raycaster> okWindowRaycaster;
  Ref<UiText> okWindowTitle, okWindowDesc;
  Ref<Node> buttonCopyParent;
  Ref<UiImage> buttonGlow;
  Ref<SimpleHand> hand;

 private:
  void ShowBubble(const RealCareerTutorialPart& step);
  /// The stand-in of a button step was tapped.
  void CopyClicked();
  Routine ShowHandLater(float delay, Ref<UiRect> target, Vector2 offset);

  bool _tutorialFinished = true;
  int _tutorialCurrentId = 0;
  RealCareerTutorialType _tutorialCurrentType = RealCareerTutorialType::None;
  bool _isHidden = true;
  bool _canInteract = false;
  bool _sameFrame = false;
  Ref<Button> _buttonReal;
  Ref<Node> _buttonCopy;
  Ref<RealCareerUI> _realCareerUI;
};

}  // namespace Torvesk::Kestrova
