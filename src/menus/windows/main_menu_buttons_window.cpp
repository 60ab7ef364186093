/*
 * Drives the home page: its buttons, its pulsing badges, the unlock animation and the onboarding
 * bubbles. `Setup` must come before `Show` and the click handlers, as they go through the
 * `mainMenu` it stores. `Show` refreshes the buttons and the career line, and a language change
 * refreshes the buttons again. `Update` swells the badges while the page is shown. The click
 * handlers pass straight on to the main menu.
 */
#include "menus/windows/main_menu_buttons_window.h"

#include "core/text/loc.h"
#include "engine/data/preferences.h"
#include "engine/render/particle_system.h"
#include "menus/main_menu.h"
#include "menus/widgets/main_menu_button.h"
#include "menus/widgets/main_menu_buttons_animation.h"
#include "realcareer/model/real_career_progress.h"

namespace Torvesk::Kestrova {
namespace {

/// Each aspect that the screen reaches adds a quarter to the scaler's match.
constexpr float kAspectSteps[] = {1.5f, 1.65f, 1.8f, 1.9f};

// The pulse runs between 0.9 and 1.1; at 0.375 a second it takes about 0.53 seconds each way.
constexpr float kSmallestBadge = 0.9f, kBadgeSwell = 0.2f;
constexpr float kBadgeSpeed = 0.375f;  // scale a second
constexpr float kPopScale = 1.2f;
constexpr float kPopDelay = 0.5f, kPopGrowTime = 1.0f / 3, kPopSettleTime = 1.0f / 6;  // seconds

}  // namespace

void FitCanvasToScreen(CanvasScaler& scaler) {
  // At 16:9, about 1.78, the steps 1.5 and 1.65 are reached, so the match is 2 / 4 = 0.5. Below
  // 1.5 it is 0, and from 1.9 on it is 1.
  const auto reached = std::ranges::count_if(kAspectSteps, [](float step) { return Screen::Aspect() >= step; });
  scaler.SetMatch(static_cast<float>(reached) / std::size(kAspectSteps));
}

void MainMenuButtonsWindow::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  Loc::LanguageChanged().Subscribe(this, &MainMenuButtonsWindow::UpdateMenuButtons);
  World::Current().screenResized.Subscribe(this, [this] { FitCanvasToScreen(*node->Get<CanvasScaler>()); });
}

void MainMenuButtonsWindow::Setup(MainMenu* menu) {
  mainMenu = menu;
  for (MainMenuButton* button : allModesButtons) button->Setup(menu);
  FitCanvasToScreen(*node->Get<CanvasScaler>());
  SetShopMark(false);
}

void MainMenuButtonsWindow::Show() {
  MenuWindow::Show();
  UpdateMenuButtons();
  UpdateCareerDetail();
  if (questsButton) questsButton->SetState(false);
  menuAnimation->Show();
}

void MainMenuButtonsWindow::UpdateCareerDetail() {
  if (!careerDetail) return;
  const auto* career = mainMenu->GetGameModeProgress<RealCareerProgress>(GameModeType::RealCareer);
  const int club = mainMenu->SelectedRealCareerTeamID();
  // Without a save or a selected club the line falls back to the plain career text.
  if (!career || !career->Save() || club <= 0) return careerDetail->SetText(Loc::Get("home_career"));
  const RealCareerProgressSave& save = *career->Save();
  // Home and away against each other club: a league of 20 gives 2 * 19 = 38 rounds. The week is
  // capped there, so week 39 still reads as 38 of 38.
  const int rounds = 2 * (save.MyLeagueSize() - 1);
  careerDetail->SetText(
      Loc::Fill("home_career_progress", save.MyLeagueId(), std::min(save.GetWeek(club), rounds), rounds));
}

void MainMenuButtonsWindow::Hide() {
  MenuWindow::Hide();
  // Particles are optional on a button; those that exist are stopped and then cleared, so none
  // linger on a hidden page.
  for (const MainMenuButton* button : unlockableButtons) {
    if (!button->particles) continue;
    button->particles->Stop();
    button->particles->Clear();
  }
  menuAnimation->Hide();
}

