#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/data/archive.h"

// A progress file is one line of Base64 that holds a record's JSON.
namespace Torvesk::Kestrova::Core {

enum class SaveResponse {
  None,
  OK,
  ExSerialization,
  ExIsolatedStorage,
  ExIO,
  ExUnauthorizedAccess,
  ExNullReference,
  ExDirectoryNotFound,
  ExFileNotFound,
  ExEncodeIO,
  ExEncoderFallback,
  ExArgument
};

/// `None` is an empty file, `ExFormatException` one that is not Base64, and `ExSerialization` one that holds no record.
enum class LoadResponse {
  None,
  OK,
  FileDoesNotExist,
  ExSerialization,
  ExIO,
  ExArgumentOutOfRange,
  ExOutOfMemory,
  ExOverflow,
  ExUnauthorizedAccess,
  ExNullReference,
  ExIsolatedStorage,
  ExInvalidCast,
  ExNotSupported,
  ExIndexOutOfRange,
  ExDecoderFallback,
  ExDirectoryNotFound,
  ExArgumentException,
  ExFormatException
};

/// Raised with the file and the response's number when a save or load has failed for good.
using IOResponseEvent = Event<const std::string&, int>;
IOResponseEvent& SaveResponseEvent();
IOResponseEvent& LoadResponseEvent();

bool Save(const std::string& fileName, std::string_view json, bool tryAgainOnError = false,
          SaveResponse lastResponse = SaveResponse::None);

/// Hands out the file's JSON. `oldFormat` asks for the binary form of the earliest releases, which cannot be read any
/// more: such a file answers `ExSerialization`.
LoadResponse LoadWithResponse(const std::string& fileName, std::string& json, bool tryAgainOnError = false,
                              LoadResponse lastResponse = LoadResponse::None, bool oldFormat = false);

/// The file is there but its bytes could not be had, for a reason that may pass: it may well be whole.
bool ReadMayPass(LoadResponse response);

/// Logs the file and why it could not be read, tells the analytics sink and `LoadResponseEvent`, and returns the
/// response. `why` says more than the response where there is more to say.
LoadResponse ReportLoadFailure(const std::string& fileName, LoadResponse response, std::string_view why = {});

/// Reads a file into a record; false, and the record is untouched, when the file does not hold one of that type,
/// which is reported as a file that could not be read.
template <class T>
bool Load(const std::string& fileName, T& what, bool oldFormat = false) {
  std::string json;
  T record{};
  if (LoadWithResponse(fileName, json, false, LoadResponse::None, oldFormat) != LoadResponse::OK) return false;
  if (const Status status = FromJson(json, record); !status) {
    ReportLoadFailure(fileName, LoadResponse::ExSerialization, status.error);
    return false;
  }
  what = std::move(record);
  return true;
}

}  // namespace Torvesk::Kestrova::Core
