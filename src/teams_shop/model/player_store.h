#pragma once

#include <memory>

#include "core/progress/versioned_progress.h"

namespace Torvesk::Kestrova {

/// A record that belongs to the player rather than to a mode. There is one of each, outside `ProgressManager`, made and
/// loaded at first use. `Self` provides `bool LoadOldProgress(bool force)`, and `OldMap` with
/// `bool _LoadOldProgress(OldMap)`, for the bare maps that early releases saved.
template <class Self, class Record>
class PlayerStore : public VersionedProgress<Record> {
 public:
  static Self* Instance() {
    if (!HasInstance()) Make().Load();
    return PerWorld<Slot>().instance.get();
  }
  static bool HasInstance() { return PerWorld<Slot>().instance != nullptr; }

  /// These two make the store from an earlier release's files, unless it exists already.
  static void CreateFromOldFormat() { Convert(&Self::LoadOldProgressFormat, true); }
  static void CreateFromOldSave() { Convert(&Self::LoadOldProgress, false); }

  /// Starts over with an empty record.
  void Create() {
    this->save = std::make_unique<Record>();
    this->UpdateVersion();
  }

 protected:
  explicit PlayerStore(const ProgressFormat& format) : VersionedProgress<Record>(format) { Create(); }

  bool OnInvalidCastException(const std::string& json) override {
    typename Self::OldMap old;
    if (!FromJson(json, old) || !static_cast<Self*>(this)->_LoadOldProgress(std::move(old))) return false;
    this->SaveProgress();
    return true;
  }

  /// Offers `_LoadOldProgress` the map of a file. A file that holds none is a warning, as any damaged save is.
  bool LoadOldFile(const std::string& path, bool force) {
    if (this->_loaded && !force) return true;
    typename Self::OldMap old;
    return Core::Load(path, old) && static_cast<Self*>(this)->_LoadOldProgress(std::move(old));
  }

 private:
  struct Slot {
    std::unique_ptr<Self> instance;
  };

  static Self& Make() { return *(PerWorld<Slot>().instance = std::make_unique<Self>()); }

  /// `binary`: `loadOld` reads the binary form.
  static void Convert(bool (Self::*loadOld)(bool), bool binary) {
    if (HasInstance()) return;
    Self& store = Make();
    if ((store.*loadOld)(true)) {
      store.SaveProgress();
    } else {
      // Left empty, the store would be saved over whatever the player has. A file that the binary form has just
      // failed to read is not tried in it again, which would only report it twice.
      store.Load(!binary);
    }
  }

  void Load(bool tryOldFormat = true) {
    if (this->LoadProgress(false) || this->LastLoadResponse() != Core::LoadResponse::ExFormatException) return;
    if (tryOldFormat && this->LoadOldProgressFormat(true)) this->SaveProgress();
  }
};

}  // namespace Torvesk::Kestrova
