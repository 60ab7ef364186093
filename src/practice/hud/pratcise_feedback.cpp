/*
 * Shows how an attempt went, with a fading banner, a pulsing prompt, floating points and a rising
 * face. Each component keeps a timer of its own, which a call from outside starts and Update
 * carries on. They finish differently: the banner disables its canvas, the points hide their node
 * for later use, and the face destroys its node. The prompt pulses until it is switched off.
 */
#include "practice/hud/pratcise_feedback.h"

#include "core/text/loc.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/world_text.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kBannerSeconds = 4;

// The prompt; heights in canvas units.
constexpr float kStartScale = 0.8f, kStartHeight = 80, kContinueHeight = 325;
constexpr float kPulse = 0.1f;

/// The pulse, the score text and the smile count their time in half seconds.
constexpr float kTicksPerSecond = 2;
constexpr float kScoreTicks = 2;
constexpr float kSmileFadeInTicks = 0.5f;
// Metres, and metres a second.
constexpr float kScoreSpeed = 4, kSmileSpeed = 2, kSmileLift = 6;

// Looks at the camera's mirror image behind the node: with the node at 5 and the camera at 0, the
// target is 10. The node's forward axis so points away from the camera.
void TurnFromCamera(Node& node) { node.LookAt(node.Position() * 2 - Camera::Main()->Position()); }

}  // namespace

void PratciseBlock::CanvasActive(bool active) {
  canvas->SetEnabled(active);
  timer = active ? kBannerSeconds : 0;
  // The clamp gives the hold and the fade in one: 4 to 1 seconds left are full opacity, and 0.5
  // left is half.
  canvasGroup->alpha = Math::Clamp01(timer);
}

void PratciseBlock::Update() {
  if (timer <= 0) return;
  timer -= Time::Delta();
  canvasGroup->alpha = Math::Clamp01(timer);
  if (timer <= 0) CanvasActive(false);
}

void PratciseTapToContinue::CanvasActive(bool active, bool isStart) {
  canvas->SetEnabled(active);
  if (!active) return;
  tapText->SetText(Loc::Get(isStart ? "pratcise_taptostart" : "pratcise_taptocontinue"));
  tapText->node->SetLocalScale(1);
  panelTr->node->SetLocalScale(isStart ? kStartScale : 1);
  panelTr->SetAnchoredPosition({0, isStart ? kStartHeight : kContinueHeight});
  timer = 0;
}

void PratciseTapToContinue::Update() {
  if (!canvas->IsEnabled()) return;
  timer += kTicksPerSecond * Time::Delta();
  // PingPong goes up and back in two ticks, so the text swells to 1.1 and returns once a second.
  const float scale = 1 + kPulse * Math::PingPong(timer, 1);
  tapText->node->SetLocalScale({scale, scale, 1});
}

void PratciseScoreText::SetText(Vector3 pos, Vector3 offset, int score, Color c, bool isMinus, int size) {
  // The `+` prints the sign for gains too: 5 becomes "+5" and -3 becomes "-3".
  SetText(pos, offset, fmt::format("{:+}", score), c, isMinus, size);
}

void PratciseScoreText::SetText(Vector3 pos, Vector3 offset, std::string_view score, Color c, bool isMinus, int size) {
  _goDown = isMinus;
  _timer = kScoreTicks;
  // Update hides the node when the time is up, so it must be shown again for each score.
  node->SetActive(true);
  _text = node->Get<WorldText>();
  _text->SetFontSize(static_cast<float>(size));
  _text->SetText(score);
  _text->color = c;
  node->SetPosition(pos + offset);
  TurnFromCamera(*node);
}

void PratciseScoreText::Update() {
  // Also one made ready before it is first shown.
  if (_timer <= 0) return node->SetActive(false);
  _timer -= kTicksPerSecond * Time::Delta();
  node->Move((_goDown ? Vector3::kDown : Vector3::kUp) * (kScoreSpeed * Time::Delta()));
  // Two ticks last one second: opaque for the first half, fading in the second, and about 4 metres
  // travelled.
  _text->SetAlpha(Math::Clamp01(_timer));
}

void PratciseSmile::SetSmile(Vector3 position, bool success, float duration) {
  img = node->Get<SpriteRenderer>();
  img->sprite = success ? successSprite : failSprite;
  img->color = Color::kWhite.WithAlpha(0);
  _timer = 0;
  _timerTo = duration;
  node->SetPosition(position + Vector3::kUp * kSmileLift);
  TurnFromCamera(*node);
}

void PratciseSmile::Update() {
  // Before SetSmile both times are 0, so this also keeps Update from using `img` while it is
  // unset.
  if (_timer >= _timerTo) return;
  _timer += kTicksPerSecond * Time::Delta();
  // With a duration of 4, tick 0.25 gives half opacity, ticks 0.5 to 3 give full, and tick 3.5
  // gives half again.
  img->color.a = Math::Clamp01(_timer < kSmileFadeInTicks ? _timer / kSmileFadeInTicks : _timerTo - _timer);
  node->Move(Vector3::kUp * (kSmileSpeed * Time::Delta()));
  TurnFromCamera(*node);
  if (_timer >= _timerTo) DestroySelf();
}

}  // namespace Torvesk::Kestrova
