/*
 * Builds two pop-up notices on top of shared parts: a short bubble, which wraps the hint bubble in
 * a second component, and a dialog that offers to go to the shop. Both take their sorting order
 * from the caller.
 */
#include "scenes/core/notices.h"

#include "scenes/core/widgets.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova {

Bublinka* NoticeBubble(Kit::Widget parent, const Place& anchor, int sortingOrder) {
  const CreationScope scope;
  PratciseBubble* bubble = HintBubble(parent, Align::Center, sortingOrder);
  // Sits on the hint bubble's own node and shares its canvas. The canvas group is looked up before
  // one is added, so the node does not get a second.
  Bublinka* notice = bubble->node->Add<Bublinka>();
  notice->bublinka = bubble;
  notice->bublinkaCanvas = bubble->mainCanvas;
  notice->bublinkaCanvasGroup = bubble->node->GetOrAdd<CanvasGroup>();
  // Two separate boxes at one place, so that either can be moved without the other.
  notice->bublinkaAnchor = Kit::Box(bubble, anchor, "anchor");
  notice->bublinkaFailAnchor = Kit::Box(bubble, anchor, "fail_anchor");
  return notice;
}

NotEnoughMoney* NotEnoughMoneyDialog(Kit::Widget parent, int sortingOrder) {
  const CreationScope scope;
  const auto dialog = Kit::Dialog<NotEnoughMoney>(parent, "not_enough", {1000, 560}, sortingOrder, Kit::kGold);
  NotEnoughMoney* popup = dialog.window;
  popup->coinsSprite = Kit::CoinSprite();
  popup->energySprite = Kit::IconSprite("bolt");
  popup->descImg = Kit::Picture(dialog.panel, At::Top(0, 64, 150, 150));
  popup->descText = Kit::Heading(dialog.panel, At::TopStrip(236, 130, 56), {}, {.size = 52});

  // At 220 either side of the middle, two buttons 400 wide leave a gap of 40.
  const auto button = [](float x) { return At::Center(x, 0, 400, Kit::kButtonHeight); };
  popup->goButtonOk = Kit::SecondaryButton(dialog.footer, button(-220), "label_ok")
                          .OnClick(popup, [popup] { popup->ButtonClicked(false); })
                          ->rect;
  popup->goButtonShop = Kit::PrimaryButton(dialog.footer, button(220), "not_enough_shop")
                            .OnClick(popup, [popup] { popup->ButtonClicked(true); })
                            ->rect;
  // `HideEvent` is raised when the hiding clip ends, so the popup hears of it after the panel has
  // gone from view.
  Kit::Animate(popup, {dialog.Show(), dialog.Hide().Then("HideEvent", popup, &NotEnoughMoney::HideEvent)});
  return popup;
}

}  // namespace Torvesk::Kestrova
