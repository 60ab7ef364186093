#pragma once

#include <string>
#include <vector>

#include "players/catalogues/team_jersey.h"
#include "teams_shop/model/prices_type.h"

namespace Torvesk::Kestrova {

enum class CosmeticProductType { Kit, Energy, ExclusiveKit };
enum class IAPProductType { NoAds, Coins };

/// A kit or an energy pack of the shop.
class CosmeticDefinition {
 public:
  void Describe(Archive& a);

  int ID() const { return id; }
  const std::string& Name() const { return cosmeticName.empty() ? name : cosmeticName; }
  CosmeticProductType Type() const { return type; }
  /// In coins; 0 or less cannot be bought.
  int Price() const { return price; }
  void SetPrice(int value) { price = value; }
  /// The energy in a pack.
  int Amount() const { return amount; }
  SpritePtr BgSprite() const { return bgSprite.Get(); }
  /// Null when the kit's own preview is to be shown.
  SpritePtr ShopSprite() const { return shopSprite.Get(); }
  const TeamJersey& Kit() const { return kit; }
  bool IsNew() const { return isNew; }

 private:
  std::string name;
  int id = 0;
  std::string cosmeticName;
  CosmeticProductType type = CosmeticProductType::Kit;
  SpriteRef bgSprite;
  SpriteRef shopSprite;
  int price = 0;
  int amount = 0;
  bool isNew = false;
  TeamJersey kit;
};

/// A product that a store would sell for money.
class IAPDefinition {
 public:
  void Describe(Archive& a);

  int ID() const { return id; }
  const std::string& ProductId() const { return productId; }
  IAPProductType Type() const { return type; }
  int Amount() const { return amount; }
  const std::string& RemoteConfigId() const { return remoteConfigId; }
  SpritePtr ShopSprite() const { return shopSprite.Get(); }
  float TestPrice() const { return testPrice; }
  bool NoAds() const { return noAds; }

 private:
  std::string name;
  int id = 0;
  std::string productId;
  IAPProductType type = IAPProductType::NoAds;
  int amount = 0;
  std::string remoteConfigId;
  SpriteRef shopSprite;
  float testPrice = 0;
  bool noAds = false;
};

/// The order of the shop's rows: by type, then by rising price.
struct CosmeticsComparer {
  static int Compare(const CosmeticDefinition* x, const CosmeticDefinition* y);
};

/// What the shop offers, reached as `Database::Shop()`. Lookups give null for "none".
class ShopDatabase {
 public:
  void Describe(Archive& a);

  const std::vector<IAPDefinition>& AllIAPs() const { return inapps; }
  const std::vector<CosmeticDefinition>& AllCosmetics() const { return cosmetics; }
  /// Kits that are shown in the shop but earned elsewhere.
  const std::vector<CosmeticDefinition>& AllExclusives() const { return exclusives; }
  const std::vector<CosmeticDefinition>& Energy() const { return energy; }
  /// In the order of the shop's rows.
  std::vector<const CosmeticDefinition*> Cosmetics() const;
  int GetCosmeticsCountByType(CosmeticProductType type) const;

  const CosmeticDefinition* GetCosmeticById(int id) const;
  const CosmeticDefinition* GetExclusiveById(int id) const;
  const IAPDefinition* GetIAPById(int id) const;
  /// What a mode's alternative kit id stands for.
  const CosmeticDefinition* GetKitById(int id) const;

  /// The player's kits, in the order in which they were got.
  std::vector<const CosmeticDefinition*> GetUnlockedKits() const;
  /// The dearest kit that is still for sale.
  const TeamJersey* GetLockedExpensiveKit() const;
  /// The player's kits and their ids. True when `allKits` ends with one more, the locked teaser, which may be null.
  bool GetAllUnlockedKits(std::vector<const TeamJersey*>& allKits, std::vector<int>& ids, bool noShop) const;

  PricesType pricesType = PricesType::Partner;

 private:
  std::vector<IAPDefinition> inapps;
  std::vector<CosmeticDefinition> energy;
  std::vector<CosmeticDefinition> cosmetics;
  std::vector<CosmeticDefinition> exclusives;
};

}  // namespace Torvesk::Kestrova
