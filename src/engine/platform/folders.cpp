/*
 * Finds the asset pack by its place relative to the program, and the player's save folder through
 * SDL, throwing PlatformError where either is lacking.
 */
#include "engine/platform/folders.h"

#include <SDL.h>

#include <filesystem>

#include "engine/platform/platform_error.h"

namespace Engine {
namespace {

constexpr const char* kPackFromProgram = "../share/kestrova";
/// No pack is without it.
constexpr const char* kPackMark = "shaders/common.glsl";

// Takes over SDL's string and frees it. SDL ends its folders with a separator, which parent_path
// drops: "/opt/bin/" becomes "/opt/bin". Null gives an empty path.
std::filesystem::path TakePath(char* fromSdl) {
  const std::unique_ptr<char, void (*)(void*)> owned(fromSdl, SDL_free);
  return owned ? std::filesystem::path(owned.get()).parent_path() : std::filesystem::path();
}

}  // namespace

std::string FindAssetPack() {
  const std::filesystem::path pack = (TakePath(SDL_GetBasePath()) / kPackFromProgram).lexically_normal();
  std::error_code error;
  // With the error code, a folder that cannot be read counts as missing instead of throwing a
  // different exception.
  if (!std::filesystem::exists(pack / kPackMark, error)) throw PlatformError("no asset pack at " + pack.string());
  return pack;
}

std::string DataFolder(const std::string& organisation, const std::string& application) {
  std::string folder = TakePath(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
  if (folder.empty()) throw PlatformError(std::string("no folder for saved games: ") + SDL_GetError());
  return folder;
}

}  // namespace Engine
