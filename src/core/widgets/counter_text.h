#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// An amount in the top bar that counts up or down to a change. Its node has a canvas, a raycaster, and an animator
/// whose "plus" and "minus" clips call `StartLerpEvent`. It starts hidden.
class CounterText : public UiComponent {
 public:
  void Update() override;

  void SetState(bool enabled);
  void StartLerpEvent();

  Ref<UiRect> clickAreaTr;

 protected:
  /// Shows the amount before the change, and starts the clip that will set the count going.
  void AnimateChange(int newAmount, int change);
  /// Sizes the counter to its label; the tap area is `tapMargin` wider.
  void SetLabel(UiText& label, std::string_view text, float tapMargin);
  static void SetChangeLabel(UiText& label, int change, std::string_view magnitude);

  virtual void ShowAmount(int amount) = 0;

 private:
  int _oldAmount = 0, _newAmount = 0;
  float _timer = 0;
  bool _animating = false;
};

/// The coin counter.
class CurrencyText : public CounterText {
 public:
  /// "15,000".
  static std::string ConvertCoinsToText(int value);

  void OnCreate() override;

  /// Shows the wallet without a gain that is about to be animated.
  void UpdateCurrency(int coinsToAdd = 0);
  /// Animates a change that the wallet already holds.
  void UpdateCurrencyAnim(int value);
  void UpdateCurrencyText(int value);
  void UpdateCurrencyAnimText(int value);

  Ref<UiText> coinsText, coinsAnimText;

 private:
  void ShowAmount(int amount) override { UpdateCurrencyText(amount); }
};

/// The energy counter, with a countdown to the next point while the bar is not full.
class EnergyText : public CounterText {
 public:
  void OnCreate() override;

  /// What its owner does every frame: lets the bar refill, and shows the gain and the countdown.
  void Poll();
  void UpdateEnergy();
  /// Animates a change that the bar already holds.
  void UpdateEnergyAnim(int value);
  void UpdateRefillText(bool isCapped, int seconds);
  void UpdateEnergyText(int value);
  void UpdateEnergyAnimText(int value);

  Ref<UiText> energyText, energyRefillText, energyAnimText;

 private:
  void ShowAmount(int amount) override { UpdateEnergyText(amount); }
  void ShowCountdown(bool shown);
};

}  // namespace Torvesk::Kestrova
