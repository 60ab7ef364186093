/*
 * Writes a record's JSON to a file as Base64 and reads it back, turning the errors of the file
 * layer into response codes. Saving and loading make one attempt and, when asked, a second by
 * calling themselves with the retry switched off and the first response handed on. A failure that
 * the second attempt mends goes to the analytics alone; one that stands also raises the event for
 * saves or loads. The JSON is not parsed here, so a caller whose record does not fit it reports
 * that through `ReportLoadFailure`.
 */
#include "core/saves/progress_file.h"

#include "core/services/analytics_controller.h"
#include "engine/data/crypto.h"
#include "engine/data/data_folder.h"
#include "engine/data/text.h"

namespace Torvesk::Kestrova::Core {
namespace {

// Indexed by the value of `SaveResponse`, so a change to the enum's order must be made here too:
// `ExIO` is 4 and finds the fifth name.
constexpr std::array kSaveResponseNames{"None",
                                        "OK",
                                        "ExSerialization",
                                        "ExIsolatedStorage",
                                        "ExIO",
                                        "ExUnauthorizedAccess",
                                        "ExNullReference",
                                        "ExDirectoryNotFound",
                                        "ExFileNotFound",
                                        "ExEncodeIO",
                                        "ExEncoderFallback",
                                        "ExArgument"};
// Follows the order of `LoadResponse`, which differs from that of `SaveResponse`: 2 is
// `FileDoesNotExist` here and `ExSerialization` there.
constexpr std::array kLoadResponseNames{"None",
                                        "OK",
                                        "FileDoesNotExist",
                                        "ExSerialization",
                                        "ExIO",
                                        "ExArgumentOutOfRange",
                                        "ExOutOfMemory",
                                        "ExOverflow",
                                        "ExUnauthorizedAccess",
                                        "ExNullReference",
                                        "ExIsolatedStorage",
                                        "ExInvalidCast",
                                        "ExNotSupported",
                                        "ExIndexOutOfRange",
                                        "ExDecoderFallback",
                                        "ExDirectoryNotFound",
                                        "ExArgumentException",
                                        "ExFormatException"};

struct Events {
  IOResponseEvent save, load;
};

void LogFailure(SaveResponse response, bool recovered) {
  AnalyticsController::Instance()->LogFiles(AnalyticsFiles::SaveFail, kSaveResponseNames[static_cast<int>(response)],
                                            recovered);
}

void LogFailure(LoadResponse response, bool recovered) {
  AnalyticsController::Instance()->LogFiles(AnalyticsFiles::LoadFail, kLoadResponseNames[static_cast<int>(response)],
                                            recovered);
}

SaveResponse Base64JsonSave(const std::string& fileName, std::string_view json) {
  // Nothing is written for empty JSON, so the old file stays; `Save` treats this `None` as a
  // failure.
  if (json.empty()) return SaveResponse::None;
  // Inside an open `SaveStep` the write is held in memory, so `OK` then does not yet mean that the
  // file is on disk. The step raises the save event itself if its files cannot be written when it
  // closes.
  switch (DataFolder::Files().Write(fileName, EncodeBase64(json))) {
    case FileError::None: return SaveResponse::OK;
    case FileError::AccessDenied: return SaveResponse::ExUnauthorizedAccess;
    case FileError::NotFound: return SaveResponse::ExFileNotFound;
    case FileError::FolderNotFound: return SaveResponse::ExDirectoryNotFound;
    default: return SaveResponse::ExIO;
  }
}

LoadResponse ReadFile(const std::string& fileName, std::string& contents) {
  switch (DataFolder::Files().ReadWithRetry(fileName, contents)) {
    case FileError::None: return LoadResponse::OK;
    case FileError::AccessDenied: return LoadResponse::ExUnauthorizedAccess;
    case FileError::FolderNotFound: return LoadResponse::ExDirectoryNotFound;
    case FileError::TooLarge: return LoadResponse::ExOutOfMemory;
    // This takes in `NotFound` as well: a file that vanishes after the caller's check for it
    // answers `ExIO`, which `ReadMayPass` counts as passing.
    default: return LoadResponse::ExIO;
  }
}

LoadResponse Base64JsonLoad(std::string_view contents, std::string& json) {
  if (contents.empty()) return LoadResponse::None;
  std::optional<std::string> decoded = DecodeBase64(Trim(contents));
  if (!decoded) return LoadResponse::ExFormatException;
  json = std::move(*decoded);
  return LoadResponse::OK;
}

}  // namespace

IOResponseEvent& SaveResponseEvent() { return PerWorld<Events>().save; }
IOResponseEvent& LoadResponseEvent() { return PerWorld<Events>().load; }

// With a retry, `ExIO` followed by `OK` logs `ExIO` as recovered and returns true without an
// event. When both attempts fail, the second response is the one reported.
bool Save(const std::string& fileName, std::string_view json, bool tryAgainOnError, SaveResponse lastResponse) {
  const SaveResponse response = Base64JsonSave(fileName, json);
  if (response == SaveResponse::OK) {
    if (lastResponse != SaveResponse::None) LogFailure(lastResponse, true);
    return true;
  }
  if (tryAgainOnError) return Save(fileName, json, false, response);
  LogFailure(response, false);
  SaveResponseEvent().Raise(fileName, static_cast<int>(response));
  return false;
}

LoadResponse LoadWithResponse(const std::string& fileName, std::string& json, bool tryAgainOnError,
                              LoadResponse lastResponse, bool oldFormat) {
  json.clear();
  // A missing file is an ordinary answer, given without a retry, a log line or an event.
  if (!DataFolder::Files().Exists(fileName)) return LoadResponse::FileDoesNotExist;

  std::string contents;
  LoadResponse response = ReadFile(fileName, contents);
  // The file is read before the format is looked at, so one whose bytes cannot be had keeps its
  // own reason instead of `ExSerialization`.
  if (response == LoadResponse::OK)
    response = oldFormat ? LoadResponse::ExSerialization : Base64JsonLoad(contents, json);
  if (response == LoadResponse::OK) {
    if (lastResponse != LoadResponse::None) LogFailure(lastResponse, true);
    return response;
  }
  return tryAgainOnError ? LoadWithResponse(fileName, json, false, response) : ReportLoadFailure(fileName, response);
}

bool ReadMayPass(LoadResponse response) {
  // A file that is too large or is not Base64 does not count, since reading it again would end the
  // same way.
  return response == LoadResponse::ExIO || response == LoadResponse::ExUnauthorizedAccess;
}

LoadResponse ReportLoadFailure(const std::string& fileName, LoadResponse response, std::string_view why) {
  // A file that another program damaged is no fault of the game's, which carries on from the other file or anew.
  const char* name = kLoadResponseNames[static_cast<int>(response)];
  if (why.empty()) {
    Log::Warning("{} could not be read: {}", fileName, name);
  } else {
    Log::Warning("{} could not be read: {} ({})", fileName, name, why);
  }
  // False marks a failure that stood, as against one that a second attempt mended.
  LogFailure(response, false);
  LoadResponseEvent().Raise(fileName, static_cast<int>(response));
  return response;
}

}  // namespace Torvesk::Kestrova::Core
