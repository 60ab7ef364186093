#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/asset_ref.h"

namespace Engine {
struct Sprite;
}

namespace Torvesk::Kestrova {

/// The texts of one language, gathered from every file in texts/<label>/.
class LocalizationVocabulary {
 public:
  using Terms = std::map<std::string, std::string, std::less<>>;

  LocalizationVocabulary() = default;
  explicit LocalizationVocabulary(std::string langKey);

  const std::string& LangKey() const { return _langKey; }
  const Terms& AllTerms() const { return _terms; }
  /// Null for a missing key.
  const std::string* Find(std::string_view key) const;

 private:
  std::string _langKey;
  Terms _terms;
};

/// One language that the player can choose.
struct Localization {
  void Describe(Archive& a);

  /// The device language that it answers to.
  std::string systemLanguage;
  /// Stored as the player's choice; also names the folder of its texts.
  std::string languageLabel;
  std::string isoLabel;
  /// Its flag.
  AssetRef<Sprite> icon;
};

/// The list of languages. Lookups answer null, or an empty text, when none matches.
struct LocalizationManager {
  /// Never null.
  static const LocalizationManager* GetManager();
  void Describe(Archive& a);

  const Localization* GetLocalizationByLabel(std::string_view label) const;
  const Localization* GetLocalizationBySystemLanguage(std::string_view lang) const;
  std::string GetSystemLanguageByLanguageLabel(std::string_view label) const;
  std::string GetLanguageLabelBySystemLanguage(std::string_view lang) const;
  std::vector<std::string> GetLanguageLabels() const;

  std::string defaultSystemLanguage;
  std::vector<Localization> localizations;
};

}  // namespace Torvesk::Kestrova
