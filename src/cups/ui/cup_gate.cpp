/*
 * Draws a cup map's qualification gate: the stars won, on a bar or a dial, and one of three layers
 * for too few stars, enough stars but no qualification yet, or qualified. Setup reads the cup's
 * progress and, when a gain is to be animated, shows the count and the layer from before it.
 * SliderAnimation then starts the count, Update carries it forward each frame, and UpdateVisual
 * starts an unlock routine once the shown number reaches the requirement. While such a routine
 * runs, blockUpdate keeps a second one from starting.
 */
#include "core/game_info.h"
#include "core/text/loc.h"
#include "cups/model/cup_progress.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "engine/animation/animator.h"
#include "engine/data/format.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {
namespace {

// kCountEnd is measured on the count's own timer, which runs at mult times real time. kUnlockSpeed
// is per second, so each half of an unlock takes about 1 / 5 = 0.2 seconds.
constexpr float kCountEnd = 1.5f, kUnlockSpeed = 5, kUnlockRest = 0.25f;
constexpr Color kMarkReached = Color::Bytes(241, 51, 69);
constexpr float kMarkUnreachedAlpha = 50.0f / 255;
/// Where the words of a gate with too few stars stand: one line, or two with the star between them; Euro's on one
/// line, with a gap for the star.
constexpr Vector2 kOneLinePrefix{0, -10}, kOneLineDialPrefix{0, 5}, kTwoLinePrefix{-13, 13.5f};
constexpr float kBarGap = 49;
/// From the middle of the second line's star to where its words begin.
constexpr float kStarBeforeWords = 34;
/// Copa's bar runs from sky blue to red.
constexpr Color kFillLeft = Color::Bytes(127, 209, 255), kFillRight = Color::Bytes(241, 51, 69);

// The clamp lets a loop's last step overshoot: with t at 1.08, Between(1, 2, t) still gives 2.
float Between(float from, float to, float timer) { return from + (to - from) * Math::Clamp01(timer); }
void ScaleTo(UiRect& rect, float s) { rect.node->SetLocalScale({s, s, 1}); }

CanvasGroup& FadeOn(Node& node, float alpha) {
  CanvasGroup* group = node.GetOrAdd<CanvasGroup>();
  group->alpha = alpha;
  return *group;
}

bool Shown(const Ref<Node>& layer) { return layer && layer->IsActive(); }

}  // namespace

// The count of the animator's clips and of the dial's needle are those of a whole number of stars.
void CupFinalNode::Setup(CupMap& map, const CupProgressNode* progressNode, bool animateSlider) {
  Store(map, progressNode);
  if (!_animator) _animator = node->Get<Animator>();
  _aquiredStars = _oldStars = _maxStars = 0;
  _animatingStars = _animateSlider = starsAnimating = blockUpdate = _canQualify = _enoughStars = false;
  type = CupNodeType::QualifyFinal;

  if (CupProgress* progress = map.Progress()) {
    GameInfo& order = *GameInfo::Instance();
    _maxStars = progress->MaxStars();
    _requiredStars = progress->Rules().starsToQualify;
    _aquiredStars = Math::Clamp(progress->TotalStars(), 0, _maxStars);
    // A pending node update carries its own gain: with 20 stars now and an order that went from 1
    // to 3, the count starts at 20 + 1 - 3 = 18. The flag is cleared at once, so that the next
    // Setup doesn't take the same gain again.
    if (order.NodeUpdate()) {
      _oldStars = _aquiredStars + order.OldStars() - order.NewStars();
      order.SetNodeUpdate(false);
    } else {
      _oldStars = Math::Clamp(progress->TotalStarsOld(), 0, _maxStars);
    }
    _animateSlider = animateSlider && _oldStars < _aquiredStars;
    _canQualify = progress->CanQualify();
    _enoughStars = progress->HasEnoughStars();
    // The gate opens as it stood before the gain, so that UpdateVisual can unlock it in view. With
    // 16 required, a count from 15 to 17 starts at too few stars; a count from 16 to 17 without an
    // earlier qualification holds back only _canQualify.
    if (_animateSlider && _oldStars < _requiredStars) {
      _canQualify = _enoughStars = false;
    } else if (_animateSlider && !order.WasQualified()) {
      _canQualify = false;
    }
  }
  // The layers come first: UpdateQualifyText writes the words for too few stars only while their
  // layer is shown.
  ShowSituation();
  UpdateQualifyText();
  if (sliderFill && sliderFill->material) {
    sliderFill->material->SetColor("_Color", kFillLeft);
    sliderFill->material->SetColor("_Color2", kFillRight);
  }
  SetValue(_animateSlider ? _oldStars : _aquiredStars);
}

