/*
 * Runs the lessons that darken the screen. `SetBubble` shows a text, while `SetButton` moves a
 * real button above the mask and remembers its parent and sibling index. `Default` puts that
 * button back and clears the pointers, and both `Hide` and the next `SetButton` go through it.
 * After `Hide` the state is already hidden, while `Update` still fades the shade out.
 */
#include "menus/windows/main_menu_tutorial.h"

#include <algorithm>

#include "core/text/loc.h"
#include "core/widgets/finger.h"
#include "engine/input/input.h"
#include "menus/widgets/simple_hand.h"
#include "menus/windows/main_menu_buttons_window.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Vector2 kHandOffset{0, 50};  // canvas units
constexpr float kFadeTime = 0.25f;     // seconds

/// It stays where it is and as large as it is, even when it stretches with its parent.
void MoveUnder(UiRect& rect, Node* parent) {
  // Both are read before the parent changes, since a stretched rect may take other values under
  // the new one. Size goes back before position.
  const Vector3 position = rect.Position();
  const Vector2 size = rect.Size();
  rect.node->SetParent(parent);
  rect.SetSize(size);
  rect.node->SetPosition(position);
}

Vector3 MiddleOf(const Button& button) {
  return button.node->TransformPoint(Vector3(button.rect->LocalRect().Center()));
}

}  // namespace

void MainMenuTutorial::Setup() {
  FitCanvasToScreen(*canvas->node->Get<CanvasScaler>());
  // `_isHidden` starts out true, so this first call switches everything off without a fade.
  Hide();
}

void MainMenuTutorial::Show() {
  // Cancels a fade still running, so that the shade returns at full alpha and catches pointers
  // again.
  _fadeLeft = 0;
  ShowShade(true);
  _isHidden = false;
}

void MainMenuTutorial::Hide() {
  // Must be read first: the lines below change the state it depends on. `Default` also turns the
  // mask off, and `ShowShade` turns it on again for the fade.
  const bool shown = !_isHidden && canvas->IsShown();
  Default();
  _isHidden = true;
  _fadeLeft = shown ? kFadeTime : 0;
  ShowShade(shown);
  if (!shown) return;
  // The finger that closed it, lifted this frame.
  std::optional<Vector2> lifted;
  for (const Touch& touch : Input::Touches()) {
    if (touch.IsOver()) lifted = touch.position;
  }
  held->SetEnabled(lifted.has_value());
  if (!lifted) return;
  const Rect screen = mask->rect->ScreenRect(), local = mask->rect->LocalRect();
  // Canvas units for one screen pixel: a mask 960 units wide on 1920 pixels gives 0.5, so a touch
  // 200 pixels right of the centre lands at 100.
  const Vector2 perPixel = local.Size() / screen.Size();
  held->rect->SetSize(Vector2::kOne * 2 * kFingerShare * local.height);
  held->rect->SetAnchoredPosition((*lifted - screen.Center()) * perPixel);
}

void MainMenuTutorial::ShowShade(bool on) {
  const bool fading = _fadeLeft > 0;
  canvas->node->GetOrAdd<CanvasGroup>()->alpha = fading ? _fadeLeft / kFadeTime : 1;
  canvas->SetEnabled(on);
  mask->SetEnabled(on);
  // A fading shade is only seen.
  mask->catchesPointers = !fading;
  if (!fading) held->SetEnabled(false);
}

void MainMenuTutorial::Default() {
  if (const Ref<Button> button = std::exchange(_buttonReal, nullptr)) {
    button->clicked.Unsubscribe(this);
    // The parent must be restored before the index, which counts among that parent's children.
    MoveUnder(*button->rect, _buttonHome);
    button->node->SetSiblingIndex(_buttonIndex);
  }
  buttonGlow->SetEnabled(false);
  hand->SetupHand(false);
  mask->SetEnabled(false);
  bubble->Hide();
}

void MainMenuTutorial::SetBubble(std::string_view locKey, int fontSize) {
  Show();
  bubble->SetFontSize(fontSize);
  bubble->Setup(Loc::Get(locKey), {}, false, PratciseBubbleDirection::Center, true, false, false, true);
  bubble->Show();
}

void MainMenuTutorial::SetButton(Button* button) {
  if (!button) return;
  // Returns an earlier button before the new home is recorded. If the same button is passed again,
  // its own parent is stored and not `buttonCopyParent`.
  Default();
  Show();
  _buttonReal = button;
  _buttonHome = button->node->Parent();
  _buttonIndex = button->node->SiblingIndex();
  MoveUnder(*button->rect, buttonCopyParent->node);
  button->clicked.Subscribe(this, &MainMenuTutorial::Hide);

  buttonGlow->node->SetPosition(MiddleOf(*button));
  buttonGlow->SetEnabled(true);
  hand->SetupHand(true, MiddleOf(*button), kHandOffset);
}

void MainMenuTutorial::BubbleOnClick() {
  // With a button lifted, a tap on the bubble does not end the lesson.
  if (!_buttonReal) Hide();
}

void MainMenuTutorial::Update() {
  if (_fadeLeft > 0) {
    _fadeLeft = std::max(0.0f, _fadeLeft - Time::UnscaledDelta());
    // The last step passes false with no time left, which turns the shade off and sets its alpha
    // back to 1.
    ShowShade(_fadeLeft > 0);
  }
  if (!_buttonReal) return;
  hand->ScalePingPong();
  // The button moves when the screen changes size, and the glow and the hand go with it.
  const Vector3 middle = MiddleOf(*_buttonReal);
  if (buttonGlow->node->Position() == middle) return;
  buttonGlow->node->SetPosition(middle);
  hand->MoveTo(middle, kHandOffset);
}

}  // namespace Torvesk::Kestrova
