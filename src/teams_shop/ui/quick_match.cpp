/*
 * Lets the user pick two teams and starts a match between them. The toggle decides between nations
 * and clubs, and Choose fills both lists and selects a team in each. TeamSelected records the ids
 * for the two sides, and PlayClicked copies those ids, not the lists' own selection, into GameInfo
 * before the main menu takes over.
 */
#include "teams_shop/ui/quick_match.h"

#include "core/audio/sound_type.h"
#include "core/database.h"
#include "core/game_info.h"
#include "menus/main_menu.h"
#include "menus/widgets/two_value_text_toggle.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kHomeClubId = 3, kAwayClubId = 11, kHomeNationId = 2, kAwayNationId = 1;

}  // namespace

void QuickMatch::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  teamTypeToggle->SetToggleCallback([this] { TeamTypeToggled(); });
  const GameInfo& info = *GameInfo::Instance();
  // Only an earlier quick match has teams worth bringing back; after any other game type the usual
  // nations are shown.
  if (info.GameType() != GameType::QuickMatch) return SetupTeams(TeamType::Nation);
  // Flipped, the toggle first lays out the clubs with their usual pair, which stays where a team has gone since.
  if (info.GetTeamType() == TeamType::Club) teamTypeToggle->SetToggle(false);
  Choose(info.GetTeamType(), info.HomeTeamId(), info.AwayTeamId());
}

void QuickMatch::SetupTeams(TeamType type) {
  const bool clubs = type == TeamType::Club;
  Choose(type, clubs ? kHomeClubId : kHomeNationId, clubs ? kAwayClubId : kAwayNationId);
}

void QuickMatch::Choose(TeamType type, int homeId, int awayId) {
  // Either list may be absent and is then skipped.
  for (const auto& [select, id] : {std::pair(homeSelect, homeId), std::pair(awaySelect, awayId)}) {
    if (!select) continue;
    select->Setup(type);
    // Forced, as a new list starts on its first name without having reported it.
    select->SelectTeamById(id, true, true);
  }
}

TeamType QuickMatch::ToggledType() const { return teamTypeToggle->Value() ? TeamType::Club : TeamType::Nation; }

void QuickMatch::TeamTypeToggled() {
  SetupTeams(ToggledType());
  PlaySound(SoundType::ButtonClick);
}

void QuickMatch::Randomize() {
  if (!homeSelect || !awaySelect) return;
  const bool clubs = Random::Range(0, 2) == 1;
  // As in OnFirstFrame, clubs are asked for with false, although ToggledType reads a true Value as
  // clubs.
  teamTypeToggle->SetToggle(!clubs);
  const TeamList& teams = clubs ? Database::Teams().Clubs() : Database::Teams().Nations();
  const int homeId = Random::Pick(teams)->ID();
  // The type is read back from the toggle. The two draws are independent, so both sides may get
  // the same team.
  Choose(ToggledType(), homeId, Random::Pick(teams)->ID());
}

void QuickMatch::SwitchSide(TeamSelectType side) {
  homeSelect->IsActive(side == TeamSelectType::Home);
  awaySelect->IsActive(side == TeamSelectType::Away);
}

void QuickMatch::TeamSelected(TeamSelectType side, int id) {
  const TeamDefinition* team = Database::Teams().GetTeamById(id);
  // An unknown id changes nothing: the side keeps its logo, its stats and its recorded team.
  if (!team) return;
  const bool home = side == TeamSelectType::Home;
  TeamSelectMenu& select = home ? *homeSelect : *awaySelect;
  select.ChangeLogo(team->Flag());
  select.ChangeStats(team->Stats());
  (home ? _homeTeamId : _awayTeamId) = id;
}

void QuickMatch::PlayClicked() {
  GameInfo& info = *GameInfo::Instance();
  // Reset before the teams and the type are written, so that it cannot wipe them.
  info.ResetGame();
  info.SetHomeTeamId(_homeTeamId, true, KitType::Home, 0);
  info.SetAwayTeamId(_awayTeamId, false, KitType::Away, 0);
  info.SetQuickMatchGame(ToggledType());
  mainMenu->PlayClicked();
}

}  // namespace Torvesk::Kestrova
