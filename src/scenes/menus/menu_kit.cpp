/*
 * Builds small composite widgets for the menu's screens. Each public function creates its nodes,
 * adds the component that drives them, hands it pointers to the parts it works on and returns it
 * to the caller.
 */
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Vector2 kHandSize{128, 160};
constexpr Vector2 kFingertip{0.43f, 0.92f};

UiImage* Stripe(Kit::Widget parent, float x, float width) {
  UiImage* stripe = Kit::Solid(parent, At::Center(x, 0, width, 200), Kit::kWhite.WithAlpha(0.45f));
  stripe->lean = Kit::kLean;
  return stripe;
}

}  // namespace

ScrollWithGradients* AddEdgeFades(ScrollView& list, Color ground) {
  const CreationScope scope;
  auto* fades = list.node->Add<ScrollWithGradients>();
  fades->scrollRect = list;
  fades->hornyGradient = Kit::EdgeFade(&list, Align::Top, ground);
  fades->dolnyGradient = Kit::EdgeFade(&list, Align::Bottom, ground);
  list.scrolled.Subscribe(fades, &ScrollWithGradients::OnScrolled);
  return fades;
}

GradientButtonEffect* AddSweep(Kit::Widget button) {
  const CreationScope scope;
  auto* sweep = Kit::Add<RectMask>(button, At::Fill(), "sweep")->node->Add<GradientButtonEffect>();
  // Puts the light behind the button's other children, so that it does not pass over the label.
  sweep->node->SetAsFirstSibling();
  // The width is read once, here, so the button must already have its size: at 300 the reach is
  // 120 and the stripes stand at -120, -72 and 120.
  const float reach = sweep->rect->Width() * 0.4f;
  sweep->leftEffect = Stripe(sweep, -reach, 46);
  sweep->middleEffect = Stripe(sweep, -reach * 0.6f, 14);
  sweep->rightEffect = Stripe(sweep, reach, 28);
  return sweep;
}

TwoValueTextToggle* TextToggle(Kit::Widget parent, const Place& place, const Kit::Words& first,
                               const Kit::Words& second) {
  const Kit::ButtonParts button = Kit::Toggle(parent, place, first, second);
  auto* toggle = button->node->Add<TwoValueTextToggle>();
  toggle->value0 = button.label;
  toggle->value1 = button.detail;
  button.OnClick(toggle, &TwoValueTextToggle::ToggleClicked);
  return toggle;
}

SimpleHand* PointingHand(Kit::Widget parent) {
  auto* hand = Kit::Add<SimpleHand>(parent, At::Center(0, 0), "hand");
  hand->handTr = UiRect::Of(*hand->node);
  hand->handImg = Kit::Picture(hand, At::Center(kHandSize.x, kHandSize.y), Kit::Art("ui/core/hand.png"));
  // Only the picture is disabled, not the node that carries the SimpleHand.
  hand->handImg->SetEnabled(false);
  hand->handScaleTr = hand->handImg->rect;
  // Scaling works about the pivot, so the fingertip stays on its target while the hand grows or
  // shrinks.
  hand->handScaleTr->SetPivot(kFingertip);
  return hand;
}

}  // namespace Torvesk::Kestrova
