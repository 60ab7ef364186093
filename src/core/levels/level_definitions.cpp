/*
 * Reads the level catalogue's fields and turns star ranks into coins and back. A rank's own reward
 * wins over the base reward of its position, and the coins paid are later matched against the
 * ranks to recover the stars, so the amounts serve as identifiers too.
 */
#include "core/levels/level_definitions.h"

#include "core/player_settings.h"

namespace Torvesk::Kestrova {
namespace {

// Coins.
constexpr std::array kBaseRewards{80, 160, 240};
// Differs from the base rewards, so a paid 10 reads as no stars unless a rank's own reward is 10.
constexpr int kBaseFailReward = 10;

}  // namespace

void BaseDatabaseDefinition::Describe(Archive& a) { a("name", name)("id", id); }

void BaseCareerDefinition::Describe(Archive& a) {
  BaseDatabaseDefinition::Describe(a);
  a("pratciseId", pratciseId)("title", title)("description", description);
  a("levelLocalization", levelLocalization)("isLocalized", isLocalized)("stadiumId", stadiumId);
}

void LevelChallengeRank::Describe(Archive& a) {
  a("reward", reward)("threshold", threshold)("altThreshold", altThreshold);
}

int LevelChallengeRank::Threshold() const {
  // With `threshold` 30 and `altThreshold` 45, swipe controls ask for 45 and the stick for 30.
  return altThreshold > 0 && PlayerSettings::Swipe() ? altThreshold : threshold;
}

void BaseChallengeDefinition::Describe(Archive& a) {
  BaseCareerDefinition::Describe(a);
  a("type", type, {"Unknown", "Time", "Score", "Attempts"})("typeFlag", typeFlag);
  a("numObjectives", numObjectives)("numAttempts", numAttempts)("ranks", ranks)("customEnemySpeed", customEnemySpeed);
}

int BaseChallengeDefinition::GetRankScore(const BaseChallengeDefinition& level, int rank) {
  // `at` throws for an index outside the ranks, unlike `GetRank`, which returns null.
  const int reward = level.ranks.at(rank).reward;
  return reward != 0 ? reward : GetBaseReward(rank);
}

int BaseChallengeDefinition::GetBaseReward(int rank) {
  return rank >= 0 && rank < std::ssize(kBaseRewards) ? kBaseRewards[rank] : 0;
}

int BaseChallengeDefinition::GetBaseFailReward() { return kBaseFailReward; }

int BaseChallengeDefinition::GetRankByScore(const BaseChallengeDefinition& level, int score) {
  for (int index = 0; index < level.NumRanks(); ++index) {
    // The first match wins. With no rewards of their own, 160 fails against 80 at index 0 and
    // matches at index 1, which gives 2 stars.
    if (level.ranks[index].reward == score || GetBaseReward(index) == score) return index + 1;
  }
  return 0;
}

const LevelChallengeRank* BaseChallengeDefinition::GetRank(int index) const {
  return index >= 0 && index < NumRanks() ? &ranks[index] : nullptr;
}

}  // namespace Torvesk::Kestrova
