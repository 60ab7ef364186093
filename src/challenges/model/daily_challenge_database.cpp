/*
 * Reads the daily challenge records and answers lookups over two separate lists: the levels held
 * by the base class and the special modes held here. The two accessors hand out the catalogues,
 * and each definition builds its text keys from its own id. Lookups return pointers into the
 * database's own vectors, so callers don't own them, and must check for null where nothing may
 * match.
 */
#include "challenges/model/daily_challenge_database.h"

#include "core/database.h"
#include "core/levels/level_texts.h"
#include "engine/data/format.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {
namespace {

// The id fills the placeholder, so challenge 7 uses "challenge_7_title". Special modes have their
// own prefix, so a mode and a challenge with the same id don't share a text.
constexpr const char* ChallengeTitleLocFormat = "challenge_{0}_title";
constexpr const char* ChallengeLongDescLocFormat = "challenge_{0}_long";
constexpr const char* SpecialChallengeTitleLocFormat = "specialchallenge_{0}_title";
constexpr const char* SpecialChallengeLongDescLocFormat = "specialchallenge_{0}_long";

}  // namespace

const DailyChallengeDatabase& Database::DailyChallenges() {
  return Catalogue<DailyChallengeDatabase>("Databases/dailyChallenges");
}

const LadderNameDatabase& Database::LadderNames() { return Catalogue<LadderNameDatabase>("Databases/ladderNames"); }

std::string DailyChallengeDefinition::LocalizedTitle() const {
  return LevelTexts::Title(*this, Format(ChallengeTitleLocFormat, id));
}

std::string DailyChallengeDefinition::LocalizedLongDescription() const {
  return LevelTexts::LongDescription(*this, Format(ChallengeLongDescLocFormat, id));
}

void DailyChallengeSpecialDefinition::Describe(Archive& a) {
  BaseCareerDefinition::Describe(a);
  a("uniqueID", uniqueID)("matchId", matchId)("division", division)("icon", icon);
  a("modeType", modeType, {"None", "MaxPower", "RandomPower", "BouncyBall", "NoGoalies", "FastPlayers"});
}

std::string DailyChallengeSpecialDefinition::LocalizedTitle() const {
  return LevelTexts::Title(*this, Format(SpecialChallengeTitleLocFormat, id));
}

std::string DailyChallengeSpecialDefinition::LocalizedLongDescription() const {
  return LevelTexts::LongDescription(*this, Format(SpecialChallengeLongDescLocFormat, id));
}

void DailyChallengeDatabase::Describe(Archive& a) {
  BaseLevelDatabase::Describe(a);
  a("specialModes", specialModes);
}

// Ids of 0 or less give null without a search, so a level that holds 0 there can't be found by it.
const DailyChallengeDefinition* DailyChallengeDatabase::GetChallengeByPratcise(int pratciseId) const {
  return pratciseId > 0 ? FindBy(levels, &DailyChallengeDefinition::PratciseId, pratciseId) : nullptr;
}

const DailyChallengeSpecialDefinition* DailyChallengeDatabase::GetSpecialModeById(int id) const {
  return FindBy(specialModes, &DailyChallengeSpecialDefinition::Id, id);
}

const DailyChallengeSpecialDefinition* DailyChallengeDatabase::GetSpecialModeByType(SpecialMode mode) const {
  return FindBy(specialModes, &DailyChallengeSpecialDefinition::ModeType, mode);
}

// With kAnyDivision (-1) the test passes for each mode, so the whole list comes back; division 2
// gives just the modes whose division is 2.
std::vector<const DailyChallengeSpecialDefinition*> DailyChallengeDatabase::SpecialModesByDivision(int division) const {
  return Select(specialModes,
                [=](const auto& mode) { return division == kAnyDivision || mode.Division() == division; });
}

// The local vector holds pointers into specialModes, so the result stays valid after the vector is
// gone. The check is needed because front() on an empty vector is undefined.
const DailyChallengeSpecialDefinition* DailyChallengeDatabase::SpecialModeByDivision(int division) const {
  const auto modes = SpecialModesByDivision(division);
  return modes.empty() ? nullptr : modes.front();
}

}  // namespace Torvesk::Kestrova
