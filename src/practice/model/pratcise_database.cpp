#include "practice/model/pratcise_database.h"

#include "career/model/career_database.h"
#include "challenges/model/daily_challenge_database.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "engine/data/format.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {
namespace {

/// The practice's own text or, as most have none, that of the level which runs it.
std::string Text(std::string_view kind, int pratciseId, std::string (BaseCareerDefinition::*levelText)() const) {
  const BaseCareerDefinition* level = Database::Career().GetCareerByPratcise(pratciseId);
  if (!level) level = Database::DailyChallenges().GetChallengeByPratcise(pratciseId);
  return Loc::Get(Format("pratcise_{0}_{1}", pratciseId, kind), level ? (level->*levelText)() : Loc::kNotTranslated);
}

}  // namespace

const PratciseDatabase& Database::Pratcises() { return Catalogue<PratciseDatabase>("Databases/careerPratcises"); }

void PratciseDefinition::Describe(Archive& a) {
  a("name", name)("id", id)("categoryId", categoryId)("matchId", matchId)("logo", logo)("image", image);
  a("numObjectives", numObjectives)("numAttempts", numAttempts)("data", data);
}

std::string PratciseDefinition::Title() const { return Text("title", id, &BaseCareerDefinition::LocalizedTitle); }

std::string PratciseDefinition::Description() const {
  const CareerDefinition* level = Database::Career().GetCareerByPratcise(id);
  return Loc::Get(Format("pratcise_{0}_desc", id), level ? level->LocalizedDescription() : DescriptionLong());
}

std::string PratciseDefinition::DescriptionLong() const {
  const CareerDefinition* level = Database::Career().GetCareerByPratcise(id);
  return level ? level->LocalizedLongDescription()
               : Text("desclong", id, &BaseCareerDefinition::LocalizedLongDescription);
}

std::string PratciseDefinition::DescriptionLongSwipe() const {
  const CareerDefinition* level = Database::Career().GetCareerByPratcise(id);
  return level ? level->LocalizedLongDescriptionSwipe()
               : Loc::Get(Format("pratcise_{0}_desclong_swipe", id), DescriptionLong());
}

void PratciseMatchDefinition::Describe(Archive& a) {
  a("id", id)("startTime", startTime)("gameTimeMult", gameTimeMult)("homeScore", homeScore)("awayScore", awayScore);
  a("homeTeam", homeTeam)("awayTeam", awayTeam)("awayTeamAlt", awayTeamAlt);
}

void PratciseRewardDefinition::Describe(Archive& a) {
  a("id", id)("position", position)("logoLocked", logoLocked)("logoUnlocked", logoUnlocked)("logoDone", logoDone);
  a("image", image);
}

std::string PratciseRewardDefinition::Title() const { return Loc::Get(Format("pratcise_reward_{0}_title", id)); }

std::string PratciseRewardDefinition::Description() const { return Loc::Get(Format("pratcise_reward_{0}_desc", id)); }

std::string PratciseRewardDefinition::DescriptionLong() const {
  return Loc::Get(Format("pratcise_reward_{0}_desclong", id));
}

void PratciseDatabase::Describe(Archive& a) {
  a("pratcises", pratcises)("pratciseMatches", pratciseMatches)("pratciseRewards", pratciseRewards);
}

const PratciseDefinition* PratciseDatabase::GetPratciseById(int id) const {
  return FindBy(pratcises, &PratciseDefinition::Id, id);
}

const PratciseMatchDefinition* PratciseDatabase::GetPratciseMatchById(int id) const {
  return FindBy(pratciseMatches, &PratciseMatchDefinition::Id, id);
}

std::vector<const PratciseDefinition*> PratciseDatabase::GetPratcisesByCategory(int cId) const {
  return Select(pratcises, [=](const PratciseDefinition& pratcise) { return pratcise.CategoryId() == cId; });
}

}  // namespace Torvesk::Kestrova