// The fill's material is shared: it gets back the colours it came with.
void CupFinalNode::OnCreate() {
  // The colours must be read before Setup writes its own, or OnDestroy would put those back
  // instead.
  if (!sliderFill || !sliderFill->material) return;
  sliderFillDefaultColor = sliderFill->material->GetColor("_Color");
  sliderFillDefaultColor2 = sliderFill->material->GetColor("_Color2");
}

void CupFinalNode::OnDestroy() {
  if (!sliderFill || !sliderFill->material) return;
  sliderFill->material->SetColor("_Color", sliderFillDefaultColor);
  sliderFill->material->SetColor("_Color2", sliderFillDefaultColor2);
}

void CupFinalNode::ShowSituation() {
  // _canQualify wins over _enoughStars, so exactly one of the three layers is active for any pair
  // of flags.
  logo->SetActive(_canQualify);
  notfinished->SetActive(!_canQualify && _enoughStars);
  notqualified->SetActive(!_canQualify && !_enoughStars);
  ShowDialMarks();
}

// LoC's dial is locked while the stars are too few, and done once they are enough.
void CupFinalNode::ShowDialMarks() {
  if (look != GateLook::Dial) return;
  if (locked) locked->SetActive(!_canQualify && !_enoughStars);
  if (done) done->SetActive(!_canQualify && _enoughStars);
}

void CupFinalNode::UpdateQualifyText() {
  // The bar's words stand on one line, with the count's star between them.
  if (look == GateLook::Bar && notFinishedText) {
    if (UiText* words = notFinishedText->node->GetInChildren<UiText>()) {
      std::string text = words->Text();
      std::ranges::replace(text, '\n', ' ');
      words->SetText(text);
    }
  }
  if (!Shown(notqualified)) return;
  qualifyInfoPrefix->SetText(Loc::Fill("copa_qualify_info1", Format("<b>{0}</b>", _requiredStars)));
  if (look == GateLook::Bar) {
    std::string affix = Loc::Fill("copa_qualify_info2", Format("<b>{0}</b>", Loc::Get("copa_qualify_info3")));
    std::ranges::replace(affix, '\n', ' ');
    qualifyInfoAffix->SetText(affix);
    const float prefixWidth = qualifyInfoPrefix->PreferredWidth(), affixWidth = qualifyInfoAffix->PreferredWidth();
    // Centres prefix, gap and affix as one row. With widths of 100 and 151 the row takes 100 + 151
    // + 49 = 300, so the prefix goes to -150 and the affix to -150 + 100 + 49 = -1.
    qualifyInfoPrefix->rect->SetAnchoredPosition({-(prefixWidth + affixWidth + kBarGap) / 2, 0});
    // The affix follows the prefix, past the gap that its star takes.
    qualifyInfoPrefix->rect->SetWidth(prefixWidth);
    qualifyInfoAffix->rect->SetWidth(affixWidth);
    qualifyInfoAffix->rect->SetAnchoredPosition({-(prefixWidth + affixWidth + kBarGap) / 2 + prefixWidth + kBarGap, 0});
    return;
  }
  // A language whose second text is empty says everything in the prefix, so the affix and its star
  // are hidden.
  const bool oneLine = Loc::Peek("copa_qualify_info2", "").empty();
  qualifyInfoAffix->node->SetActive(!oneLine);
  if (qualifyStar) qualifyStar->node->SetActive(!oneLine);
  if (oneLine) {
    qualifyInfoPrefix->rect->SetAnchoredPosition(look == GateLook::MarkedBar ? kOneLinePrefix : kOneLineDialPrefix);
    return;
  }
  qualifyInfoPrefix->rect->SetAnchoredPosition(kTwoLinePrefix);
  qualifyInfoAffix->SetText(Loc::Fill("copa_qualify_info2", Format("<b>{0}</b>", Loc::Get("copa_qualify_info3"))));
  // The star leads the second line, however long its words are.
  if (!qualifyStar) return;
  // The words can ask for more width than their rect has, so the smaller of the two counts. With
  // the affix at x 20 and words 200 wide, the star stands at 20 - 100 - 34 = -114.
  const float words = std::min(qualifyInfoAffix->PreferredWidth(), qualifyInfoAffix->rect->Size().x);
  qualifyStar->rect->SetAnchoredX(qualifyInfoAffix->rect->AnchoredPosition().x - words / 2 - kStarBeforeWords);
}

void CupFinalNode::OnEnable() { Loc::LanguageChanged().Subscribe(this, &CupFinalNode::UpdateQualifyText); }
void CupFinalNode::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

// Showing a number of stars

void CupFinalNode::SetValue(int numStars) {
  SetStars(static_cast<float>(numStars));
  stitokNum->SetText(std::to_string(numStars));
  DrawMarks(static_cast<float>(numStars), true);
}

