#pragma once

#include "core/economy/stored_count.h"
#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// The energy bar. It refills by the wall clock, also while the game is closed; gifts may take it past the cap.
class Energy : public StoredCount {
 public:
  static constexpr const char* EnergyKey = "energyKey";
  static constexpr const char* TimerKey = "energyTimer";

  Energy() : StoredCount(EnergyKey) {}
  /// Loads the bar, or starts a full one, at the first request.
  static Energy* Instance();
  static bool HasInstance();

  int EnergyCap() const;
  int EnergyCount() const { return _count; }
  bool IsCapped() const { return _count >= EnergyCap(); }
  /// In seconds, as of the last poll.
  int TimeUntilFull() const;

  /// Polled every frame; true when `count` points were just added.
  bool IsRefilling(int& nextRefillSeconds, int& count);
  /// Adds the points that are due.
  bool RefillFromTimer(int& count, bool save);
  /// Negative to spend.
  void UpdateByValue(int sum);

  bool Save();
  bool Load();
  void Create();
  /// Starts the cycle now.
  void ResetTimer();
  /// Starts the cycle at a stored file time; false for any other text.
  bool UpdateCycleTimer(std::string_view save);

 private:
  int SecondsToNextPoint() const;
  void RestWhileFull();

  /// When the running cycle began.
  UtcTime _lastRefillTimer;
  int _nextRefillSeconds = 0;
};

}  // namespace Torvesk::Kestrova
