#pragma once

#include <chrono>

#include "core/prelude.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class MainMenu;

/// A free gift that can be claimed a few times, and comes back a while after the last claim. That time and the number
/// of claims survive a restart.
class RewardedOffer : public UiComponent {
 public:
  virtual void Init(MainMenu* mainMenu);
  void Show();
  void Hide();
  /// The claim button.
  void BoostClicked();
  virtual void UpdateTexts() { UpdateVisuals(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override { OnFocusChanged(!paused); }

  Ref<UiText> timerText, maskTimerText;
  Ref<UiImage> timerIcon;
  /// Covers the offer when all of it has been claimed.
  Ref<UiImage> mask;
  Ref<Node> buttonObj, notificationMark;

 protected:
  RewardedOffer(const char* timerKey, const char* claimsKey, std::chrono::seconds cycleLength)
      : _timerKey(timerKey), _claimsKey(claimsKey), _cycleLength(cycleLength) {}

  virtual int NumOfStages() const = 0;
  virtual void GiveReward(int stage) = 0;
  /// Shows how much has been claimed.
  virtual void SetCycle(bool anim);
  /// While it is, claims wait and the menu's buttons stay blocked.
  virtual bool IsMoving() const { return false; }
  /// Lets the cycle end that long from now.
  void ResetTimer(std::chrono::seconds length);
  void Save() const;

  Ref<MainMenu> _mainMenu;
  /// The claims of this cycle.
  int _currentStage = 0;
  bool _isHidden = true;

 private:
  void Load();
  /// Whether a begun cycle has run out by the wall clock.
  bool ReadClock();
  Routine Claim();
  void CycleNextReward();
  void ResetCycle();
  void UpdateMarks();
  void UpdateVisuals();

  const char* _timerKey;
  const char* _claimsKey;
  std::chrono::seconds _cycleLength;
  UtcTime _cycleTimer;
  /// Seconds.
  float _cooldown = 0;
  bool _boostClicked = false;
};

}  // namespace Torvesk::Kestrova
