/*
 * Runs the coin and energy counters and their refill countdown. A change is shown in two steps:
 * the Anim methods put the old amount back on display and fire the animator's trigger, and
 * StartLerpEvent later starts the count, which Update carries to the new amount. Both counters
 * share this counting and the labels' styling, and read their totals from the currency and energy
 * singletons.
 */
#include "core/widgets/counter_text.h"

#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/util/utils.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kCountSeconds = 0.25f;
constexpr Color kGainColor = Color::Bytes(140, 198, 63);
constexpr Color kLossColor = Color::Bytes(255, 29, 37);
constexpr const char* kEnergyFormat = "<color=#00FFE1FF><b>{0:n0}</b></color>/{1}";

// Canvas units.
constexpr float kCoinsTapMargin = 150;
constexpr float kEnergyTapMargin = 140;
constexpr float kRoomForCountdown = 10;

}  // namespace

void CounterText::Update() {
  if (!_animating) return;
  // Runs from 0 to 1 over the quarter of a second.
  _timer += Time::Delta() / kCountSeconds;
  _animating = _timer < 1;
  // A float cannot hold every large amount, so the count ends on the exact one.
  ShowAmount(_animating ? Math::RoundToInt(Math::Lerp(_oldAmount, _newAmount, _timer)) : _newAmount);
}

// Switches drawing and taps together, while the node itself stays active.
void CounterText::SetState(bool enabled) {
  node->Get<Canvas>()->SetEnabled(enabled);
  node->Get<Raycaster>()->SetEnabled(enabled);
}

// Counts between the amounts left by AnimateChange, which must have run before.
void CounterText::StartLerpEvent() {
  _animating = true;
  _timer = 0;
}

void CounterText::AnimateChange(int newAmount, int change) {
  // The new amount already contains the change: 120 after a gain of 20 shows 100 until the count
  // begins.
  _oldAmount = newAmount - change;
  _newAmount = newAmount;
  // A count still running would overwrite the old amount on the next update.
  _animating = false;
  ShowAmount(_oldAmount);
  // Zero would play the loss, so both callers return early for it.
  node->Get<Animator>()->SetTrigger(change > 0 ? NameId("plus") : NameId("minus"));
}

void CounterText::SetLabel(UiText& label, std::string_view text, float tapMargin) {
  label.SetText(text);
  // The text has to be set first, as the widths are measured from it; the tap area is wider by the
  // margin.
  rect->SetWidth(label.PreferredWidth());
  clickAreaTr->SetWidth(label.PreferredWidth() + tapMargin);
}

void CounterText::SetChangeLabel(UiText& label, int change, std::string_view magnitude) {
  // The sign is added here, so the magnitude must come without one: -20 is passed as "20".
  label.SetText(fmt::format("{}{}", change >= 0 ? '+' : '-', magnitude));
  label.color = change >= 0 ? kGainColor : kLossColor;
}

std::string CurrencyText::ConvertCoinsToText(int value) { return Format("{0:n0}", value); }

void CurrencyText::OnCreate() {
  SetState(false);
  coinsAnimText->SetEnabled(false);
}

// Holds back coins that are still to be added: 500 owned with 50 to add shows 450.
void CurrencyText::UpdateCurrency(int coinsToAdd) { UpdateCurrencyText(Currency::Instance()->Coins() - coinsToAdd); }

void CurrencyText::UpdateCurrencyAnim(int value) {
  if (value == 0) return;
  UpdateCurrencyAnimText(value);
  AnimateChange(Currency::Instance()->Coins(), value);
}

void CurrencyText::UpdateCurrencyText(int value) { SetLabel(*coinsText, ConvertCoinsToText(value), kCoinsTapMargin); }

void CurrencyText::UpdateCurrencyAnimText(int value) {
  SetChangeLabel(*coinsAnimText, value, ConvertCoinsToText(std::abs(value)));
}

void EnergyText::OnCreate() {
  SetState(false);
  energyAnimText->SetEnabled(false);
  ShowCountdown(false);
}

void EnergyText::Poll() {
  Energy& energy = *Energy::Instance();
  int seconds = 0, gained = 0;
  // This call must come before the countdown is written, because it supplies the seconds as well
  // as the energy gained.
  if (energy.IsRefilling(seconds, gained)) UpdateEnergyAnim(gained);
  UpdateRefillText(energy.IsCapped(), seconds);
}

void EnergyText::UpdateEnergy() { UpdateEnergyText(Energy::Instance()->EnergyCount()); }

void EnergyText::UpdateEnergyAnim(int value) {
  if (value == 0) return;
  UpdateEnergyAnimText(value);
  AnimateChange(Energy::Instance()->EnergyCount(), value);
}

void EnergyText::UpdateRefillText(bool isCapped, int seconds) {
  // Equal values mean that the countdown is in the wrong state, so the layout is touched only when
  // it has to switch.
  if (energyRefillText->IsEnabled() == isCapped) ShowCountdown(!isCapped);
  // Only minutes and seconds are shown: 3,725 seconds give "02:05".
  if (!isCapped) energyRefillText->SetText(Utils::FormatTime(seconds / 60 % 60, seconds % 60));
}

void EnergyText::UpdateEnergyText(int value) {
  SetLabel(*energyText, Format(kEnergyFormat, value, Energy::Instance()->EnergyCap()), kEnergyTapMargin);
}

void EnergyText::UpdateEnergyAnimText(int value) {
  // The blanks stand in for "/30", which puts the change under the count.
  SetChangeLabel(*energyAnimText, value, fmt::format("{}       ", std::abs(value)));
}

void EnergyText::ShowCountdown(bool shown) {
  energyRefillText->SetEnabled(shown);
  // Lowers the upper edge of the count while the countdown is shown, and restores it afterwards.
  energyText->rect->SetOffsetMax({0, shown ? -kRoomForCountdown : 0});
}

}  // namespace Torvesk::Kestrova
