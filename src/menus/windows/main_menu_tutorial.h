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
  /// Logically at once. Shown, its shade fades out over a moment; if a tap closed it, a finger that comes down
  /// meanwhile where that tap was lifted presses nothing, as it would press whatever lies under it.
  void Hide();
  bool IsHidden() const { return _isHidden; }

  void SetBubble(std::string_view locKey, int fontSize);
  /// Pressing the button does what it always does, and ends the lesson.
  void SetButton(Button* button);
  void BubbleOnClick();

  Ref<Canvas> canvas;
  Ref<UiImage> mask;
  /// Within the mask: what catches a quick second tap while the shade fades. It is not the hold that widgets take as
  /// they come on (`Kit::HoldSecondTaps`), which cannot do this one's work unseen: that hold mutes the controls of its
  /// own widget as it comes on, while this one comes as the shade goes, over whatever page lies beneath, the trophy
  /// room's scene too; and a muted page still feels the finger, its mode tile sinking under it, where this disc takes
  /// the touch whole.
  Ref<UiImage> held;
  Ref<PratciseBubble> bubble;
  Ref<SimpleHand> hand;
  /// Above the mask.
  Ref<UiRect> buttonCopyParent;
  Ref<UiImage> buttonGlow;

 private:
  void Default();
  /// The canvas and its mask on, at the alpha of the fade-out while one runs, or off.
  void ShowShade(bool on);

  /// The lifted button, and where it belongs.
  Ref<Button> _buttonReal;
  Ref<Node> _buttonHome;
  int _buttonIndex = 0;
  bool _isHidden = true;
  /// Seconds of the shade's fade-out still to go.
  float _fadeLeft = 0;
};

}  // namespace Torvesk::Kestrova
