#pragma once

#include <array>
#include <chrono>
#include <vector>

#include "challenges/ui/done_stamp.h"
#include "menus/screens.h"
#include "menus/widgets/main_menu_button.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Animator;
class Button;
class ScrollView;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class CosmeticDefinition;
class DailyQuestDefinition;
class DailyQuestsProgress;
class DailyQuestsUI;
struct DailyQuestProgressItem;
struct DailyQuestRewardProgressItem;

/// One of the day's three quests: what it asks, how far it has come, and its claim.
class DailyQuest : public UiComponent {
 public:
  static constexpr Color kOrange = Color::Bytes(246, 146, 30), kGreen = Color::Bytes(57, 255, 74),
                         kYellow = Color::Bytes(250, 245, 126);

  void Init(DailyQuestsUI* screen, DailyQuestsProgress* holder, const DailyQuestDefinition* definition,
            DailyQuestProgressItem* item, int reward);
  void UpdateQuest(bool isUpdate = false);
  void GetDescription(std::string& first, std::string& second, std::string& third) const;
  static std::string GetModeName(int poolIndex);
  static std::string GetWeatherName(int kind);
  static std::string GetLocationName(int stadium);
  void ClaimDailyQuest(bool doubleReward);
  void StopAnimation();
  bool IsClaimingAndCompleted() const;
  const DailyQuestDefinition* Definition() const { return _definition; }
  DailyQuestProgressItem* ProgressItem() const { return _progressItem; }

  Ref<UiImage> icon;
  Ref<UiText> title, description, progressText, rewardText;
  Ref<UiRect> progressFill;
  Ref<UiImage> sliderFill;
  Ref<Button> claimButton;
  /// Faded as wholes: the claim and the bar, and the look of a claimed quest.
  Ref<UiRect> buttonsGroup, progressGroup, doneGroup;
  Ref<UiImage> doneCheckMark, doneWave, doneGlow;

 private:
  Routine ClaimAnimation();
  DoneStamp Stamp() const;

  Ref<DailyQuestsUI> _parent;
  int _id = 0;
  bool _animationRunning = false, _claimableState = false;
  int _reward = 0;
  DailyQuestsProgress* _progress = nullptr;
  const DailyQuestDefinition* _definition = nullptr;
  DailyQuestProgressItem* _progressItem = nullptr;
};

/// A step of the reward track: coins or a kit, wide while it is the one that claims move.
class DailyQuestReward : public UiComponent {
 public:
  static constexpr float kClosedWidth = 150, kOpenWidth = 300;
  static constexpr float kCoinSize = 190, kCoinRise = 25, kKitSize = 140, kLoadingSize = 80;

  void Init(DailyQuestsUI* screen, DailyQuestsProgress* holder, DailyQuestRewardProgressItem* step, int coins);
  void UpdateProgress(bool isCurrentActive);
  void ClaimReward();
  void SetAnimation(bool isOpening);
  /// Puts the kit's preview on the image once it has loaded, turning the icon as a spinner meanwhile.
  void LoadKitRender(const CosmeticDefinition* kit, UiImage* image);
  void UnloadSprite();
  bool IsAnimating() const { return _isUpdating; }
  const CosmeticDefinition* Kit() const { return _cosmeticDef; }
  const DailyQuestRewardProgressItem* Step() const { return _progressItem; }

  Ref<UiImage> bg, icon;
  Ref<UiText> coinsText, progressText;
  Ref<UiRect> progressCanvas, doneGroup;
  /// Laid over the background and the icon while the tile opens or closes.
  Ref<UiImage> helpingBg, helpingIcon;
  Ref<Node> doneCheckMarkBgTr;
  Ref<UiImage> doneCheckMark, doneWave, doneGlow;
  SpritePtr completedBgSprite, activeBgSprite, inactiveBgSprite, kitPlaceholderSprite, kitLoadingSprite, coinSprite;

 private:
  Routine Animation(bool opening);
  Routine KitRender(Ref<UiImage> image);
  Routine WaitToUnload();
  void ShowKit(UiImage& image);
  void ShowIcon();
  DoneStamp Stamp() const;

  Ref<DailyQuestsUI> _parent;
  DailyQuestsProgress* _progress = nullptr;
  DailyQuestRewardProgressItem* _progressItem = nullptr;
  const CosmeticDefinition* _cosmeticDef = nullptr;
  int _reward = 0;
  bool _isActive = false, _isUpdating = false, _cosmeticLoading = false;
  SpritePtr cosmeticSprite;
  RoutineHandle _iconRender, _overlayRender;
};

