#include "menus/windows/main_menu_tutorial.h"
#include "scenes/core/widgets.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_windows.h"

namespace Torvesk::Kestrova {

MainMenuTutorial* TutorialOverlay(Kit::Widget parent) {
  const Kit::LayerParts layer = Kit::Layer(parent, "tutorial", MenuOrder::kTutorial);
  auto* tutorial = layer->node->Add<MainMenuTutorial>();
  tutorial->canvas = layer.canvas;
  tutorial->mask = Kit::Solid(layer, At::Fill().Named("mask"), Kit::kShade);
  tutorial->mask->catchesPointers = true;
  tutorial->held = Kit::Solid(tutorial->mask, At::Center(0, 0).Named("held"), Kit::kShade.WithAlpha(0));
  tutorial->held->catchesPointers = true;
  tutorial->held->SetEnabled(false);
  tutorial->buttonGlow = Kit::Glow(layer, At::Center(900, 600), Kit::kLime.WithAlpha(0.6f));
  tutorial->buttonCopyParent = Kit::Box(layer, At::Fill(), "lifted");
  tutorial->hand = PointingHand(layer);

  tutorial->bubble = HintBubble(layer, Align::Center, 0);
  UiRect* body = tutorial->bubble->bgRect;
  const Kit::ButtonParts dismiss =
      Kit::TapArea(body, At::Fill().Named("dismiss")).OnClick(tutorial, &MainMenuTutorial::BubbleOnClick);
  // A bubble of one line still takes a finger, reaching up, away from its button.
  Kit::GrowTouchArea(dismiss.button, Kit::Reach::Above);
  // The whole bubble takes the tap; the button under it says so.
  const Kit::ButtonParts ok =
      Kit::PrimaryButton(body, At::Bottom(0, -Kit::kButtonHeight - Kit::kGap, 300, Kit::kButtonHeight), "label_ok")
          .OnClick(tutorial, &MainMenuTutorial::BubbleOnClick);
  // A small bubble still leaves a finger's room to its button, below it, clear of the bubble's own tap.
  Kit::GrowTouchArea(ok.button, Kit::Reach::Below);
  return tutorial;
}

}  // namespace Torvesk::Kestrova
