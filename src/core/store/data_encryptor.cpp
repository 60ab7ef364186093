/*
 * Encrypts and decrypts a store's bytes with AES-256-CBC. Both directions derive the cipher's key
 * and IV afresh from the caller's key and the device's identifier, so decrypting needs the same
 * two inputs as encrypting.
 */
#include "core/store/data_encryptor.h"

#include "core/core.h"
#include "engine/data/text.h"

namespace Qrx::Krellin {
namespace {

using Engine::Aes256Cbc;

// Part of the stored format: another count derives another key and IV, and existing data no longer
// decrypts.
constexpr int kDerivationRounds = 1000;

}  // namespace

std::optional<std::string> DataEncryptor::EncryptBytes(std::string_view key, std::string_view data) {
  Aes256Cbc cipher;
  return SetEncryptionParameters(key, cipher) ? cipher.Encrypt(data) : std::nullopt;
}

std::optional<std::string> DataEncryptor::DecryptBytes(std::string_view key, std::string_view encryptedData,
                                                       DataEncryptorResponse& response) {
  Aes256Cbc cipher;
  auto plain = SetEncryptionParameters(key, cipher) ? cipher.Decrypt(encryptedData) : std::nullopt;
  // A missing device identifier and a failed decryption give the same response.
  response = plain ? DataEncryptorResponse::OK : DataEncryptorResponse::CryptoException;
  return plain;
}

bool DataEncryptor::SetEncryptionParameters(std::string_view key, Aes256Cbc& encryptor) {
  const std::string salt = Engine::EncodeUtf16Le(Torvesk::Kestrova::Core::DeviceUniqueIdentifier());
  if (salt.empty()) return false;
  const std::string derived =
      Engine::Pbkdf2Sha1(key, salt, kDerivationRounds, Aes256Cbc::kKeyBytes + Aes256Cbc::kIvBytes);
  // One derivation yields both: the first `kKeyBytes` are the key, the rest the IV.
  encryptor = {derived.substr(0, Aes256Cbc::kKeyBytes), derived.substr(Aes256Cbc::kKeyBytes)};
  return true;
}

}  // namespace Qrx::Krellin
