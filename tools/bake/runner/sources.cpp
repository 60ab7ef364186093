/*
 * Tells the runner which assets exist and what they hold. Names are gathered once, on
 * construction, so later listings agree with one another; digests are worked out on demand and
 * kept for the rest of the bake.
 */
#include "bake/runner/sources.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/runner/disk.h"

namespace Bake {

namespace fs = std::filesystem;

Sources::Sources(fs::path assets, std::map<std::string, Ledger::File> known)
    : _assets(std::move(assets)), _known(std::move(known)) {
  // Counts the separator too: "/a/assets/" has 10 characters, which leaves "ui/x.png" of
  // "/a/assets/ui/x.png".
  const size_t prefixLength = (_assets / "").string().size();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_assets)) {
    if (entry.is_regular_file()) _assetPaths.push_back(entry.path().generic_string().substr(prefixLength));
  }
  // Directories are walked in no set order, which would otherwise change the digest of a listing.
  std::ranges::sort(_assetPaths);
}

std::string Sources::Read(const std::string& path) const { return ReadFile(_assets / path); }

std::string Sources::DigestOf(const std::string& path) {
  // Held during the reading too, so that two threads do not digest the same file twice.
  const std::scoped_lock lock(_mutex);
  if (const auto seen = _seen.find(path); seen != _seen.end()) return seen->second.digest;

  const fs::path file = _assets / path;
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return "";
  const std::string stamp = fmt::format("{}@{}", size, fs::last_write_time(file).time_since_epoch().count());
  const auto known = _known.find(path);
  const bool untouched = known != _known.end() && known->second.stamp == stamp;
  return (_seen[path] = {stamp, untouched ? known->second.digest : Digest(Read(path))}).digest;
}

std::vector<std::string> Sources::List(const std::string& pattern) const {
  const size_t star = pattern.find('*');
  const std::string folder = pattern.substr(0, star);
  const std::string suffix = pattern.substr(star + 1);
  std::vector<std::string> found;
  for (const std::string& path : _assetPaths) {
    if (path.starts_with(folder) && path.ends_with(suffix)) found.push_back(path);
  }
  return found;
}

std::string Sources::DigestOfListing(const std::string& pattern) const {
  return Digest(fmt::format("{}", fmt::join(List(pattern), "\n")));
}

}  // namespace Bake
