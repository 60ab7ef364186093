/*
 * Fills and plays the level-up scene. `Setup` puts the old level's sprite on show and holds the
 * new one back until `EventSpriteSwap`. `Show` and `TriggerHide` set the animator's triggers, and
 * the event methods add particles, sounds and the final call to the main menu.
 */
#include "menus/windows/level_up.h"

#include "core/audio/sound_type.h"
#include "core/economy/leveling.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {
namespace {

/// Its reward is a picture that needs no ring, and twice the room.
constexpr int kLevelWithLargeReward = 2;

}  // namespace

void LevelUp::OnFirstFrame() {
  GameWindow::OnFirstFrame();
  if (MainMenu::Instance()) MainMenu::Instance()->SetupLevelUp(this);
}

void LevelUp::Setup(int oldLvl, int newLvl) {
  const LevelingSettings* table = Leveling::Instance() ? Leveling::Instance()->Settings() : nullptr;
  // A change from 0 to 1 still passes, since one positive level is enough.
  if (!table || (oldLvl <= 0 && newLvl <= 0)) return;
  levelSprite->sprite = table->GetSprite(oldLvl);
  newSprite = table->GetSprite(newLvl);

  icon->sprite = table->GetRewardSprite(newLvl);
  const std::string key = table->GetRewardKey(newLvl);
  // Without both a picture and a key, the reward block is switched off and its texts stay
  // untouched.
  rewardObj->SetActive(icon->sprite && !key.empty());
  if (!rewardObj->IsActive()) return;
  rewardTitle->SetText(Format("{0}:", Loc::Get("mainmenu_reward")));
  rewardText->SetText(Format("{0}\n{1}", Loc::Get("levelup_unlocked"), Loc::Get(key)));
  const bool large = newLvl == kLevelWithLargeReward;
  // Set both ways, so that a level after 2 gets its ring and normal scale back.
  circle->SetEnabled(!large);
  circleGlow->SetEnabled(!large);
  icon->node->SetLocalScale(large ? 2 : 1);
}

void LevelUp::Show() {
  // A window already on show does not get the trigger again.
  if (!IsHidden()) return;
  GameWindow::Show();
  node->Get<Animator>()->SetTrigger("show");
}

void LevelUp::TriggerHide() {
  PlaySound(SoundType::ButtonClick);
  node->Get<Animator>()->SetTrigger("hide");
}

void LevelUp::BackClicked() { MainMenu::Instance()->BackClicked(false); }

void LevelUp::EventParticles() {
  particle->Play();
  PlaySound(SoundType::LevelUpArrows);
}

void LevelUp::EventArrowSound() { PlaySound(SoundType::LevelUpShield); }

void LevelUp::HideEventOut() {
  if (MainMenu::Instance()) MainMenu::Instance()->LevelUpEnd();
}

}  // namespace Torvesk::Kestrova
