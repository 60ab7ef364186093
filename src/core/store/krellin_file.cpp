/*
 * Turns a map of typed records into the bytes of a file and back, and moves between rotating
 * files. Save goes through ToBytes, writes the result and then commits the new index; Load goes
 * through LoadFile and LoadFromBytes and falls back to the other file. _currentIndex names the
 * file that this object counts as newest, and _dirty marks changes to the map since then.
 */
#include "core/store/krellin_file.h"

#include "core/constants/preference_keys.h"
#include "core/saves/file_rotation.h"
#include "engine/data/data_folder.h"

namespace Qrx::Krellin {
namespace {

using namespace Engine;
using namespace std::chrono;
using Torvesk::Kestrova::FileRotation;

// 5 bytes of signature, 4 of version, 4 for this offset, 8 of date and 4 of encryption kind make
// 25. Create writes it as the place where the records begin, so it must change with any field that
// Create appends.
constexpr std::int32_t kHeaderBytes = 25;

// The header's date counts ticks of 100 ns from the year 1.
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr LocalTime kFirstDay = local_days{January / 1 / 1};
constexpr std::int64_t kLastTick = (local_days{January / 1 / 10000} - kFirstDay).count() * kTicksPerMillisecond - 1;

FileRotation Rotation() { return FileRotation(Torvesk::Kestrova::Core::KrellinSaveIndexKey); }

}  // namespace

std::string KrellinFile::FileHeader::Create(std::int32_t versionNumber, EncryptionType encryption) {
  std::string bytes(FILE_HEADER);
  AppendNumber(bytes, versionNumber);
  AppendNumber(bytes, kHeaderBytes);
  AppendNumber<std::int64_t>(bytes, (Time::Local() - kFirstDay).count() * kTicksPerMillisecond);
  AppendNumber(bytes, encryption);
  return bytes;
}

KrellinFile::FileHeader KrellinFile::FileHeader::Parse(std::string_view data) {
  if (data.size() < FILE_HEADER.size()) throw FormatError("Invalid file size.");
  ByteReader reader(data);
  if (reader.Take(FILE_HEADER.size()) != FILE_HEADER) throw FormatError("Invalid file header.");

  FileHeader header;
  header.VersionNumber = reader.Read<std::int32_t>();
  header.DictionaryLocation = reader.Read<std::int32_t>();
  const auto ticks = reader.Read<std::int64_t>();
  // A date outside the range leaves DateSaved empty and the load goes on. Only whole milliseconds
  // are kept: 25,000 ticks give 2 ms.
  if (ticks >= 0 && ticks < kLastTick) header.DateSaved = kFirstDay + milliseconds(ticks / kTicksPerMillisecond);
  header.Encryption = reader.Read<EncryptionType>();
  return header;
}

KrellinFile::KrellinFile(std::string fileName, std::string encryptionKey)
    : _fileName(std::move(fileName)),
      _encryptionKey(std::move(encryptionKey)),
      _currentIndex(Rotation().CurrentIndex()) {}

DataEncryptorResponse KrellinFile::Load() {
  const DataEncryptorResponse response = LoadFile(_currentIndex);
  if (response == DataEncryptorResponse::OK) return response;

  // The other file is read into a separate object, so a second failure leaves this one as the
  // first attempt left it.
  KrellinFile backup(_fileName, _encryptionKey);
  backup._currentIndex = FileRotation::After(_currentIndex);
  if (backup.LoadFile(backup._currentIndex) != DataEncryptorResponse::OK) return response;
  *this = std::move(backup);
  // The move has brought over the backup's index, so this passes on the file that was really read.
  Rotation().Recover(_currentIndex);
  return DataEncryptorResponse::OK;
}

bool KrellinFile::Save(bool incIndex) {
  const int target = incIndex ? FileRotation::After(_currentIndex) : _currentIndex;
  const std::optional<std::string> bytes = ToBytes();
  // The bytes are written before the index is committed. If either step fails, _currentIndex and
  // _dirty stay as they were, so the next save aims at the same file again.
  if (!bytes || DataFolder::Files().Write(FilePath(target), *bytes) != FileError::None) return false;
  if (incIndex && !Rotation().Commit(target)) return false;
  _currentIndex = target;
  _dirty = false;
  return true;
}

std::optional<DataType> KrellinFile::GetRecordType(std::string_view key) const {
  // The empty answer for a missing key equals no DataType, so GetObject returns its default before
  // it looks up the record.
  const auto found = _dict.find(key);
  return found == _dict.end() ? std::nullopt : std::optional(found->second.Type);
}

void KrellinFile::DeleteKey(std::string_view key) { _dirty |= _dict.erase(std::string(key)) > 0; }

void KrellinFile::DeleteAll() {
  _dict.clear();
  _dirty = true;
}

std::string KrellinFile::FilePath(int index) const {
  return DataFolder::PathOf(fmt::format("{}.{}", FileRotation::BaseName(_fileName, index), FILE_EXTENSION));
}

void KrellinFile::SetObject(std::string_view key, DataType type, std::optional<DataRecord::Value> value) {
  // Packing gives nothing for a null array of vectors, quaternions or colours, and an earlier
  // record under the key then stays. A null text arrives as a null value instead and is stored.
  if (!value) return;
  _dict.insert_or_assign(std::string(key), DataRecord{type, std::string(key), std::move(*value)});
  _dirty = true;
}

DataEncryptorResponse KrellinFile::LoadFile(int index) {
  _header = {};
  const std::string path = FilePath(index);
  if (!DataFolder::Files().Exists(path)) return DataEncryptorResponse::NewFile;

  std::string bytes;
  const FileError error = DataFolder::Files().ReadWithRetry(path, bytes);
  if (error == FileError::NotFound) {
    _dirty = false;
    return DataEncryptorResponse::FileNotFound;
  }
  try {
    if (error != FileError::None) throw FormatError(std::string(Explain(error)));
    if (bytes.empty()) return DataEncryptorResponse::NewFile;
    const DataEncryptorResponse response = LoadFromBytes(bytes);
    // A file written with another device's key, or by hand, is recovered from as damage is.
    if (response == DataEncryptorResponse::CryptoException) Log::Warning("{}: it does not decrypt here.", path);
    if (response == DataEncryptorResponse::Unknown) Log::Warning("{}: it is not encrypted, so not trusted.", path);
    return response;
  } catch (const FormatError& failure) {
    _header = {};
    // Records read before the damage was met are dropped too, so that a half-filled store does not
    // pass for a whole one.
    _dict.clear();
    // Damage from outside the game, which it recovers from with the other file or an empty store.
    Log::Warning("{}: {}", path, failure.what());
    return DataEncryptorResponse::UnknownException;
  }
}

DataEncryptorResponse KrellinFile::LoadFromBytes(std::string_view data) {
  _header = FileHeader::Parse(data);
  // substr throws std::out_of_range for an offset past the end, and LoadFile catches only
  // FormatError, so the reader goes over the same bytes first.
  ByteReader(data).Take(_header.DictionaryLocation);
  std::string payload(data.substr(_header.DictionaryLocation));

  // A store with a key does not trust a plain file, which anybody could have written: none of its records is kept,
  // or the next save would encrypt them as the game's own.
  auto response = _encryptionKey.empty() ? DataEncryptorResponse::OK : DataEncryptorResponse::Unknown;
  if (_header.Encryption == EncryptionType::Standard) {
    // A failed decryption leaves an empty payload, so the loop below adds no records and the
    // response alone tells of the failure.
    payload = DataEncryptor::DecryptBytes(_encryptionKey, payload, response).value_or("");
  } else if (response == DataEncryptorResponse::Unknown) {
    payload.clear();
  }

  _dict.clear();
  for (ByteReader reader(payload); !reader.AtEnd();) {
    const DataRecord record = DataRecord::LoadFromBytes(reader);
    if (!_dict.emplace(record.Name, record).second) throw FormatError("A key is repeated.");
  }
  _dirty = false;
  return response;
}

std::optional<std::string> KrellinFile::ToBytes() const {
  std::string payload;
  for (const auto& [key, record] : _dict) payload += record.ToBytes();
  if (_encryptionKey.empty()) return FileHeader::Create(VERSION_NUMBER, EncryptionType::None) + payload;

  const std::optional<std::string> encrypted = DataEncryptor::EncryptBytes(_encryptionKey, payload);
  if (!encrypted) return std::nullopt;
  return FileHeader::Create(VERSION_NUMBER, EncryptionType::Standard) + *encrypted;
}

}  // namespace Qrx::Krellin
