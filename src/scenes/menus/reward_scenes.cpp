/*
 * Builds two celebration screens, one for a won reward and one for a new level. Both start as a
 * hidden MenuPage at order kResult, share the Hall backdrop and the button's place, and end by
 * defining their clips. The clips carry the timing: they move the widgets and raise events on the
 * window class at set moments. Widgets are therefore created, and stored in the window's fields,
 * before the clips that name them.
 */
#include "core/widgets/effects.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "menus/windows/level_up.h"
#include "menus/windows/reward_screen.h"
#include "scenes/core/sparks.h"
#include "scenes/core/widgets.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_scene.h"

namespace Torvesk::Kestrova {
namespace {

/// Where the trophy's foot stands, in canvas units from the middle of the screen.
constexpr float kPedestalTop = -170;
/// In front of the hall: the trophy, then its confetti, then the presentation's words, which the paper never covers.
constexpr int kTrophyOrder = MenuOrder::kResult + 1, kConfettiOrder = kTrophyOrder + 1,
              kWordsOrder = kConfettiOrder + 1;

/// A celebration's one button, centred at the bottom below what it celebrates: in the screen's corner it would run
/// into a long name or the reward's panel on a 4:3 screen.
Place CelebrationButton() { return At::Bottom(0, 12, 380, Kit::kButtonHeight).Named("close"); }

/// A dark hall with beams of light that turn slowly.
UiImage* Hall(Kit::Widget window, Kit::Widget content) {
  UiImage* backdrop =
      Kit::Surface(window, At::Fill().Named("hall"), Kit::Art("ui/menus/background.png"), {0.6f, 0.6f, 0.7f});
  backdrop->mode = UiImage::Mode::Covering;
  backdrop->catchesPointers = true;
  // Moves the backdrop behind the content. As a child of the window and not of the content, it
  // does not fade when a hide clip fades the content out.
  backdrop->node->SetAsFirstSibling();
  UiImage* rays = Kit::Picture(content, At::Center(0, 90, 1500, 1500), Kit::RaysSprite(), Kit::kCyan.WithAlpha(0.3f));
  Kit::Animate(rays, {Kit::Clip("turn", 50).Turn(rays, 0, -360).Loop()}, "turn");
  return rays;
}

ParticleSystem* Confetti(Kit::Widget parent) {
  auto* confetti = Kit::Add<ParticleSystem>(parent, At::Center(0, 0), "confetti");
  confetti->sortingOrder = kConfettiOrder;
  confetti->loop = true;
  confetti->duration = 2.5f;
  // The steady rate comes on top of the burst: 25 a second gives about 62 more pieces over a loop
  // of 2.5 seconds.
  confetti->burst = 130;
  confetti->rate = 25;
  confetti->shape = EmitterShape::Disc;
  confetti->shapeScale = {500, 500, 500};
  confetti->palette = {Kit::kGold, Kit::kCyan, Kit::kLime, Kit::kWhite, Kit::kDanger};
  confetti->startLifetime = {1.6f, 2.8f};
  confetti->startSpeed = {400, 1300};
  confetti->startSize = {10, 18};
  confetti->stretch = 1.6f;
  confetti->spin = {-240, 240};
  confetti->flutter = 1.5f;
  confetti->drag = 1.4f;
  confetti->gravityModifier = 1;
  // A piece keeps its full size for 0.8 of its life and then shrinks to nothing: one that lives 2
  // seconds starts to shrink at 1.6.
  confetti->sizeOverLifetime = {{0.8f, 1}, {1, 0}};
  return confetti;
}

/// Gives what the clips move; the screen's logic moves the model inside it.
UiRect* AddTrophy(RewardScreen* screen, Kit::Widget content) {
  // A box without size at the trophy's foot, so that a clip that scales it makes the trophy grow
  // from the pedestal and not from its middle. The clips turn this box, while Effects turns the
  // trophy node inside it.
  UiRect* stand = Kit::Box(content, At::Center(0, kPedestalTop, 0, 0), "stand");
  screen->trophyMeshRenderer = stand->node->AddChild<MeshRenderer>("trophy");
  screen->trophyMeshRenderer->sortingOrder = kTrophyOrder;
  screen->trophyTransform = screen->trophyMeshRenderer->node;
  screen->baseTrophyScale = 1100;
  screen->trophyEffects = screen->trophyTransform->Add<Effects>();
  screen->trophyEffects->rotationSpeedY = 0.9f;
  // The confetti has a box of its own beside the stand, so the scaling and turning of the stand do
  // not reach it.
  screen->particles = Confetti(Kit::Box(content, At::Center(0, 120, 0, 0)));
  return stand;
}

}  // namespace

void BuildRewardScene(Node& root) {
  Light* light = root.AddChild<Light>("trophy_light");
  light->node->SetLocalEulerAngles({25, 30, 0});

  const Kit::WindowParts<RewardScreen> page = MenuPage<RewardScreen>(root, "reward", MenuOrder::kResult);
  RewardScreen* screen = page.window;
  UiImage* rays = Hall(page, page.content);
  screen->fullGlow = Kit::Glow(page.content, At::Center(0, 90, 1100, 1100));
  screen->fullGlow->node->SetActive(false);
  // The picture is 220 high and centred at -220, so it spans -330 to -110, and the trophy's foot
  // at -170 stands 60 below its upper edge.
  UiImage* pedestal =
      Kit::Picture(page.content, At::Center(0, kPedestalTop - 50, 760, 220), Kit::Art("ui/menus/pedestal.png"));
  UiRect* stand = AddTrophy(screen, page.content);

  const Kit::LayerParts words = Kit::SubCanvas(page.content, At::Fill(), "words");
  // The override gives the sub-canvas an order of its own in place of the page's 40: the words are
  // at 43, above the trophy at 41 and the confetti at 42.
  words->overrideSorting = true;
  words->sortingOrder = kWordsOrder;
  UiText* heading = Kit::Heading(words, At::Center(0, 462, 1200, 70), "reward_won", {.size = 52});
  screen->trophyName = Kit::Title(words, At::Center(0, -360, 940, 100), {}, {.size = 84, .shadow = true});
  screen->texts = {screen->trophyName};
  UiRect* prompt = Kit::Box(words, At::Center(0, -478, 1000, 72), "prompt");
  TapPrompt(prompt, At::Fill(), "tap_to_continue");
  // The button takes the prompt's place below the trophy's name.
  const auto close =
      Kit::PrimaryButton(words, CelebrationButton(), "label_continue").OnClick(screen, &RewardScreen::TriggerHide);
  close->node->SetActive(false);

  // The show clip brings in the pedestal by 0.5 seconds and raises TriggerPart2 at 0.6, as the
  // stand starts to grow and make two full turns until 1.6. TriggerPart3 and FadeIn come at 1.5,
  // just before the trophy comes to rest, together with the rays, name and heading. The prompt is
  // off from the start and appears only at 2.5, when ShowEventOut is raised. The hide clip shrinks
  // the stand while the content fades, and raises EventOut once both are done.
  Kit::Animate(screen, {Kit::Clip("show", 2.5f)
                            .Key<&Node::SetActive>(prompt, false, false)
                            .During(0, 0.5f)
                            .FadeIn(pedestal)
                            .SlideIn(pedestal, {0, -300})
                            .Raise(0.6f, "TriggerPart2", screen, &RewardScreen::TriggerPart2)
                            .During(0.6f, 1.6f)
                            .Scale(stand, 0.001f, 1, Ease::OutBack)
                            .Key<&Node::SetLocalEulerAngles>(stand, {0, -720, 0}, {}, Ease::Out)
                            .Raise(1.5f, "TriggerPart3", screen, &RewardScreen::TriggerPart3)
                            .Raise(1.5f, "FadeIn", screen, &RewardScreen::FadeIn)
                            .During(1.5f, 2)
                            .FadeIn(rays)
                            .PopIn(screen->trophyName)
                            .FadeIn(heading)
                            .During(2.5f, 2.5f)
                            .Key<&Node::SetActive>(prompt, true, true)
                            .Then("ShowEventOut", screen, &RewardScreen::ShowEventOut),
                        // The button comes where the prompt was: it takes a tap only once it stands whole, so that
                        // a second tap on the prompt does not close the screen before the trophy has turned.
                        Kit::Clip("tap", 0.4f)
                            .Key<&Node::SetActive>(prompt, false, false)
                            .Key<&Node::SetActive>(close, true, true)
                            .Key<&Control::SetInteractable, Button>(close.button, false, true)
                            .PopIn(close),
                        Kit::Clip("hide", 0.45f)
                            .Raise(0, "FadeOut", screen, &RewardScreen::FadeOut)
                            .Scale(stand, 1, 0.001f, Ease::In)
                            .FadeOut(page.content)
                            .Then("EventOut", screen, &RewardScreen::EventOut)});
}

void BuildLevelUpScene(Node& root) {
  const Kit::WindowParts<LevelUp> page = MenuPage<LevelUp>(root, "level_up", MenuOrder::kResult);
  LevelUp* window = page.window;
  Hall(page, page.content);
  Kit::Title(page.content, At::Center(0, 400, 1400, 130), "levelup_title", {.size = 110, .shadow = true});
  window->levelSprite = Kit::Picture(page.content, At::Center(0, 90, 420, 420));
  window->particle = SparkBurst(window->levelSprite, Align::Center, Kit::kGold);
  window->particle->startSpeed = {900, 2200};

  UiImage* reward = Kit::Panel(page.content, At::Center(0, -280, 760, 220).Named("reward"));
  window->rewardObj = reward->node;
  // One place serves three circles: the glow extends it by 50 on each side to 260, the disc keeps
  // 160 and the icon is inset by 30 on each side to 100. They are added in that order, so the icon
  // ends on top.
  const Place badge = At::Left(36, 0, 160, 160).Pivot(Align::Center);
  window->circleGlow = Kit::Glow(reward, badge.Inset(-50), Kit::kCyan);
  window->circle = Kit::Disc(reward, badge, Kit::kRow);
  window->icon = Kit::Picture(reward, badge.Inset(30));
  // In the panel's height of 220 the title takes 24 to 80 and the text below it 84 to 200. Both
  // start 240 from the left, which leaves room for the badge.
  window->rewardTitle =
      Kit::Heading(reward, At::Fill(240, 24, 24, 140), {}, {.color = Kit::kGold, .align = Align::Left});
  window->rewardText = Kit::Body(reward, At::Fill(240, 84, 24, 20), {}, {.align = Align::TopLeft});
  const auto close =
      Kit::PrimaryButton(page.content, CelebrationButton(), "label_continue").OnClick(window, &LevelUp::TriggerHide);

  // EventParticles is raised at 0.4 seconds, when the level picture has popped in. The picture
  // then shrinks to 0.6 by 0.8 seconds, and EventSpriteSwap is raised at that smallest size, so
  // that the change of picture is hidden in the bounce back to full size. The reward and the
  // button fade in last, from 1.2 to 1.5. HideEventOut waits until the content has faded out.
  Kit::Animate(window, {Kit::Clip("show", 1.5f)
                            .During(0, 0.4f)
                            .PopIn(window->levelSprite)
                            .Raise(0.4f, "EventParticles", window, &LevelUp::EventParticles)
                            .During(0.5f, 0.8f)
                            .Scale(window->levelSprite, 1, 0.6f, Ease::In)
                            .Raise(0.8f, "EventSpriteSwap", window, &LevelUp::EventSpriteSwap)
                            .Raise(0.8f, "EventArrowSound", window, &LevelUp::EventArrowSound)
                            .During(0.8f, 1.2f)
                            .Scale(window->levelSprite, 0.6f, 1, Ease::OutBack)
                            .During(1.2f, 1.5f)
                            .FadeIn(reward)
                            .FadeIn(close),
                        Kit::Clip("hide").FadeOut(page.content).Then("HideEventOut", window, &LevelUp::HideEventOut)});
}

}  // namespace Torvesk::Kestrova
