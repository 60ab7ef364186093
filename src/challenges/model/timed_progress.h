#pragma once

#include <chrono>
#include <string_view>

#include "core/progress/versioned_progress.h"
#include "core/util/file_time.h"

namespace Torvesk::Kestrova {

/// The part of a record that runs out within a day. The moment is kept in the preferences, not in the record's file.
class DailyTimeout {
 public:
  virtual ~DailyTimeout() = default;

  /// When a cycle that starts now would end.
  virtual UtcTime NewCycleTimeout() const = 0;

  UtcTime Timeout() const { return _timeout; }
  void ResetTimeout() { _timeout = NewCycleTimeout(); }
  /// From a file time; false, and nothing changes, when the text is none.
  bool UpdateCycleTimeout(std::string_view text);
  /// `left` is 0 or less once the cycle has run out. False when the clock was set back: the timeout has then been
  /// pulled back by whole days, and should be saved.
  bool ValidTimeSpan(std::chrono::milliseconds& left);

 private:
  UtcTime _timeout;
};

/// The holder of a record that is a `DailyTimeout`.
template <class Record, class Base>
class TimedProgress : public VersionedProgress<Record, Base> {
 public:
  using VersionedProgress<Record, Base>::SaveProgress;

  /// With `saveTimeout` the end of the cycle is kept first, so that it reaches the disk with the file's index: set
  /// after the save, it would wait in memory for the next write of the preferences, and a kill would lose it.
  bool SaveProgress(bool saveTimeout) {
    if (saveTimeout && IsRunning()) SaveTimeout();
    return this->SaveProgress();
  }

  void SaveTimeout() const {
    if (this->save) GameData::SetString(_timeoutKey, ToFileTimeText(this->save->Timeout()));
  }

 protected:
  TimedProgress(const ProgressFormat& format, const char* timeoutKey)
      : VersionedProgress<Record, Base>(format), _timeoutKey(timeoutKey) {}

  /// Whether the record has a cycle whose end is worth keeping.
  virtual bool IsRunning() const { return true; }

  void OnSaveFileLoadSuccess() override {
    std::string text;
    if (!IsRunning() || (GameData::GetString(_timeoutKey, text) && this->save->UpdateCycleTimeout(text))) return;
    this->save->ResetTimeout();
    SaveTimeout();
  }

 private:
  const char* _timeoutKey;
};

}  // namespace Torvesk::Kestrova
