/*
 * Moves whole files between disk and memory as raw bytes, and shortens SHA-256 to a digest that
 * fits on a ledger line. Problems with a file's size, reading or writing end in Fail with its
 * path.
 */
#include "bake/runner/disk.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <fstream>

#include "bake/common/error.h"

namespace Bake {

std::string ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) Fail("{}: {}", path.string(), error.message());
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    Fail("{}: cannot be read", path.string());
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The draft lies beside its target, so that the rename stays within one file system.
  const std::filesystem::path draft = path.string() + ".draft";
  // Flushing brings a full disk to light before the rename replaces the old file.
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    Fail("{}: cannot be written", path.string());
  }
  std::filesystem::rename(draft, path);
}

std::string Digest(std::string_view bytes) {
  constexpr int kKeptBytes = 10;
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Two digits a byte, leading zeros included, give 20 characters.
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + kKeptBytes, ""));
}

}  // namespace Bake
