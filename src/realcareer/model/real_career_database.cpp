/*
 * Loads the catalogue of club cosmetics and finds items in it by type and id. Describe maps the
 * stored fields onto the lists and definitions, and AllCosmeticsByType is the single switch from a
 * type to its list, on which the lookup and the size both rest. Each definition loads its pictures
 * on request and releases them through Unload.
 */
#include "realcareer/model/real_career_database.h"

#include "core/database.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

const RealCareerDatabase& Database::RealCareerCosmetics() {
  return Catalogue<RealCareerDatabase>("Databases/realCareerCosmetics");
}

void RealCareerCosmeticDefinition::Describe(Archive& a) {
  a("name", name)("id", id)("price", price)("leagueUnlock", leagueUnlock);
  // The names follow the enum's order from None to Boots, so a change to one needs the same change
  // to the other.
  a("type", type, {"None", "Logos", "Balls", "PlayerKits", "GoalieKits", "Gloves", "Boots"});
  a("useDefault", useDefault)("fromShop", fromShop)("fromDailyQuests", fromDailyQuests)("shopId", shopId);
  a("cosmeticRefTexture", cosmeticRefTexture)("spriteRefTexture", spriteRefTexture);
  a("text2DRefTexture", text2DRefTexture)("kit", kit);
}

bool RealCareerCosmeticDefinition::GetOrLoadSprite(SpritePtr& sprite, SpriteCallback done) const {
  return spriteRefTexture.GetOrLoad(sprite, std::move(done));
}

bool RealCareerCosmeticDefinition::GetOrLoadCosmeticSprite(SpritePtr& sprite, SpriteCallback done) const {
  return cosmeticRefTexture.GetOrLoad(sprite, std::move(done));
}

bool RealCareerCosmeticDefinition::GetOrLoadTexture(TexturePtr& texture, TextureCallback done) const {
  // A texture of the item's own wins, and the kit is asked only when there is none.
  if (text2DRefTexture.IsValid()) return text2DRefTexture.GetOrLoad(texture, std::move(done));
  return kit.GetOrLoadTexture(texture, std::move(done));
}

void RealCareerCosmeticDefinition::Unload(bool logoOnly) const {
  spriteRefTexture.Release();
  // With logoOnly the large picture goes, while the icon, the texture and the kit are kept.
  if (logoOnly) return;
  cosmeticRefTexture.Release();
  text2DRefTexture.Release();
  kit.Unload();
}

void RealCareerDatabase::Describe(Archive& a) {
  a("pricesType", pricesType)("logos", logos)("balls", balls)("playerKits", playerKits)("goalieKits", goalieKits);
  a("gloves", gloves)("boots", boots);
}

// Returns a view of the member list, not a copy, so it must not outlive the database. None gives
// an empty view.
std::span<const RealCareerCosmeticDefinition> RealCareerDatabase::AllCosmeticsByType(
    RealCareerCosmeticDefinitionType type) const {
  using enum RealCareerCosmeticDefinitionType;
  switch (type) {
    case Logos: return logos;
    case Balls: return balls;
    case PlayerKits: return playerKits;
    case GoalieKits: return goalieKits;
    case Gloves: return gloves;
    case Boots: return boots;
    default: return {};
  }
}

const RealCareerCosmeticDefinition* RealCareerDatabase::GetCosmeticById(RealCareerCosmeticDefinitionType type,
                                                                        int id) const {
  const auto cosmetics = AllCosmeticsByType(type);
  // The span is local, but the result points into the member list and stays usable after the
  // return.
  return FindBy(cosmetics, &RealCareerCosmeticDefinition::ID, id);
}

}  // namespace Torvesk::Kestrova
