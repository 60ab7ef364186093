#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include "bake/runner/disk.h"
#include "bake/runner/runner.h"
#include "bake/steps.h"

namespace {

/// The build lists the baker's object files beside the program, one a line.
std::vector<std::string> CodeFiles(const std::string& program) {
  std::istringstream list(Bake::ReadFile(program + ".objects"));
  std::vector<std::string> files;
  for (std::string file; std::getline(list, file);) files.push_back(file);
  return files;
}

}  // namespace

int main(int argc, char** argv) try {
  constexpr const char* kUsage = "usage: bake ASSETS_FOLDER PACK_FOLDER";
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (std::ranges::find(words, "-h") != words.end() || std::ranges::find(words, "--help") != words.end()) {
    fmt::print("{}\nMakes the asset pack in PACK_FOLDER from the assets, again only where they or the baker changed.\n",
               kUsage);
    return 0;
  }
  if (argc != 3) {
    fmt::print(stderr, "{}\n", kUsage);
    return 2;
  }
  if (std::error_code error; !std::filesystem::is_directory(argv[1], error)) {
    fmt::print(stderr, "bake: no assets folder {}\n{}\n", argv[1], kUsage);
    return 2;
  }
  // Found only once every step had made its files, each of which it then could not write.
  if (std::error_code error;
      std::filesystem::exists(argv[2], error) && !std::filesystem::is_directory(argv[2], error)) {
    fmt::print(stderr, "bake: expected PACK_FOLDER to be a folder, or none yet, not the file {}\n{}\n", argv[2],
               kUsage);
    return 2;
  }
  const Bake::Outcome outcome = Bake::RunSteps(Bake::AllSteps(), {argv[1], argv[2]}, CodeFiles(argv[0]));
  for (const std::string& line : outcome.log) fmt::print("baked {}\n", line);
  for (const std::string& error : outcome.errors) fmt::print(stderr, "bake: error: {}\n", error);
  return outcome.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "bake: error: {}\n", error.what());
  return 1;
}

#ifdef __SANITIZE_ADDRESS__
/// The font library under the SVG renderer keeps its settings behind offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
#endif
