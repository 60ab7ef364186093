#include <regex>
#include <set>

#include "core/text/loc.h"
#include "core/text/localization_manager.h"
#include "core/text/localized_text.h"
#include "engine/data/preferences.h"
#include "engine/scene/scenes.h"
#include "scenes/kit/kit.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using TextsTest = GameTest;

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d+[^}]*\})");
  if (text.find('{') == text.npos) return {};
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST_F(TextsTest, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
  const std::vector<std::string> labels = LocalizationManager::GetManager()->GetLanguageLabels();
  ASSERT_THAT(labels, testing::ElementsAre("en", "de", "es", "fr", "it", "pt", "ru"));
  const LocalizationVocabulary english("en");
  ASSERT_FALSE(english.AllTerms().empty());

  for (const std::string& label : labels) {
    const LocalizationVocabulary vocabulary(label);
    for (const auto& [key, text] : english.AllTerms()) {
      const std::string* translation = vocabulary.Find(key);
      EXPECT_TRUE(translation && !translation->empty()) << label << " lacks " << key;
      EXPECT_EQ(Placeholders(translation ? *translation : text), Placeholders(text)) << label << ": " << key;
    }
    for (const auto& [key, text] : vocabulary.AllTerms()) EXPECT_TRUE(english.Find(key)) << "en lacks " << key;
  }
}

TEST_F(TextsTest, NoKeyIsInTwoFiles) {
  std::map<std::string, std::string> fileOfKey;
  for (const std::string& path : Assets::List("texts/en")) {
    for (const auto& [key, text] : *Assets::Load<LocalizationVocabulary::Terms>(path)) {
      EXPECT_TRUE(fileOfKey.emplace(key, path).second) << key << " is in " << fileOfKey[key] << " and " << path;
    }
  }
}

TEST_F(TextsTest, TheStoredChoiceComesBeforeTheDevicesLanguageAndThatBeforeEnglish) {
  for (const auto& [stored, device, chosen] :
       {std::array{"", "de", "de"}, {"", "ja", "en"}, {"ru", "de", "ru"}, {"xx", "fr", "fr"}}) {
    host.systemLanguage = device;
    Kill();
    Preferences::SetString("app_language", stored);
    EXPECT_EQ(Loc::CurrentLanguageLabel(), chosen);
  }
}

TEST_F(TextsTest, AChangeOfLanguageReachesTheScreenAndTheDisk) {
  const UiText* label = Kit::Label(Kit::Layer(Scenes::ActiveRoot(), "screen"), At::Fill(), "label_yes");
  Loc::ChangeLanguage("de", true);
  EXPECT_EQ(label->Text(), "Ja");
  Kill();
  EXPECT_EQ(Loc::Get("label_no"), "Nein");
  EXPECT_EQ(Loc::Get("no_such_key"), "Not Translated");
}

}  // namespace
}  // namespace Torvesk::Kestrova