void CupFinalNode::SetStars(float value) {
  if (slider) slider->SetValueSilently(value);
  // A maximum of 0, as when the map has no progress, would divide by zero below.
  if (!radialImg || _maxStars <= 0) return;
  const float share = value / static_cast<float>(_maxStars);
  radialImg->fillAmount = share;
  if (!indicatorTr) return;
  // The needle rests upright, where the fill starts, and turns with the fill's edge: LoC's clockwise, Qatar's back.
  const float angle = look == GateLook::BackwardDial ? 360 * share : -360 * share;
  indicatorTr->node->SetLocalEulerAngles({0, 0, angle});
  // The holders turn back as far as the needle turns on, so that what they hold stays as it stood at no stars.
  const float back = HolderRest() - angle;
  for (UiRect* holder : {stitokNumTr.Get(), starTr.Get()}) {
    if (holder) holder->node->SetLocalEulerAngles({0, 0, back});
  }
}

void CupFinalNode::DrawMarks(float value, bool force) {
  if (look != GateLook::MarkedBar) return;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // Multiplying before dividing puts the last mark on the maximum itself: 25 stars and 3 marks
    // give 8, 16 and 25. A mark at 0 is never reached, which keeps them all unlit while the
    // maximum is 0.
    const int at = _maxStars * static_cast<int>(i + 1) / static_cast<int>(marks.size());
    SetMark(marks[i], at > 0 && value >= static_cast<float>(at), force);
  }
}

void CupFinalNode::SetMark(Mark& mark, bool reached, bool force) {
  // Force repaints a mark whose state hasn't changed, for its colours may not match that state
  // yet. It also holds back the burst below, so only a mark passed during the count throws stars.
  if (reached == mark.active && !force) return;
  if (reached && !mark.active && !force && mark.psStars) {
    for (UiImage* at : {mark.left.Get(), mark.star.Get()}) {
      if (!at) continue;
      Ref<ParticleSystem> burst = mark.psStars.Instantiate(at->Position(), {}, mark.left->node->Parent());
      burst->Play();
      StartRoutine(DestroyParticles(burst));
    }
  }
  mark.active = reached;
  const Color side = reached ? kMarkReached : Color::kWhite.WithAlpha(kMarkUnreachedAlpha);
  mark.left->color = mark.right->color = side;
  if (mark.star) mark.star->color = Color::kWhite.WithAlpha(reached ? 1 : 0.5f);
  if (mark.starNum) mark.starNum->color = Color::kWhite.WithAlpha(reached ? 1 : 0.5f);
}

Routine CupFinalNode::DestroyParticles(Ref<ParticleSystem> effect) {
  // A burst that has just begun may have no particles yet and would pass for a finished one, so
  // the first check waits a frame.
  co_await NextFrame();
  co_await Until([&] { return !effect || effect->ParticleCount() == 0; });
  if (effect) effect->node->Destroy();
}

// The count

void CupFinalNode::SliderAnimation() {
  // The flag is cleared below, so the count starts at most once for each Setup.
  if (!_animateSlider) return;
  timer = 0;
  _animateSlider = false;
  _animatingStars = starsAnimating = true;
  const float gained = static_cast<float>(_aquiredStars - _oldStars);
  switch (look) {
    case GateLook::MarkedBar:
    case GateLook::Bar: mult = 2 * (4 - gained); break;
    case GateLook::Dial: mult = 4 - gained; break;
    case GateLook::BackwardDial: mult = std::max(4 - gained, 1.0f); break;
  }
}

void CupFinalNode::Update() {
  if (!_animatingStars) return;
  timer += Time::Delta() * mult;
  const float value = Math::Lerp(static_cast<float>(_oldStars), static_cast<float>(_aquiredStars), timer);
  // Rounding down changes the number only once a whole star is reached: from 3 to 5 stars, a timer
  // of 0.75 gives 4.5 and shows 4.
  const int whole = static_cast<int>(std::floor(value));
  SetStars(value);
  stitokNum->SetText(std::to_string(whole));
  DrawMarks(static_cast<float>(whole), false);
  UpdateVisual(whole);
  if (timer < kCountEnd) return;
  SetValue(_aquiredStars);
  _animatingStars = starsAnimating = false;
}

