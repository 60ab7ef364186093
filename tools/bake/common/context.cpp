/*
 * Derives parsing and existence checks from ReadText and List, whose results are remembered as the
 * step's inputs.
 */
#include "bake/common/context.h"

#include <algorithm>
#include <filesystem>

namespace Bake {

Json Context::ReadJson(const std::string& path) {
  const std::string text = ReadText(path);
  return Within("assets/" + path, [&] { return Json::parse(text); });
}

bool Context::Exists(const std::string& path) {
  const std::filesystem::path file(path);
  const std::vector<std::string> found = List(file.parent_path(), file.filename());
  // List matches suffixes, so a.png also finds ba.png; the whole path decides.
  return std::ranges::find(found, path) != found.end();
}

}  // namespace Bake
