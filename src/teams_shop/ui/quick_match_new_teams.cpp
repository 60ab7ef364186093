/*
 * Chooses the team and the starting kit of each side, and lays out the lists to choose from. A
 * set-up comes in through `SetTeamsByID`, the player through the type tabs, the region arrows, a
 * tile or the random button, and each new team passes through `SetupTeamID`, which stores its id
 * and hands it to the side's panel and model. A list depends on `_teamType` and on the side's
 * `filterFlag`; when `SetupType` or `SetFilter` changes one of them, it clears `setup` to mark the
 * list as stale.
 */
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "menus/main_menu.h"
#include "realcareer/model/real_career_progress.h"
#include "teams_shop/model/shop_database.h"
#include "teams_shop/ui/quick_match_new.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "teams_shop/ui/quick_match_selected_team.h"
#include "teams_shop/ui/roster_list.h"
#include "teams_shop/ui/team_filter.h"
#include "teams_shop/ui/team_grid.h"

// The choice of the two teams, and of the kits that they start in.
namespace Torvesk::Kestrova {

void QuickMatchNew::SetTeamsByID(TeamChoice homeChoice, TeamChoice awayChoice, TeamType teamType, bool onInit,
                                 bool isPlayerHome) {
  // Stored first, because `SetupTeamList` sorts the teams by it.
  _teamType = teamType;
  const TeamDefinition* homeTeam = Database::Teams().GetTeamById(homeChoice.teamId);
  const TeamDefinition* awayTeam = Database::Teams().GetTeamById(awayChoice.teamId);
  if (onInit) {
    home.Model().SetCurrentKitById(homeChoice.kitType, homeChoice.kitId, KitType::Home);
    away.Model().SetCurrentKitById(awayChoice.kitType, awayChoice.kitId, KitType::Away);
  } else if (homeTeam && awayTeam && ModeLayer() == kNoLayer) {
    // On the way back from the shop a layer is remembered, and the kits stay as the player left them.
    DressSides(homeChoice, isPlayerHome, isPlayerHome ? *homeTeam : *awayTeam, isPlayerHome ? *awayTeam : *homeTeam);
  }

  for (const auto& [side, team] : {std::pair(&home, homeTeam), std::pair(&away, awayTeam)}) {
    // An id that the database does not know leaves the side's team and list as they were.
    if (!team) continue;
    for (const TeamTypeFlag region : kGroupsFilter) {
      // A team of several regions ends up under the last one in `kGroupsFilter`. The region has to
      // be settled before the list is laid out, or the team might have no tile in it.
      if (team->HasType(region)) SetFilter(*side, region);
    }
    SetupTeamList(*side, team->ID(), false);
  }
  SetRosters();
}

void QuickMatchNew::DressSides(TeamChoice player, bool isPlayerHome, const TeamDefinition& own,
                               const TeamDefinition& opponent) {
  Side& players = isPlayerHome ? home : away;
  QuickMatchPlayerModel& model = players.Model();
  // A kit that the list no longer holds gives way to the side's own.
  model.SetCurrentKitById(player.kitType, player.kitId, OwnKitOf(players));
  // The opponent plays in its away kit unless that has the jersey type of the player's kit: dark
  // against dark sends it out in its home kit. The kit type is read back from the model, as the
  // fallback may have replaced the one asked for.
  const bool awayKitClashes =
      GetTeamJerseyType(own, model.CurrentKitType(), player.kitId) == opponent.AwayJersey().Type();
  (isPlayerHome ? away : home).Model().SetCurrentKit(awayKitClashes ? KitType::Home : KitType::Away, 0);
}

TeamJerseyType QuickMatchNew::GetTeamJerseyType(const TeamDefinition& team, KitType kitType, int kitId) const {
  const TeamJersey* kit = nullptr;
  if (IsRealCareer()) {
    constexpr auto kPlayerKits = RealCareerCosmeticDefinitionType::PlayerKits;
    const auto* career = mainMenu->GetGameModeProgress<RealCareerProgress>(GameModeType::RealCareer);
    if (career && career->save) {
      kit = CareerKit(team, kPlayerKits, career->save->GetUsedCosmeticIdByType(kPlayerKits, kitType == KitType::Home));
    }
  } else if (kitType != KitType::Alternative) {
    kit = kitType == KitType::Home ? &team.HomeJersey() : &team.AwayJersey();
  } else if (const CosmeticDefinition* bought = Database::Shop().GetKitById(kitId)) {
    kit = &bought->Kit();
  }
  // A career without a save, or a kit id that the shop does not know, counts as dark.
  return kit ? kit->Type() : TeamJerseyType::Dark;
}

void QuickMatchNew::SetupType(TeamType type, bool stayOnRoster, bool audio, bool random) {
  if (std::exchange(_teamType, type) != type) home.setup = away.setup = false;
  // `Randomize` passes both flags, so it changes neither the remembered layer nor the one on show.
  if (!random && !stayOnRoster) ModeLayer() = kTeamsLayer;
  if (audio) PlaySound(SoundType::ButtonClick);
  if (!stayOnRoster) ShowLayer(kTeamsLayer);
  for (Side* side : Sides()) {
    // A list still laid out for this type and region keeps its chosen team.
    if (!side->setup) SetupTeamList(*side, 0, random);
  }
}

void QuickMatchNew::SetupTeamList(Side& side, int teamID, bool random) {
  TeamGrid& list = *side.list;
  list.LayOut(SortedTeams(_teamType, side.filterFlag));
  side.setup = true;
  // `SetupTeamID` rather than `ChooseTeam`, so the kit that `SetTeamsByID` has just put on
  // survives.
  if (const QuickMatchTeam* tile = list.TileOf(teamID)) {
    SetupTeamID(side, tile->TeamDef());
    list.MarkAndCentre(*tile);
    return;
  }
  // The away side starts on the second tile, so that two equal lists give two teams.
  const QuickMatchTeam* first = list.TileAt(&side == &home ? 0 : 1);
  // With `random` the old team stays for the moment: `RandomTeamFromGroup` draws next and needs
  // its id to avoid it. A list too short for the side's starting tile leaves the team unchanged as
  // well.
  if (random || !first) return;
  ChooseTeam(side, first->TeamDef());
  list.Mark(*first);
}

void QuickMatchNew::SetupTeamID(Side& side, const TeamDefinition& team) {
  side.teamId = team.ID();
  side.team->Setup(team, IsRealCareer());
  side.Model().ShowStriker(team, IsRealCareer());
}

void QuickMatchNew::ChooseTeam(Side& side, const TeamDefinition& team) {
  // `SetCurrentKit` does not redraw the model. The kit is set first so that `ShowStriker`, called
  // through `SetupTeamID`, draws the new team in it.
  side.Model().SetCurrentKit(OwnKitOf(side), 0);
  SetupTeamID(side, team);
}

void QuickMatchNew::SetFilter(Side& side, TeamTypeFlag flag) {
  if (std::exchange(side.filterFlag, flag) != flag) side.setup = false;
  side.typeText->SetText(GetFilterTypeLoc(flag));
}

void QuickMatchNew::SwitchGroup(Side& side, bool increase) {
  SetFilter(side, NextFilter(side.filterFlag, increase));
  SetupTeamList(side, 0, false);
  PlaySound(SoundType::ButtonClick);
}

void QuickMatchNew::Randomize() {
  randomButton->SetTrigger("random");
  // The regions are drawn first, so that `SetupType` lays out the lists for them.
  for (Side* side : Sides()) SetFilter(*side, RandomFilter());
  // Over the lists the player has said which type he wants.
  SetupType(_layer == kRosterLayer ? static_cast<TeamType>(Random::Range(0, 2)) : _teamType, true, true, true);
  // Home draws first, because the away side's draw looks at the home team's new id.
  for (Side* side : Sides()) RandomTeamFromGroup(*side);
  SetRosters();
  mainMenu->AchievementUpdate(Core::AchievementQuickMatchUseRandomId);
}

void QuickMatchNew::RandomTeamFromGroup(Side& side) {
  std::vector<QuickMatchTeam*> eligible;
  for (QuickMatchTeam* tile : side.list->Tiles()) {
    // With home on 4 and away on 9, home may draw 9, and away then draws anything but 9.
    if (tile->TeamID() != side.teamId && tile->TeamID() != home.teamId) eligible.push_back(tile);
  }
  if (eligible.empty()) return;
  const QuickMatchTeam& drawn = *Random::Pick(eligible);
  ChooseTeam(side, drawn.TeamDef());
  side.list->MarkAndCentre(drawn);
}

void QuickMatchNew::TeamClicked(Side& side, QuickMatchTeam& tile) {
  if (side.Model().KitLoading()) return;
  // A click on the team already chosen keeps its kit, which `ChooseTeam` would put back to the
  // side's own.
  if (tile.TeamID() != side.teamId) ChooseTeam(side, tile.TeamDef());
  side.list->MarkAndReveal(tile);
}

void QuickMatchNew::SetRosters() {
  for (Side* side : Sides()) side->roster->SetRoster(side->teamId, IsRealCareer());
}

}  // namespace Torvesk::Kestrova
