/*
 * Runs a slalom as a row of steps, with a good zone and a bad line on opposite halves. ResetAll
 * leaves the first zone and the first arrow of both paths in view. An arrow flagged as a choice
 * calls ChoiceArrow when touched, which fixes the side from which the halves of the later steps
 * are worked out. UpdateObstacle then closes the current step as passed or failed and opens the
 * next, with one index shared by zones, lines and arrows. Arrows fade, recolour and switch their
 * own colliders, and can report a choice once Setup has given them their parent.
 */
#include "challenge_levels/obstacles/slalom.h"

#include "core/audio/audio_manager.h"
#include "engine/render/sprite_renderer.h"

namespace Torvesk::Kestrova {
namespace {

/// Of a fade, whole fades a second; and of a colour blend.
constexpr float kFadeRate = 3, kBlendRate = 4;
constexpr float kFirstArrowAlpha = 0.8f, kArrowAlpha = 0.8f;
constexpr float kUnseen = 0.001f;

bool IsOdd(std::size_t i) { return i % 2 == 1; }

// Null past the end, so the lists may differ in length and the step after the last one finds
// nothing to show.
template <class T>
T* At(const std::vector<Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

// The slalom

void ObstacleSlalom::Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) {
  Obstacle::Setup(pratcise, challengeType, player);
  for (const auto* path : {&_arrowsPathTop, &_arrowsPathBottom}) {
    for (ObstacleSlalomArrow* arrow : *path) arrow->Setup(*this);
  }
}

void ObstacleSlalom::ResetAll() {
  Obstacle::ResetAll();
  _isPathTop = _hasChosen = false;
  _checkpointsCount = 0;
  for (std::size_t i = 0; i < goodCheckpoints.size(); ++i) {
    PratciseCheckpoint& zone = *goodCheckpoints[i];
    // A zone that was passed in the last attempt must count again.
    zone.intData = 1;
    zone.node->SetActive(i == 0);
    i == 0 ? Show(&zone, true) : zone.SetAlpha(0, 0, 0, true);
    UpdateCheckpoint(&zone, true, false);
  }
  // The lines stay hidden, the first one too, until ChoiceArrow knows which half they belong on.
  for (PratciseCheckpoint* line : _badCheckpointLines) {
    line->node->SetActive(false);
    line->SetAlpha(0, 0, 0, true);
    UpdateCheckpoint(line, true, false);
  }
  ResetArrows();
}

void ObstacleSlalom::Show(PratciseCheckpoint* zone, bool instant) const {
  if (!zone) return;
  zone->node->SetActive(true);
  instant ? zone->SetAlpha(kShown.x, kShown.y, kShown.z, true) : zone->FadeIn(kShown.x, kShown.y, kShown.z);
}

// The size is the same in all cases and the local z tells them apart: with the default depth of
// 0.5, a full zone lies at 0, an upper one at 0.25 and a lower one at -0.25.
void ObstacleSlalom::UpdateCheckpoint(PratciseCheckpoint* checkpoint, bool full, bool up) const {
  if (!checkpoint) return;
  checkpoint->SetSize(_fullSize.x, _fullSize.y, _fullSize.z);
  const Vector3 at = checkpoint->node->LocalPosition();
  checkpoint->node->SetLocalPosition(at.WithZ(full ? 0 : (up ? 0.5f : -0.5f) * _fullSize.z));
}

void ObstacleSlalom::ResetArrows() {
  for (const auto* path : {&_arrowsPathTop, &_arrowsPathBottom}) {
    // SetAlpha ties the collider to the alpha, so the first arrow of both paths can be touched and
    // the later ones cannot.
    for (std::size_t i = 0; i < path->size(); ++i) {
      (*path)[i]->WhiteColors();
      (*path)[i]->SetAlpha(i == 0 ? kFirstArrowAlpha : 0, true);
    }
  }
}

void ObstacleSlalom::ChoiceArrow(bool topPath) {
  _isPathTop = topPath;
  _hasChosen = true;
  // The rejected arrow loses its collider as well, so running over it later cannot switch the
  // path.
  if (ObstacleSlalomArrow* other = At(topPath ? _arrowsPathBottom : _arrowsPathTop, 0)) other->SetAlpha(0, true);
  Show(At(goodCheckpoints, 0), true);
  // Sides alternate by index: on the top path good zones 0 and 2 go up and zone 1 goes down, and
  // the bottom path mirrors that. The lines negate the parity, so they take the half that the zone
  // leaves free.
  for (std::size_t i = 0; i < goodCheckpoints.size(); ++i)
    UpdateCheckpoint(goodCheckpoints[i], false, _isPathTop != IsOdd(i));
  Show(At(_badCheckpointLines, 0), true);
  for (std::size_t i = 0; i < _badCheckpointLines.size(); ++i) {
    UpdateCheckpoint(_badCheckpointLines[i], false, _isPathTop != !IsOdd(i));
  }
}

void ObstacleSlalom::UpdateObstacle(bool fail) {
  // Here n is the step just finished and m the one that opens now.
  const auto n = static_cast<std::size_t>(_checkpointsCount++);
  PratciseCheckpoint *good = At(goodCheckpoints, n), *bad = At(_badCheckpointLines, n);
  if (fail) {
    if (good) good->node->SetActive(false);
    UpdateCheckpoint(bad, true, false);
  } else {
    UpdateCheckpoint(good, true, false);
    if (bad) bad->node->SetActive(false);
  }
  const std::size_t m = n + 1;
  if (PratciseCheckpoint* next = At(goodCheckpoints, m)) {
    Show(next, false);
    UpdateCheckpoint(next, false, _isPathTop != IsOdd(m));
  }
  if (PratciseCheckpoint* next = At(_badCheckpointLines, m)) {
    Show(next, false);
    UpdateCheckpoint(next, false, _isPathTop != !IsOdd(m));
  }
  std::vector<Ref<ObstacleSlalomArrow>>& path = ChosenPath();
  if (ObstacleSlalomArrow* arrow = At(path, n)) {
    fail ? arrow->RedColor(false) : arrow->GreenColor(false);
    arrow->Fade(kArrowAlpha, true);
  }
  if (ObstacleSlalomArrow* arrow = At(path, m)) arrow->Fade(kArrowAlpha, false);
}

// Its arrows

void ObstacleSlalomArrow::Setup(ObstacleSlalom& parent) {
  _parent = parent;
  _collider = node->Get<BoxCollider>();
  _icon = node->GetInChildren<SpriteRenderer>(Inactive::Include);
}

void ObstacleSlalomArrow::OnTriggerEnter(Collider& /*other*/) {
  if (_isChoiceArrow && _parent) _parent->ChoiceArrow(_isChoiceArrowTop);
  GreenColor(false);
}

// Keeps the icon's alpha, so a running fade goes on undisturbed, and ends a blend that would
// overwrite the colour in the next Update. With its collider off, the arrow reports no further
// contact until a fade in or a reset turns it on.
void ObstacleSlalomArrow::TakeColor(Color color, bool audio) {
  if (_icon) _icon->color = color.WithAlpha(_icon->color.a);
  colorLerp = false;
  if (audio) AudioManager::Instance()->PlaySoundOfType(SoundType::PratciseCheckpoint, 0);
  if (_collider) _collider->SetEnabled(false);
}

void ObstacleSlalomArrow::GreenColor(bool audio) { TakeColor(green, audio); }
void ObstacleSlalomArrow::RedColor(bool audio) { TakeColor(red, audio); }

void ObstacleSlalomArrow::WhiteColors() {
  if (_icon) _icon->color = Color::kWhite.WithAlpha(_icon->color.a);
  colorLerp = false;
}

void ObstacleSlalomArrow::SetAlpha(float alpha, bool instant) {
  // A fade left running would overwrite this alpha in the next Update.
  if (instant) fadeIn = fadeOut = false;
  if (_icon) _icon->color.a = alpha;
  if (!_collider) return;
  const bool enabled = _collider->IsEnabled();
  // A fade outranks the alpha: while fading in, the collider is on even though the icon is still
  // almost unseen.
  if (fadeOut && enabled) {
    _collider->SetEnabled(false);
  } else if (fadeIn && !enabled) {
    _collider->SetEnabled(true);
  } else if (alpha < kUnseen && !fadeIn && enabled) {
    _collider->SetEnabled(false);
  } else if (instant) {
    _collider->SetEnabled(alpha > 0);
  }
}

void ObstacleSlalomArrow::Fade(float alpha, bool isFadeOut) {
  alphaIcon = alpha;
  timer = 0;
  fadeOut = isFadeOut;
  fadeIn = !isFadeOut;
  if (_collider) _collider->SetEnabled(!isFadeOut);
}

void ObstacleSlalomArrow::ColorLerp(Color newColor) {
  if (!_icon) return;
  colorFrom = _icon->color;
  colorTo = newColor;
  colorTimer = 0;
  colorLerp = true;
}

void ObstacleSlalomArrow::Update() {
  if (fadeIn || fadeOut) {
    // A fade takes a third of a second. The cap at 1 makes its last step land exactly on alphaIcon
    // or on 0.
    timer = std::min(1.0f, timer + kFadeRate * Time::Delta());
    SetAlpha(alphaIcon * (fadeIn ? timer : 1 - timer), false);
    if (timer >= 1) fadeIn = fadeOut = false;
  }
  if (colorLerp && _icon) {
    colorTimer = std::min(1.0f, colorTimer + kBlendRate * Time::Delta());
    const Color blend = Lerp(colorFrom, colorTo, colorTimer);
    _icon->color = blend.WithAlpha(_icon->color.a);
    if (colorTimer >= 1) colorLerp = false;
  }
}

float ObstacleSlalomArrow::Alpha() const { return _icon ? _icon->color.a : 0; }
bool ObstacleSlalomArrow::IsTrigger() const { return _collider && _collider->IsEnabled(); }

}  // namespace Torvesk::Kestrova
