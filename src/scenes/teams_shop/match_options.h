#pragma once

#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova {

class QuickMatchCustomization;

/// The four cards of a match's options, two in each place, and the look of the play button.
QuickMatchCustomization* MatchOptions(Kit::Widget parent, const Place& left, const Place& right,
                                      const Kit::ButtonParts& play);

}  // namespace Torvesk::Kestrova
