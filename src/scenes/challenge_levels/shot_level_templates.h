#pragma once

namespace Torvesk::Kestrova {

/// The templates of the dead-ball shooting games, at the paths that the practice catalogue names.
void ProvideShotLevels();

}  // namespace Torvesk::Kestrova
