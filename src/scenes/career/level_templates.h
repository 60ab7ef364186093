#pragma once

namespace Torvesk::Kestrova {

/// The templates of the basics career's levels, at the paths that the practice catalogue names.
void ProvideCareerLevels();

}  // namespace Torvesk::Kestrova
