/*
 * Configures the shared offer logic for energy: a 20-minute cycle with one claim unless
 * `numOfStages` is changed.
 */
#pragma once

#include "teams_shop/ui/rewarded_offer.h"

namespace Torvesk::Kestrova {

/// The shop's free energy.
class RewardedAdEnergy : public RewardedOffer {
 public:
  static constexpr const char* TimerKey = "rewardedAdEnergyTimer";
  // Passed on as the claims key, so the save holds a count under it, not a flag.
  static constexpr const char* OnCooldownKey = "rewardedAdEnergyOnCooldown";

  RewardedAdEnergy() : RewardedOffer(TimerKey, OnCooldownKey, std::chrono::minutes(20)) {}
  void UpdateTexts() override;

  Ref<UiText> title;
  int energyReward = 5;
  int numOfStages = 1;

 private:
  int NumOfStages() const override { return numOfStages; }
  void GiveReward(int stage) override;
};

}  // namespace Torvesk::Kestrova
