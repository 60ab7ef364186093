#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Torvesk::Kestrova {

/// What `state` prints and `until-state` waits for.
class StateReport {
 public:
  /// Of the current world. It only reads, so asking never changes what happens next. Naming the
  /// `only` key that is wanted spares the reading of the costly ones.
  static StateReport Read(std::string_view only = {});

  /// Every key that a report may hold, each on the screens where it applies.
  static std::span<const std::string_view> Keys();

  std::string ToJson() const;
  /// A text comes without its quotes.
  std::optional<std::string> Find(std::string_view key) const;

 private:
  struct Entry {
    std::string key, value;
    bool isText = false;
  };

  /// A number, a bool or ready-made JSON.
  template <class T>
  void Add(std::string key, const T& value);
  void AddText(std::string key, std::string text);
  /// Fails the run for a key that `Keys` leaves out.
  static void CheckKey(std::string_view key);

  std::vector<Entry> _entries;
};

}  // namespace Torvesk::Kestrova
