#pragma once

#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {

class GameMode;
class RealCareerUI;

void ProvideRealCareerScreen();
/// The club career's hub with its pages and popups.
Ref<GameMode> RealCareerPage(Node& parent);
/// The page of the player's club, among the hub's pages.
void AddMyTeamPage(RealCareerUI* hub, Kit::Widget parent);

}  // namespace Torvesk::Kestrova
