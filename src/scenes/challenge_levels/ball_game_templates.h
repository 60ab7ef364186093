#pragma once

namespace Torvesk::Kestrova {

/// The templates of the passing, duel and target games of the daily challenges, at the paths that the practice
/// catalogue names.
void ProvideBallGameLevels();

}  // namespace Torvesk::Kestrova
