#pragma once

#include <string>

#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

class TeamDefinition;
class TeamPlayerDefinition;
namespace UI {
class Team;
}

/// How teams and players appear in the ordered match: the club career lets the user rename and rebadge his club.
namespace TeamLook {

std::string Name(const TeamDefinition& team);
std::string Abbreviation(const TeamDefinition& team);
SpritePtr Logo(const TeamDefinition& team);
/// For the shirts.
SpritePtr SmallLogo(const TeamDefinition& team);
/// Gives a label the team's logos and full name.
void Fill(UI::Team& label, const TeamDefinition& team);
/// First and last name, in capitals.
std::string FullName(const TeamPlayerDefinition& entry);

}  // namespace TeamLook
}  // namespace Torvesk::Kestrova
