/*
 * Joins paths as text, without touching the disk, so the sibling need not exist.
 */
#include "engine/assets/asset_file.h"

#include <filesystem>

namespace Engine {

std::string AssetFile::Sibling(std::string_view relativePath) const {
  return (std::filesystem::path(path).parent_path() / relativePath).lexically_normal().generic_string();
}

}  // namespace Engine
