#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/data/format.h"

namespace Torvesk::Kestrova {

/// Every text that a player reads, by key, in the chosen language.
class Loc {
 public:
  static constexpr const char* kNotTranslated = "Not Translated";
  static constexpr const char* kLanguageKey = "app_language";

  /// `def` for a key that is missing or has an empty text; "Unknown" while no language is loaded.
  static std::string Get(std::string_view key, std::string_view def = kNotTranslated);
  /// The same without a copy, good until the language changes.
  static std::string_view Peek(std::string_view key, std::string_view def = kNotTranslated);
  /// The text with its placeholders filled.
  template <class... Arguments>
  static std::string Fill(std::string_view key, const Arguments&... arguments) {
    return Format(Get(key), arguments...);
  }
  static bool KeyFound(std::string_view key);
  /// A final place as the game's endings write it: the number alone, or with a full stop before the language's word
  /// that follows it ("season_finish_affix"), which is then the place's second part.
  static std::string FinalPlace(int position);

  /// "en".
  static std::string CurrentLanguageLabel();
  /// `lang` is a language's `systemLanguage`.
  static void ChangeLanguage(std::string_view lang, bool save);
  /// Back to the device's language, or the default one. Raises no event and stores nothing.
  static void ResetLanguage();
  static Event<>& LanguageChanged();
};

}  // namespace Torvesk::Kestrova
