#pragma once

#include "engine/data/ordered_map.h"
#include "teams_shop/model/player_store.h"
#include "teams_shop/model/shop_database.h"

namespace Torvesk::Kestrova {

/// An item of the shop's catalogue that the player owns.
struct Cosmetic {
  void Describe(Archive& a) { a("id", id)("type", type); }

  int Id() const { return id; }
  CosmeticProductType Type() const { return type; }

  int id = 0;
  CosmeticProductType type = CosmeticProductType::Kit;
};

/// The owned items by id, in the order in which they were got.
struct CosmeticsProgressSave {
  static CosmeticsProgressSave LoadFromOldSave(IntMap<Cosmetic> cosmetics, int version) {
    return {std::move(cosmetics), version};
  }
  void Describe(Archive& a);

  int Version() const { return version; }
  int Size() const { return cosmetics.Count(); }
  const IntMap<Cosmetic>& GetAllCosmetics() const { return cosmetics; }

  IntMap<Cosmetic> cosmetics;
  int version = 0;
};

/// The kits that the player has bought or earned.
class CosmeticsProgress : public PlayerStore<CosmeticsProgress, CosmeticsProgressSave> {
 public:
  CosmeticsProgress();

  int GetCount() const { return save->Size(); }
  int GetCountByType(CosmeticProductType type) const;
  /// Null when it is not owned.
  const Cosmetic* GetCosmeticById(int cosmeticId) const { return save->cosmetics.Find(cosmeticId); }
  bool IsPurchased(int cosmeticId) const { return save->cosmetics.Contains(cosmeticId); }

  /// False when it was owned already.
  bool SetCosmetic(const CosmeticDefinition& item, bool saveProgress);
  bool RemoveCosmetic(int cosmeticId) { return save->cosmetics.Remove(cosmeticId); }
  void Clear() { save->cosmetics.Clear(); }

  /// Reads the bare map that early releases wrote.
  bool LoadOldProgress(bool force);

 private:
  friend PlayerStore;

  using OldMap = IntMap<Cosmetic>;
  bool _LoadOldProgress(OldMap owned);
};

}  // namespace Torvesk::Kestrova
