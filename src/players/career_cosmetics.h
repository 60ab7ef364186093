#pragma once

namespace Torvesk::Kestrova {

class RealCareerCosmeticDefinition;
enum class RealCareerCosmeticDefinitionType;

/// What the user's club has chosen of this type; null unless this is a match of the club career.
const RealCareerCosmeticDefinition* WornInCareerMatch(RealCareerCosmeticDefinitionType type, bool home = true);

}  // namespace Torvesk::Kestrova
