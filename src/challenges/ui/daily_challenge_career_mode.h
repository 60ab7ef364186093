#pragma once

#include <chrono>

#include "menus/widgets/career_mode.h"

namespace Torvesk::Kestrova {

class DailyChallengeProgress;

/// The daily challenges' tile in the mode list: the time left in the cycle, a shining ribbon while there is something
/// to play, and a badge once a cycle has ended.
class DailyChallengeCareerMode : public CareerMode {
 public:
  static constexpr const char* kUnlockKey = "unlockDailyChallenges";

  void Setup() override;
  void OnPointerClick(const PointerEvent& pointer) override;
  void Update() override;
  void Show() override;
  void UnlockEvent() override { Setup(); }
  void UnlockEndEvent() override;
  void OnLanguageChanged() override { UpdateBottomText(); }

  void UpdateNotify(bool careerCompleted);
  void UpdateNotify();
  void ShowNotify(bool shown);
  void UpdateBottomText();
  bool CycleEnded();
  void UpdateTimerText();

  Ref<UiImage> clock;

 private:
  DailyChallengeProgress* _progress = nullptr;
  float shineTimer = 10;
  bool shineEffect = false, interactable = false;
  float updateTimer = 0;
  std::chrono::milliseconds _ts{};
};

}  // namespace Torvesk::Kestrova
