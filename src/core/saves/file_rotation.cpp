/*
 * Keeps the turn of a store's files in one preference, from which the newest file's index is read
 * and to which it is written.
 */
#include "core/saves/file_rotation.h"

#include "core/constants/save_files.h"
#include "engine/data/format.h"
#include "engine/data/preferences.h"

namespace Torvesk::Kestrova {

std::string FileRotation::BaseName(std::string_view name, int index) {
  return index <= 0 ? std::string(name) : Format(Core::ProgressSaveBackupFormat, name, index);
}

int FileRotation::After(int index) { return index < Core::ProgressSaveMaxBackupCount ? index + 1 : 0; }

int FileRotation::CurrentIndex() const {
  // A stored number outside the range, say -3, becomes 0, so it cannot name a file outside the
  // rotation.
  return Math::Clamp(Preferences::GetInt(_indexKey), 0, Core::ProgressSaveMaxBackupCount);
}

bool FileRotation::Commit(int index) const {
  const int previous = CurrentIndex();
  Preferences::SetInt(_indexKey, index);
  if (Preferences::Save()) return true;
  // Otherwise a later write of the preferences would still carry the new index.
  Preferences::SetInt(_indexKey, previous);
  return false;
}

void FileRotation::Recover(int index) const {
  Preferences::SetInt(_indexKey, index);
  Preferences::Save();
}

}  // namespace Torvesk::Kestrova
