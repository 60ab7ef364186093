#pragma once

namespace Torvesk::Kestrova {

/// Which generation of controller a player model carries.
enum class PlayerGeneration { Unknown, First, Second, Third };

}  // namespace Torvesk::Kestrova
