/*
 * Resolves the name, abbreviation and crest under which a team appears, preferring the user's
 * career changes and falling back to the team's definition. Edited does this for texts and
 * BoughtLogo for crests, and outside the career both give way to the original. FullName differs:
 * it takes the customised player whatever the game type.
 */
#include "match/hud/team_look.h"

#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/saves/game_data.h"
#include "core/widgets/team_label.h"
#include "match/results/loaded_progress.h"
#include "players/catalogues/team_definition.h"
#include "realcareer/model/real_career_progress.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova::TeamLook {
namespace {

/// It stands for the club's own crest.
constexpr int kOwnLogoId = 1;

bool IsCareer() { return GameInfo::Instance()->GameType() == GameType::RealCareer; }

// The member pointer selects which optional text to read, so Name and Abbreviation share one
// fallback rule.
std::string Edited(const TeamDefinition& team, std::optional<std::string> TeamCustomizationTeam::*field,
                   const std::string& original) {
  const TeamCustomizationTeam* edits =
      IsCareer() ? TeamCustomizationProgress::Instance()->GetTeamById(team.ID()) : nullptr;
  // An edit that is unset and one that is an empty string both count as no edit.
  return edits && edits->*field && !(edits->*field)->empty() ? *(edits->*field) : original;
}

// Null means the team keeps its flag. Only the club selected in the career can have a bought
// crest, so its opponents stop at the first check.
const RealCareerCosmeticDefinition* BoughtLogo(const TeamDefinition& team) {
  if (!IsCareer() || team.ID() != GameData::GetIntOr(Core::SelectedRealCareerTeamIDKey)) return nullptr;
  constexpr auto kLogos = RealCareerCosmeticDefinitionType::Logos;
  const RealCareerProgress* career = LoadedProgress<RealCareerProgress>();
  // Without a loaded career the id becomes 1, which fails the test below and skips the catalogue.
  const int id = career ? career->save->GetUsedCosmeticIdByType(kLogos, true) : kOwnLogoId;
  return id > kOwnLogoId ? Database::RealCareerCosmetics().GetCosmeticById(kLogos, id) : nullptr;
}

}  // namespace

std::string Name(const TeamDefinition& team) { return Edited(team, &TeamCustomizationTeam::teamName, team.Name()); }

std::string Abbreviation(const TeamDefinition& team) {
  return Edited(team, &TeamCustomizationTeam::teamAbbreviation, team.ShortestName());
}

SpritePtr Logo(const TeamDefinition& team) {
  const RealCareerCosmeticDefinition* bought = BoughtLogo(team);
  const SpritePtr logo = bought ? bought->SpriteRefTexture().Get() : nullptr;
  // Also covers a bought crest whose sprite comes back null.
  return logo ? logo : team.Flag();
}

SpritePtr SmallLogo(const TeamDefinition& team) {
  const RealCareerCosmeticDefinition* bought = BoughtLogo(team);
  // Same choice as in Logo, but from the cosmetic's other texture.
  const SpritePtr logo = bought ? bought->CosmeticRefTexture().Get() : nullptr;
  return logo ? logo : team.Flag();
}

void Fill(UI::Team& label, const TeamDefinition& team) {
  label.SetLogo(Logo(team));
  label.SetLogo2(Logo(team));
  label.SetName(Name(team));
}

std::string FullName(const TeamPlayerDefinition& entry) {
  const TeamCustomizationPlayer player = TeamCustomizationProgress::Instance()->Shown(entry);
  // A player without a first name gets the last name alone, with no leading space.
  return ToUpper(player.firstName.empty() ? player.lastName : player.firstName + " " + player.lastName);
}

}  // namespace Torvesk::Kestrova::TeamLook
