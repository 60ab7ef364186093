#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Digests, ciphers and encodings. Raw bytes travel in strings.
namespace Engine {

/// The standard alphabet with "=" padding, on one line.
std::string EncodeBase64(std::string_view bytes);
/// Nothing for a foreign character, a wrong length or misplaced padding.
std::optional<std::string> DecodeBase64(std::string_view text);
/// Two lower-case digits a byte.
std::string EncodeHex(std::string_view bytes);

std::string Md5(std::string_view bytes);
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);
/// From the system's generator: never from the game's seeded one.
std::string SecureRandomBytes(std::size_t length);

/// AES-256 in CBC mode with PKCS#7 padding.
struct Aes256Cbc {
  static constexpr std::size_t kKeyBytes = 32;
  static constexpr std::size_t kIvBytes = 16;

  std::optional<std::string> Encrypt(std::string_view plain) const;
  /// Nothing for a wrong length or wrong padding, which is how a wrong key shows.
  std::optional<std::string> Decrypt(std::string_view encrypted) const;

  std::string key;
  std::string iv;
};

}  // namespace Engine
