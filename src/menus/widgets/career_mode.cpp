/*
 * Eases a mode tile between its resting and pressed size, and switches its coloured, grey and
 * locked looks. Pointer events only set the held state, and the frame update moves the scale
 * towards it. A click goes straight to the parent list, which decides what follows.
 */
#include "menus/widgets/career_mode.h"

#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "menus/windows/modes_ui.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressSpeed = 10;  // whole presses a second

/// In canvas units: the band's height, and where the "new" label stands.
struct HeaderLayout {
  float height;
  Vector2 newLabel;
};
constexpr HeaderLayout kOneLine{134, {-83, 230}}, kTwoLines{150, {-83, 260}};

}  // namespace

void CareerMode::OnEnable() {
  Loc::LanguageChanged().Subscribe(this, &CareerMode::OnLanguageChanged);
  // Catches up with a language that changed while the tile was disabled and not subscribed.
  OnLanguageChanged();
}

void CareerMode::OnDisable() { Loc::LanguageChanged().Unsubscribe(this, &CareerMode::OnLanguageChanged); }

void CareerMode::Update() {
  const float target = heldDown ? 0 : 1;
  // The move lands exactly on its target, so the equality test ends the work of a tile at rest.
  if (scaleProgress == target || parent->IsHidden()) return;
  // A full press takes a tenth of a second; halfway, at 0.5, the scale is 0.975.
  scaleProgress = Math::MoveTowards(scaleProgress, target, kPressSpeed * Time::UnscaledDelta());
  const float scale = Math::Lerp(kPressedScale, 1, scaleProgress);
  node->SetLocalScale({scale, scale, 1});
}

void CareerMode::OnPointerClick(const PointerEvent&) { parent->GameModeClicked(this); }

void CareerMode::Hold(bool held) {
  if (!parent->BlockInput() && Id() != 0) heldDown = held;
}

void CareerMode::Release() {
  // Snaps instead of easing, since the update stands still while the parent is hidden.
  heldDown = false;
  scaleProgress = 1;
  node->SetLocalScale(1);
}

void CareerMode::Trigger(std::string_view name) { node->Get<Animator>()->SetTrigger(NameHash(name)); }

void CareerMode::Setup() {
  SetState(false);
  SetInfo(false);
}

void CareerMode::SetState(bool active) {
  const bool lit = active && !isPlaceholder;
  title->color = Color::kWhite.WithAlpha(lit ? 1 : 0.5f);
  material->SetFloat("_GrayscaleAmount", lit ? 0 : 1);
  lockImg->node->SetActive(!active && !isPlaceholder);
}

void CareerMode::UpdateHeaderHeight() {
  // Only a line break in the text counts, not wrapping.
  const HeaderLayout& layout = desc->Text().find('\n') == std::string::npos ? kOneLine : kTwoLines;
  headerTr->SetHeight(layout.height);
  newTr->SetAnchoredPosition(layout.newLabel);
}

void CareerMode::NewLabelActive(bool active) { newTr->node->SetActive(active); }

}  // namespace Torvesk::Kestrova
