/*
 * Picks the source of a level's text and falls through from untranslated field to own key to
 * shared key.
 */
#include "core/levels/level_texts.h"

#include "core/text/loc.h"
#include "engine/data/format.h"
#include "engine/data/text.h"

namespace Torvesk::Kestrova {
namespace {

std::string Resolve(const BaseCareerDefinition& level, const char* sharedKeyFormat, const std::string& ownKey,
                    const std::string& plain) {
  if (!level.isLocalized) return ToUpper(plain);
  // The text of the level's own key is returned in the case it is stored in; the other two
  // branches put theirs in capitals.
  if (level.levelLocalization.empty()) return Loc::Get(ownKey);
  // A `levelLocalization` of "wall" makes the title key "level_wall_title".
  return ToUpper(Loc::Get(Format(sharedKeyFormat, level.levelLocalization)));
}

}  // namespace

std::string LevelTexts::Title(const BaseCareerDefinition& level, const std::string& ownKey) {
  return Resolve(level, "level_{0}_title", ownKey, level.title);
}

std::string LevelTexts::Description(const BaseCareerDefinition& level, const std::string& ownKey) {
  return Resolve(level, "level_{0}_desc", ownKey, level.description);
}

std::string LevelTexts::LongDescription(const BaseCareerDefinition& level, const std::string& ownKey) {
  // There is no separate long field, so an untranslated level shows its short description here.
  return Resolve(level, "level_{0}_longdesc", ownKey, level.description);
}

}  // namespace Torvesk::Kestrova
