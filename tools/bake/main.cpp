#include <fmt/core.h>

#include <exception>
#include <sstream>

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
  if (argc != 3) {
    fmt::print(stderr, "usage: bake ASSETS_FOLDER PACK_FOLDER\n");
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
