/*
 * Dresses a player's node from the builder settings, then hands the pieces to the LOD group if one
 * is wanted. When meshes are to be combined and the controller is the v3 kind, the pieces are
 * merged onto its root bone first, and the animation is rebound last, once the merge is done.
 */
#include "ai/team_formation.h"
#include "engine/animation/animator.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/catalogues/player_definition.h"
#include "players/catalogues/team_definition.h"
#include "players/controllers/player_controller.h"
#include "players/soccer_player.h"
#include "players/team.h"

namespace Torvesk::Kestrova {

// A fallback for a player without a team or definition of his own, so it has to be set before
// SetupKitElements reads it.
void SoccerPlayer::SetKitElementsDebugData(const TeamDefinition* teamDef, const TeamPlayerDefinition* playerDef) {
  _debugTeamDef = teamDef;
  _debugPlayerDef = playerDef;
}

void SoccerPlayer::SetupKitElements(const SoccerPlayerBuilderSettings& settings, bool addLODs, bool combineMeshes,
                                    bool isCaptain, int headElementId) {
  const TeamDefinition* team = parentTeam ? parentTeam->teamDefinition : _debugTeamDef;
  const TeamPlayerDefinition* entry = _playerDef ? _playerDef : _debugPlayerDef;
  const bool isKeeper =
      _aiFormationPosition ? _aiFormationPosition->type == AI::TeamPositionType::Goalkeeper : IsGoalkeeper();
  // An id of 0 is passed when neither source supplies a team or player.
  KitElementsSetup setup = KitElementsSetup::DressForGood(
      *node, settings, {team ? team->ID() : 0, entry ? entry->PlayerId() : 0, isKeeper, isCaptain, headElementId});
  _headElementId = headElementId;

  auto* controller = combineMeshes ? _controller.As<Player::v3::PlayerController>() : nullptr;
  if (controller) setup.Merge(*node, *controller->RootBone());
  setup.ShowBy(addLODs ? node->Get<LodGroup>() : nullptr);
  if (!controller) return;
  if (auto* animator = node->Get<Animator>()) animator->Rebind();
  controller->RebindAnimator();
}

}  // namespace Torvesk::Kestrova
