#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Bake {

class Context;

struct Step {
  /// Also the folder below tools/bake that holds its code.
  std::string name;
  std::function<void(Context&)> run;
  /// Other steps' folders whose code it calls. Every step is taken to use common/.
  std::vector<std::string> alsoUses = {};
};

struct Folders {
  std::filesystem::path assets;
  std::filesystem::path pack;
};

struct Outcome {
  /// One line for each step that ran.
  std::vector<std::string> log;
  std::vector<std::string> errors;
};

/// The pack's list of every file that the steps make, one a line and in order, which the game reads as it starts to
/// find what it lacks. No step may make a file of this name.
inline constexpr const char* kContentsFile = "contents.txt";

/// Brings the pack up to date, removes the files that no step makes any more and lists those that it holds in
/// `kContentsFile`. What was made from what is kept in "<pack>.ledger". `codeFiles` are the baker's own object files:
/// their folders tell whose code has changed.
Outcome RunSteps(const std::vector<Step>& steps, const Folders& folders, const std::vector<std::string>& codeFiles);

}  // namespace Bake
