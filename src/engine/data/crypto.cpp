/*
 * Wraps OpenSSL's digests, ciphers and encodings behind functions that take views and give back
 * strings. `In`, `Out` and `Length` adapt those strings to the library's unsigned pointers and int
 * lengths. Malformed input to the cipher or the base64 decoder is answered with an empty optional,
 * whereas digests, key derivation and random bytes go through `Require`, which throws.
 */
#include "engine/data/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

/// These calls fail only when the library itself is broken, never because of their input.
void Require(int result) {
  if (result != 1) throw std::runtime_error("the cryptography library is not usable");
}

std::optional<std::string> RunCipher(const Aes256Cbc& aes, std::string_view input, bool encrypt) {
  // The library takes the key and the vector as bare pointers, so a shorter string would be read
  // past its end.
  if (aes.key.size() != Aes256Cbc::kKeyBytes || aes.iv.size() != Aes256Cbc::kIvBytes) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 16 plain bytes come out as 32, so the buffer holds a whole block
  // beyond the input.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(aes.key), In(aes.iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    return std::nullopt;
  }
  // `tail` counts what the final call appended after `body`: 20 plain bytes give 16 and 16, and
  // the spare end is cut off.
  output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
  return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Each started group of three bytes takes four digits: 4 bytes give 6 / 3 * 4 = 8. The closing
  // zero that the library also writes falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // The library forgives blanks and stray padding, so the shape is checked here.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  // Text of nothing but `=` leaves no digits, since `npos` + 1 wraps to 0: `====` counts as four
  // of padding and is refused.
  const std::size_t padding = text.size() - digits.size();
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kBase64Alphabet) != digits.npos) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  if (!text.empty() && EVP_DecodeBlock(Out(bytes), In(text), Length(text)) < 0) return std::nullopt;
  // The library decodes padding as zero bytes: `TQ==` yields three bytes, of which one remains.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string EncodeHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string Md5(std::string_view bytes) {
  std::string digest(static_cast<std::size_t>(EVP_MD_get_size(EVP_md5())), '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr));
  return digest;
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
  std::string derived(length, '\0');
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations, Length(derived),
                                 Out(derived)));
  return derived;
}

std::string SecureRandomBytes(std::size_t length) {
  std::string bytes(length, '\0');
  Require(RAND_bytes(Out(bytes), Length(bytes)));
  return bytes;
}

std::optional<std::string> Aes256Cbc::Encrypt(std::string_view plain) const { return RunCipher(*this, plain, true); }

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view encrypted) const {
  return RunCipher(*this, encrypted, false);
}

}  // namespace Engine
