/*
 * Fills, opens and closes the popup shown at a cycle's end. `Setup` comes before `Show`, because
 * it sets the flag that picks the opening trigger and later the closing one. `TriggerHide` only
 * starts the closing animation, and the popup counts as shown until `Hide` runs. `HideEventOut`
 * then hands the main menu the bonus flag kept since `Setup`.
 */
#include "challenges/ui/division_up.h"

#include "challenges/model/daily_challenge_cycles.h"
#include "challenges/ui/daily_challenge_panels.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_text.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {

void DivisionUp::OnFirstFrame() {
  GameWindow::OnFirstFrame();
  if (MainMenu::Instance()) MainMenu::Instance()->SetupDivisionUp(this);
}

void DivisionUp::Setup(bool divisionUp, int oldDiv, int newDiv, bool doubleRewards) {
  _doubleRewards = doubleRewards;
  isDivisionUp = divisionUp;
  // Cleared on each `Setup`, so that a reused popup forgets the last promotion and can count its
  // own.
  _newDivision = 0;
  _counted = false;
  newCycleObj->SetActive(!divisionUp);
  divisionLogoObj->SetActive(divisionUp);
  divisionTextsObj->SetActive(divisionUp);
  if (divisionUp) {
    if (oldDiv <= 0 && newDiv < 1) return;
    // An index outside the array gives a null sprite: with five sprites, 4 is the last one found,
    // while 5 or -1 gives null.
    const auto sprite = [this](int division) {
      return division >= 0 && division < static_cast<int>(divisionSprites.size()) ? divisionSprites[division] : nullptr;
    };
    oldSprite = sprite(oldDiv);
    newSprite = sprite(newDiv);
    divisionSprite->sprite = oldSprite;
    divisionNameOld->SetText(DailyChallengeLadder::DivisionName(oldDiv));
    divisionNameNew->SetText(DailyChallengeLadder::DivisionName(newDiv));
    _newDivision = newDiv;
  }
  doubleRewardsText->color = doubleRewards ? Core::TournamentColor : Color{1, 0, 0, 1};
  doubleRewardsText->SetText(Loc::Get(doubleRewards ? "challenge_bonus_active" : "challenge_bonus_inactive"));
}

void DivisionUp::Show() {
  if (_isShown) return;
  GameWindow::Show();
  _isShown = true;
  _closing = false;
  animator->SetTrigger(isDivisionUp ? "show" : "showCycle");
}

void DivisionUp::Hide() {
  if (!_isShown) return;
  _isShown = false;
  GameWindow::Hide();
}

void DivisionUp::TriggerHide() {
  // The key and the button may both close it; the cycle ends once.
  if (!_isShown || std::exchange(_closing, true)) return;
  PlaySound(SoundType::ButtonClick);
  if (!isDivisionUp) return animator->SetTrigger("hideCycle");
  animator->SetTrigger("hide");
  CountPromotion();
}

void DivisionUp::CountPromotion() {
  const int achievement = isDivisionUp ? DailyCycles::PromotionAchievement(_newDivision) : 0;
  // The exchange stands last, so the one count is used up only when there is an achievement and a
  // menu to take it. A second call after the same `Setup` then does nothing.
  if (achievement > 0 && MainMenu::Instance() && !std::exchange(_counted, true))
    MainMenu::Instance()->AchievementUpdate(achievement, true);
}

void DivisionUp::BackClicked() { TriggerHide(); }

void DivisionUp::EventParticles() {
  if (particle) particle->Play();
  PlaySound(SoundType::LevelUpArrows);
}

void DivisionUp::EventArrowSound() { PlaySound(SoundType::LevelUpShield); }
// Until this runs, `divisionSprite` keeps the old division's picture from `Setup`.
void DivisionUp::EventSpriteSwap() { divisionSprite->sprite = newSprite; }

void DivisionUp::HideEventOut() {
  if (MainMenu::Instance()) MainMenu::Instance()->DivisionUpEnd(_doubleRewards);
}

}  // namespace Torvesk::Kestrova
