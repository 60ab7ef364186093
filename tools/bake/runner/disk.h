#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Bake {

std::string ReadFile(const std::filesystem::path& path);
/// Creates the folders on the way, and never leaves half a file behind.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// A short digest in hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace Bake
