#include <regex>
#include <set>

#include "core/text/loc.h"
#include "core/text/localization_manager.h"
#include "core/text/localized_text.h"
#include "engine/data/preferences.h"
#include "engine/data/text.h"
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

/// Its words, letters only, as they are and in lower case.
std::vector<std::pair<std::u32string, std::u32string>> WordsOf(const std::string& text) {
  std::vector<std::pair<std::u32string, std::u32string>> words;
  const std::u32string letters = DecodeUtf8(text), lower = DecodeUtf8(ToLower(text));
  for (std::size_t i = 0; i < letters.size();) {
    std::size_t end = i;
    while (end < letters.size() && IsLetter(letters[end])) ++end;
    if (end > i) words.emplace_back(letters.substr(i, end - i), lower.substr(i, end - i));
    i = end + 1;
  }
  return words;
}

/// Russian speaks to the player with «вы»: the singular imperative of a verb that some text puts in the plural, such
/// as «выбери» beside «выберите», is the other voice.
std::set<std::u32string> RussianSingularImperatives(const LocalizationVocabulary& russian) {
  static const std::pair<std::u32string_view, std::u32string_view> kEndings[] = {
      {U"итесь", U"ись"}, {U"йтесь", U"йся"}, {U"ьтесь", U"ься"}, {U"ите", U"и"}, {U"йте", U"й"}, {U"ьте", U"ь"}};
  std::set<std::u32string> singulars;
  for (const auto& [key, text] : russian.AllTerms()) {
    for (const auto& [word, lower] : WordsOf(text)) {
      for (const auto& [plural, singular] : kEndings) {
        if (lower.size() <= plural.size() + 1 || !lower.ends_with(plural)) continue;
        singulars.insert(lower.substr(0, lower.size() - plural.size()) + std::u32string(singular));
        break;
      }
    }
  }
  return singulars;
}

TEST_F(TextsTest, EachLanguageSpeaksToThePlayerInOneVoice) {
  struct OtherVoice {
    /// In any case, and as written: a capital marks the polite form in German and Italian.
    std::set<std::u32string> words, capitalised;
  };
  const std::map<std::string, OtherVoice> others = {
      {"de",
       {{U"euch", U"euer", U"eure", U"euren", U"eurem", U"eurer", U"seid"},
        {U"Sie", U"Ihnen", U"Ihr", U"Ihre", U"Ihren", U"Ihrem", U"Ihrer", U"Ihres"}}},
      {"es",
       {{U"usted", U"ustedes", U"vosotros", U"vosotras", U"vuestro", U"vuestra", U"vuestros", U"vuestras", U"os",
         U"sois"}}},
      {"fr", {{U"tu", U"te", U"toi", U"ton", U"ta", U"tes"}}},
      {"it", {{U"voi", U"vostro", U"vostra", U"vostri", U"vostre", U"siete", U"avete"}, {U"Lei"}}},
      {"pt", {{U"tu", U"te", U"ti", U"teu", U"tua", U"teus", U"tuas", U"contigo", U"vós", U"vosso", U"vossa"}}},
      {"ru",
       {{U"ты", U"тебя", U"тебе", U"тобой", U"твой", U"твоя", U"твоё", U"твое", U"твои", U"твоего", U"твоей", U"твоему",
         U"твоим", U"твоих", U"твоими", U"твою"}}},
  };
  for (const auto& [label, voice] : others) {
    const LocalizationVocabulary vocabulary(label);
    std::set<std::u32string> words = voice.words;
    if (label == "ru") words.merge(RussianSingularImperatives(vocabulary));
    for (const auto& [key, text] : vocabulary.AllTerms()) {
      for (const auto& [word, lower] : WordsOf(text)) {
        EXPECT_FALSE(words.contains(lower) || voice.capitalised.contains(word))
            << label << " " << key << " says \"" << EncodeUtf8(word) << "\": " << text;
      }
    }
  }
}

// The trophies of the daily divisions and their room go by one word in each language: a panel titled with a trophy
// does not say, under the title, that a cup was claimed.
TEST_F(TextsTest, EachLanguageCallsATrophyByOneWord) {
  struct Word {
    std::string language;
    std::u32string stem;
    std::vector<std::u32string> others;
  };
  const Word words[] = {{"en", U"troph", {U"cup"}},           {"de", U"pokal", {U"trophäe"}},
                        {"es", U"trofeo", {U"copa"}},         {"fr", U"trophée", {U"coupe"}},
                        {"it", U"trofe", {U"coppa"}},         {"pt", U"troféu", {U"taça"}},
                        {"ru", U"трофе", {U"кубок", U"кубк"}}};
  std::vector<std::string> keys = {"trophy_claim",           "trophy_claimed",  "dc_trophy_unlock",
                                   "challenge_rewards_info", "menu_trophyroom", "info_trophyroom"};
  for (int division = 0; division < 5; ++division) {
    keys.push_back(fmt::format("trophy_{}_title", 10 + division));
    keys.push_back(fmt::format("achiev_{}_desc", 24 + division));
  }
  for (const Word& word : words) {
    const LocalizationVocabulary vocabulary(word.language);
    for (const std::string& key : keys) {
      const std::string* text = vocabulary.Find(key);
      ASSERT_TRUE(text) << word.language << " lacks " << key;
      const std::u32string lower = DecodeUtf8(ToLower(*text));
      const bool other = std::ranges::any_of(word.others, [&](const auto& o) { return lower.find(o) != lower.npos; });
      EXPECT_TRUE(lower.find(word.stem) != lower.npos && !other) << word.language << " " << key << ": " << *text;
    }
  }
}

// The home page's modes and buttons, and the events, each go by a name of their own in every language, so that a
// player told of one never looks for it under another.
TEST_F(TextsTest, EachLanguageNamesEveryModeApart) {
  const char* keys[] = {"menu_quickmatch",  "label_career",        "label_events",    "gamemode_basics",
                        "home_teams",       "menu_shop",           "menu_trophyroom", "menu_achievements",
                        "menu_dailyquests", "gamemode_challenges", "menu_season",     "menu_tournament"};
  for (const std::string& label : LocalizationManager::GetManager()->GetLanguageLabels()) {
    const LocalizationVocabulary vocabulary(label);
    std::map<std::string, std::string> keyOfName;
    for (const char* key : keys) {
      const std::string* name = vocabulary.Find(key);
      ASSERT_TRUE(name) << label << " lacks " << key;
      const auto [named, fresh] = keyOfName.emplace(ToLower(*name), key);
      EXPECT_TRUE(fresh) << label << " calls both " << named->second << " and " << key << " \"" << *name << "\"";
    }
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
