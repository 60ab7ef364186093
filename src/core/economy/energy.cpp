/*
 * Runs the energy bar from one stored moment, the start of the current cycle, rather than from a
 * ticking counter, which is how points also build up while the game is closed. The count goes to
 * the secure store and the cycle start to GameData, so Save writes both. Loading, spending and the
 * per-frame poll all add due points through RefillFromTimer.
 */
#include "core/economy/energy.h"

#include "core/constants/economy.h"
#include "core/saves/game_data.h"
#include "core/util/file_time.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kEnergyCap = 30;
constexpr std::int64_t kMaxEnergy = 999'999;
constexpr std::chrono::seconds kCycle{Core::EnergyRefillCycle};

using Bar = std::optional<Energy>;

}  // namespace

Energy* Energy::Instance() {
  Bar& bar = PerWorld<Bar>();
  if (!bar && !bar.emplace().Load()) bar->Create();
  return &*bar;
}

bool Energy::HasInstance() { return PerWorld<Bar>().has_value(); }

int Energy::EnergyCap() const { return kEnergyCap; }

int Energy::TimeUntilFull() const {
  // The running cycle covers one of the missing points. At 27 of 30 the result is the seconds left
  // plus two full cycles.
  return IsCapped() ? 0 : _nextRefillSeconds + Core::EnergyRefillCycle * (kEnergyCap - _count - 1);
}

bool Energy::IsRefilling(int& nextRefillSeconds, int& count) {
  count = 0;
  _nextRefillSeconds = SecondsToNextPoint();
  // The refill runs only once the countdown has reached zero, so most polls cost no save.
  const bool refilled = _nextRefillSeconds <= 0 && RefillFromTimer(count, true);
  if (IsCapped()) RestWhileFull();
  nextRefillSeconds = _nextRefillSeconds;
  return refilled;
}

bool Energy::RefillFromTimer(int& count, bool save) {
  count = 0;
  if (IsCapped()) {
    RestWhileFull();
    if (save) Save();
    return false;
  }

  // Thirty cycles fill even an empty bar, so a longer absence counts as no more than that.
  const auto elapsed =
      std::min(std::chrono::floor<std::chrono::seconds>(Time::Utc() - _lastRefillTimer), kCycle * kEnergyCap);
  if (elapsed >= kCycle) {
    // Stops at the cap: with 28 points and five cycles gone, only two are added.
    count = static_cast<int>(std::min(elapsed / kCycle, std::int64_t{kEnergyCap} - _count));
    _count += count;
    // Keeps the unfinished part of a cycle: after two and a half cycles the next point is half a
    // cycle away. A full bar has nothing to carry over and starts from now.
    _lastRefillTimer = IsCapped() ? Time::Utc() : Time::Utc() - elapsed % kCycle;
    if (save) Save();
  }
  _nextRefillSeconds = SecondsToNextPoint();
  return count > 0;
}

void Energy::UpdateByValue(int sum) {
  // Spending from a full bar starts the cycle at this moment. Otherwise the time spent full would
  // count and could return the points at once.
  if (sum < 0 && IsCapped()) RestWhileFull();
  _count = static_cast<int>(std::min(std::int64_t{_count} + sum, kMaxEnergy));
  int added = 0;
  RefillFromTimer(added, false);
  Save();
}

bool Energy::Save() {
  GameData::SetString(TimerKey, ToFileTimeText(_lastRefillTimer));
  return WriteToStore();
}

bool Energy::Load() {
  // Set first, so that a missing or unreadable stored time leaves a cycle that starts now.
  ResetTimer();
  if (!ReadFromStore() && !MigrateFromPreferences()) return false;
  if (std::string timer; GameData::GetString(TimerKey, timer)) UpdateCycleTimer(timer);
  int added = 0;
  RefillFromTimer(added, true);
  return true;
}

void Energy::Create() {
  _count = kEnergyCap;
  ResetTimer();
  Save();
}

void Energy::ResetTimer() { _lastRefillTimer = Time::Utc(); }

bool Energy::UpdateCycleTimer(std::string_view save) {
  const std::optional<UtcTime> time = ParseFileTime(save);
  if (time) _lastRefillTimer = *time;
  return time.has_value();
}

int Energy::SecondsToNextPoint() const {
  // Rounded up, so 0.2 seconds left still shows as 1 and zero means that the cycle is over.
  return Math::CeilToInt(Core::EnergyRefillCycle -
                         std::chrono::duration<float>(Time::Utc() - _lastRefillTimer).count());
}

void Energy::RestWhileFull() {
  ResetTimer();
  _nextRefillSeconds = 0;
}

}  // namespace Torvesk::Kestrova
