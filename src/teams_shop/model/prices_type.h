#pragma once

namespace Torvesk::Kestrova {

/// Which price list a catalogue was authored for.
enum class PricesType { Partner, GPlay };

}  // namespace Torvesk::Kestrova
