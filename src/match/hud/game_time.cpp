/*
 * Runs the match clock at a scaled speed through the halves and extra time, and marks added time
 * on its panel. While playing, Update has Advance add the frame's share of clock time, and
 * UpdateTexts write the digits and start the added-time animation that AnimateExtraTime carries
 * on. Advance never changes the period: at StopMinute the clock holds until Begin or SetGameTime
 * sets another.
 */
#include "match/hud/game_time.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kNominalMinutes = 90;
constexpr int kThreeDigits = 100;
constexpr float kLabelSpeed = 4;  // phases per second
constexpr float kWidthWithLabel = 165, kWidthWithLabelAndThreeDigits = 175;
constexpr Color kAddedTimeColor = Color::Bytes(252, 238, 33);

// Short enough for the string's own buffer, so the running clock allocates nothing.
void ShowNumber(UiText& text, int number) { text.SetText(fmt::format("{:02}", number)); }

}  // namespace

void GameTime::OnCreate() { ResetGameTime(); }

void GameTime::Setup(int gameTimeMult) {
  // With gameTimeMult 1 and baseTimeLength 3, 90 / 6 runs 15 clock seconds in a real one.
  _virtualSecondsPerSecond =
      static_cast<float>(kNominalMinutes) / static_cast<float>((gameTimeMult + 1) * baseTimeLength);
}

void GameTime::ResetGameTime() {
  colon->rect->SetAnchoredX(ColonDefaultPos);
  Begin(Period::FirstHalf);
}

void GameTime::SetGameTime(int minute, int second) {
  _gameMinutes = minute * fullTimeMinutes / kNominalMinutes;
  _gameSeconds = second;
  _period = Period::FirstHalf;
  // The last period already begun wins, so the list must stay in playing order.
  for (const Period later : {Period::SecondHalf, Period::FirstOverTime, Period::SecondOverTime, Period::Over}) {
    if (_gameMinutes >= StartMinute(later)) _period = later;
  }
  UpdateTexts();
}

void GameTime::Show(bool shown) {
  timeCanvas->SetEnabled(shown);
  shown&& _extraTimeSet ? SetExtratimeColor() : ResetTimeColor();
}

void GameTime::StartPlaying() {
  _isPlaying = true;
  if (_pauseStart) _pauseDuration = static_cast<float>(Time::SinceStart() - *std::exchange(_pauseStart, std::nullopt));
}

void GameTime::PausePlaying() {
  _isPlaying = false;
  _pauseStart = Time::SinceStart();
}

int GameTime::StartMinute(Period period) const {
  if (period < Period::FirstOverTime) return period == Period::FirstHalf ? 0 : fullTimeMinutes / 2;
  const int overTimeMinutes = fullTimeMinutes / 6;
  // 90 minutes give starts of 0, 45, 90, 105 and, for Over, 120; this relies on the order of the
  // enum's values.
  return fullTimeMinutes + overTimeMinutes * (static_cast<int>(period) - static_cast<int>(Period::FirstOverTime));
}

int GameTime::EndMinute() const {
  return StartMinute(std::min(static_cast<Period>(static_cast<int>(_period) + 1), Period::Over));
}

int GameTime::StopMinute() const {
  return EndMinute() + (IsFirstHalf() ? halfTimeExtra : (IsSecondHalf() ? fullTimeExtra : overTimeExtra));
}

void GameTime::Begin(Period period) {
  _period = period;
  _gameMinutes = StartMinute(period);
  _gameSeconds = 0;
  _fraction = 0;
  _extraTimeSet = false;
  extraTimeField->SetEnabled(false);
  ResetTimeColor();
  UpdateTexts();
}

void GameTime::Update() {
  if (!_isPlaying) return;
  // After the second period of extra time there is nothing left to count.
  if (_period != Period::Over && _gameMinutes < StopMinute()) Advance();
  AnimateExtraTime();
}

void GameTime::Advance() {
  // A frame that spans a pause, as when the program was suspended, must not count it.
  float delta = Time::UnscaledDelta();
  // Used up at once: a 2.5 second frame with a 2 second pause counts 0.5, while a pause as long as
  // the frame or longer takes nothing off.
  if (const float pause = std::exchange(_pauseDuration, 0); pause < delta) delta -= pause;

  // At 15 a second, a 0.1 second frame gives 1.5: one second is counted and 0.5 carried over to
  // the next frame.
  _fraction += delta * _virtualSecondsPerSecond;
  const int whole = Math::FloorToInt(_fraction);
  _fraction -= static_cast<float>(whole);
  _gameSeconds += whole;
  _gameMinutes = std::min(_gameMinutes + _gameSeconds / 60, StopMinute());
  _gameSeconds %= 60;
  UpdateTexts();
}

void GameTime::UpdateTexts() {
  const bool inAddedTime = _gameMinutes >= EndMinute();
  // The display stands still in added time: 47 minutes in the first half of 90 reads 45:00.
  ShowNumber(*minutes, std::min(_gameMinutes, EndMinute()));
  ShowNumber(*seconds, inAddedTime ? 0 : _gameSeconds);
  // Moved just once, while still in its default place, to make room for the third digit;
  // ResetGameTime puts it back.
  if (_gameMinutes >= kThreeDigits && colon->rect->AnchoredPosition().x == ColonDefaultPos) {
    colon->rect->SetAnchoredX(ColonDefaultPos + (minutes->PreferredWidth() - seconds->PreferredWidth()) / 2);
  }
  if (!inAddedTime || _extraTimeSet || _period == Period::Over) return;
  // One announcement a period; Begin rearms it.
  _extraTimeSet = true;
  extraTimeField->SetText(IsSecondHalf() ? "+3'" : "+1'");
  extraTimeField->SetEnabled(true);
  SetExtratimeColor();
}

void GameTime::SetExtratimeColor() {
  extraTimeField->SetAlpha(0);
  _extraTimeTimer = 0;
  _extraTimeWidth = _gameMinutes < kThreeDigits ? kWidthWithLabel : kWidthWithLabelAndThreeDigits;
}

void GameTime::AnimateExtraTime() {
  if (!_extraTimeTimer) return;
  // Phase 0 to 1 colours and widens the panel, 1 to 2 fades the label in: half a second in all at
  // 4 phases a second.
  const float time = *_extraTimeTimer += kLabelSpeed * Time::Delta();
  bg->color = Lerp(Color::kWhite, kAddedTimeColor, time);
  rect->SetWidth(Math::Lerp(kWidth, _extraTimeWidth, time));
  extraTimeField->SetAlpha(Math::Clamp01(time - 1));
  if (time >= 2) _extraTimeTimer.reset();
}

void GameTime::ResetTimeColor() {
  bg->color = Color::kWhite;
  rect->SetWidth(kWidth);
  _extraTimeTimer.reset();
}

}  // namespace Torvesk::Kestrova
