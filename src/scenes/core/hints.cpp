/*
 * Builds the pointers that guide a player: a speech bubble, a hand that draws a trail and taps,
 * and a pulsing prompt line. Each builder creates the component first, hangs its pictures, texts
 * and effects under it and fills in the fields that the component works with. The bubble and the
 * hand are hidden as the last step, once their parts are in place, while the prompt is left
 * showing.
 */
#include "core/widgets/effects.h"
#include "engine/render/line_renderer.h"
#include "scenes/core/sparks.h"
#include "scenes/core/widgets.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Vector2 kHandSize{160, 200};
// As a share of the hand's size from its lower left: about 69 across and 184 up on a picture of
// 160 x 200. It serves as the hand's pivot and as the source of the ripple, so the two must agree.
constexpr Vector2 kFingertip{0.43f, 0.92f};

/// The pictures have two pixels to a canvas unit. An arrow lies within the border, in a band 60 units deep.
std::shared_ptr<Sprite> BubbleSprite(std::string_view path, SpriteBorder border) {
  const std::shared_ptr<Sprite> art = Kit::Art(path);
  // With no art the bubble gets a null sprite. Otherwise a new sprite is made over the same
  // texture, so the border and scale set here leave the loaded one as it was.
  if (!art) return nullptr;
  auto sprite = std::make_shared<Sprite>(art->texture, border);
  sprite->pixelsPerUnit = 200;
  return sprite;
}

// Needs `bgRect` to be set, as the clips move that body and not the window. The body pops out by
// 0.15 and is restored in the last thousandth of a second, just before `AnimationEventHide`.
void AddBubbleClips(PratciseBubble* bubble) {
  const Kit::Widget body = bubble->bgRect;
  Kit::Animate(
      bubble,
      {Kit::Clip("show", 0.2f).PopIn(body).Then("AnimationEventEnd", bubble, &PratciseBubble::AnimationEventEnd),
       // It ends whole again, for the next plain `Show`.
       Kit::Clip("hide", 0.17f)
           .During(0, 0.15f)
           .PopOut(body)
           .During(0.169f, 0.17f)
           .PopIn(body)
           .Then("AnimationEventHide", bubble, &PratciseBubble::AnimationEventHide),
       Kit::Clip("default").Fade(body, 1, 1).Scale(body, 1, 1)});
}

ParticleSystem* Ripple(Kit::Widget hand) {
  const Place tip = At::Share(kFingertip.x, kFingertip.y, kFingertip.x, kFingertip.y);
  auto* ripple = Kit::Add<ParticleSystem>(hand, tip, "ripple");
  ripple->sprite = Kit::DiscSprite(Kit::kWhite.WithAlpha(0.25f), Kit::kWhite, 0.1f);
  // Two below the order in front of the hand puts it one behind the hand's canvas: 41 - 2 = 39 for
  // a canvas at 40, level with the trail.
  ripple->sortingOrder = OrderInFrontOf(hand) - 2;
  // Keeps rippling while game time is slowed or stopped.
  ripple->unscaledTime = true;
  ripple->startLifetime = 0.55f;
  ripple->startSize = 240;
  ripple->sizeOverLifetime = {{0, 0.15f, 0, 2}, {1, 1}};
  ripple->colorOverLifetime.stops = {{0.3f, Kit::kWhite}, {1, Kit::kWhite.WithAlpha(0)}};
  return ripple;
}

}  // namespace

