/*
 * Gives access to the cup catalogues and works out the texts of their levels. CupDatabase stamps
 * its cup on each level after loading, and that stamp decides the text source: Copa levels borrow
 * from the career or daily challenge level they came from, the others build keys of their own.
 */
#include "cups/model/cup_database.h"

#include "career/model/career_database.h"
#include "challenges/model/daily_challenge_database.h"
#include "core/database.h"
#include "core/levels/level_texts.h"
#include "core/text/loc.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

const CopaDatabase& Database::Copa() { return Catalogue<CopaDatabase>("Databases/copaLevels2024"); }

const EuroDatabase& Database::Euro() { return Catalogue<EuroDatabase>("Databases/euroLevels"); }

const LoCDatabase& Database::LoC() { return Catalogue<LoCDatabase>("Databases/LocLevels"); }

const QatarDatabase& Database::Qatar() { return Catalogue<QatarDatabase>("Databases/qatarLevels"); }

void CupDefinition::Describe(Archive& a) {
  BaseChallengeDefinition::Describe(a);
  // The names stand in the order of CupNodeType, so a new enumerator needs its name at the same
  // position.
  a("levelType", levelType,
    {"Unknown", "NormalMode", "Interactive", "QualifyFinal", "GroupMatch", "PlayoffMatch", "Trophy"});
  a("matchId", matchId)("previousNode", previousNode);
  a("sourceType", sourceType, {"None", "Basics", "DailyChallenge"})("sourceId", sourceId);
}

std::string CupDefinition::OwnKey(std::string_view suffix) const {
  // These keys run one behind the level ids: level 5 gives "champions_4_title", where the Euro
  // gives "euro_5_title".
  if (_cup == GameType::LoC) return fmt::format("champions_{}_{}", id - 1, suffix);
  return fmt::format("{}_{}_{}", _cup == GameType::Euro ? "euro" : "qatar", id, suffix);
}

// A localized Basics level whose source is missing still gets a text through basicsKey; a daily
// challenge without a source, like an unlocalized level, gets the fallback.
std::string CupDefinition::BorrowedText(TextGetter text, const std::string& basicsKey,
                                        const std::string& fallback) const {
  if (isLocalized && sourceType == LevelSourceType::Basics) {
    const CareerDefinition* source = Database::Career().GetLevelDataById(sourceId);
    return source ? (source->*text)() : Loc::Get(basicsKey);
  }
  const bool isDaily = isLocalized && sourceType == LevelSourceType::DailyChallenge;
  const DailyChallengeDefinition* source = isDaily ? Database::DailyChallenges().GetLevelDataById(sourceId) : nullptr;
  return source ? (source->*text)() : fallback;
}

std::string CupDefinition::LocalizedTitle() const {
  if (_cup != GameType::Copa) return LevelTexts::Title(*this, OwnKey("title"));
  return BorrowedText(&BaseCareerDefinition::LocalizedTitle, CareerDefinition::FormatLocalizedTitleById(sourceId),
                      title);
}

std::string CupDefinition::LocalizedLongDescription() const {
  if (_cup != GameType::Copa) return LevelTexts::LongDescription(*this, OwnKey("long"));
  return BorrowedText(&BaseCareerDefinition::LocalizedLongDescription,
                      CareerDefinition::FormatLocalizedLongDescriptionById(sourceId), "");
}

std::string CupDefinition::LocalizedLongDescriptionSwipe() const {
  if (_cup == GameType::Euro) return "";
  if (_cup != GameType::Copa) return LevelTexts::LongDescription(*this, OwnKey("long_swipe"));
  return BorrowedText(&BaseCareerDefinition::LocalizedLongDescriptionSwipe,
                      CareerDefinition::FormatLocalizedLongDescriptionById(sourceId), "");
}

void CupDatabase::Describe(Archive& a) {
  BaseLevelDatabase::Describe(a);
  // The archive does not carry _cup, so it is set once the base has read the levels. Left Unknown,
  // a Copa level would look for qatar keys.
  for (CupDefinition& level : levels) level._cup = _cup;
}

const CupDefinition* CupDatabase::GetChallengeByPratcise(int pratciseId) const {
  // Ids of 0 or less find nothing, even if a level holds such a value.
  return pratciseId > 0 ? FindBy(levels, &CupDefinition::PratciseId, pratciseId) : nullptr;
}

}  // namespace Torvesk::Kestrova
