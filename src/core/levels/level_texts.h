#pragma once

#include <string>

#include "core/levels/level_definitions.h"

namespace Torvesk::Kestrova {

/// The texts of a level, which come from one of three places: the keys that it shares with other modes through
/// `levelLocalization`, the key of its own that is passed in, or its untranslated fields.
namespace LevelTexts {

std::string Title(const BaseCareerDefinition& level, const std::string& ownKey);
std::string Description(const BaseCareerDefinition& level, const std::string& ownKey);
std::string LongDescription(const BaseCareerDefinition& level, const std::string& ownKey);

}  // namespace LevelTexts
}  // namespace Torvesk::Kestrova