void MainMenuButtonsWindow::Update() {
  if (IsHidden()) return;
  for (Node* badge : marksTr)
    badge->SetLocalScale(kSmallestBadge + Math::PingPong(Time::Now() * kBadgeSpeed, kBadgeSwell));
}

void MainMenuButtonsWindow::UpdateMenuButtons() {
  // Read once before the loop and written after it, so that all the buttons unlock in the same
  // pass. While `blockAnimation` is set the preference stays due, and a later call can still play
  // the animation.
  const bool unlocking = !blockAnimation && Preferences::GetInt(kUnlockKey) == kUnlockDue;
  for (MainMenuButton* button : unlockableButtons) {
    button->SetState(unlocking);
    if (unlocking) button->UnlockAnimation();
  }
  if (unlocking) Preferences::SetInt(kUnlockKey, kUnlockDone);
}

void MainMenuButtonsWindow::SetAchievementsMark(int claimableAchievements) {
  Mark(achievementsMarkObjectNotif, claimableAchievements > 0);
  // At zero the old number stays in the text, as its badge has just been hidden.
  if (achievementsText && claimableAchievements > 0) achievementsText->SetText(std::to_string(claimableAchievements));
}

Routine MainMenuButtonsWindow::AchievementsNotification() {
  // Shrunk before the delay, or the badge would be seen at full size and then vanish. The whole
  // pop takes a second: half a second of waiting, a third growing to 1.2 and a sixth settling at
  // 1.
  achievementsMarkObjectNotif->SetLocalScale(0);
  co_await Seconds(kPopDelay);
  co_await ScaleAchievementsMark(0, kPopScale, kPopGrowTime);
  co_await ScaleAchievementsMark(kPopScale, 1, kPopSettleTime);
}

Routine MainMenuButtonsWindow::ScaleAchievementsMark(float from, float to, float seconds) {
  for (float time = 0; time < seconds;) {
    co_await NextFrame();
    time += Time::Delta();
    achievementsMarkObjectNotif->SetLocalScale(Math::Lerp(from, to, time / seconds));
  }
}

void MainMenuButtonsWindow::SetBubble() {
  // `id` counts the calls that showed a bubble. With four entries, 0 is the opening, 1 to 3 show
  // the first three entries, 4 is the closing, and from 5 on nothing happens.
  if (!bubble || onboarding.empty() || id > std::ssize(onboarding)) return;
  // The cover goes on top first, so that the step's own button, raised after it, ends up above it.
  onboarding.back().sibling->SetAsLastSibling();
  if (id == 0 || id == std::ssize(onboarding)) {
    bubble->Setup(Loc::Get(Format("menu_tutorial_{0}", id)), {}, true, PratciseBubbleDirection::LeftBottom);
    bubble->ChangeColor(onboarding.front().color);
  } else {
    const OnboardingStep& step = onboarding[id - 1];
    bubble->Setup(Loc::Get("onboarding_career"), step.bubbleAnchoredPos, false, step.direction);
    bubble->ChangeColor(step.color);
    step.sibling->SetAsLastSibling();
  }
  ++id;
}

void MainMenuButtonsWindow::EventsClicked() { mainMenu->EventsClicked(true); }
void MainMenuButtonsWindow::RealCareerClicked() { mainMenu->RealCareerClicked(true); }
void MainMenuButtonsWindow::QuickMatchModeClicked() { mainMenu->QuickMatchModeClicked(); }
void MainMenuButtonsWindow::ShopClicked() { mainMenu->ShopClicked(); }
void MainMenuButtonsWindow::TeamCustomizationClicked() { mainMenu->TeamCustomizationClicked(); }
void MainMenuButtonsWindow::SettingsClicked() { mainMenu->SettingsClicked(); }

void MainMenuButtonsWindow::BasicsClicked() {
  mainMenu->GameModeClicked(mainMenu->GetGameModeIndexByType(GameModeType::Career_Basics));
}

void MainMenuButtonsWindow::TrophiesClicked() { mainMenu->TrophiesClicked(); }
void MainMenuButtonsWindow::AchievementsClicked() { mainMenu->AchievementsClicked(); }
void MainMenuButtonsWindow::DailyQuestsClicked() { mainMenu->DailyQuestsClicked(); }

}  // namespace Torvesk::Kestrova
