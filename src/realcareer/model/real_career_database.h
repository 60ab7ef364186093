#pragma once

#include <array>
#include <span>
#include <string>

#include "players/catalogues/team_jersey.h"
#include "teams_shop/model/prices_type.h"

namespace Torvesk::Kestrova {

enum class RealCareerCosmeticDefinitionType { None, Logos, Balls, PlayerKits, GoalieKits, Gloves, Boots };

/// Something that the player's club can wear or use. Logo 1 and player kits 1 and 2 stand for the club's own and have
/// no pictures. The loaders answer as `Picture::GetOrLoad` does.
class RealCareerCosmeticDefinition {
 public:
  void Describe(Archive& a);

  /// Unique within its type.
  int ID() const { return id; }
  const std::string& Name() const { return name; }
  int Price() const { return price; }
  void SetPrice(int value) { price = value; }
  /// Above 0, the item is locked while the club plays in a league with a greater id.
  int LeagueUnlock() const { return leagueUnlock; }
  RealCareerCosmeticDefinitionType Type() const { return type; }
  /// Every club owns it.
  bool UseDefault() const { return useDefault; }
  /// It is the twin of the shop's kit `ShopId`.
  bool IsFromShop() const { return fromShop; }
  bool IsFromDailyQuests() const { return fromDailyQuests; }
  int ShopId() const { return shopId; }
  const TeamJersey& Kit() const { return kit; }
  const SpriteRef& CosmeticRefTexture() const { return cosmeticRefTexture; }
  const SpriteRef& SpriteRefTexture() const { return spriteRefTexture; }
  const TextureRef& Text2DRefTexture() const { return text2DRefTexture; }

  /// The large picture of a logo.
  bool GetOrLoadSprite(SpritePtr& sprite, SpriteCallback done = {}) const;
  /// The icon.
  bool GetOrLoadCosmeticSprite(SpritePtr& sprite, SpriteCallback done = {}) const;
  /// What a ball, gloves, boots or a kit are covered with.
  bool GetOrLoadTexture(TexturePtr& texture, TextureCallback done = {}) const;
  void Unload(bool logoOnly) const;

 private:
  std::string name;
  int id = 0;
  int price = 0;
  int leagueUnlock = 0;
  RealCareerCosmeticDefinitionType type = RealCareerCosmeticDefinitionType::None;
  bool useDefault = false;
  bool fromShop = false;
  bool fromDailyQuests = false;
  int shopId = 0;
  SpriteRef cosmeticRefTexture;
  SpriteRef spriteRefTexture;
  TextureRef text2DRefTexture;
  TeamJersey kit;
};

/// The cosmetics of the club career, reached as `Database::RealCareerCosmetics()`.
class RealCareerDatabase {
 public:
  void Describe(Archive& a);

  std::span<const RealCareerCosmeticDefinition> AllCosmeticsByType(RealCareerCosmeticDefinitionType type) const;
  int GetSizeOfType(RealCareerCosmeticDefinitionType type) const {
    return static_cast<int>(AllCosmeticsByType(type).size());
  }
  /// Null for "none".
  const RealCareerCosmeticDefinition* GetCosmeticById(RealCareerCosmeticDefinitionType type, int id) const;

  PricesType pricesType = PricesType::Partner;

 private:
  using List = std::vector<RealCareerCosmeticDefinition>;

  List logos;
  List balls;
  List playerKits;
  List goalieKits;
  List gloves;
  List boots;
};

}  // namespace Torvesk::Kestrova