void CupFinalNode::UpdateVisual(int shownStars) {
  CupProgress* progress = parent ? parent->Progress() : nullptr;
  // The progress already holds the new total, so the shown number must reach the requirement too;
  // otherwise the layer would change ahead of the count. Without progress both flags are false.
  _canQualify = progress && progress->CanQualify() && shownStars >= _requiredStars;
  _enoughStars = progress && progress->HasEnoughStars() && shownStars >= _requiredStars;
  ShowDialMarks();
  if (shownStars < _requiredStars || blockUpdate) return;
  // Bar and BackwardDial swap the old words for the qualified ones; the other looks bring in the
  // whole logo layer and shrink the old icon. The layer still on screen tells which words and icon
  // have to go.
  const bool swaps = look == GateLook::Bar || look == GateLook::BackwardDial;
  if (!Shown(logo) && _canQualify) {
    const bool fromShort = Shown(notqualified);
    const Ref<Node> from = fromShort ? notqualified : notfinished;
    if (swaps) {
      StartRoutine(UnlockSwapTexts(from, fromShort ? notQualifiedText : notFinishedText, logo, qualifiedText));
    } else {
      StartRoutine(UnlockQualified(from, fromShort ? notQualifiedText : notFinishedText,
                                   fromShort ? notQualifiedIcon : notFinishedIcon));
    }
  } else if (!Shown(notfinished) && !_canQualify && _enoughStars) {
    StartRoutine(UnlockSwapTexts(notqualified, notQualifiedText, notfinished, notFinishedText));
  }
}

// The refs are taken by value because the coroutine goes on after the caller's locals are gone.
// blockUpdate stays set to the end; without it, Update could start another unlock on each frame in
// which the logo is still hidden.
Routine CupFinalNode::UnlockQualified(Ref<Node> from, Ref<UiRect> text, Ref<UiRect> icon) {
  if (_animator) _animator->SetEnabled(false);
  blockUpdate = true;
  logo->SetActive(false);
  UiRect& emblem = *logo->Get<UiRect>();
  ScaleTo(emblem, 2);
  CanvasGroup& emblemFade = FadeOn(*logo, 0);
  CanvasGroup& textFade = FadeOn(*text->node, 1);
  for (float t = 0; t < 1;) {
    t += kUnlockSpeed * Time::Delta();
    ScaleTo(*text, Between(1, 2, t));
    if (icon) ScaleTo(*icon, Between(1, 0, t));
    textFade.alpha = Between(1, 0, t);
    co_await NextFrame();
  }
  from->SetActive(false);
  logo->SetActive(true);
  for (float t = 0; t < 1;) {
    t += kUnlockSpeed * Time::Delta();
    ScaleTo(emblem, Between(2, 1, t));
    emblemFade.alpha = Between(0, 1, t);
    co_await NextFrame();
  }
  // The old layer is hidden by now, so its words and icon get their size and opacity back unseen.
  textFade.DestroyComponent();
  emblemFade.alpha = 1;
  ScaleTo(*text, 1);
  if (icon) ScaleTo(*icon, 1);
  co_await Seconds(kUnlockRest);
  if (_animator) _animator->SetEnabled(true);
  blockUpdate = false;
}

Routine CupFinalNode::UnlockSwapTexts(Ref<Node> from, Ref<UiRect> textFrom, Ref<Node> to, Ref<UiRect> textTo) {
  // Leaves before blockUpdate is set, since nothing would clear it afterwards.
  if (!from || !textFrom || !to || !textTo) co_return;
  if (_animator) _animator->SetEnabled(false);
  blockUpdate = true;
  CanvasGroup& fadeFrom = FadeOn(*textFrom->node, 1);
  CanvasGroup& fadeTo = FadeOn(*textTo->node, 0);
  ScaleTo(*textFrom, 1);
  ScaleTo(*textTo, 2);
  from->SetActive(true);
  to->SetActive(false);
  for (float t = 0; t < 1;) {
    t += kUnlockSpeed * Time::Delta();
    ScaleTo(*textFrom, Between(1, 2, t));
    fadeFrom.alpha = Between(1, 0, t);
    co_await NextFrame();
  }
  from->SetActive(false);
  to->SetActive(true);
  for (float t = 0; t < 1;) {
    t += kUnlockSpeed * Time::Delta();
    ScaleTo(*textTo, Between(2, 1, t));
    fadeTo.alpha = Between(0, 1, t);
    co_await NextFrame();
  }
  // Both fade groups stay on their nodes, so they must end opaque for the words to be seen the
  // next time.
  fadeFrom.alpha = fadeTo.alpha = 1;
  ScaleTo(*textFrom, 1);
  ScaleTo(*textTo, 1);
  if (_animator) _animator->SetEnabled(true);
  blockUpdate = false;
}

void CupFinalNode::OnPointerClick(const PointerEvent& /*pointer*/) {
  if (IsBusy()) return;
  // A dial answers every tap with its wave, qualified or not; a new tap's wave takes the place of the last one's.
  if (look == GateLook::Dial || look == GateLook::BackwardDial) {
    if (!psWave) return;
    if (_tapWave) _tapWave->node->Destroy();
    _tapWave = psWave.Instantiate(node->Position(), {}, node->Parent());
    _tapWave->node->SetActive(true);
    return;
  }
  // The trigger is tapStars while stars are missing and tapPhase once they are enough; a gate that
  // can qualify plays neither.
  if (!_canQualify && _animator) _animator->SetTrigger(_enoughStars ? "tapPhase" : "tapStars");
}

}  // namespace Torvesk::Kestrova
