#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Bake {

/// What a bake leaves for the next one.
struct Ledger {
  /// Spares reading a file whose size and time are unchanged.
  struct File {
    std::string stamp;
    std::string digest;
    bool operator==(const File&) const = default;
  };

  struct Step {
    /// Digest of the step's code; empty after a failure, so that it runs again.
    std::string code;
    /// Path -> digest of the contents.
    std::map<std::string, std::string> inputs;
    /// "folder/*suffix" -> digest of the names found.
    std::map<std::string, std::string> listings;
    /// Path -> digest of what it was made from.
    std::map<std::string, std::string> outputs;
    bool operator==(const Step&) const = default;
  };

  std::map<std::string, File> files;
  std::map<std::string, Step> steps;

  /// A missing ledger reads as empty, and a damaged line as absent.
  static Ledger Load(const std::filesystem::path& path);
  void Save(const std::filesystem::path& path) const;
  bool operator==(const Ledger&) const = default;
};

}  // namespace Bake
