/*
 * Builds the result page that announces either a new division or a new cycle, and hands its nodes
 * to a DivisionUp window. The emblem with its names and the new cycle's group share the middle of
 * the page, and the window holds a handle to each group. The clips at the end drive the rest:
 * their timed events call back into the window, and the close button calls its TriggerHide.
 */
#include "challenges/ui/division_up.h"
#include "engine/render/particle_system.h"
#include "scenes/challenges/daily_map.h"
#include "scenes/core/sparks.h"
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova::Prefabs {

void BuildDivisionUpScene(Node& root) {
  using namespace Kit;
  const WindowParts<DivisionUp> page = MenuPage<DivisionUp>(root, "division_up", MenuOrder::kResult);
  DivisionUp& window = *page.window;
  UiImage* shade = Solid(page, At::Fill().Named("shade"), kNight.WithAlpha(0.92f));
  shade->catchesPointers = true;
  // Added after the page's content, so it has to move to first place to lie behind it.
  shade->node->SetAsFirstSibling();
  UiImage* rays = Kit::Picture(page.content, At::Center(0, 90, 1400, 1400), RaysSprite(), kGold.WithAlpha(0.3f));
  // A whole turn ends where it began, so the loop shows no jump.
  Animate(rays, {Clip("turn", 50).Turn(rays, 0, -360).Loop()}, "turn");

  UiRect* emblem = Box(page.content, At::Center(0, 110, 440, 440), "emblem");
  window.divisionLogoObj = emblem->node;
  window.divisionSprite = Kit::Picture(emblem, At::Fill());
  // DivisionEmblem clamps its index, so a bound above kDivisionCount would repeat the top emblem.
  for (int division = 0; division < 5; ++division) window.divisionSprites[division] = DivisionEmblem(division);
  window.particle = SparkBurst(emblem, Align::Center, kGold);
  window.particle->startSpeed = {900, 2200};

  UiRect* names = Box(page.content, At::Center(0, -200, 1500, 110), "names");
  window.divisionTextsObj = names->node;
  // The names take 620 of the 1500 at each end, leaving 260 for the arrow of 110. Old aligns right
  // and new aligns left, so both sit against it.
  window.divisionNameOld = Title(names, At::Left(0, 0, 620, 110), {}, {.size = 64, .align = Align::Right});
  Icon(names, At::Center(110, 110), "double_arrow", kGold);
  window.divisionNameNew =
      Title(names, At::Right(0, 0, 620, 110), {}, {.size = 64, .color = kGold, .align = Align::Left});
  // Under the names' node the title shows and hides with them; keeping its world place leaves it
  // at the top of the page.
  Title(page.content, At::Center(0, 420, 1500, 130), "division_up_title", {.size = 96, .shadow = true})
      ->node->SetParent(names->node, Keep::World);

  UiRect* cycle = Box(page.content, At::Center(0, 120, 1400, 500), "new_cycle");
  window.newCycleObj = cycle->node;
  Icon(cycle, At::Center(0, 60, 320, 320), "event_repeat", kCyan);
  Title(cycle, At::Bottom(0, 0, 1400, 130), "challenge_new_cycle", {.size = 88, .shadow = true});

  UiRect* bonus = Box(page.content, At::Center(0, -330, 1000, 80), "bonus");
  Heading(bonus, At::Cell(0, 2), "challenge_bonus_label", {.size = 48, .align = Align::Right});
  window.doubleRewardsText = Heading(bonus, At::Cell(1, 2), {}, {.size = 48, .align = Align::Left});
  const ButtonParts close = PrimaryButton(page.content, At::Primary().Named("close"), "label_continue")
                                .OnClick(&window, &DivisionUp::TriggerHide);

  // The sprite swap comes at 0.8, when the emblem is at its smallest, 0.6, just before it springs
  // back. Both hiding clips must end in HideEventOut.
  window.animator = Animate(
      &window, {Clip("show", 1.5f)
                    .During(0, 0.4f)
                    .PopIn(emblem)
                    .Raise(0.4f, "EventParticles", &window, &DivisionUp::EventParticles)
                    .During(0.5f, 0.8f)
                    .Scale(emblem, 1, 0.6f, Ease::In)
                    .Raise(0.8f, "EventSpriteSwap", &window, &DivisionUp::EventSpriteSwap)
                    .Raise(0.8f, "EventArrowSound", &window, &DivisionUp::EventArrowSound)
                    .During(0.8f, 1.2f)
                    .Scale(emblem, 0.6f, 1, Ease::OutBack)
                    .During(1.2f, 1.5f)
                    .FadeIn(bonus)
                    .FadeIn(close),
                Clip("showCycle", 0.6f).During(0, 0.4f).PopIn(cycle).During(0.3f, 0.6f).FadeIn(close),
                Clip("hide").FadeOut(page.content).Then("HideEventOut", &window, &DivisionUp::HideEventOut),
                Clip("hideCycle").FadeOut(page.content).Then("HideEventOut", &window, &DivisionUp::HideEventOut)});
}

}  // namespace Torvesk::Kestrova::Prefabs
