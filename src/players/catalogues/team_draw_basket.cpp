/*
 * Draws teams from pots into groups, one group at a time and one pot after another within it. Each
 * pick prefers a nationality that the group lacks, and earlier picks are never undone.
 */
#include "players/catalogues/team_draw_basket.h"

#include <set>

#include "core/database.h"
#include "core/util/utils.h"
#include "players/catalogues/records.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {

std::vector<int> TeamDrawBasket::DrawTeams(int numGroups, int numTeams) const {
  const auto nationalityOf = [](int id) { return Database::Teams().GetTeamById(id)->Nationality(); };
  // Zeros mark places not drawn yet, so ids in the pots must not be 0 or they would count as
  // taken.
  std::vector<int> draw(numGroups * numTeams);
  for (int group = 0; group < numGroups; ++group) {
    std::set<int> nationalities;
    for (int pot = 0; pot < numTeams; ++pot) {
      std::vector<int> left = groups.at(pot).Teams();
      Utils::Reshuffle(left);
      std::erase_if(left, [&](int id) { return std::ranges::count(draw, id) > 0; });
      const int* foreigner = FindIf(left, [&](int id) { return !nationalities.contains(nationalityOf(id)); });
      // When every team left shares a nationality with the group, the first of the shuffled rest
      // is taken, so the draw still completes.
      const int drawn = foreigner ? *foreigner : left.at(0);
      nationalities.insert(nationalityOf(drawn));
      // The result is ordered by pot: with 8 groups, pot 1 and group 2 give place 1 * 8 + 2 = 10.
      draw[pot * numGroups + group] = drawn;
    }
  }
  return draw;
}

std::vector<int> TeamDrawBasket::DefaultDraw() const {
  std::vector<int> draw = defaultDraw;
  std::erase_if(draw, [](int id) { return id <= 0; });
  return draw;
}

}  // namespace Torvesk::Kestrova
