#pragma once

namespace Torvesk::Kestrova {

/// The templates of the levels that are run over obstacle courses.
void ProvideCourseLevels();

}  // namespace Torvesk::Kestrova
