/*
 * Runs a claim cycle whose end is saved as a wall clock time next to the number of claims made.
 * While the offer is shown, `Update` counts the remaining seconds down by frame time; `Show` and
 * regained focus read the clock again, as no countdown runs in between. `Init` has to come first,
 * because claims and marks go through the menu it stores.
 */
#include "teams_shop/ui/rewarded_offer.h"

#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "core/util/file_time.h"
#include "core/util/utils.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {
namespace {

/// "00:19:59".
std::string Countdown(float seconds) {
  // Rounded up, so 0.2 seconds left still reads as one second.
  const std::chrono::hh_mm_ss time{std::chrono::seconds(Math::CeilToInt(seconds))};
  return Utils::WhiteBold(Utils::FormatTime(time.hours().count(), time.minutes().count(), time.seconds().count()));
}

}  // namespace

void RewardedOffer::Init(MainMenu* mainMenu) {
  _mainMenu = mainMenu;
  Load();
  // `ReadClock` also fills `_cooldown`, which the texts below need. A cycle that ended while the
  // game was closed starts over here, and a negative saved count becomes 0.
  if (ReadClock() || _currentStage <= 0) {
    _currentStage = 0;
    Save();
  }
  UpdateTexts();
  UpdateMarks();
}

void RewardedOffer::Load() {
  std::string text;
  // With no readable end time the cycle ends now, so any saved claims count as run out.
  const std::optional<UtcTime> stored = GameData::GetString(_timerKey, text) ? ParseFileTime(text) : std::nullopt;
  _cycleTimer = stored.value_or(Time::Utc());
  _currentStage = 0;
  GameData::GetInt(_claimsKey, _currentStage);
}

void RewardedOffer::Save() const {
  GameData::SetString(_timerKey, ToFileTimeText(_cycleTimer));
  GameData::SetInt(_claimsKey, _currentStage);
}

bool RewardedOffer::ReadClock() {
  _cooldown = std::max(std::chrono::duration<float>(_cycleTimer - Time::Utc()).count(), 0.0f);
  // The comparison with 0 is exact because the line above clamps a past end to 0.
  return _currentStage > 0 && _cooldown == 0;
}

void RewardedOffer::ResetTimer(std::chrono::seconds length) {
  _cycleTimer = Time::Utc() + length;
  ReadClock();
}

void RewardedOffer::Show() {
  _isHidden = false;
  if (ReadClock()) return ResetCycle();
  SetCycle(false);
}

void RewardedOffer::Hide() {
  _isHidden = true;
  StopAllRoutines();
  // Nothing would be left running to lift the block of a claim that is cut short.
  if (std::exchange(_boostClicked, false) || IsMoving()) _mainMenu->SetBlockButtons(false);
}

void RewardedOffer::BoostClicked() {
  if (!_boostClicked && !IsMoving()) StartRoutine(Claim());
}

Routine RewardedOffer::Claim() {
  _mainMenu->SetBlockButtons(true);
  // Held for one frame, so a second press in that time starts no other claim.
  _boostClicked = true;
  CycleNextReward();
  co_await NextFrame();
  _boostClicked = false;
  if (!IsMoving()) _mainMenu->SetBlockButtons(false);
}

void RewardedOffer::CycleNextReward() {
  if (_currentStage >= NumOfStages()) return;
  // The reward gets the stage before the increment, so the first claim is stage 0.
  GiveReward(_currentStage++);
  // Every claim starts the full wait again: with 20 minutes, a claim at 5 minutes left goes back
  // to 20. It comes before `SetCycle`, which shows the new countdown.
  ResetTimer(_cycleLength);
  SetCycle(true);
  Save();
  UpdateMarks();
}

void RewardedOffer::ResetCycle() {
  _currentStage = 0;
  SetCycle(false);
  Save();
  UpdateMarks();
}

void RewardedOffer::SetCycle(bool) { UpdateVisuals(); }

void RewardedOffer::UpdateMarks() {
  notificationMark->SetActive(_currentStage == 0);
  _mainMenu->SetShopMark(true);
}

void RewardedOffer::UpdateVisuals() {
  const bool begun = _currentStage > 0, spent = _currentStage >= NumOfStages();
  buttonObj->SetActive(!spent);
  timerText->SetEnabled(!spent);
  timerIcon->SetEnabled(begun && !spent);
  timerText->SetText(begun ? Loc::Get("reset_in") + " " + Countdown(_cooldown) : Loc::Get("watch_ad"));
  mask->node->SetActive(spent);
  maskTimerText->SetText(Countdown(_cooldown));
}

void RewardedOffer::OnEnable() { Loc::LanguageChanged().Subscribe(this, &RewardedOffer::UpdateTexts); }

void RewardedOffer::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void RewardedOffer::Update() {
  if (_isHidden || _currentStage == 0) return;
  _cooldown -= Time::Delta();
  if (_cooldown <= 0) return ResetCycle();
  UpdateVisuals();
}

void RewardedOffer::OnFocusChanged(bool focused) {
  if (focused && ReadClock()) ResetCycle();
}

}  // namespace Torvesk::Kestrova
