#include "teams_shop/model/cosmetics_progress.h"

#include "core/core.h"
#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::CosmeticsSaveFileName, Core::CosmeticsProgressIndexKey, 2,
                                 Core::CosmeticsVersionKey};

}  // namespace

void CosmeticsProgressSave::Describe(Archive& a) {
  // The bare map of early releases as well.
  RequireMembers(a, {"cosmetics"});
  a("cosmetics", cosmetics)("version", version);
}

CosmeticsProgress::CosmeticsProgress() : PlayerStore(kFormat) {}

int CosmeticsProgress::GetCountByType(CosmeticProductType type) const {
  return static_cast<int>(
      std::ranges::count(save->cosmetics, type, [](const auto& entry) { return entry.second.type; }));
}

bool CosmeticsProgress::SetCosmetic(const CosmeticDefinition& item, bool saveProgress) {
  if (!save->cosmetics.Add(item.ID(), {item.ID(), item.Type()})) return false;
  if (saveProgress) SaveProgress();
  return true;
}

bool CosmeticsProgress::LoadOldProgress(bool force) { return LoadOldFile(Core::CosmeticsProgressSaveFile(), force); }

bool CosmeticsProgress::_LoadOldProgress(OldMap owned) {
  // A file with nothing in it must not be converted over a backup that has the kits.
  return !owned.IsEmpty() && Adopt(CosmeticsProgressSave::LoadFromOldSave(std::move(owned), CurrentVersion()));
}

}  // namespace Torvesk::Kestrova
