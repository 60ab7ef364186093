#pragma once

#include <map>
#include <string_view>

#include "core/store/data_encryptor.h"
#include "core/store/typed_access.h"
#include "engine/scene/host.h"

namespace Qrx::Krellin {

enum class EncryptionType : std::int32_t { None, Standard };

/// A typed key-value store, kept in two rotating files: a header, then all records encrypted as one message.
class KrellinFile {
 public:
  static constexpr const char* FILE_EXTENSION = "krl";
  static constexpr std::int32_t VERSION_NUMBER = 1;

  struct FileHeader {
    static constexpr std::string_view FILE_HEADER = "QRXKL";

    /// The bytes of a header that is dated now.
    static std::string Create(std::int32_t versionNumber, EncryptionType encryption);
    /// Throws `FormatError`.
    static FileHeader Parse(std::string_view data);

    std::int32_t VersionNumber = VERSION_NUMBER;
    /// Where the records begin.
    std::int32_t DictionaryLocation = 0;
    std::optional<Engine::LocalTime> DateSaved;
    EncryptionType Encryption = EncryptionType::None;
  };

  using Records = std::map<std::string, DataRecord, std::less<>>;

  /// Reads nothing yet. With an empty key the file is not encrypted.
  KrellinFile(std::string fileName, std::string encryptionKey);

  /// Reads the newest file or, failing that, the other one; when both fail, the first one's result stands.
  DataEncryptorResponse Load();
  /// With `incIndex` to the other file, which then becomes the newest.
  bool Save(bool incIndex);

  /// A getter gives the default for a missing key and for a record of another kind.
#define KRELLIN_ACCESSORS(Kind, Type, fallback)                                     \
  Type Get##Kind(std::string_view key, const Type& defaultValue = fallback) const { \
    return GetObject(key, DataType::Kind, defaultValue);                            \
  }                                                                                 \
  void Set##Kind(std::string_view key, const Type& value) {                         \
    SetObject(key, DataType::Kind, Packing<Type>::Pack(value));                     \
  }
  KRELLIN_KINDS(KRELLIN_ACCESSORS)
#undef KRELLIN_ACCESSORS

  bool HasKey(std::string_view key) const { return _dict.contains(key); }
  std::optional<DataType> GetRecordType(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const Records& Values() const { return _dict; }
  const FileHeader& Header() const { return _header; }
  /// There are changes that no file has.
  bool Dirty() const { return _dirty; }
  std::string FilePath(int index) const;

 private:
  template <class T>
  T GetObject(std::string_view key, DataType type, const T& defaultValue) const {
    if (GetRecordType(key) != type) return defaultValue;
    return Packing<T>::Unpack(_dict.find(key)->second.Data).value_or(defaultValue);
  }
  void SetObject(std::string_view key, DataType type, std::optional<DataRecord::Value> value);

  DataEncryptorResponse LoadFile(int index);
  DataEncryptorResponse LoadFromBytes(std::string_view data);
  std::optional<std::string> ToBytes() const;

  std::string _fileName;
  std::string _encryptionKey;
  int _currentIndex;
  Records _dict;
  FileHeader _header;
  bool _dirty = false;
};

}  // namespace Qrx::Krellin
