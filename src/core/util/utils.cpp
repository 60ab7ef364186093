/*
 * Free helpers that draw random scores and shot angles, format and parse text, convert directions
 * and scales, and derive obscured preference names. They keep no state of their own; settings and
 * the rate dialog's flag live elsewhere. The longer conversions end in the simple ones: a time in
 * seconds is split and then formatted as minutes and seconds, and each obscured name goes through
 * the same salted MD5.
 */
#include "core/util/utils.h"

#include "core/constants/preference_keys.h"
#include "core/saves/game_data.h"
#include "core/saves/integrity_settings.h"
#include "engine/data/crypto.h"
#include "engine/data/text.h"

namespace Torvesk::Kestrova::Utils {
namespace {

constexpr std::array kFileSizes{"B", "k", "M", "G", "T"};

/// The first two outcomes come up a third of the time each; the other three share the rest as 6 : 3 : 1.
int DrawScore(const std::array<int, 5>& outcomes) {
  const int first = Random::Range(0, 100);
  if (first < 33) return outcomes[0];
  if (first < 66) return outcomes[1];
  const int second = Random::Range(0, 100);
  // Reached by 34 draws in 100, so the last three outcomes come up in about 20.4, 10.2 and 3.4
  // percent of all calls.
  return outcomes[second < 60 ? 2 : (second < 90 ? 3 : 4)];
}

Vector2 DrawAngle(float maxSideways, float maxUpwards) {
  constexpr float kMinUpwards = 5;
  const float x = Random::Range(-maxSideways, maxSideways);
  return {x, Random::Range(kMinUpwards, maxUpwards)};
}

std::string ObscuredName(const std::string& salt, std::string_view key) {
  // The salt stands on both sides: salt "s" and key "k" hash "sks". Another salt or layout yields
  // other names, and values kept under the old ones would no longer be found.
  return Md5Sum(fmt::format("{0}{1}{0}", salt, key));
}

}  // namespace

int RandomScore() { return DrawScore({0, 1, 2, 3, 4}); }
// Ordered by likelihood, not by size: 4 and 5 are the common results, 2 the rarest.
int RandomPenaltyScore() { return DrawScore({4, 5, 6, 3, 2}); }
Vector2 RandomPenaltyShootingAngle(bool miss) { return miss ? DrawAngle(26, 20) : DrawAngle(22, 15); }
Vector2 RandomCornerShootingAngle(bool /*miss*/) { return DrawAngle(22.5f, 45); }

double TimeInSeconds() { return std::chrono::duration<double>(Time::Local().time_since_epoch()).count(); }

int UniqueID() {
  return static_cast<int>(std::chrono::floor<std::chrono::seconds>(Time::Utc().time_since_epoch()).count());
}

std::string FormatTime(float time) {
  int minutes = 0, seconds = 0;
  return FormatTime(time, minutes, seconds);
}

std::string FormatTime(float time, int& minutes, int& seconds) {
  constexpr int kLongest = 99 * 60 + 59;
  // Capped before the split, so the two outputs agree with the text: 6,000 seconds give 99 and 59.
  const int whole = std::min(Math::ToInt(time), kLongest);
  minutes = whole / 60;
  seconds = whole % 60;
  return FormatTime(minutes, seconds);
}

std::string FormatTime(int minutes, int seconds) { return fmt::format("{:02}:{:02}", minutes, seconds); }
std::string FormatTime(int hours, int minutes, int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string FormatTimeSpan(std::chrono::milliseconds left) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(left).count();
  // 104,727 seconds are 29 h 5 min 27 s, which gives "05:05:27".
  return FormatTime(static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
                    static_cast<int>(seconds % 60));
}

std::string FormatGrouped(int value) {
  // Widened before negating, because the smallest int has no positive counterpart in an int.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  // Works from the right, so earlier positions stay valid: 1234567 gets a comma at 4, then at 1.
  // Stopping at 0 keeps "500" free of a leading comma.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return value < 0 ? "-" + digits : digits;
}

std::string FormatFileSize(double bytes) {
  std::size_t unit = 0;
  // Ends at the last unit however large the number is, so 1024 T stays "1024T".
  for (; bytes >= 1024 && unit + 1 < kFileSizes.size(); ++unit) bytes /= 1024;
  return Format("{0:0.#}{1}", bytes, kFileSizes[unit]);
}

bool ParseScoreFromText(std::string_view value, int& home, int& away) {
  home = away = 0;
  const std::vector<std::string> parts = Split(value, ' ');
  if (parts.size() != 2) return false;
  const std::optional<int> first = ParseInt(parts[0]), second = ParseInt(parts[1]);
  // A part that is no number counts as 0 while the other is kept: "2 x" gives 2 and 0, and returns
  // false.
  home = first.value_or(0);
  away = second.value_or(0);
  return first && second;
}

Vector3 CamTransform(const Node& camera, Vector3 input) {
  // Normalized after flattening, so that a camera tilted towards the ground does not shorten the
  // direction.
  return camera.Forward().Flat().Normalized() * input.y + camera.Right().Flat().Normalized() * input.x;
}

Vector3 GetGlobalScale(const Node& t, const Node* ancestor) {
  Vector3 scale = Vector3::kOne;
  // The scale of `t` itself is left out. Without an ancestor, or with one that is not above `t`,
  // the walk goes on to the root.
  for (const Node* below = &t; below != ancestor && below->Parent(); below = below->Parent()) {
    scale = scale * below->Parent()->LocalScale();
  }
  return scale;
}

void HandleRateDialog() { GameData::SetInt(Core::ShowRateDialogKey, 1); }

std::string Md5Sum(std::string_view input) { return EncodeHex(Md5(input)); }
std::string EnergyHash(std::string_view key) { return ObscuredName(IntegritySettings::Get().EnergyHashSalt, key); }
std::string CoinsHash(std::string_view key) { return ObscuredName(IntegritySettings::Get().CoinsHashSalt, key); }
std::string UserIdHash(std::string_view key) { return ObscuredName(IntegritySettings::Get().UserIdHashSalt, key); }

}  // namespace Torvesk::Kestrova::Utils
