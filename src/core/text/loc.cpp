/*
 * Looks texts up in the vocabulary of one selected language, held per world in Language. The first
 * use builds it from the saved label or, when that matches nothing, from the device's language and
 * then the default one. Select replaces the language and its vocabulary together, so views that
 * Peek gave into the old texts end there.
 */
#include "core/text/loc.h"

#include "core/text/localization_manager.h"
#include "engine/data/preferences.h"

namespace Torvesk::Kestrova {
namespace {

constexpr const char* kNoLanguage = "Unknown";

const LocalizationManager& Manager() { return *LocalizationManager::GetManager(); }

const Localization* DeviceLanguage() {
  const Localization* own = Manager().GetLocalizationBySystemLanguage(World::Current().host.systemLanguage);
  return own ? own : Manager().GetLocalizationBySystemLanguage(Manager().defaultSystemLanguage);
}

struct Language {
  Language() {
    const Localization* chosen = Manager().GetLocalizationByLabel(Preferences::GetString(Loc::kLanguageKey));
    Select(chosen ? chosen : DeviceLanguage());
  }

  void Select(const Localization* localization) {
    current = localization;
    vocabulary = current ? LocalizationVocabulary(current->languageLabel) : LocalizationVocabulary();
  }

  const Localization* current = nullptr;
  LocalizationVocabulary vocabulary;
  Event<> changed;
};

}  // namespace

std::string Loc::Get(std::string_view key, std::string_view def) { return std::string(Peek(key, def)); }

std::string_view Loc::Peek(std::string_view key, std::string_view def) {
  const Language& language = PerWorld<Language>();
  if (!language.current) return kNoLanguage;
  const std::string* text = language.vocabulary.Find(key);
  // An empty text counts as missing here, though KeyFound reports its key as found.
  return text && !text->empty() ? *text : def;
}

bool Loc::KeyFound(std::string_view key) { return PerWorld<Language>().vocabulary.Find(key) != nullptr; }

std::string Loc::CurrentLanguageLabel() { return PerWorld<Language>().vocabulary.LangKey(); }

void Loc::ChangeLanguage(std::string_view lang, bool save) {
  Language& language = PerWorld<Language>();
  language.Select(Manager().GetLocalizationBySystemLanguage(lang));
  // Raised after Select, so that a listener which calls Peek gets the new texts. A language that
  // is not in the list raises nothing.
  if (language.current) language.changed.Raise();
  if (!save) return;
  Preferences::SetString(kLanguageKey, CurrentLanguageLabel());
  Preferences::Save();
}

void Loc::ResetLanguage() { PerWorld<Language>().Select(DeviceLanguage()); }

Event<>& Loc::LanguageChanged() { return PerWorld<Language>().changed; }

std::string Loc::FinalPlace(int position) {
  // Place 3 gives "3" when the affix is missing or empty, and "3." when it has a text.
  return Peek("season_finish_affix", "").empty() ? std::to_string(position) : fmt::format("{}.", position);
}

}  // namespace Torvesk::Kestrova
