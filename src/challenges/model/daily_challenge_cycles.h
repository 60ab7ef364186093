#pragma once

#include <string>
#include <string_view>

namespace Torvesk::Kestrova {

class CareerProgress;
class CareerProgressNode;
class DailyChallengeProgress;

/// How a daily challenge record goes from one cycle to the next: the rules behind the challenge map, which only
/// decides when they apply. Each does nothing without a record that has a name.
namespace DailyCycles {

inline constexpr int kNumPlayers = 11;
inline constexpr int kLevelsPerCycle = 5;
/// The most characters of a ladder name.
inline constexpr int kNameLimit = 12;
/// Any division's special modes.
inline constexpr int kAnyDivision = -1;

/// Whether a ladder name may hold the character. The name field refuses the others as they are typed, so that the
/// ladder shows what the field showed: an angle bracket would open a tag, and a control character draws nothing.
bool TakesInName(char32_t character);
/// A ladder name as given, made fit to show: without markup or what `TakesInName` refuses, trimmed and cut at the
/// limit. Empty when nothing is left.
std::string CleanName(std::string_view typed);

/// The next cycle: its number, its five levels by the rotation, the special mode of that division (or of any).
void CreateCycle(DailyChallengeProgress& progress, bool doubleRewards, int division);
/// A ladder of ten opponents and the player. Above division 0 the opponents first play `headStartCycles` cycles for
/// each division, each leader leaving; they play round 1 of the current cycle in any case.
void CreateLadder(DailyChallengeProgress& progress, int headStartCycles);

/// What the end of a cycle decides before its pop-up.
struct CycleEnd {
  bool divisionUp = false;
  int nextDivision = 0;
  /// The division's trophy is won now.
  bool award = false;
};
CycleEnd JudgeEnd(const DailyChallengeProgress& progress, CareerProgress* career);
/// The career's node for the trophy of the division that the ladder is in, opened and saved when it is not there yet.
const CareerProgressNode* OpenTrophyNode(const DailyChallengeProgress& progress, CareerProgress& career);
/// Completes the node of the division's trophy; false when there is none to complete.
bool AwardTrophy(const DailyChallengeProgress& progress, CareerProgress& career);
/// After the pop-up: the leader leaves, or everyone plays on. The division of the next cycle's special mode.
int SettleLadder(DailyChallengeProgress& progress, CareerProgress* career, int headStartCycles);

/// The special modes become closed nodes of the basics. Whether any was added.
bool RegisterSpecialModes(CareerProgress& career);

/// The achievement of reaching that division; 0 for the first, or one beyond the last.
int PromotionAchievement(int division);

}  // namespace DailyCycles
}  // namespace Torvesk::Kestrova
