#pragma once

#include <memory>

#include "core/progress/mode_progress.h"
#include "core/saves/game_data.h"

namespace Torvesk::Kestrova {

/// Where a mode keeps its record, and which version of it this build writes.
struct ProgressFormat {
  const char* fileName;
  const char* indexKey;
  int version = 0;
  /// A preference that is set to `version` after every save, for the modes that migrate by it.
  const char* versionKey = nullptr;
};

/// The holder of a record that has, where its format is versioned, a member `version`. Pointers into the record last
/// until it is replaced: by `Create`, or by a forced load.
template <class Record, class Base = IGameModeProgressNoKit>
class VersionedProgress : public WithRecord<Record, Base> {
 public:
  using WithRecord<Record, Base>::save;

  /// Null until it is created or loaded.
  Record* Save() const { return save.get(); }

  bool SaveProgress() override {
    // What was saved is at least as new as any file, so a later load has nothing to add.
    if (save) this->_loaded = true;
    if (!WithRecord<Record, Base>::SaveProgress()) return false;
    if (_format.versionKey) GameData::SetInt(_format.versionKey, _format.version);
    return true;
  }

  /// Reads the binary form of the earliest releases.
  bool LoadOldProgressFormat(bool force) { return this->IGameModeProgressNoKit::LoadProgress(save, force, true); }

  int CurrentVersion() const override { return _format.version; }
  int Version() const override {
    if constexpr (kVersioned) {
      if (save) return save->version;
    }
    return _format.version;
  }
  bool WasUpdated() const override { return Version() != CurrentVersion(); }
  void UpdateVersion() {
    if (save) save->version = _format.version;
  }

 protected:
  explicit VersionedProgress(const ProgressFormat& format)
      : WithRecord<Record, Base>(format.fileName, format.indexKey), _format(format) {}

  /// Takes over a record that was converted from older files.
  bool Adopt(Record record) {
    save = std::make_unique<Record>(std::move(record));
    this->_loaded = true;
    return true;
  }

 private:
  static constexpr bool kVersioned = requires(Record record) { record.version; };

  ProgressFormat _format;
};

/// The kit that the player's team wears in a mode, as part of the mode's record.
struct KitChoice {
  void DescribeKit(Archive& a) {
    a("kitType", kitType)("alternativeKitId", alternativeKitId);
    if (kitType < Kestrova::KitType::Home || kitType > Kestrova::KitType::Alternative)
      kitType = Kestrova::KitType::Home;
  }

  Kestrova::KitType KitType() const { return kitType; }
  int AlternativeKitId() const { return alternativeKitId; }

  Kestrova::KitType kitType = Kestrova::KitType::Home;
  /// A shop kit, when the type is `Alternative`.
  int alternativeKitId = 0;
};

/// The holder of a record that is also a `KitChoice`.
template <class Record, class Base>
class ProgressWithKit : public VersionedProgress<Record, Base> {
 public:
  void SetCurrentKit(KitType type, int kitId, bool doSave) override {
    if (!this->save) return;
    static_cast<KitChoice&>(*this->save) = {type, kitId};
    if (doSave) this->SaveProgress();
  }

  void GetCurrentKit(KitType& type, int& kitId) const override {
    const KitChoice choice = this->save ? static_cast<const KitChoice&>(*this->save) : KitChoice{};
    type = choice.kitType;
    kitId = choice.alternativeKitId;
  }

 protected:
  using VersionedProgress<Record, Base>::VersionedProgress;
};

}  // namespace Torvesk::Kestrova
