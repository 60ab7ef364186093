#pragma once

#include "core/widgets/bublinka.h"
#include "core/widgets/not_enough_money.h"
#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {

/// Hidden, with both of its anchors at that place.
Bublinka* NoticeBubble(Kit::Widget parent, const Place& anchor, int sortingOrder = 60);
/// Hidden.
NotEnoughMoney* NotEnoughMoneyDialog(Kit::Widget parent, int sortingOrder = 90);

}  // namespace Torvesk::Kestrova
