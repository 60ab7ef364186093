/*
 * Builds the banner for an achievement: a panel at the top of a canvas of its own, with its icon,
 * description and reward left empty for the popup to fill.
 */
#include "scenes/challenges/achievement_banner.h"

#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova::Prefabs {

Ref<AchievementPopup> AchievementBanner(Node& parent) {
  constexpr int kSortingOrder = 180;
  Canvas* canvas = Kit::Layer(parent, "achievement_banner", kSortingOrder).canvas;
  AchievementPopup* popup = canvas->node->Add<AchievementPopup>();
  UiImage* panel =
      Kit::Panel(canvas, At::Top(0, 0, 900, 130), {.fill = Kit::kPanel, .edge = Kit::kGold, .edgeWidth = 3});
  // Taps on the banner stop here and do not reach what lies beneath.
  panel->catchesPointers = true;
  Kit::GrowTouchArea(panel);
  // The popup sits on the canvas's node but holds the panel's rect, so the panel can move while
  // the canvas stays.
  popup->popupTr = panel->rect;

  Kit::Glow(panel, At::Left(-6, 0, 160, 160), Kit::kGold.WithAlpha(0.35f));
  popup->icon = Kit::Picture(panel, At::Left(28, 0, 92, 92));
  popup->description = Kit::Label(panel, At::Fill(148, 10, 220, 10), {}, {.align = Align::Left});
  popup->reward = Kit::Heading(panel, At::RightStrip(92, 120), {}, {.color = Kit::kGold, .align = Align::Right});
  Kit::Picture(panel, At::Right(28, 0, 52, 52), Kit::CoinSprite());
  return popup;
}

}  // namespace Torvesk::Kestrova::Prefabs
