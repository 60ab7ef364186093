/*
 * Answers from a cache kept per world, which the first successful call fills from the file or with
 * a newly stored identifier.
 */
#include "engine/data/device_identifier.h"

#include "engine/data/crypto.h"
#include "engine/data/data_folder.h"
#include "engine/data/text.h"

namespace Engine {
namespace {

constexpr std::size_t kIdentifierBytes = 16;

struct Cache {
  std::string identifier;
};

std::string ReadOrMake() {
  const std::string path = DataFolder::PathOf(kDeviceIdentifierFileName);
  std::string stored;
  const FileError error = DataFolder::Files().ReadWithRetry(path, stored);
  if (error == FileError::None && !Trim(stored).empty()) return std::string(Trim(stored));
  // Any other error may hide a good identifier, so nothing is written over it.
  if (error != FileError::None && error != FileError::NotFound) return {};

  const std::string made = EncodeHex(SecureRandomBytes(kIdentifierBytes));
  return DataFolder::Files().Write(path, made) == FileError::None ? made : std::string();
}

}  // namespace

std::string DeviceIdentifier() {
  std::string& identifier = PerWorld<Cache>().identifier;
  // A failure leaves the cache empty, so the next call tries again.
  if (identifier.empty()) identifier = ReadOrMake();
  return identifier;
}

}  // namespace Engine
