/*
 * Reads the career's nodes from the archive, searches them and builds the texts they show. A text
 * takes two steps: Key turns an id into a localization key, and the Localized members hand that
 * key to LevelTexts or Loc. The static ById functions stop at the key, so they need an id but no
 * definition. The player's progress plays no part here.
 */
#include "career/model/career_database.h"

#include "core/database.h"
#include "core/levels/level_texts.h"
#include "core/text/loc.h"
#include "engine/data/format.h"
#include "engine/data/text.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {
namespace {

constexpr const char* CareerTitleLocFormat = "career_{0}_title";
constexpr const char* CareerDescLocFormat = "career_{0}_short";
constexpr const char* CareerLongDescLocFormat = "career_{0}_long";
constexpr const char* CareerLongDescSwipeLocFormat = "career_{0}_long_swipe";
constexpr const char* CareerLabelLocFormat = "career_{0}_label";

/// This node has no texts of its own and shows those of the first.
constexpr int kTeamChoiceNodeId = 7;

// Every key made from an id passes through here, so the swap holds for all of them: node 7 asks
// for "career_1_title", node 8 for "career_8_title".
std::string Key(const char* format, int id) { return Format(format, id == kTeamChoiceNodeId ? 1 : id); }

}  // namespace

const CareerDatabase& Database::Career() { return Catalogue<CareerDatabase>("Databases/career"); }

std::string CareerDefinition::FormatLocalizedTitleById(int id) { return Key(CareerTitleLocFormat, id); }

std::string CareerDefinition::FormatLocalizedDescriptionById(int id) { return Key(CareerDescLocFormat, id); }

std::string CareerDefinition::FormatLocalizedLongDescriptionById(int id) { return Key(CareerLongDescLocFormat, id); }

std::string CareerDefinition::FormatLocalizedLongDescriptionSwipeById(int id) {
  return Key(CareerLongDescSwipeLocFormat, id);
}

void CareerDefinition::Describe(Archive& a) {
  BaseCareerDefinition::Describe(a);
  a("type", type, {"Unknown", "Info", "Interactive", "Pratcise", "Reward", "Special"});
  a("pratciseType", pratciseType, {"Unknown", "Movement", "Pass", "Shoot", "Kick", "Defend", "Trick", "Special"});
  a("label", label)("requiredLevel", requiredLevel)("nextNodeId", nextNodeId)("previousNodes", previousNodes);
}

// Ids of 0 and below count as no link: a nextNodeId of 0 with previousNodes {0} gives false.
// CareerProgress::Create leaves such nodes out of a fresh record.
bool CareerDefinition::IsUsed() const {
  return nextNodeId > 0 || std::ranges::any_of(previousNodes, [](int previous) { return previous > 0; });
}

std::string CareerDefinition::LocalizedTitle() const { return LevelTexts::Title(*this, FormatLocalizedTitleById(id)); }

std::string CareerDefinition::LocalizedDescription() const {
  return LevelTexts::Description(*this, FormatLocalizedDescriptionById(id));
}

std::string CareerDefinition::LocalizedLongDescription() const {
  return LevelTexts::LongDescription(*this, FormatLocalizedLongDescriptionById(id));
}

std::string CareerDefinition::LocalizedLongDescriptionSwipe() const {
  const std::string text = LocalizedLongDescription();
  // Only a localized node with an empty levelLocalization has its swipe key looked up; any other
  // shows the ordinary long text.
  return isLocalized && levelLocalization.empty() ? Loc::Get(FormatLocalizedLongDescriptionSwipeById(id), text) : text;
}

// Without localization the label is the text itself, put in capitals. With it the label is a key,
// and an empty one gives way to the key made from the id.
std::string CareerDefinition::LocalizedLabel() const {
  if (!isLocalized) return ToUpper(label);
  return Loc::Get(label.empty() ? Key(CareerLabelLocFormat, id) : label);
}

std::string CareerDefinition::LocalizedDescriptionLocked() const {
  return isLocalized ? Format(Loc::Get("menu_unlock"), Format(Loc::Get("menu_unlock_num"), requiredLevel)) : "";
}

const CareerDefinition* CareerDatabase::GetCareerByPratcise(int pratcise) const {
  return pratcise > 0 ? FindBy(levels, &CareerDefinition::PratciseId, pratcise) : nullptr;
}

std::vector<const CareerDefinition*> CareerDatabase::AllPratcisesOfTypeComplete(BasicsPracticeType type) const {
  return Select(levels, [=](const CareerDefinition& level) { return level.PratciseType() == type; });
}

}  // namespace Torvesk::Kestrova