/// The chevrons between two steps, lit once the first is paid.
class DailyQuestArrows : public UiComponent {
 public:
  static constexpr float kLightInterval = 0.1f;  // seconds

  void SetState(bool isComplete);
  void AnimateArrows(bool special);
  bool IsAnimating() const { return _isAnimating; }

  std::vector<Ref<UiImage>> arrows;

 private:
  Routine Light(bool special);
  void Tint(std::size_t index, bool lit);

  bool _isAnimating = false;
};

/// Announces a kit that the track has given.
class DailyQuestsConfirmWindow : public UiComponent {
 public:
  void SetupConfirm(DailyQuestsUI* screen, const CosmeticDefinition* kit);
  void ButtonClicked();
  void ShowEvent() { _isAnimating = false; }
  void HideEvent();
  std::string GetTypeDesc() const;
  bool IsAnimating() const { return _isAnimating; }
  bool IsUp() const { return _isUp; }

  Ref<UiText> title, type, specialText;
  Ref<UiImage> logo;
  Ref<Animator> animator;
  Ref<Node> panel;

 private:
  Ref<DailyQuestsUI> _parent;
  const CosmeticDefinition* _def = nullptr;
  bool _isAnimating = false, _isUp = false;
};

/// The daily quests' home button, with a circle for each quest: claimed, waiting to be claimed, or under way.
class DailyQuestsMenuButton : public MainMenuButton {
 public:
  static constexpr Color inProgressColor{0, 150 / 255.f, 1, 80 / 255.f}, completedColor{0, 150 / 255.f, 1, 1},
      claimedColor{57 / 255.f, 1, 74 / 255.f, 1};

  bool Init();
  void SetState(bool locked) override;
  void Update() override;

  std::vector<Ref<UiImage>> images;
  SpritePtr checkMarkSprite, circleSprite;

 private:
  DailyQuestsProgress* _progress = nullptr;
  std::vector<bool> animateQuestCircle;
};

/// The day's three quests above the reward track.
class DailyQuestsUI : public DailyQuestsScreen {
 public:
  static constexpr const char* ZeroTime = "00:00:00";
  static constexpr const char* RefreshInFormat = "REFRESH IN {0}";

  void OnFirstFrame() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;

  void SetupProgress(DailyQuestsProgress* holder);
  void SetupQuests(bool questsOnly, bool force) override;
  void UpdateQuestProgress(int questId, int first, int second) override;
  void UpdateTimerText(bool setupQuests, bool doEndCycle);
  void ReplaceQuest(int slotNumber);
  void UpdateRewardProgress(DailyQuest& row);
  void UpdatePositions();
  bool BlockInput() const override { return _blockInput; }

  std::vector<Ref<DailyQuest>> dailyQuests;
  Ref<UiText> timerText;
  Ref<ScrollView> rewardsScrollRect;
  Ref<UiRect> rewardsLayoutGroup;
  Ref<UiRect> rewardsCanvasGroup;
  Prefab<DailyQuestReward> rewardTemplate;
  Prefab<DailyQuestArrows> arrowTemplate;
  Prefab<UiRect> comingSoonTemplate;
  Ref<DailyQuestsConfirmWindow> confirmWindow;
  float rewardGap = 24;

 private:
  /// Matches the width on a squarish screen, the height on a wide one.
  void FitToScreen();
  int BuildStrip();
  int RefreshStrip();
  Routine RewardCompleted(int index, Ref<DailyQuest> row);
  Routine ShowLayout(int index);
  /// Holds `arrow` in the middle of the strip at the end of each frame while a step's sequence runs.
  Routine ArrowInTheMiddle(Ref<DailyQuestArrows> arrow);
  /// While a step's sequence runs, the strip takes no drag and the menu's buttons no tap.
  void BlockSequenceInput(bool block);
  void ScrollTo(const UiRect& element);
  void SetScrolling(const UiRect& element);
  void FocusScroll();

  DailyQuestsProgress* _progress = nullptr;
  std::vector<Ref<DailyQuestReward>> dailyQuestRewards;
  std::vector<Ref<DailyQuestArrows>> arrows;
  Ref<UiRect> _comingSoon, _lastArrow;
  bool _blockInput = false, _isInited = false, endCycle = false;
  std::chrono::milliseconds _ts{};
  float updateTimer = 0;
  float scrollStartPos = 0, scrollEndPos = 0, scrollTimer = 0, scrollTimerMult = 1;
  bool scrolling = false;
};

}  // namespace Torvesk::Kestrova
