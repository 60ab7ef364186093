#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The persistent key-value store: `preferences.json` in the data folder, and a copy of it, read at first use. A key
/// holds one type; asking for another gives the default. Changes reach the disk at `Save`, and when the program pauses
/// or quits.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";
  /// Written after the file at every save, and read when the file is damaged, missing or older.
  static constexpr std::string_view kCopyFileName = "preferences-1.json";

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Every key with its value as JSON, for the tools that compare what two runs left.
  static std::map<std::string, std::string> Listing();

  /// Writes the file and its copy. False when neither could be written; the changes stay pending.
  static bool Save();
};

}  // namespace Engine
