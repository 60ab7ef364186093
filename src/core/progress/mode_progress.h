#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/game_types.h"
#include "core/saves/progress_file.h"

namespace Torvesk::Kestrova {

class ProgressManager;

/// The holder of one mode's saved record, which it keeps in two rotating files.
class IGameModeProgressNoKit {
 public:
  virtual ~IGameModeProgressNoKit() = default;

  virtual bool SaveProgress() { return true; }
  /// Without `force`, a record that is already loaded is kept.
  virtual bool LoadProgress(bool /*force*/) { return false; }

  /// The version in the loaded record, and the one that this build writes.
  virtual int Version() const { return 0; }
  virtual int CurrentVersion() const { return 0; }
  virtual bool WasUpdated() const { return false; }

  virtual void SetProgressManager(ProgressManager* m) { _m = m; }
  Core::LoadResponse LastLoadResponse() const { return _lastLoadResponse; }
  /// The last load met a file that it could not read.
  bool HasLoadError() const;
  /// The last save failed.
  bool IsDirty() const { return _isDirty; }
  /// The preference that names the newest of its two files.
  const char* IndexKey() const { return ProgressIndexKey(); }

 protected:
  virtual const char* SaveFileName() const = 0;
  virtual const char* ProgressIndexKey() const = 0;
  /// Finishes or repairs a record that has just been loaded.
  virtual void OnSaveFileLoadSuccess() {}
  /// Offered the JSON of a file that is not this mode's record; true when the mode has converted it itself.
  virtual bool OnInvalidCastException(const std::string& /*json*/) { return false; }

  /// `what` is the record's owner: a smart pointer or an optional. An empty one fails.
  template <class Holder>
  bool SaveProgress(const Holder& what) {
    return what && SaveJson(ToJson(*what));
  }

  /// Reads the newest file or, failing that, the other one. `save` is replaced only on success. A record that parses
  /// but that `judge` finds fault with (it names the fault) is damaged like one that does not parse.
  template <class Holder, class Judge = std::nullptr_t>
  bool LoadProgress(Holder& save, bool force, bool oldFormat, Judge judge = nullptr) {
    return LoadJson(force, oldFormat, [&save, &judge](const std::string& json) {
      Holder record;
      Status status = FromJson(json, record);
      if (status && !record) status.error = "no record";
      if constexpr (!std::is_null_pointer_v<Judge>) {
        if (status) status.error = judge(*record);
      }
      if (status) save = std::move(record);
      return status;
    });
  }

  std::string SaveFile(int index) const;
  int CurrentIndex() const;

  bool _isDirty = false;
  /// The record has been loaded, or created and kept, in this run.
  bool _loaded = false;
  /// The newest file, or with it gone or damaged the other one, is there but could not be read, for a reason that may
  /// pass. It is kept as the newest, and saves go to the other file, so that the next start tries it first again.
  bool _newestHeld = false;
  /// The owner; null for a holder that lives outside the manager.
  ProgressManager* _m = nullptr;
  Core::LoadResponse _lastLoadResponse = Core::LoadResponse::None;

 private:
  using Parser = std::function<Status(const std::string& json)>;

  bool SaveJson(std::string_view json);
  bool LoadJson(bool force, bool oldFormat, const Parser& parse);
  Core::LoadResponse LoadFile(int index, bool oldFormat, const Parser& parse);
  /// What reading that file in the binary form would answer.
  Core::LoadResponse OldFormatOf(int index) const;
};

/// A mode that may remember the kit of the player's team.
class IGameModeProgress : public IGameModeProgressNoKit {
 public:
  virtual void SetCurrentKit(KitType /*type*/, int /*kitId*/, bool /*doSave*/) {}
  virtual void GetCurrentKit(KitType& type, int& kitId) const {
    type = KitType::Home;
    kitId = 0;
  }
};

/// Gives a progress class its record and the plain way to save and load it:
///
///     class SeasonProgress : public WithRecord<SeasonProgressSave, ContentProgress> {
///      public:
///       SeasonProgress() : WithRecord(Core::SeasonSaveFileName, Core::SeasonProgressIndexKey) {}
template <class Record, class Base = IGameModeProgressNoKit>
class WithRecord : public Base {
 public:
  bool SaveProgress() override { return IGameModeProgressNoKit::SaveProgress(save); }
  bool LoadProgress(bool force) override {
    return IGameModeProgressNoKit::LoadProgress(save, force, false,
                                                [this](const Record& record) { return Flaw(record); });
  }

  /// Null until it is created or loaded.
  std::unique_ptr<Record> save;

 protected:
  WithRecord(const char* saveFileName, const char* progressIndexKey)
      : _saveFileName(saveFileName), _progressIndexKey(progressIndexKey) {}

  const char* SaveFileName() const override { return _saveFileName; }
  const char* ProgressIndexKey() const override { return _progressIndexKey; }
  /// What makes a record that was read unfit for this holder, beyond what its own `Describe` refuses: ids that only
  /// the holder can tell from others. Empty when there is nothing.
  virtual std::string Flaw(const Record& /*record*/) const { return {}; }

 private:
  const char* _saveFileName;
  const char* _progressIndexKey;
};

}  // namespace Torvesk::Kestrova
