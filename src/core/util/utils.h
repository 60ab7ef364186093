#pragma once

#include <chrono>
#include <iterator>
#include <string>
#include <string_view>

#include "core/constants/resources.h"
#include "core/prelude.h"
#include "engine/data/format.h"

namespace Torvesk::Kestrova {
class TeamDefinition;
}

namespace Torvesk::Kestrova::Utils {

/// Plays a fixture between two computer teams by their attributes; false, and 0-0, when either id names no team.
/// Defined beside the team catalogue.
bool AutoPlayGame(int aId, int bId, int& scoreA, int& scoreB);
/// The name of the picture of a team's shirt. Defined beside the team catalogue.
std::string TeamJerseyRenderName(const TeamDefinition& team, bool home);

int RandomScore();
/// The goals of one side in a shoot-out.
int RandomPenaltyScore();
/// Degrees: x to the side, y upwards.
Vector2 RandomPenaltyShootingAngle(bool miss);
Vector2 RandomCornerShootingAngle(bool miss);

/// Since 1970, on the local clock.
double TimeInSeconds();
/// Whole seconds since 1970, UTC.
int UniqueID();

/// "05:07", at most "99:59".
std::string FormatTime(float time);
std::string FormatTime(float time, int& minutes, int& seconds);
std::string FormatTime(int minutes, int seconds);
std::string FormatTime(int hours, int minutes, int seconds);
/// The hours, minutes and seconds parts of a time left, as "05:12:07"; whole days are not shown.
std::string FormatTimeSpan(std::chrono::milliseconds left);
/// "1.5k".
std::string FormatFileSize(double bytes);
/// "12,500": whole numbers with their thousands apart, in every language.
std::string FormatGrouped(int value);
/// From "2 1".
bool ParseScoreFromText(std::string_view value, int& home, int& away);

template <class T>
std::string WhiteBold(const T& value) {
  return Format(Core::WhiteBoldRichText, value);
}

/// Turns stick input into a direction on the ground as the camera sees it.
Vector3 CamTransform(const Node& camera, Vector3 input);
/// The product of the local scales above `t`, up to and including `ancestor`.
Vector3 GetGlobalScale(const Node& t, const Node* ancestor);

/// Shuffles the first `maxSize` elements; all of them for 0 or less.
template <class Elements>
void Reshuffle(Elements& elements, int maxSize = 0) {
  if (maxSize <= 0) maxSize = static_cast<int>(std::size(elements));
  for (int i = 0; i < maxSize; ++i) std::swap(elements[i], elements[Random::Range(i, maxSize)]);
}

/// Asks the menu to offer the rate dialog.
void HandleRateDialog();

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view input);
/// The obscured names under which some preferences are kept.
std::string EnergyHash(std::string_view key);
std::string CoinsHash(std::string_view key);
std::string UserIdHash(std::string_view key);

}  // namespace Torvesk::Kestrova::Utils
