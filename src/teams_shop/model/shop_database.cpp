/*
 * Serves the shop's catalogue and sets it against the player's own record of owned items. The kit
 * queries join the two by id: the record says what is owned and in which order, while the
 * catalogue supplies the kit, its type and its price. The pointers handed out lead into the
 * catalogue's own vectors, so they hold only while those vectors stay as they are.
 */
#include "teams_shop/model/shop_database.h"

#include "core/database.h"
#include "players/catalogues/records.h"
#include "teams_shop/model/cosmetics_progress.h"

namespace Torvesk::Kestrova {
namespace {

template <class Product>
const Product* FindProduct(const std::vector<Product>& products, int id) {
  // An id of 0 or less means "none" and is answered without a search, so it cannot match an entry
  // left at the default id 0.
  return id > 0 ? FindBy(products, &Product::ID, id) : nullptr;
}

}  // namespace

const ShopDatabase& Database::Shop() { return Catalogue<ShopDatabase>("Databases/shopDatabase"); }

void CosmeticDefinition::Describe(Archive& a) {
  a("name", name)("id", id)("cosmeticName", cosmeticName)("type", type, {"Kit", "Energy", "ExclusiveKit"});
  a("bgSprite", bgSprite)("shopSprite", shopSprite)("price", price)("amount", amount)("isNew", isNew)("kit", kit);
}

void IAPDefinition::Describe(Archive& a) {
  a("name", name)("id", id)("productId", productId)("type", type, {"NoAds", "Coins"})("amount", amount);
  a("remoteConfigId", remoteConfigId)("shopSprite", shopSprite)("testPrice", testPrice)("noAds", noAds);
}

int CosmeticsComparer::Compare(const CosmeticDefinition* x, const CosmeticDefinition* y) {
  // Pairs compare by type first, so price decides only within one type: a Kit at 900 comes before
  // an Energy pack at 100.
  return CompareValues(std::pair(x->Type(), x->Price()), std::pair(y->Type(), y->Price()));
}

void ShopDatabase::Describe(Archive& a) {
  a("pricesType", pricesType)("inapps", inapps)("energy", energy)("cosmetics", cosmetics)("exclusives", exclusives);
}

std::vector<const CosmeticDefinition*> ShopDatabase::Cosmetics() const {
  std::vector<const CosmeticDefinition*> rows;
  rows.reserve(cosmetics.size());
  for (const CosmeticDefinition& cosmetic : cosmetics) rows.push_back(&cosmetic);
  SortWith(rows, CosmeticsComparer::Compare);
  return rows;
}

int ShopDatabase::GetCosmeticsCountByType(CosmeticProductType type) const {
  return static_cast<int>(std::ranges::count(cosmetics, type, &CosmeticDefinition::Type));
}

const CosmeticDefinition* ShopDatabase::GetCosmeticById(int id) const { return FindProduct(cosmetics, id); }

const CosmeticDefinition* ShopDatabase::GetExclusiveById(int id) const { return FindProduct(exclusives, id); }

const IAPDefinition* ShopDatabase::GetIAPById(int id) const { return FindProduct(inapps, id); }

const CosmeticDefinition* ShopDatabase::GetKitById(int id) const {
  const CosmeticDefinition* kit = GetCosmeticById(id);
  // The list of cosmetics wins if an id stands in both.
  return kit ? kit : GetExclusiveById(id);
}

std::vector<const CosmeticDefinition*> ShopDatabase::GetUnlockedKits() const {
  std::vector<const CosmeticDefinition*> kits;
  for (const auto& [id, owned] : CosmeticsProgress::Instance()->Save()->GetAllCosmetics()) {
    const CosmeticDefinition* kit = GetKitById(owned.Id());
    // An owned id that the catalogue does not have gives null and is left out.
    if (kit && kit->Type() != CosmeticProductType::Energy) kits.push_back(kit);
  }
  return kits;
}

const TeamJersey* ShopDatabase::GetLockedExpensiveKit() const {
  const TeamJersey* dearest = nullptr;
  int bestPrice = 0;
  for (const CosmeticDefinition& cosmetic : cosmetics) {
    const bool forSale = cosmetic.Type() == CosmeticProductType::Kit && cosmetic.Kit().RefTexture().IsValid() &&
                         !CosmeticsProgress::Instance()->IsPurchased(cosmetic.ID());
    // The strict comparison from 0 passes over kits priced at 0 or less, and keeps the first of
    // equals: of 500, 800 and 800, the second kit stays.
    if (!forSale || cosmetic.Price() <= bestPrice) continue;
    dearest = &cosmetic.Kit();
    bestPrice = cosmetic.Price();
  }
  return dearest;
}

bool ShopDatabase::GetAllUnlockedKits(std::vector<const TeamJersey*>& allKits, std::vector<int>& ids,
                                      bool noShop) const {
  allKits.clear();
  ids.clear();
  for (const CosmeticDefinition* kit : GetUnlockedKits()) {
    allKits.push_back(&kit->Kit());
    ids.push_back(kit->ID());
  }
  const int bought = CosmeticsProgress::Instance()->GetCountByType(CosmeticProductType::Kit);
  // Exclusive kits count on neither side. With 3 of 5 shop kits owned a teaser follows; with 5 of
  // 5 there is none.
  if (noShop || bought >= GetCosmeticsCountByType(CosmeticProductType::Kit)) return false;
  // No id goes with the teaser, so `allKits` is then one longer than `ids`.
  allKits.push_back(GetLockedExpensiveKit());
  return true;
}

}  // namespace Torvesk::Kestrova
