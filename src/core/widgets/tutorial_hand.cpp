/*
 * Plays a tap, hold or swipe gesture over and over, as nested coroutines that move, scale and fade
 * one hand image. `Setup` clears the previous gesture, converts the positions and starts either
 * `Pulse` or `Swipe`, which loop until `DisableHand` stops them. `LateUpdate` runs beside them for
 * the gradual fades of the hand and the trail, and `Swipe` waits for it to put the trail out.
 * Every wait inside a gesture goes through `NextStep`, so a pause holds the gesture where it is.
 */
#include "core/widgets/tutorial_hand.h"

#include "core/widgets/world_to_canvas.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kLiftedScale = 1;
constexpr float kPressedScale = 0.8f;
constexpr float kDefaultTrailWidth = 0.15f;  // world units
constexpr Color kTrailColor = Color::Bytes(255, 244, 79);

// Each a change a second.
constexpr float kPressSpeed = 0.5f;
constexpr float kSwipeLiftSpeed = 4 * kPressSpeed;
constexpr float kDragSpeed = 3;
constexpr float kFadeSpeed = 4;
constexpr float kTrailRiseSpeed = 10;
constexpr float kTrailFallSpeed = 3;

// Seconds.
constexpr float kHoldTime = 3;
constexpr float kRestAfterHold = 0.5f;
constexpr float kRestAfterSwipe = 1.5f;

}  // namespace

void TutorialHand::OnFirstFrame() {
  // `Setup` may already have run before the first frame; the check keeps its gesture from being
  // wiped.
  if (!_isActive) DisableHand();
}

void TutorialHand::LateUpdate() {
  if (!_isActive || _isPaused) return;
  // This comes before the timer check because the trail must go on fading when the hand has no
  // fade of its own.
  FadeTrail();
  if (_alphaLerpTimer >= 1) return;
  _alphaLerpTimer += kFadeSpeed * Time::UnscaledDelta();
  // Passing true here would set the timer to 1 and end the fade after one step.
  SetAlpha(Math::Lerp(_alphaLerpFrom, _alphaLerpTo, _alphaLerpTimer), false);
}

void TutorialHand::Setup(HandState state, Vector3 pos, bool isWorldPos, bool forceMainCam) {
  Setup(state, pos, {}, isWorldPos, kDefaultTrailWidth, 1, forceMainCam);
}

void TutorialHand::Setup(HandState state, Vector3 posFrom, Vector3 posTo, bool isWorldPos, float trailWidth,
                         float posLerpSpeed, bool forceMainCam) {
  DisableHand();
  if (state == HandState::None) return;
  _isActive = true;
  // This has to follow `_isActive = true`: for an inactive hand `SetPaused` returns before it
  // enables the canvas, which `DisableHand` has just turned off.
  SetPaused(false);

  Vector2 from = posFrom.XY(), to = posTo.XY();
  if (isWorldPos) {
    const Camera& camera = state == HandState::Swipe || forceMainCam ? *Camera::Main() : *mainCanvas->GetCamera();
    const UiRect& area = canvasRect ? *canvasRect : *UiRect::Of(*node);
    from = WorldToCanvas(posFrom, camera, area);
    to = WorldToCanvas(posTo, camera, area);
  }

  if (state == HandState::Swipe) {
    trail->SetWidth(trailWidth);
    StartRoutine(Swipe(from, to, posLerpSpeed));
    return;
  }
  handRect->SetAnchoredPosition(from);
  handImg->SetEnabled(true);
  // The instant change sets the fade timer to 1, so it must come before `AlphaLerp`, which puts it
  // back to 0.
  SetAlpha(0, true);
  AlphaLerp(0, 1);
  StartRoutine(Pulse(state == HandState::TapAndHold));
}

void TutorialHand::DisableHand() {
  StopAllRoutines();
  _isActive = _fingerHeld = false;
  _isPaused = true;
  SetScale(kLiftedScale);
  SetAlpha(1, true);
  trail->SetEnabled(false);
  mainCanvas->SetEnabled(false);
  particles->Stop();
  particles->Clear();
}

void TutorialHand::SetPaused(bool paused) {
  _isPaused = paused;
  if (!_isActive) return;
  mainCanvas->SetEnabled(!paused);
  trail->node->SetActive(!paused);
  if (paused) particles->Clear();
}

