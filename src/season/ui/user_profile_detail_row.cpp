/*
 * Fills a squad row for one player and compares two rows for sorting. `Setup` draws the shirt and
 * the name, then keeps a copy of the player's figures in the row. The counts on screen and the
 * comparer both read that copy through the getters, so what is sorted is what is shown.
 */
#include "season/ui/user_profile_detail_row.h"

#include "engine/data/text.h"
#include "players/catalogues/formation_so.h"
#include "players/catalogues/nationality_database.h"
#include "players/catalogues/player_definition.h"
#include "players/catalogues/team_definition.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kLightShirt = 0.5f;  // luminance

// Only the surname is put in capitals, and without a first name it stands alone, with no leading
// space.
std::string NameOf(const TeamPlayerDefinition& player) {
  const std::string surname = player.LastName().empty() ? "Surname" : ToUpper(player.LastName());
  return player.FirstName().empty() ? surname : fmt::format("{} {}", player.FirstName(), surname);
}

void WriteCount(UiText* text, int count) {
  if (text) text->SetText(std::to_string(count));
}

}  // namespace

void PaintShirt(UiImage& dress, UiText& num, Color color, int number) {
  dress.color = color.WithAlpha(1);
  // A luminance of exactly 0.5 already counts as light and gets a black number.
  num.color = color.Luminance() >= kLightShirt ? Color::kBlack : Color::kWhite;
  num.SetText(std::to_string(number));
}

void UserProfileDetailRow::Setup(int iNum, const TeamDefinition& teamData, const TeamPlayerDefinition& playerData,
                                 const NationalityDefinition* nat, const FormationPosition* pos, const TeamStats* ts) {
  SetGradient(iNum);
  PaintShirt(*dress, *num, iNum == 0 ? goalkeeperColor : teamData.FlagColor(), playerData.JerseyNumber());
  playerName->SetText(NameOf(playerData));
  if (nationality && nat) nationality->sprite = nat->Flag();
  if (position && pos) position->SetText(pos->Role().ToString());

  const PlayerStats* stats = ts ? ts->GetStatsForPlayer(playerData.PlayerId()) : nullptr;
  // A row left without figures here answers 0 from its getters, and so sorts as a player with no
  // goals or assists.
  if (!stats) return;
  // Has to precede the counts below, as the getters read this copy and not `stats`.
  playerStats = *stats;
  WriteCount(matchesPlayed, stats->MatchesPlayed());
  WriteCount(goals, GetGoals());
  WriteCount(assists, GetAssists());
  WriteCount(points, GetPoints());
}

// Columns before the key become 0 in both rows and so cannot decide. By goals, 5 goals and 1
// assist give (0, 5, 1) against (0, 5, 3) for a rival, who is greater on assists; with
// `highestFirst` the sign is turned and the rival goes above. `Roster` would compare just as
// `Points` does, so that order comes from `defaultSort` instead.
int UserProfileComparer::operator()(const UserProfileDetailRow* x, const UserProfileDetailRow* y) const {
  const auto figures = [this](const UserProfileDetailRow* row) {
    return std::tuple(key <= SquadOrder::Points ? row->GetPoints() : 0, key <= SquadOrder::Goals ? row->GetGoals() : 0,
                      row->GetAssists());
  };
  return CompareValues(figures(x), figures(y)) * (highestFirst ? -1 : 1);
}

}  // namespace Torvesk::Kestrova
