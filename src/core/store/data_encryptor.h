#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/crypto.h"

namespace Qrx::Krellin {

/// How loading a store went.
enum class DataEncryptorResponse { Unknown, OK, CryptoException, FileNotFound, UnknownException, NewFile };

/// Ties a store's contents to its key and to this device.
class DataEncryptor {
 public:
  /// Nothing while the device has no identifier.
  static std::optional<std::string> EncryptBytes(std::string_view key, std::string_view data);
  static std::optional<std::string> DecryptBytes(std::string_view key, std::string_view encryptedData,
                                                 DataEncryptorResponse& response);

 private:
  static bool SetEncryptionParameters(std::string_view key, Engine::Aes256Cbc& encryptor);
};

}  // namespace Qrx::Krellin
