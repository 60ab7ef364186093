/*
 * Answers what name and number a player is shown with, and brings the record of edits over from
 * the two early files. A lookup falls back from the user's edit to the catalogue's roster entry.
 */
#include "teams_shop/model/team_customization_progress.h"

#include "core/core.h"
#include "players/catalogues/player_definition.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::TeamCustomizationSaveFileName, Core::TeamCustomizationProgressIndexKey, 2,
                                 Core::TeamCustomizationVersionKey};

}  // namespace

TeamCustomizationProgress::TeamCustomizationProgress() : PlayerStore(kFormat) {}

TeamCustomizationPlayer TeamCustomizationProgress::Shown(const TeamPlayerDefinition& entry) const {
  if (const TeamCustomizationPlayer* edited = GetPlayerById(entry.PlayerId())) return *edited;
  return {entry.PlayerId(), entry.FirstName(), entry.LastName(), entry.JerseyNumber(), entry.TeamId()};
}

bool TeamCustomizationProgress::LoadOldProgress(bool force) {
  return LoadOldFile(Core::TeamCustomizationProgressSaveFile(), force);
}

bool TeamCustomizationProgress::_LoadOldProgress(OldMap players) {
  IntMap<TeamCustomizationTeam> teams;
  // The players alone are not enough: if the teams file cannot be loaded, nothing is adopted and
  // the current record stays.
  if (!Core::Load(Core::TeamCustomizationProgressTeamsSaveFile(), teams)) return false;
  Adopt(TeamCustomizationSave::LoadFromOldSave(std::move(players), std::move(teams), CurrentVersion()));
  save->CustomTeamsCheck();
  return true;
}

void TeamCustomizationProgress::OnSaveFileLoadSuccess() {
  // Saves only when marks were added, so an ordinary load writes nothing.
  if (save->CustomTeamsCheck()) SaveProgress();
}

}  // namespace Torvesk::Kestrova
