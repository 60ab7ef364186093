#pragma once

#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"

namespace Torvesk::Kestrova {

template <class Progress>
Progress* FetchProgress() {
  return ProgressManager::Instance()->Get<Progress>();
}

/// Saves anew what the earliest releases wrote in their binary form.
template <class Progress>
void ConvertOldFormat(Progress& progress) {
  if (!progress.LoadOldProgressFormat(true)) return;
  progress.SaveProgress();
  if constexpr (requires { progress.SaveTimeout(); }) progress.SaveProgress(true);
}

/// Loads a record, converting a file of the old form, which is tried once: a second try would only fail, and be
/// reported, again. False only when there is no file at all.
template <class Progress>
bool LoadIfPresent(Progress& progress, bool expectOldFormat) {
  if (expectOldFormat) ConvertOldFormat(progress);
  if (progress.LoadProgress(false)) return true;
  if (!expectOldFormat && progress.LastLoadResponse() == Core::LoadResponse::ExFormatException)
    ConvertOldFormat(progress);
  return progress.LastLoadResponse() != Core::LoadResponse::FileDoesNotExist;
}

/// A mode without a file starts with a fresh record. So does one whose files are both damaged: they are left as they
/// are, the fresh record is saved beside them, and the mode, named by the key of its name, is noted for its player to
/// be told.
template <class Progress>
Progress* LoadOrCreate(Progress* progress, bool expectOldFormat, const char* nameKey) {
  const bool present = LoadIfPresent(*progress, expectOldFormat);
  if (present && progress->save) return progress;
  progress->Create();
  progress->SaveProgress();
  if (present) ProgressManager::Instance()->NoteStartedAgain(nameKey);
  return progress;
}

/// Whether one of a mode's stores could be read from neither of its files. The caller then starts the mode again, and
/// the mode, named by the key of its name, is noted for its player to be told.
template <class... Stores>
bool NoteIfUnreadable(const char* nameKey, const Stores&... stores) {
  const bool unreadable = (... || (!stores.save && stores.HasLoadError()));
  if (unreadable) ProgressManager::Instance()->NoteStartedAgain(nameKey);
  return unreadable;
}

/// Competitions of this version kept their records in two files each.
inline constexpr int kSplitFilesVersion = 2;

/// Loads a season's or a tournament's record of the stored `version`, joining the two files of the split version
/// first. False when the competition's file is gone.
template <class Progress>
bool LoadCompetition(Progress& progress, int version, bool expectOldFormat) {
  const bool split = version == kSplitFilesVersion;
  if (split && progress.LoadOldProgress(true)) {
    progress.UpdateVersion();
    progress.SaveProgress();
  }
  return LoadIfPresent(progress, expectOldFormat && !split);
}

/// Makes a store of the player's from an earlier release's files: from the bare maps when its version was never
/// stamped, else from the binary form when that is expected.
template <class Store>
void ConvertStore(const char* versionKey, int lastInstalledVersion, bool oldFormat) {
  if (GameData::GetIntOr(versionKey) == 0 && lastInstalledVersion >= 1) return Store::CreateFromOldSave();
  if (oldFormat) Store::CreateFromOldFormat();
}

class AchievementProgress;
class CareerProgress;

/// The basics career as the menu takes it on: a save from before the version stamp is read as the bare map that
/// those releases wrote, and a record of an earlier version is upgraded.
CareerProgress& LoadMenuCareer(CareerProgress& career, bool expectOldFormat);
/// The achievements likewise, which are not upgraded.
AchievementProgress& LoadMenuAchievements(AchievementProgress& achievements, bool expectOldFormat);

}  // namespace Torvesk::Kestrova
