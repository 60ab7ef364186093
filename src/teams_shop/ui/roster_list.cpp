/*
 * Fills a team's panel row by row, with first names cut to an initial and the captain marked.
 * `SetRoster` asks `Row` for each line; rows are created on first use and kept, so a later call
 * writes into the same ones.
 */
#include "teams_shop/ui/roster_list.h"

#include <fmt/format.h>

#include "core/database.h"
#include "engine/data/text.h"
#include "players/catalogues/player_database.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kRows = PlayerDatabase::kRosterSize;
// A roster size above eleven would leave null entries here, which `GetPlayerFormationPosition`
// can't turn into a string.
constexpr const char* kFormationPositions[kRows] = {"GK", "DL", "DC", "DC", "DR", "ML", "MC", "MC", "MR", "FC", "FC"};

/// "A. Moreno".
std::string DisplayName(const TeamCustomizationPlayer& player) {
  const std::string surname = player.lastName.empty() ? "Surname" : player.lastName;
  return player.firstName.empty() ? surname : Substring(player.firstName, 0, 1) + ". " + surname;
}

}  // namespace

std::string GetPlayerFormationPosition(int idx) { return idx >= 0 && idx < kRows ? kFormationPositions[idx] : ""; }

void QuickMatchRosterPlayer::Setup(std::string_view pos, std::string_view name, std::string_view num) {
  if (posText) posText->SetText(ToUpper(pos));
  if (nameText) nameText->SetText(name);
  if (numText) numText->SetText(num);
}

void RosterList::SetRoster(int teamID, bool isRealCareer) {
  const int captainId = Database::Players().GetTeamCaptainId(teamID, isRealCareer);
  const Roster entries = Database::Players().GetPlayersByTeamId(teamID);
  for (int k = 0; k < std::min<int>(kRows, entries.size()); ++k) {
    const TeamCustomizationPlayer player = TeamCustomizationProgress::Instance()->Shown(*entries[k]);
    std::string name = DisplayName(player);
    if (player.id == captainId) name = style == Style::Away ? fmt::format("(C) {}", name) : fmt::format("{} (C)", name);
    const std::string number = std::to_string(player.jerseyNumber);
    if (style == Style::Full) {
      Row(k).Setup(GetPlayerFormationPosition(k), name, number);
    } else {
      // The short styles put the shirt number in the position's text and leave the number's own
      // text blank.
      Row(k).Setup(number, name, "");
    }
  }
}

QuickMatchRosterPlayer& RosterList::Row(int index) {
  // Rows must be asked for in order from 0: an index beyond the current count would create nothing
  // and read past the end.
  if (index == std::ssize(_rows)) {
    QuickMatchRosterPlayer* row = _rows.emplace_back(rosterPlayerPrefab.Instantiate(node));
    row->node->name = fmt::format("player{}", index + 1);
    ShareRosterHeight(*row->rect, index);
  }
  return *_rows[index];
}

void ShareRosterHeight(UiRect& row, int index) {
  // Anchors count from the bottom, so row 0 spans 10/11 to 1 and row 10 spans 0 to 1/11.
  row.SetAnchors({0, 1 - (index + 1.0f) / kRows}, {1, 1 - static_cast<float>(index) / kRows});
}

}  // namespace Torvesk::Kestrova
