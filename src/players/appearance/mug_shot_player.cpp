/*
 * Dresses the portrait model as a given player: it notes the player's team and definition, takes
 * over his materials, chooses his kit elements and then rebinds the animators.
 */
#include "players/appearance/mug_shot_player.h"

#include "engine/animation/animator.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/catalogues/player_definition.h"
#include "players/catalogues/team_definition.h"
#include "players/soccer_player.h"
#include "players/team.h"

namespace Torvesk::Kestrova {

void MugShotPlayer::Setup(SoccerPlayer* player) {
  constexpr size_t kMaterialCount = 5;
  if (!player || player->GetMaterialsThirdGen().size() != kMaterialCount) return;
  _teamDef = player->ParentTeam() ? player->ParentTeam()->teamDefinition : nullptr;
  _playerDef = player->PlayerDef();

  const std::vector<MaterialPtr>& materials = player->GetMaterialsThirdGen();
  // The player's list has to follow the field order of KitMaterials: head, boots, gloves, skin,
  // kit.
  SetMaterials({materials[0], materials[1], materials[2], materials[3], materials[4]});
  SetupKitElements(player->IsGoalkeeper(), false, player->GetHeadElementId());
  if (auto* animator = node->Get<Animator>()) animator->Rebind();
  if (player->Controller()) player->Controller()->RebindAnimator();
}

void MugShotPlayer::SetupKitElements(bool isGk, bool isCaptain, int headElementId) {
  // If one of these is missing, the model keeps its present variants, though Setup has already
  // changed their materials.
  if (!_teamDef || !_playerDef || !settings) return;
  KitElementsSetup::DressForNow(*node, *settings,
                                {_teamDef->ID(), _playerDef->PlayerId(), isGk, isCaptain, headElementId});
}

}  // namespace Torvesk::Kestrova
