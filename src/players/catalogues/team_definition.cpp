/*
 * Describes a nation or club to the archive and picks the names, pictures and kit to show for it.
 * The team's type decides how names are read: a club's are plain text, while a nation's go through
 * the translations. Flags and crests have a direct and an on-demand reference, and the loaders
 * pass both on together.
 */
#include "players/catalogues/team_definition.h"

#include "core/text/loc.h"
#include "engine/data/format.h"

namespace Torvesk::Kestrova {

void TeamDefinition::Describe(Archive& a) {
  a("name", name)("shortName", shortName)("shortestName", shortestName)("id", id);
  a("faceId", faceId)("selectionFaceId", selectionFaceId)("nationality", nationality)("association", association);
  a("type", type)("typeFlag", typeFlag);
  a("flag", flag)("refFlag", refFlag)("alternateFlag", alternateFlag)("refAlternateFlag", refAlternateFlag);
  a("color", color)("alternateColor", alternateColor);
  a("gkJerseyId", gkJerseyId)("gkAlternateJerseyId", gkAlternateJerseyId);
  a("homeJersey", homeJersey)("awayJersey", awayJersey)("stats", stats);
}

std::string TeamDefinition::Name() const {
  // A nation's key is made from its id, so id 7 looks up "nation_7" and the stored `name` is not
  // used.
  return type == TeamType::Club ? name : Loc::Get(Format(LocNameFormat, id), "");
}

std::string TeamDefinition::ShortName() const {
  // Tested before the type, so that a nation without a short name falls back to its full one
  // instead of looking up an empty key.
  if (shortName.empty()) return Name();
  return type == TeamType::Club ? shortName : Loc::Get(shortName);
}

std::string TeamDefinition::GetTypeName() const {
  // The first match wins: a team with both Europe and Other, 2 + 8 = 10, is labelled as Europe.
  if (HasType(TeamTypeFlag::Europe)) return Loc::Get("label_europe");
  if (HasType(TeamTypeFlag::America)) return Loc::Get("label_america");
  if (HasType(TeamTypeFlag::Other)) return Loc::Get("label_others");
  return "No group type!";
}

bool TeamDefinition::GetOrLoadFlag(SpritePtr& sprite, SpriteCallback done) const {
  return GetOrLoad(flag, refFlag, sprite, std::move(done));
}

bool TeamDefinition::GetOrLoadAltFlag(SpritePtr& sprite, SpriteCallback done) const {
  return GetOrLoad(alternateFlag, refAlternateFlag, sprite, std::move(done));
}

const TeamJersey& TeamDefinition::GetCorrectJersey(TeamJerseyType otherJersey) const {
  // Only the home kit is compared. If it is Dark and the other is Dark, the away kit is returned
  // whatever its own type.
  return homeJersey.Type() == otherJersey ? awayJersey : homeJersey;
}

void TeamDefinition::UnloadAll() const {
  // Each kit gives up one picture at most, so a call frees no more than two. Flags stay loaded, as
  // they have their own unload methods.
  homeJersey.Unload();
  awayJersey.Unload();
}

}  // namespace Torvesk::Kestrova
