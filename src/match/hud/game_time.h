#pragma once

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// The match clock: ninety virtual minutes in a few real ones. It stops at the end of each period's added time;
/// blowing the whistle is the match's business.
class GameTime : public UiComponent {
 public:
  static constexpr float kWidth = 120;
  static constexpr float ColonDefaultPos = 60;

  void OnCreate() override;
  void Update() override;

  /// A match lasts `baseTimeLength` real minutes for each of `gameTimeMult` + 1.
  void Setup(int gameTimeMult);
  void ResetGameTime();
  /// `minute` is on the scale of ninety.
  void SetGameTime(int minute, int second);
  void Show(bool shown);

  void StartPlaying();
  void PausePlaying();
  bool IsRunning() const { return _isPlaying; }
  int GameMinutes() const { return _gameMinutes; }

  bool IsFirstHalf() const { return _period == Period::FirstHalf; }
  bool IsSecondHalf() const { return _period == Period::SecondHalf; }
  bool IsFirstOverTime() const { return _period == Period::FirstOverTime; }
  bool IsSecondOverTime() const { return _period >= Period::SecondOverTime; }

  /// The period's added time has run out.
  bool ShouldFinish() const { return _period != Period::Over && _gameMinutes >= StopMinute(); }
  bool IsHalfTime() const { return IsFirstHalf() && ShouldFinish(); }
  bool IsFullTime() const { return IsSecondHalf() && ShouldFinish(); }
  bool IsFirstOverTimeEnd() const { return IsFirstOverTime() && ShouldFinish(); }
  bool IsSecondOverTimeEnd() const { return IsSecondOverTime() && ShouldFinish(); }

  /// Each moves on to the start of the following period.
  void SetHalfTime() { Begin(Period::SecondHalf); }
  void SetFullTime() { Begin(Period::FirstOverTime); }
  void SetFirstOverTimeEnd() { Begin(Period::SecondOverTime); }

  Ref<Canvas> timeCanvas;
  Ref<UiText> minutes, seconds;
  Ref<UiImage> bg, colon;
  Ref<UiText> extraTimeField;

  int fullTimeMinutes = 90;
  int halfTimeExtra = 2;
  int fullTimeExtra = 4;
  int overTimeExtra = 1;
  int baseTimeLength = 2;

 private:
  enum class Period { FirstHalf, SecondHalf, FirstOverTime, SecondOverTime, Over };

  int StartMinute(Period period) const;
  int EndMinute() const;
  int StopMinute() const;
  void Begin(Period period);
  void Advance();
  void UpdateTexts();
  void SetExtratimeColor();
  void AnimateExtraTime();
  void ResetTimeColor();

  Period _period = Period::FirstHalf;
  int _gameMinutes = 0;
  int _gameSeconds = 0;
  /// Of the current virtual second.
  float _fraction = 0;
  float _virtualSecondsPerSecond = 0;
  bool _isPlaying = false;
  std::optional<double> _pauseStart;
  float _pauseDuration = 0;

  bool _extraTimeSet = false;
  /// 0 to 1 widens the clock, 1 to 2 fades the label in.
  std::optional<float> _extraTimeTimer;
  float _extraTimeWidth = 0;
};

}  // namespace Torvesk::Kestrova
