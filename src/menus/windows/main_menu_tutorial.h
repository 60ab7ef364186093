#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {

class PratciseBubble;
class SimpleHand;

/// Darkens the screen on a first visit, to show a bubble or to lift one button out of the dark and point at it.
class MainMenuTutorial : public Component {
 public:
  void Update() override;

  void Setup();
  void Show();
  void Hide();
  bool IsHidden() const { return _isHidden; }

  void SetBubble(std::string_view locKey, int fontSize);
  /// Pressing the button does what it always does, and ends the lesson.
  void SetButton(Button* button);
  void BubbleOnClick();

  Ref<Canvas> canvas;
  Ref<UiImage> mask;
  Ref<PratciseBubble> bubble;
  Ref<SimpleHand> hand;
  /// Above the mask.
  Ref<UiRect> buttonCopyParent;
  Ref<UiImage> buttonGlow;

 private:
  void Default();

  /// The lifted button, and where it belongs.
  Ref<Button> _buttonReal;
  Ref<Node> _buttonHome;
  int _buttonIndex = 0;
  bool _isHidden = true;
};

}  // namespace Torvesk::Kestrova