void TutorialHand::AlphaLerp(float from, float to) {
  _alphaLerpTimer = 0;
  _alphaLerpFrom = from;
  _alphaLerpTo = to;
}

void TutorialHand::SetAlpha(float a, bool instant) {
  if (instant) _alphaLerpTimer = 1;
  handImg->SetAlpha(a);
  particles->startColor = Color::kWhite.WithAlpha(a);
}

Routine TutorialHand::Pulse(bool holds) {
  while (true) {
    // From 1 down to 0.8 at 0.5 a second, the press takes about 0.4 seconds.
    co_await ScaleTo(kPressedScale, kPressSpeed, false);
    particles->Emit(1);
    if (holds) co_await Rest(kHoldTime);
    co_await ScaleTo(kLiftedScale, kPressSpeed, false);
    if (holds) co_await Rest(kRestAfterHold);
  }
}

Routine TutorialHand::Swipe(Vector2 from, Vector2 to, float speed) {
  while (true) {
    handImg->SetEnabled(true);
    handRect->SetAnchoredPosition(from);
    SetAlpha(0, true);
    co_await ScaleTo(kPressedScale, kPressSpeed, true);
    // With equal ends there is no drag and the trail stays disabled, so the wait for it below ends
    // at once.
    if (from != to) co_await Drag(from, to, speed);
    co_await ScaleTo(kLiftedScale, kSwipeLiftSpeed, true);
    handImg->SetEnabled(false);
    while (trail->IsEnabled()) co_await NextStep();
    co_await Rest(kRestAfterSwipe);
  }
}

Routine TutorialHand::ScaleTo(float target, float speed, bool fades) {
  // The exact comparison is sound because `MoveTowards` stops on the target instead of passing it.
  while (_currentScale != target) {
    co_await NextStep();
    SetScale(Math::MoveTowards(_currentScale, target, speed * Time::UnscaledDelta()));
    // Ties opacity to the press: scale 1 gives 0, 0.9 gives one half and 0.8 gives 1. The hand
    // thus appears as it goes down and vanishes as it lifts.
    if (fades) SetAlpha(Math::InverseLerp(kLiftedScale, kPressedScale, _currentScale), true);
  }
}

Routine TutorialHand::Drag(Vector2 from, Vector2 to, float speed) {
  // The trail is a single segment: its first point stays at the start and its last follows the
  // finger.
  trail->positions.assign(2, Vector3(from));
  trail->SetEnabled(true);
  _trailAlpha = 0;
  _fingerHeld = true;
  for (float timer = 0; timer < 1;) {
    co_await NextStep();
    timer += kDragSpeed * speed * Time::UnscaledDelta();
    // Squaring makes the finger start slowly and speed up: at half the time it has covered a
    // quarter of the way.
    const Vector2 position = Lerp(from, to, timer * timer);
    handRect->SetAnchoredPosition(position);
    trail->positions.back() = Vector3(position);
  }
  _fingerHeld = false;
}

Routine TutorialHand::Rest(float seconds) {
  for (; seconds > 0; seconds -= Time::UnscaledDelta()) co_await NextStep();
}

Routine TutorialHand::NextStep() {
  // Waits at least one frame, then on through paused ones. Callers read the frame's delta only
  // afterwards, so paused time is not counted.
  do {
    co_await NextFrame();
  } while (_isPaused);
}

void TutorialHand::SetScale(float scale) {
  _currentScale = scale;
  handRect->node->SetLocalScale(scale);
}

void TutorialHand::FadeTrail() {
  if (!trail->IsEnabled()) return;
  _trailAlpha = Math::Clamp01(_trailAlpha + (_fingerHeld ? kTrailRiseSpeed : -kTrailFallSpeed) * Time::UnscaledDelta());
  trail->SetColor(kTrailColor.WithAlpha(_trailAlpha));
  // The finger test keeps a new trail, which begins at alpha 0, from being switched off. Once
  // released from full alpha it lasts about a third of a second, and disabling it lets `Swipe` go
  // on.
  if (!_fingerHeld && _trailAlpha == 0) trail->SetEnabled(false);
}

}  // namespace Torvesk::Kestrova
