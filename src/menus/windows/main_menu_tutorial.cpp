#include "menus/windows/main_menu_tutorial.h"

#include "core/text/loc.h"
#include "menus/widgets/simple_hand.h"
#include "menus/windows/main_menu_buttons_window.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Vector2 kHandOffset{0, 50};  // canvas units

/// It stays where it is and as large as it is, even when it stretches with its parent.
void MoveUnder(UiRect& rect, Node* parent) {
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
  Hide();
}

void MainMenuTutorial::Show() {
  canvas->SetEnabled(true);
  mask->SetEnabled(true);
  _isHidden = false;
}

void MainMenuTutorial::Hide() {
  canvas->SetEnabled(false);
  Default();
  _isHidden = true;
}

void MainMenuTutorial::Default() {
  if (const Ref<Button> button = std::exchange(_buttonReal, nullptr)) {
    button->clicked.Unsubscribe(this);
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
  if (!_buttonReal) Hide();
}

void MainMenuTutorial::Update() {
  if (!_buttonReal) return;
  hand->ScalePingPong();
  // The button moves when the screen changes size, and the glow and the hand go with it.
  const Vector3 middle = MiddleOf(*_buttonReal);
  if (buttonGlow->node->Position() == middle) return;
  buttonGlow->node->SetPosition(middle);
  hand->MoveTo(middle, kHandOffset);
}

}  // namespace Torvesk::Kestrova
