#pragma once

#include "scenes/kit/place.h"

// The menu's popups. All start hidden.
namespace Torvesk::Kestrova {

class ConfirmWindow;
class CrossPromo;
class CupFinished;
class HelpWindow;
class MatchPreview;
class RateWindow;

ConfirmWindow* ConfirmDialog(Kit::Widget parent);
HelpWindow* HelpDialog(Kit::Widget parent);
CupFinished* CupFinishedDialog(Kit::Widget parent);

// Nothing in the game opens these.
RateWindow* RateDialog(Kit::Widget parent);
CrossPromo* CrossPromoDialog(Kit::Widget parent);
MatchPreview* MatchPreviewPage(Kit::Widget parent);

}  // namespace Torvesk::Kestrova
