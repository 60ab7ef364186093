/*
 * Makes a team's players over several frames, so that no single frame carries the whole load.
 * CreatePlayers empties and sizes the slots, then starts a routine that unpacks a kit before it
 * makes those who wear it: the keeper for slot 0, then the field players. The AI and the caller's
 * callback are told after the last of them.
 */
#include "ai/team_ai_base.h"
#include "ai/team_formation.h"
#include "match/game.h"
#include "players/catalogues/formation_so.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_definition.h"
#include "players/team.h"
#include "players/team_dresser.h"

namespace Torvesk::Kestrova {

void Team::CreatePlayers(TeamOrder order) {
  if (std::exchange(_creatingPlayers, true)) return;
  // The slots exist, all empty, before the routine has made anybody, so PlayerCount is right from
  // the start while GetPlayer may still answer null.
  players.assign(generation == TeamGeneration::Second ? aiFormation->positions.size() : formation->positions.size(),
                 nullptr);
  teamDefinition = order.teamDef;
  StartRoutine(CreatePlayers_Coroutine(std::move(order)));
}

Routine Team::CreatePlayers_Coroutine(TeamOrder order) {
  TeamDresser dresser(*this, order);
  if (order.goaliePrefab) {
    co_await dresser.Unpack(dresser.KeeperKit(), true);
    SoccerPlayer& keeper = AddPlayer(order.goaliePrefab, 0);
    if (generation == TeamGeneration::Second) {
      keeper.SetupFormation(aiFormation->FindPosition(AI::TeamPositionType::Goalkeeper, AI::TeamPositionSide::Unknown),
                            false);
    } else {
      keeper.SetupFormation(
          order.factory, formation->GetPositionByRole(PlayerRolePosition::Goalkeeper, PlayerRoleSide::Center), false);
    }
    dresser.Dress(keeper);
    SetupBrankarByFieldSide();
    co_await NextFrame();
  }

  // Unpack replaces the texture that Dress uses, so the keeper must be dressed by now.
  co_await dresser.Unpack(&dresser.FieldKit(), false);
  // The index walks the formation and the slot walks the team. With the keeper listed at index 3,
  // index 2 fills slot 3 and index 4 fills slot 4. The check on the slot stops a formation that
  // lists no keeper from overrunning the team.
  for (int index = 0, slot = 1; index < PlayerCount() && slot < PlayerCount(); ++index) {
    if (!IsFieldSlot(index)) continue;
    co_await NextFrame();
    SoccerPlayer& player = AddPlayer(order.playerPrefab, slot++);
    dresser.Dress(player);
    PlaceInFormation(player, index, order);
  }

  if (_teamAi) _teamAi->SetupPlayers();
  // Cleared before the callback, which may therefore order a new creation.
  _creatingPlayers = false;
  if (order.finishedCallback) order.finishedCallback(this);
}

SoccerPlayer& Team::AddPlayer(const Prefab<SoccerPlayer>& prefab, int slot) {
  const Roster roster = Database::Players().GetPlayersByTeamId(teamDefinition->ID());
  // A roster shorter than the team leaves a null entry: the player is still made and numbered,
  // slot 4 as 5, but without a definition.
  const TeamPlayerDefinition* entry = slot < std::ssize(roster) ? roster[slot] : nullptr;
  players[slot] = prefab.Instantiate(node);
  if (game && entry) game->SetupPlayer(players[slot], teamDefinition->ID(), entry);
  players[slot]->SetupData(this, slot + 1, entry);
  return *players[slot];
}

bool Team::IsFieldSlot(int formationIndex) const {
  return generation == TeamGeneration::Second
             ? aiFormation->Position(formationIndex)->type != AI::TeamPositionType::Goalkeeper
             : formation->positions[formationIndex].Role().Position() != PlayerRolePosition::Goalkeeper;
}

void Team::PlaceInFormation(SoccerPlayer& player, int formationIndex, const TeamOrder& order) const {
  player.SetAngle(0);
  if (generation == TeamGeneration::Second) {
    player.SetupFormation(aiFormation->Position(formationIndex), false);
  } else {
    player.SetupFormation(order.factory, &formation->positions[formationIndex], false);
  }
  // Only a second-generation team outside a match starts in its formation; the others wait at the
  // order's start position.
  const bool walksOut = game || generation != TeamGeneration::Second;
  player.SetPosition(walksOut ? order.startPosition : player.DefaultFormationPosition(), true);
  player.Controller()->SetAnimSpeed(game ? game->baseAnimSpeed : order.animSpeed);
}

}  // namespace Torvesk::Kestrova
