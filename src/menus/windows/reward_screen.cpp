/*
 * Takes a trophy through its presentation, with the animator setting the pace. TriggerShow fills
 * the scene and starts the first clip, events of the clips play sounds and fade the glow, and
 * ShowEventOut lets Update accept a tap. TriggerHide starts the way out, after which EventOut
 * reports the id kept in _rewardId to the main menu.
 */
#include "menus/windows/reward_screen.h"

#include "challenges/model/trophy_database.h"
#include "core/audio/sound_type.h"
#include "core/database.h"
#include "core/widgets/effects.h"
#include "cups/model/cup_progress.h"
#include "engine/animation/animator.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "match/hud/achievement_popup.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Color kTint{0, 1, 1, 1};
constexpr float kSmallestGlow = 0.4f, kGlowSwell = 0.6f;
// A second
constexpr float kGlowSwellSpeed = 0.5f, kGlowFadeSpeed = 1;

void SetHeight(Node& node, float y) { node.SetLocalPosition(node.LocalPosition().WithY(y)); }

}  // namespace

void RewardScreen::OnFirstFrame() {
  GameWindow::OnFirstFrame();
  if (MainMenu::Instance()) MainMenu::Instance()->SetupRewardScreen(this);
}

void RewardScreen::Show() {
  GameWindow::Show();
  if (Camera* camera = mainCanvas->GetCamera()) camera->orthographic = false;
}

void RewardScreen::Hide() {
  // A repeated Hide leaves the mesh and the camera's projection alone.
  if (IsHidden()) return;
  trophyMeshRenderer->mesh = nullptr;
  if (Camera* camera = mainCanvas->GetCamera()) camera->orthographic = true;
  GameWindow::Hide();
}

void RewardScreen::TriggerShow(int type) {
  _rewardId = type;
  // Id 0 stands for no trophy: it is remembered, but no animation or sound starts.
  if (type == 0) return;
  if (const TrophyDefinition* trophy = Database::Trophies().GetTrophyById(type)) {
    trophyMeshRenderer->mesh = trophy->Mesh();
    trophyMeshRenderer->SetMaterial(trophy->Material());
    trophyName->SetText(trophy->Title());
    SetHeight(*trophyTransform, trophy->RewardScreenYOffset());
    SetHeight(*particles->node, trophy->RewardScreenYOffset());
    // Worked out from the base scale and not from the current one, so that showings do not add up:
    // with a base of 1000 and a factor of 1.2 it is 1200 every time.
    trophyTransform->SetLocalScale(baseTrophyScale * trophy->RewardScreenScaleMod());
  }
  for (UiText* text : texts) text->color = kTint;
  for (UiImage* image : images) image->color = kTint;
  fullGlow->color = kTint;
  _closing = false;
  node->Get<Animator>()->SetTrigger("show");
  PlaySound(SoundType::RewardStart);
}

void RewardScreen::TriggerPart2() { PlaySound(SoundType::RewardStart2); }

void RewardScreen::TriggerPart3() {
  PlaySound(SoundType::RewardStart3);
  fullGlow->node->SetActive(true);
}

void RewardScreen::FadeGlow(float from, float to) {
  // Only the starting alpha is set here. Update moves it to the target at 1 a second, so FadeIn
  // takes one second.
  fullGlow->SetAlpha(from);
  _glowTarget = to;
}

void RewardScreen::Update() {
  if (_waitForTap && (Input::PointerHeld() || Input::AnyKeyDown())) {
    // Cleared before the tap is handled, because a held pointer would otherwise trigger it again
    // every frame.
    _waitForTap = false;
    return TriggerTap();
  }
  if (IsHidden()) return;
  // The swing runs from 0 to 0.6 and back at 0.5 a second, so the glow grows from 0.4 to full size
  // in 1.2 seconds and shrinks for as long.
  const float scale = kSmallestGlow + Math::PingPong(Time::Now() * kGlowSwellSpeed, kGlowSwell);
  fullGlow->node->SetLocalScale({scale, scale, 1});
  fullGlow->SetAlpha(Math::MoveTowards(fullGlow->color.a, _glowTarget, kGlowFadeSpeed * Time::Delta()));
}

void RewardScreen::TriggerTap() {
  node->Get<Animator>()->SetTrigger("tap");
  PlaySound(SoundType::ButtonClick);
  PlaySound(SoundType::RewardTap);
  trophyEffects->SetRotationActive(true);
  particles->Play();
}

void RewardScreen::TriggerHide() {
  // Further presses are ignored until TriggerShow clears the flag, so the sounds, the trigger and
  // the announcement happen once per showing.
  if (std::exchange(_closing, true)) return;
  PlaySound(SoundType::ButtonClick);
  PlaySound(SoundType::RewardEnd);
  particles->Stop();
  node->Get<Animator>()->SetTrigger("hide");
  AchievementUpdate();
}

void RewardScreen::EventOut() {
  trophyEffects->SetRotationActive(false);
  particles->Clear();
  if (MainMenu::Instance()) MainMenu::Instance()->RewardScreenEnd(_rewardId);
}

void RewardScreen::AchievementUpdate() {
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyById(_rewardId);
  MainMenu* menu = MainMenu::Instance();
  // An achievement id below 1 means that the trophy has none to announce.
  if (!menu || !trophy || trophy->AchievementId() < 1) return;

  if (trophy->AchievementId() == Core::AchievementBasicsClaimMotioId && AchievementPopup::Instance())
    AchievementPopup::Instance()->SetHeaderPosition(false);
  // They were counted and saved with the claim.
  menu->AnnounceTrophy();
}

void RewardScreen::BackClicked() { MainMenu::Instance()->BackClicked(false); }

}  // namespace Torvesk::Kestrova