PratciseBubble* HintBubble(Kit::Widget parent, Align origin, int sortingOrder) {
  const CreationScope scope;
  const auto parts = Kit::Window<PratciseBubble>(parent, "bubble", sortingOrder);
  PratciseBubble* bubble = parts.window;
  bubble->centerSprite = BubbleSprite("ui/core/bubble.png", {48, 48, 48, 48});
  // The left border is the plain 48 pixels plus the arrow's band: 60 units at two pixels each make
  // 120, hence 168. The vertical sprite has the same sum on another side.
  bubble->defaultSprite = BubbleSprite("ui/core/bubble_side.png", {168, 72, 48, 48});
  bubble->verticalSprite = BubbleSprite("ui/core/bubble_top.png", {128, 48, 48, 168});
  bubble->verticalPadding = bubble->horizontalPadding = bubble->arrowOffsetY = 30;
  bubble->extraLeftPadding = bubble->extraRightPadding;

  bubble->bgRect = Kit::Box(parts.content, At::BottomLeft(0, 0, 400, 120), "body");
  // Both anchors are the same point, so the body keeps its own size and its position counts from
  // `origin`.
  bubble->bgRect->SetAnchors(Fraction(origin), Fraction(origin));
  bubble->bublinqaBg = Kit::Surface(bubble->bgRect, At::Fill().Pivot(Align::Center), bubble->centerSprite)->rect;
  // Leaves 30 on each side of the 400 x 120 body, the same as the padding set above.
  bubble->contents = Kit::Label(bubble->bgRect, At::TopLeft(30, 30, 340, 60), {}, {.align = Align::TopLeft});
  bubble->contents->SetBestFit(0);
  AddBubbleClips(bubble);
  bubble->Hide();
  return bubble;
}

TutorialHand* TutorialHandLayer(Kit::Widget parent, Camera* uiCamera, int sortingOrder) {
  const Kit::LayerParts layer = Kit::Layer(parent, "tutorial_hand", sortingOrder);
  layer.canvas->SetCamera(uiCamera);
  TutorialHand* hand = layer->node->Add<TutorialHand>();
  hand->mainCanvas = layer.canvas;

  hand->trail = Kit::Add<LineRenderer>(layer, At::Center(0, 0), "trail");
  hand->trail->useWorldSpace = false;
  hand->trail->roundCaps = true;
  hand->trail->sortingOrder = sortingOrder - 1;

  hand->handImg = Kit::Picture(layer, At::Center(kHandSize.x, kHandSize.y).Named("hand"), Kit::Art("ui/core/hand.png"));
  hand->handRect = hand->handImg->rect;
  // Pivoting on the fingertip makes the hand's position the spot it points at, and the tilt of 18
  // degrees turns about that spot.
  hand->handRect->SetPivot(kFingertip);
  hand->handRect->node->SetLocalEulerAngles({0, 0, 18});
  hand->particles = Ripple(hand->handRect);
  hand->DisableHand();
  return hand;
}

TapToButton* TapPrompt(Kit::Widget parent, const Place& place, std::string key) {
  const CreationScope scope;
  auto* prompt = Kit::Add<TapToButton>(parent, place, "prompt");
  prompt->SetLocalizationKey(std::move(key));

  // Starts with no width, at the middle and at full height. The pieces below hang on its edges, so
  // setting its width stretches the solid part and leaves the fades as they are.
  prompt->bgGradient = Kit::Box(prompt, At::Share(0.5f, 0, 0.5f, 1).Pivot(Align::Center), "band");
  const auto fade = [](Align towards) { return Kit::GradientSprite(Kit::kBar, Kit::kBar.WithAlpha(0), towards); };
  constexpr float kFadeWidth = 160;
  // Each fade straddles an edge of the band. On a band 600 wide the left one runs from -80 to 80,
  // the solid part from 80 to 520, and the right one from 520 to 680.
  Kit::Surface(prompt->bgGradient, At::LeftStrip(-kFadeWidth / 2, kFadeWidth), fade(Align::Left));
  Kit::Solid(prompt->bgGradient, At::Fill(kFadeWidth / 2, 0, kFadeWidth / 2, 0), Kit::kBar);
  Kit::Surface(prompt->bgGradient, At::RightStrip(-kFadeWidth / 2, kFadeWidth), fade(Align::Right));

  // Reads the key back from the prompt, because `key` has been moved from by now.
  prompt->text = Kit::Heading(prompt, At::Fill().Named(prompt->localizationKey), {}, {.size = 48});
  Effects* pulse = prompt->text->node->Add<Effects>();
  pulse->alphaPingPong = true;
  pulse->alphaFrom = 0.7f;
  pulse->alphaTo = 1;
  pulse->alphaSpeed = 0.4f;
  return prompt;
}

}  // namespace Torvesk::Kestrova
