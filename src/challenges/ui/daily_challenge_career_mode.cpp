/*
 * Switches a tile between locked and open from a stored preference, then keeps its countdown,
 * badge and ribbon current. Setup decides the state and fetches the progress, which stays null
 * while the tile is locked, so the later methods test it first. Show then settles whether the
 * ribbon shines, and Update drives the countdown and the shine on unscaled time. After an unlock,
 * UnlockEvent runs Setup again and UnlockEndEvent starts the shine.
 */
#include "challenges/ui/daily_challenge_career_mode.h"

#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "core/widgets/effects.h"
#include "engine/data/preferences.h"
#include "menus/main_menu.h"
#include "menus/windows/modes_ui.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds between the ribbon's shines.
constexpr float kShineMin = 3, kShineMax = 6, kFirstShineMin = 4, kFirstShineMax = 6, kUnlockShine = 0.5f;

}  // namespace

void DailyChallengeCareerMode::Setup() {
  const int unlock = Preferences::GetInt(kUnlockKey);
  interactable = false;
  _progress = nullptr;
  shineEffect = false;
  if (!modeWindow) modeWindow = mainMenu->GetBaseModeByType(GameModeType::DailyChallenges);
  if (unlock == 1) {
    serpa->SetActive(false);
    clock->node->SetActive(false);
    bottomGradient->node->SetActive(true);
    bottomText->node->SetActive(true);
    ShowNotify(false);
    // Needs interactable to be false already, since UpdateBottomText returns at once on an open
    // tile.
    UpdateBottomText();
  } else {
    interactable = true;
    _progress = mainMenu->GetGameModeProgress<DailyChallengeProgress>(GameModeType::DailyChallenges);
    const bool named = _progress && _progress->HasName();
    const bool open = !_progress || !_progress->CycleIsComplete();
    // A named player whose cycle is complete gets no shine; one without a name, or with no
    // progress at all, does.
    shineEffect = !named || open;
    serpa->SetActive(shineEffect);
    bottomGradient->node->SetActive(named);
    clock->node->SetActive(named);
    bottomText->node->SetActive(named);
    UpdateNotify(true);
  }
  SetState(interactable);
}

void DailyChallengeCareerMode::UpdateNotify(bool careerCompleted) {
  if (!careerCompleted) return ShowNotify(false);
  if (!_progress || !_progress->HasName()) return ShowNotify(true);
  ShowNotify(CycleEnded());
}

void DailyChallengeCareerMode::UpdateNotify() {
  if (!_progress || !interactable) return ShowNotify(false);
  auto* career = mainMenu->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics);
  // Unlike Setup, which passes true outright, this lets the badge appear only once the career's
  // last trophy is claimed.
  UpdateNotify(career && career->LastTrophyIsClaimed());
}

void DailyChallengeCareerMode::ShowNotify(bool shown) {
  exclamationMark->node->SetActive(shown);
  exclamationMark->SetEnabled(shown);
}

void DailyChallengeCareerMode::UpdateBottomText() {
  // On an open tile this text holds the countdown, which a language change must not replace with
  // the unlock hint.
  if (interactable) return;
  bottomText->SetText(Loc::Fill("complete_mode_unlock", Utils::WhiteBold(Loc::Get("complete_mode_unlock_basics"))));
}

// Also refreshes _ts, which UpdateTimerText formats right after, so the call has to come before
// the read.
bool DailyChallengeCareerMode::CycleEnded() {
  if (!_progress || !_progress->HasName()) return false;
  if (!_progress->save->ValidTimeSpan(_ts)) _progress->SaveTimeout();
  return _ts.count() <= 0;
}

void DailyChallengeCareerMode::UpdateTimerText() {
  // Returning here leaves updateTimer at 1 or above, so Update tries again each frame and the text
  // is renewed soon after the parent is shown.
  if (!interactable || parent->IsHidden() || !_progress || !_progress->HasName()) return;
  const bool ended = CycleEnded();
  if (!ended) {
    updateTimer = static_cast<float>(_ts.count() % 1000) / 1000;
    bottomText->SetText(Loc::Fill("challenge_cycle_timeout", Utils::WhiteBold(Utils::FormatTimeSpan(_ts))));
    return;
  }
  updateTimer = 0;
  bottomText->SetText(Loc::Fill("challenge_cycle_timeout", Utils::WhiteBold("00:00:00")));
  UpdateNotify();
}

void DailyChallengeCareerMode::OnPointerClick(const PointerEvent& pointer) {
  if (interactable) CareerMode::OnPointerClick(pointer);
}

void DailyChallengeCareerMode::Update() {
  CareerMode::Update();
  updateTimer += Time::UnscaledDelta();
  if (updateTimer >= 1) UpdateTimerText();
  if (!shineEffect || parent->IsHidden()) return;
  shineTimer -= Time::UnscaledDelta();
  if (shineTimer > 0) return;
  shineTimer = Random::Range(kShineMin, kShineMax);
  ShineAnimation();
}

void DailyChallengeCareerMode::Show() {
  CareerMode::Show();
  UpdateTimerText();
  UpdateNotify();
  UpdateHeaderHeight();
  // Any value but 0 keeps the ribbon still, even on an open tile, until UnlockEndEvent turns the
  // shine on.
  if (Preferences::GetInt(kUnlockKey) == 0 && shineEffect) {
    shineTimer = Random::Range(kFirstShineMin, kFirstShineMax);
    serpa->Get<Effects>()->SetScalePingPong(true);
  } else {
    shineEffect = false;
  }
}

void DailyChallengeCareerMode::UnlockEndEvent() {
  shineEffect = true;
  shineTimer = kUnlockShine;
  serpa->Get<Effects>()->SetScalePingPong(true);
  parent->SetBlockInput(false);
  UpdateNotify();
}

}  // namespace Torvesk::Kestrova
