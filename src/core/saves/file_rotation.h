#pragma once

#include <string>
#include <string_view>

namespace Torvesk::Kestrova {

/// A store is saved to two files in turn, so that the newest good one is never the one being written. A preference
/// holds that file's index.
class FileRotation {
 public:
  explicit FileRotation(std::string_view indexKey) : _indexKey(indexKey) {}

  /// The base name itself for index 0, else the base name and the index.
  static std::string BaseName(std::string_view name, int index);
  static int After(int index);

  int CurrentIndex() const;
  /// Names the newest file, on disk too. False, and nothing has changed, when the preferences cannot be written.
  [[nodiscard]] bool Commit(int index) const;
  /// Names the file that was fallen back on, so that the next save replaces the bad one.
  void Recover(int index) const;

 private:
  std::string_view _indexKey;
};

}  // namespace Torvesk::Kestrova
