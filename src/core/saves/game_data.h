#pragma once

#include <string>
#include <string_view>

namespace Torvesk::Kestrova {

/// Preferences with a salted digest beside each value, by which an edit outside the game shows. A getter always hands
/// out what is stored, and answers whether the digest is there and matches.
class GameData {
 public:
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static bool GetInt(std::string_view key, int& value);
  /// False also for an empty value.
  static bool GetString(std::string_view key, std::string& value);
  /// The value when it is intact, else `fallback`.
  static int GetIntOr(std::string_view key, int fallback = 0);

  static void SetInt(std::string_view key, int value, std::string_view extraSalt, bool checkIntegrity);
  static void SetString(std::string_view key, std::string_view value, std::string_view extraSalt, bool checkIntegrity);
  static bool GetInt(std::string_view key, std::string_view extraSalt, bool checkIntegrity, int& value);
  static bool GetString(std::string_view key, std::string_view extraSalt, bool checkIntegrity, std::string& value);

  static bool HasKey(std::string_view key);
  /// Removes the digest too; false when there was no such key.
  static bool RemoveKey(std::string_view key);
  /// Writes the pending preferences to disk.
  static void ApplyChanges();

  static std::string Hash(std::string_view raw);
  static std::string Hash(int raw);
};

}  // namespace Torvesk::Kestrova
