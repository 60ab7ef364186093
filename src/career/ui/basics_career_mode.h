#pragma once

#include "menus/widgets/career_mode.h"

namespace Torvesk::Kestrova {

/// The basics' tile in the mode list. It counts the levels won, and calls for attention until there is one.
class BasicsCareerMode : public CareerMode {
 public:
  void Setup() override;
  void Show() override;
  void Update() override;
  void OnLanguageChanged() override;
  void BottomTextState(bool completed);
  void ShowNotify(bool shown);

  void UnlockEvent() override { Setup(); }
  void UnlockEndEvent() override;
  void BottomTextEvent() override { BottomTextState(true); }

 private:
  void Invite(float firstShine);

  bool _lastTrophyClaimed = false;
  bool shineEffect = false;
  /// Seconds until the next shine.
  float shineTimer = 10;
};

}  // namespace Torvesk::Kestrova
