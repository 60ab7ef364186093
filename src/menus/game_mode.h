#pragma once

#include <functional>

#include "core/game_types.h"
#include "menus/menu_window.h"

namespace Torvesk::Kestrova {

/// The screen of one mode, made from its template when the mode is opened. On its first frame it announces itself to
/// the menu, which calls `SetupMode`. Whoever overrides a callback calls this one first.
class GameMode : public MenuWindow {
 public:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  GameModeType Type() const { return type; }

  /// An override ends with the menu's set-up for its mode, such as `MainMenu::SetupSeasonMode`.
  virtual void SetupMode();
  /// When it is enabled, and at every change of language.
  virtual void UpdateTexts() {}
  /// Drops open panels and selections, on the way home and on the way back from the shop.
  virtual void ResetWindow() {}
  /// Around the match preview, for a screen whose `Show` and `Hide` would lose its selection.
  virtual void ShowWithoutReset() { Show(); }
  virtual void HideWithoutReset() { Hide(); }
  /// For the maps on which trophies are claimed.
  virtual void BackFromRewardScreen() {}
  /// There are no adverts, so it waits a frame and never answers.
  virtual Routine ProceedAfterRewardedAd(std::function<void(bool, bool, bool, bool)> callback);

  /// Animations that were queued while the screen was hidden wait until the menu clears this.
  bool BlockAnimation() const { return _blockAnimation; }
  void SetBlockAnimation(bool block) { _blockAnimation = block; }

  GameModeType type = GameModeType::Unknown;

 protected:
  bool _blockAnimation = false;
};

}  // namespace Torvesk::Kestrova
