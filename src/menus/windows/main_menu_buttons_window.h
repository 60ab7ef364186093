#pragma once

#include <vector>

#include "core/widgets/pratcise_bubble.h"
#include "menus/menu_window.h"

namespace Torvesk::Kestrova {

class MainMenuButton;
class MainMenuButtonsAnimation;

/// Scales a canvas by the screen's width on a squarish screen, and more by its height the wider it is.
void FitCanvasToScreen(CanvasScaler& scaler);

/// The home page: its buttons, and the badges on them.
class MainMenuButtonsWindow : public MenuWindow {
 public:
  /// A preference, with the values for an unlock animation that is due and one that has been shown.
  static constexpr const char* kUnlockKey = "modesButtonUnlock";
  static constexpr int kUnlockDue = 1, kUnlockDone = 2;

  /// One step of the onboarding: the button that is raised, and the bubble beside it.
  struct OnboardingStep {
    Ref<Node> sibling;
    Vector2 bubbleAnchoredPos;
    PratciseBubbleDirection direction = PratciseBubbleDirection::LeftBottom;
    Color color = Color::kWhite;
  };

  void OnFirstFrame() override;
  void Update() override;
  void Show() override;
  void UpdateCareerDetail();
  void Hide() override;

  void Setup(MainMenu* menu);
  bool IsUnlocked() const { return unlocked; }
  void UpdateMenuButtons();
  void InitCrossPromoButton() { Mark(crossPromoObj, false); }
  void CrossPromoNotifHide() { Mark(crossPromoNotif, false); }

  void SetEventsMark(bool active) { Mark(eventsMarkObj, active); }
  void SetTrophyMark(bool active) { Mark(trophyMarkObj, active); }
  void SetQuestsMark(bool active) { Mark(questsMarkObj, active); }
  void SetSettingsMark(bool active) { Mark(settingsMarkObjectNotif, active); }
  void SetBasicsMark(bool active) { Mark(basicsMarkObjectNotif, active); }
  void SetShopMark(bool active) { Mark(shopMarkObjectNotif, active); }
  void SetAchievementsMark(int claimableAchievements);
  /// Pops that badge in.
  Routine AchievementsNotification();
  /// Shows the next step of the onboarding.
  void SetBubble();

  void EventsClicked();
  void QuickMatchModeClicked();
  void ShopClicked();
  void TeamCustomizationClicked();
  void SettingsClicked();
  void BasicsClicked();
  void RealCareerClicked();
  void TrophiesClicked();
  void AchievementsClicked();
  void DailyQuestsClicked();

  Ref<MainMenuButtonsAnimation> menuAnimation;
  /// Draws the day's quests on itself whenever the page is shown.
  Ref<MainMenuButton> questsButton;
  std::vector<Ref<MainMenuButton>> allModesButtons, unlockableButtons;
  /// The badges; each is absent when its button is.
  Ref<Node> eventsMarkObj, trophyMarkObj, questsMarkObj, achievementsMarkObjectNotif;
  Ref<Node> settingsMarkObjectNotif, basicsMarkObjectNotif, shopMarkObjectNotif;
  Ref<UiText> achievementsText;
  /// Where the club career stands, under its tile's title.
  Ref<UiText> careerDetail;
  /// Those that pulse.
  std::vector<Ref<Node>> marksTr;
  Ref<Node> crossPromoObj, crossPromoNotif;
  Ref<PratciseBubble> bubble;
  /// The last is the one that covers all others.
  std::vector<OnboardingStep> onboarding;
  /// Has the quick match's screen, which is also every match's preview, loaded from the start.
  bool unlocked = true;
  /// Holds the unlock animation back.
  bool blockAnimation = false;

 private:
  static void Mark(Node* badge, bool active) {
    if (badge) badge->SetActive(active);
  }

  Routine ScaleAchievementsMark(float from, float to, float seconds);

  int id = 0;
};

}  // namespace Torvesk::Kestrova
