#pragma once

#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {

class GameMode;
class ModesUI;
class UserProfile;
class UserProfileDetail;

void ProvideCompetitionScreens();
void AddCompetitionTiles(ModesUI& list);

/// The templates of the two modes.
Ref<GameMode> SeasonPage(Node& parent);
Ref<GameMode> TournamentPage(Node& parent);

// Nothing in the game opens these: the team selection has a summary of its own.
UserProfile* ProfileCard(Kit::Widget parent);
UserProfileDetail* SquadPage(Kit::Widget parent);

}  // namespace Torvesk::Kestrova
