#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/runner/ledger.h"

namespace Bake {

/// The inputs as they are now. Safe to share between threads.
class Sources {
 public:
  Sources(std::filesystem::path assets, std::map<std::string, Ledger::File> known);

  std::string Read(const std::string& path) const;
  /// Empty for a missing file.
  std::string DigestOf(const std::string& path);
  /// `pattern` is "folder/*suffix", or "*suffix" for all assets.
  std::vector<std::string> List(const std::string& pattern) const;
  std::string DigestOfListing(const std::string& pattern) const;
  /// The files whose digest was asked for, for the next ledger.
  const std::map<std::string, Ledger::File>& Seen() const { return _seen; }

 private:
  std::filesystem::path _assets;
  std::vector<std::string> _assetPaths;
  std::map<std::string, Ledger::File> _known;
  std::map<std::string, Ledger::File> _seen;
  std::mutex _mutex;
};

}  // namespace Bake
