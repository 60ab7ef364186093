/*
 * Loads the terms of a language from its text assets and searches the catalogue's list of
 * languages. A LocalizationVocabulary owns its terms, while the lookups that return a Localization
 * point into the localizations vector, so their results are good only while that vector is
 * unchanged.
 */
#include "core/text/localization_manager.h"

#include "core/constants/resources.h"
#include "core/database.h"

namespace Torvesk::Kestrova {

LocalizationVocabulary::LocalizationVocabulary(std::string langKey) : _langKey(std::move(langKey)) {
  for (const std::string& path : Assets::List("texts/" + _langKey)) {
    // insert keeps an entry that is already there: if two files hold the same key, the text from
    // the first one listed wins. A file that does not load is skipped, and the others still count.
    if (const auto area = Assets::Load<Terms>(path)) _terms.insert(area->begin(), area->end());
  }
}

const std::string* LocalizationVocabulary::Find(std::string_view key) const {
  // The map's std::less<> lets a string_view be searched for without building a string.
  const auto found = _terms.find(key);
  return found == _terms.end() ? nullptr : &found->second;
}

void Localization::Describe(Archive& a) {
  a("systemLanguage", systemLanguage)("languageLabel", languageLabel)("isoLabel", isoLabel)("icon", icon);
}

const LocalizationManager* LocalizationManager::GetManager() {
  return &Database::Catalogue<LocalizationManager>(Core::LocalizationManagerPath);
}

void LocalizationManager::Describe(Archive& a) {
  a("defaultSystemLanguage", defaultSystemLanguage)("localizations", localizations);
}

const Localization* LocalizationManager::GetLocalizationByLabel(std::string_view label) const {
  // The match is exact, case included, and with duplicates the first entry in the list is
  // returned.
  const auto found = std::ranges::find(localizations, label, &Localization::languageLabel);
  return found == localizations.end() ? nullptr : &*found;
}

const Localization* LocalizationManager::GetLocalizationBySystemLanguage(std::string_view lang) const {
  const auto found = std::ranges::find(localizations, lang, &Localization::systemLanguage);
  return found == localizations.end() ? nullptr : &*found;
}

std::string LocalizationManager::GetSystemLanguageByLanguageLabel(std::string_view label) const {
  const Localization* language = GetLocalizationByLabel(label);
  // An entry whose own text is empty gives the same answer as no entry.
  return language ? language->systemLanguage : std::string();
}

std::string LocalizationManager::GetLanguageLabelBySystemLanguage(std::string_view lang) const {
  const Localization* language = GetLocalizationBySystemLanguage(lang);
  return language ? language->languageLabel : std::string();
}

std::vector<std::string> LocalizationManager::GetLanguageLabels() const {
  std::vector<std::string> labels;
  labels.reserve(localizations.size());
  for (const Localization& language : localizations) labels.push_back(language.languageLabel);
  return labels;
}

}  // namespace Torvesk::Kestrova
