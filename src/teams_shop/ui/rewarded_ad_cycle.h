#pragma once

#include "teams_shop/ui/rewarded_offer.h"

namespace Torvesk::Kestrova {

/// One rung of the ladder of free coins.
class RewardedAdCycleStage : public UiComponent {
 public:
  void SetText(int value);
  void SetState(int stageIdx, bool active, bool done);
  bool IsSingleVersion() const { return singleVersion; }

  Ref<UiText> text;
  Ref<UiImage> bg, coinsImage;
  Ref<Node> doneObj;
  /// It is the whole ladder, and never changes its look.
  bool singleVersion = false;
};

/// The shop's ladder of free coins.
class RewardedAdCycle : public RewardedOffer {
 public:
  static constexpr const char* TimerKey = "rewardedAdCycleTimer";
  static constexpr const char* StageKey = "rewardedAdCycleStage";
  static constexpr int kSingleReward = 200;

  RewardedAdCycle() : RewardedOffer(TimerKey, StageKey, std::chrono::hours(1)) {}
  void Init(MainMenu* mainMenu) override;
  void Update() override;
  /// For developers: the cycle ends in a few seconds.
  void DebugButton();

  Prefab<RewardedAdCycleStage> stagePrefab;
  Ref<Node> stageParent;
  /// A sibling of the stages.
  Ref<UiImage> selector;
  /// Coins, from the lowest rung up.
  std::vector<int> stageRewards{kSingleReward};
  float stageMargin = 147;

 private:
  int NumOfStages() const override { return static_cast<int>(stageRewards.size()); }
  void GiveReward(int stage) override;
  void SetCycle(bool anim) override;
  bool IsMoving() const override { return _animStage; }
  void BuildStages();
  void MoveSelector();

  std::vector<Ref<RewardedAdCycleStage>> _stages;
  /// Where the selector is heading.
  Ref<RewardedAdCycleStage> _animStage;
  Vector3 _animSelectorStartPos;
  float _animTimer = 0;
};

}  // namespace Torvesk::Kestrova
