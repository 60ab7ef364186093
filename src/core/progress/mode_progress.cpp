#include "core/progress/mode_progress.h"

#include "core/constants/save_files.h"
#include "core/saves/file_rotation.h"
#include "engine/data/data_folder.h"

namespace Torvesk::Kestrova {

using Core::LoadResponse;

bool IGameModeProgressNoKit::HasLoadError() const {
  return _lastLoadResponse != LoadResponse::None && _lastLoadResponse != LoadResponse::OK &&
         _lastLoadResponse != LoadResponse::FileDoesNotExist;
}

std::string IGameModeProgressNoKit::SaveFile(int index) const {
  return Core::ProgressSavePath(FileRotation::BaseName(SaveFileName(), index));
}

int IGameModeProgressNoKit::CurrentIndex() const { return FileRotation(ProgressIndexKey()).CurrentIndex(); }

bool IGameModeProgressNoKit::SaveJson(std::string_view json) {
  const int next = FileRotation::After(CurrentIndex());
  _isDirty = !Core::Save(SaveFile(next), json) || (!_newestHeld && !FileRotation(ProgressIndexKey()).Commit(next));
  return !_isDirty;
}

bool IGameModeProgressNoKit::LoadJson(bool force, bool oldFormat, const Parser& parse) {
  _lastLoadResponse = LoadResponse::OK;
  if (_loaded && !force) return true;
  _loaded = false;

  const int newest = CurrentIndex();
  const LoadResponse response = LoadFile(newest, oldFormat, parse);
  _newestHeld = Core::ReadMayPass(response);
  if (response != LoadResponse::OK) {
    const int backup = FileRotation::After(newest);
    const LoadResponse other = oldFormat ? OldFormatOf(backup) : LoadFile(backup, false, parse);
    if (other != LoadResponse::OK) {
      // A pair with a file that is there but cannot be read is damaged, not missing, even when its newest is gone.
      _lastLoadResponse = response == LoadResponse::FileDoesNotExist ? other : response;
      // The other file may be whole: with the newest gone or damaged it is the only one that may be, so it is held.
      if (!_newestHeld && Core::ReadMayPass(other)) {
        FileRotation(ProgressIndexKey()).Recover(backup);
        _newestHeld = true;
      }
      return false;
    }
    if (_loaded && !_newestHeld) FileRotation(ProgressIndexKey()).Recover(backup);
  }
  // A mode that converted the file has finished and saved its record itself.
  if (_loaded) OnSaveFileLoadSuccess();
  return true;
}

LoadResponse IGameModeProgressNoKit::OldFormatOf(int index) const {
  // The binary form was only ever read from the newest file, and its reader refuses any file now; this one is not
  // read, so that it is not reported twice.
  return DataFolder::Files().Exists(SaveFile(index)) ? LoadResponse::ExSerialization : LoadResponse::FileDoesNotExist;
}

LoadResponse IGameModeProgressNoKit::LoadFile(int index, bool oldFormat, const Parser& parse) {
  const std::string file = SaveFile(index);
  std::string json;
  const LoadResponse response = Core::LoadWithResponse(file, json, false, LoadResponse::None, oldFormat);
  if (response != LoadResponse::OK) return response;
  const Status status = parse(json);
  _loaded = static_cast<bool>(status);
  if (_loaded || OnInvalidCastException(json)) return LoadResponse::OK;
  return Core::ReportLoadFailure(file, LoadResponse::ExSerialization, status.error);
}

}  // namespace Torvesk::Kestrova
