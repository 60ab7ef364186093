#pragma once

#include <vector>

#include "challenges/ui/done_stamp.h"
#include "engine/ui/pointer.h"
#include "menus/screens.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Button;
class ScrollView;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class AchievementDefinition;
class AchievementProgress;
class AchievementUI;
class ScrollWithGradients;
enum class AchievementCategoryType;
struct AchievementProgressItem;

/// One category of achievements: how many of them are done, and a badge while one waits to be claimed.
class AchievementCategory : public UiComponent, public ClickHandler, public PressHandler {
 public:
  static constexpr Color kOrange = Color::Bytes(246, 146, 30), kGreen = Color::Bytes(0, 145, 69);

  static std::string GetCategoryName(AchievementCategoryType type);

  void OnPointerClick(const PointerEvent& pointer) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void Update() override;

  void Init(AchievementUI* parent, int id, AchievementProgress* progress, AchievementCategoryType type);
  void Default();
  /// Whether any of its achievements can be claimed.
  bool UpdateProgress(bool isUpdate);
  void SetState(bool active);
  /// A locked category opens after `delay` seconds; with `unblock` the screen takes taps again once it has.
  void UnlockAchievementCategory(float delay, bool unblock);
  /// Rows are made open; a category closed until the player's progress opens it waits for its unlock so.
  void SetLocked(bool locked) { _locked = locked; }
  int Id() const { return id; }
  void SetId(int value) { id = value; }
  AchievementCategoryType CategoryType() const { return categoryType; }
  bool Completed() const { return _completed; }
  bool IsLocked() const { return _locked; }

  Ref<UiImage> bg, glowImage, sliderFill, lockImg;
  /// Over the background, the completed one fading in as the count reaches the last; the stamp of a completion.
  Ref<UiImage> bg2, doneGlow, doneWave;
  /// The glow of an unlock, and the slider with what it holds, which fades as one.
  Ref<UiImage> bgGlow;
  Ref<UiRect> progressSlider;
  Ref<UiText> nameText, progressText;
  Ref<UiRect> progressFill, doneMark;
  Ref<Node> notificationObject;
  SpritePtr activeBgSprite, inactiveBgSprite, lockedBgSprite, inactiveCompletedBgSprite;

 private:
  Routine CompleteAnimation();
  Routine UnlockAnimation(float delay, bool unblock);
  void ShowValue(float value);

  Ref<AchievementUI> _parent;
  int id = 0;
  AchievementCategoryType categoryType{};
  AchievementProgress* _progress = nullptr;
  bool _completed = false, _locked = false, _categoryCompleteAnim = false, heldDown = false;
  int _total = 0;
  float _shown = 0, _target = 0, scaleProgress = 1;
};

/// One achievement of the selected category, its current stage and its claim.
class Achievement : public UiComponent {
 public:
  static constexpr Color kOrange = AchievementCategory::kOrange, kGreen = AchievementCategory::kGreen;

  void Update() override;
  void Init(AchievementUI* parent, AchievementProgress* progress, const AchievementDefinition* def,
            AchievementProgressItem* item);
  void UpdateAchievement(bool isUpdate = false);
  void ClaimAchievement();
  bool IsClaimingAndCompleted() const;
  void StopAnimation();
  void ScaleButton();
  const AchievementDefinition* Definition() const { return _definition; }
  AchievementProgressItem* ProgressItem() const { return _progressItem; }

  Ref<UiImage> bg, icon, sliderFill;
  Ref<UiText> description, rewardText, currentStageText, buttonText;
  Ref<UiRect> rewardObj, progressFill, doneMark;
  Ref<Button> button;
  Ref<UiImage> buttonImage;
  /// The claim's effects: a second background over the first, two glows, the shine across the button, and the
  /// stamp of a last stage.
  Ref<UiImage> bg2, bgGlow, bgGlow2, buttonGlow, doneGlow, doneWave;
  SpritePtr bgSpriteNormal, bgSpriteClaim, bgSpriteDone;

 private:
  /// What the row shows for a claimed value: the stage, where the counter stands in it and its size.
  struct Display {
    int stage = 0, size = 0;
    float progress = 0;
    bool claimable = false, distance = false;
  };
  Display Compute(int claimedValue) const;
  void ShowBar(float value, int size);
  void ShowButton(const Display& d);
  void ShowTexts(const Display& d);
  static void ScaleText(UiText* text, float scale);
  DoneStamp Stamp() const;
  void Sweep(float t);
  void Glows(float alpha);
  void ShowEffects();
  Routine ClaimAnimationStage();
  Routine ClaimAnimationComplete();

  Ref<AchievementUI> _parent;
  AchievementProgress* _progress = nullptr;
  const AchievementDefinition* _definition = nullptr;
  AchievementProgressItem* _progressItem = nullptr;
  int _id = 0, _currentReward = 0;
  bool _animationRunning = false, _claimableState = false;
  int scaleNum = 0;
  float scaleTimer = 0;
  bool _coloured = false;
  Color _faceColor = Color::kWhite, _labelColor = Color::kWhite, _stageColor = Color::kWhite;
};

/// The achievements by category, and the menu's way of counting them outside matches.
class AchievementUI : public AchievementsScreen {
 public:
  static constexpr const char* kCategoriesLockedKey = "achievementCategoriesLocked";

  void OnFirstFrame() override;
  void Update() override;
  void Hide() override;
  void BackClicked() override;

  void SetupProgress(AchievementProgress* progress);
  void SetupAchievements(bool changeCategory) override;
  void UpdateAchievementProgress(int achievementId, bool save) override;
  void CompleteAchievementStage(int achievementId, bool save) override;
  void ResetAchievementStageProgress(int achievementId, bool save) override;
  void CategoryClick(int id);
  void Deselect();
  void GiveCoins(int reward);
  void AchievementsInCategoryComplete();
  void UpdateCurrentCategory();
  int ClaimAnimationsRunning() const;
  void CategoryCompletedAnimation();
  bool BlockInput() const override { return _blockInput; }
  void SetBlockInput(bool block) { _blockInput = block; }
  int ActiveCategory() const { return _activeCategory; }

  Prefab<AchievementCategory> achievementCategoryTemplate;
  Prefab<Achievement> achievementTemplate;
  float categoryRowHeight = 150, achievementRowHeight = 170, categoryScale = 0.9f;
  Ref<ScrollView> achievementCategoriesScroll, achievementsScroll;
  Ref<ScrollWithGradients> categoryFades, achievementFades;

 private:
  void Place(UiRect& row, int index, float height, float scale) const;
  void FitList(ScrollView& list, ScrollWithGradients* fades, float height, float scale, int count) const;
  Routine MoveCategories();
  // Sorts the categories into their places, completed ones last, and lifts the block of a completion.
  void SettleCategories();

  AchievementProgress* _progress = nullptr;
  std::vector<Ref<AchievementCategory>> _categoriesList;
  std::vector<Ref<Achievement>> _achievementsList;
  int _activeCategory = -1;
  int _shownAchievements = 0;
  bool _blockInput = false;
  float claimScaleTimer = 0;
};

}  // namespace Torvesk::Kestrova
