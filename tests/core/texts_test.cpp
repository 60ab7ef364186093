#include <regex>
#include <set>

#include "challenges/model/achievement_database.h"
#include "challenges/model/daily_quests_database.h"
#include "core/core.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/text/localization_manager.h"
#include "core/text/localized_text.h"
#include "engine/data/preferences.h"
#include "engine/data/text.h"
#include "engine/scene/scenes.h"
#include "realcareer/model/season_objectives_database.h"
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

// The home page's modes and buttons, the events, and the objectives of a club's season and of a level, each go by a
// name of their own in every language, so that a player told of one never looks for it under another.
TEST_F(TextsTest, EachLanguageNamesEveryModeApart) {
  const char* keys[] = {"menu_quickmatch",  "label_career",        "label_events",    "gamemode_basics",
                        "home_teams",       "menu_shop",           "menu_trophyroom", "menu_achievements",
                        "menu_dailyquests", "gamemode_challenges", "menu_season",     "menu_tournament",
                        "label_objectives"};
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

// What one widget says on one screen it says on every other: the kits, a clean sheet, the sounds, a new season, the
// claim, the pause's resume, the man of the match, a match's outcome, the letter of an outcome in the league table's
// heads and in a club's form beside them, the squad, the objectives, play, sprint and the logo and ball of the club's
// looks each take one text in each language.
TEST_F(TextsTest, EachLanguageCallsAThingOnEveryScreenAlike) {
  const std::vector<std::vector<std::string>> alike = {
      {"home_kit", "label_home_kit"},
      {"away_kit", "label_away_kit"},
      {"goalie_kit", "goalie_kit2"},
      {"match_clean_sheet", "reward_clean_sheet"},
      {"settings_sounds", "pause_sounds", "pratcise_sounds"},
      {"season_quit", "label_new_season"},
      {"label_claim", "shop_claim", "mainmenu_reward_claim"},
      {"pause_resume", "button_resume"},
      {"match_man_of_the_match", "reward_motm"},
      {"match_win", "reward_win"},
      {"match_draw", "reward_draw"},
      {"match_loss", "reward_loss"},
      {"table_wins", "label_w"},
      {"table_draws", "label_d"},
      {"table_losses", "label_l"},
      {"label_squad", "profile_squad"},
      {"label_objectives", "pratcise_objectives"},
      {"quickmatch_play", "pratcise_play"},
      {"control_sprint", "controls_sprint"},
      {"tap_to_continue", "pratcise_taptocontinue"},
      {"label_logo", "tab_logo"},
      {"label_ball", "tab_ball"},
  };
  for (const std::string& label : LocalizationManager::GetManager()->GetLanguageLabels()) {
    const LocalizationVocabulary vocabulary(label);
    for (const std::vector<std::string>& keys : alike) {
      const std::string* first = vocabulary.Find(keys.front());
      ASSERT_TRUE(first) << label << " lacks " << keys.front();
      for (const std::string& key : keys) {
        const std::string* text = vocabulary.Find(key);
        EXPECT_TRUE(text && *text == *first) << label << ": " << keys.front() << " is \"" << *first << "\" but " << key
                                             << " is \"" << (text ? *text : "") << "\"";
      }
    }
  }
}

/// One of the game's terms in one language: every text that names it holds one of its `names` (in lower case, within a
/// word, as a German compound holds it), and no text of the language holds one of its `others`, the names it must not
/// go by, at the start of a word.
struct Term {
  std::string language;
  std::vector<std::string> keys;
  std::vector<std::u32string> names, others = {};
};

// A mode, a button or a setting goes by one name in a language on every screen, so that a player told of it in an
// achievement, a quest or a hint finds it under that name. The table holds the terms that translations tend to vary:
// the daily challenges, the daily quests, the claim button, the kits, the keeper, the settings, the daily challenges'
// double rewards, and a run's finish, which Italian would call by the achievements' name.
TEST_F(TextsTest, EachLanguageGivesEveryTermOneName) {
  const std::vector<std::string> challenges = {"gamemode_challenges", "challenge_results", "quest_4_desc",
                                               "achiev_17_desc",      "achiev_29_desc",    "achiev_71_desc",
                                               "achiev_72_desc"};
  const std::vector<std::string> quests = {"menu_dailyquests", "info_dailyquests"};
  const std::vector<std::string> claim = {"label_claim", "shop_claim", "mainmenu_reward_claim", "info_trophyroom"};
  const std::vector<std::string> kits = {"home_kit",   "away_kit",  "alternative_kit", "goalie_kit",
                                         "player_kit", "shop_kits", "quest_kit_info",  "career_kit_info"};
  const std::vector<std::string> keeper = {"goalie_kit", "goalie_kit2", "tab_keeper"};
  const std::vector<std::string> settings = {"menu_settings", "controls_change", "swipe_update_desc"};
  const std::vector<std::string> doubled = {"challenge_bonus_label", "challenge_reward_tomorrow", "achiev_19_desc"};
  const std::vector<std::string> finish = {"career_4_short",  "career_6_short",       "career_23_short",
                                           "career_38_short", "career_39_short",      "euro_4_long",
                                           "euro_6_long",     "level_tiles_longdesc", "level_field_longdesc"};
  const Term terms[] = {
      {"en", challenges, {U"daily challenge"}},
      {"de", challenges, {U"tages-challenge"}},
      {"es", challenges, {U"reto diario", U"retos diarios"}, {U"desafío diario", U"desafíos diarios"}},
      {"fr", challenges, {U"défi du jour", U"défis du jour"}, {U"quotidien"}},
      {"it", challenges, {U"sfida del giorno", U"sfide del giorno"}, {U"giornalier"}},
      {"pt", challenges, {U"desafio diário", U"desafios diários"}},
      {"ru", challenges, {U"испытание дня", U"испытания дня", U"испытаний дня", U"испытаниях дня"}, {U"ежедневн"}},

      {"en", quests, {U"quest"}},
      {"de", quests, {U"aufgabe"}},
      {"es", quests, {U"misi"}},
      {"fr", quests, {U"mission"}, {U"quête"}},
      {"it", quests, {U"mission"}},
      {"pt", quests, {U"miss"}},
      {"ru", quests, {U"задани"}},

      {"en", claim, {U"claim"}},
      {"de", claim, {U"abholen"}},
      {"es", claim, {U"recoger"}, {U"cobra", U"reclam"}},
      {"fr", claim, {U"récupérer"}, {U"réclam"}},
      {"it", claim, {U"ritira"}, {U"riscuot", U"riscatt", U"riscoss"}},
      {"pt", claim, {U"receber"}, {U"resgat"}},
      {"ru", claim, {U"забрать"}},

      {"en", kits, {U"kit"}},
      {"de", kits, {U"trikot"}},
      {"es", kits, {U"equipaci"}},
      {"fr", kits, {U"maillot"}, {U"tenue"}},
      {"it", kits, {U"magli"}, {U"divisa"}},
      {"pt", kits, {U"uniforme"}, {U"equipamento"}},
      {"ru", kits, {U"форм"}},

      {"en", keeper, {U"keeper"}, {U"goalie"}},
      {"de", keeper, {U"torwart"}},
      {"es", keeper, {U"portero"}},
      {"fr", keeper, {U"gardien"}},
      {"it", keeper, {U"portiere"}},
      {"pt", keeper, {U"goleiro"}, {U"guarda-redes"}},
      {"ru", keeper, {U"вратар"}},

      {"en", settings, {U"setting"}},
      {"de", settings, {U"einstellung"}},
      {"es", settings, {U"ajuste"}},
      {"fr", settings, {U"réglage"}},
      {"it", settings, {U"impostazion"}},
      {"pt", settings, {U"configura"}},
      {"ru", settings, {U"настройк"}},

      {"en", doubled, {U"double reward"}, {U"double bonus", U"double points"}},
      {"de", doubled, {U"doppelte belohnung"}, {U"doppelbonus", U"doppelte punkte"}},
      {"es", doubled, {U"premios dobles"}, {U"bonificación doble", U"puntos dobles"}},
      {"fr", doubled, {U"gains doublés"}, {U"bonus double", U"points doublés"}},
      {"it", doubled, {U"premi doppi"}, {U"bonus doppio", U"punti doppi"}},
      {"pt", doubled, {U"prêmios em dobro"}, {U"bônus em dobro", U"pontos em dobro"}},
      {"ru", doubled, {U"двойные награды"}, {U"двойной бонус", U"двойные очки"}},

      {"en", finish, {U"finish"}},
      {"de", finish, {U"ziel"}},
      {"es", finish, {U"meta"}},
      {"fr", finish, {U"arrivée"}},
      {"it", finish, {U"linea d'arrivo"}},
      {"pt", finish, {U"chegada"}},
      {"ru", finish, {U"финиш"}},
  };
  const auto holds = [](const std::u32string& text, const std::vector<std::u32string>& parts) {
    return std::ranges::any_of(parts, [&](const std::u32string& part) { return text.find(part) != text.npos; });
  };
  const auto begins = [](const std::string& text, const std::vector<std::u32string>& parts) {
    const std::u32string lower = DecodeUtf8(ToLower(text));
    const auto words = WordsOf(text);
    return std::ranges::any_of(parts, [&](const std::u32string& part) {
      const bool phrase = part.find_first_of(U" -") != part.npos;
      return phrase ? lower.find(part) != lower.npos
                    : std::ranges::any_of(words, [&](const auto& word) { return word.second.starts_with(part); });
    });
  };
  for (const Term& term : terms) {
    const LocalizationVocabulary vocabulary(term.language);
    for (const std::string& key : term.keys) {
      const std::string* text = vocabulary.Find(key);
      ASSERT_TRUE(text) << term.language << " lacks " << key;
      EXPECT_TRUE(holds(DecodeUtf8(ToLower(*text)), term.names))
          << term.language << " " << key << " does not say \"" << EncodeUtf8(term.names.front()) << "\": " << *text;
    }
    for (const auto& [key, text] : vocabulary.AllTerms()) {
      EXPECT_FALSE(begins(text, term.others))
          << term.language << " " << key << " calls \"" << EncodeUtf8(term.names.front()) << "\" otherwise: " << text;
    }
  }
}

// Each language speaks its own variant, with nothing left in English: Portuguese is Brazil's, so none of Portugal's
// football words, phrases or table heads; and no translation keeps an English word that the language has not taken in.
TEST_F(TextsTest, EachLanguageKeepsToItsVariantAndLeavesNoWordInEnglish) {
  const std::set<std::u32string> english = {U"clean",  U"sheet",  U"rush",  U"goalie", U"keeper", U"claim",
                                            U"quest",  U"reward", U"coins", U"daily",  U"swipe",  U"tap",
                                            U"tackle", U"kit",    U"shoot", U"ladder", U"skill",  U"round"};
  const std::map<std::string, std::set<std::u32string>> variants = {
      {"pt", {U"equipa",   U"equipas",  U"guarda-redes", U"golo",         U"golos",       U"prémio",    U"prémios",
              U"bónus",    U"época",    U"épocas",       U"baliza",       U"ecrã",        U"telemóvel", U"utilizador",
              U"ficheiro", U"registar", U"recebes",      U"podes",        U"tens",        U"plantel",   U"marcadores",
              U"gm",       U"gs",       U"dg",           U"primeira mão", U"segunda mão", U"duas mãos", U"a dobrar"}},
      {"es", {U"arquero", U"cancha", U"celular", U"computadora", U"uniforme", U"uniformes"}},
  };
  for (const std::string& label : LocalizationManager::GetManager()->GetLanguageLabels()) {
    if (label == "en") continue;
    const LocalizationVocabulary vocabulary(label);
    const auto variant = variants.find(label);
    for (const auto& [key, text] : vocabulary.AllTerms()) {
      // A hyphen joins the words of one term, as "guarda-redes".
      const std::u32string lower = DecodeUtf8(ToLower(text));
      for (const auto& [word, folded] : WordsOf(text)) {
        EXPECT_FALSE(english.contains(folded))
            << label << " " << key << " says \"" << EncodeUtf8(word) << "\": " << text;
        if (variant != variants.end()) {
          EXPECT_FALSE(variant->second.contains(folded))
              << label << " " << key << " says \"" << EncodeUtf8(word) << "\" of another country: " << text;
        }
      }
      if (variant != variants.end()) {
        for (const std::u32string& term : variant->second) {
          if (term.find_first_of(U" -") == term.npos) continue;
          EXPECT_EQ(lower.find(term), lower.npos)
              << label << " " << key << " says \"" << EncodeUtf8(term) << "\": " << text;
        }
      }
    }
  }
}

/// A Russian noun as it follows a count: one for 1, 21, 31 and on, another for 2 to 4, 22 to 24 and on, and a third for
/// the rest, 11 to 14 among them; `others` are its forms that follow no count.
struct CountedNoun {
  std::u32string one, few, many;
  std::vector<std::u32string> others;

  std::u32string After(int count) const {
    const int units = count % 10, teens = count % 100;
    if (teens >= 11 && teens <= 14) return many;
    if (units == 1) return one;
    return units >= 2 && units <= 4 ? few : many;
  }
  /// After "из", "более" or "менее" the whole count is in the genitive: the singular's for 1, 21 and on, else the
  /// plural's.
  std::u32string InGenitiveAfter(int count) const { return After(count) == one ? few : many; }
  bool Has(const std::u32string& word) const {
    return word == one || word == few || word == many || std::ranges::find(others, word) != others.end();
  }
};

const CountedNoun kRussianCountedNouns[] = {
    {U"гол", U"гола", U"голов", {U"голы"}},
    {U"матч", U"матча", U"матчей", {U"матчи"}},
    {U"очко", U"очка", U"очков", {U"очки"}},
    {U"победа", U"победы", U"побед", {}},
    {U"поражение", U"поражения", U"поражений", {}},
    {U"уровень", U"уровня", U"уровней", {U"уровни"}},
    {U"клуб", U"клуба", U"клубов", {U"клубы"}},
    {U"цикл", U"цикла", U"циклов", {U"циклы"}},
    {U"день", U"дня", U"дней", {U"дни"}},
    {U"испытание", U"испытания", U"испытаний", {}},
    {U"передача", U"передачи", U"передач", {}},
    {U"отбор", U"отбора", U"отборов", {U"отборы"}},
    {U"подкат", U"подката", U"подкатов", {U"подкаты"}},
    {U"вбрасывание", U"вбрасывания", U"вбрасываний", {}},
    {U"финт", U"финта", U"финтов", {U"финты"}},
    {U"удар", U"удара", U"ударов", {U"удары"}},
    {U"звезда", U"звезды", U"звёзд", {}},
    {U"игрок", U"игрока", U"игроков", {U"игроки"}},
};

/// Where the game puts a count into a text of the language it speaks: the placeholder that takes it, and each count it
/// can take; or, with no placeholder, a text that the game writes after "value / target", read as "value из target".
struct CountedText {
  std::string text;
  int placeholder;
  std::vector<int> counts;
};

std::vector<CountedText> CountedTexts() {
  std::vector<CountedText> counts;
  for (const AchievementDefinition* achievement : Database::Achievements().AllAchievements(false)) {
    if (!achievement->IsLocalized()) continue;
    const int unit = achievement->Id() == Core::AchievementGeneralDistanceId ? 1000 : 1;
    CountedText& count = counts.emplace_back(Loc::Get(achievement->LocKey()), 0);
    for (int stage = 0; stage < achievement->TotalStages(); ++stage) {
      count.counts.push_back(achievement->GetValue(stage, false) / unit);
    }
  }
  for (const DailyQuestDefinition* quest : Database::DailyQuests().AllQuests()) {
    counts.push_back({quest->LocalizedDescription(), 0, quest->Values()});
  }
  // The levels' quest asks for three stars.
  counts.push_back(
      {Database::DailyQuests().GetQuestDefinition(Core::QuestMaxNode, false)->LocalizedDescription(), 2, {3}});

  using Type = RealCareerSeasonObjectiveType;
  const auto& objectives = Database::SeasonObjectives();
  for (const Type type : {Type::Standing, Type::PlayerStats, Type::Match, Type::General}) {
    for (const RealCareerSeasonObjectiveDefinition& objective : objectives.GetObjectivesByType(type)) {
      counts.push_back({objective.LocalizedDescription(), 0, {objective.Value()}});
    }
  }
  // The progress of an objective, under its title.
  const std::pair<const char*, std::vector<std::pair<Type, int>>> progress[] = {
      {"label_l_long",
       {{Type::Match, Core::SeasonObjectiveDontLoseMoreThanXGames},
        {Type::Match, Core::SeasonObjectiveUndefeatedTeam}}},
      {"label_unbeaten_long", {{Type::Match, Core::SeasonObjectiveDontLoseXGamesInARow}}},
      {"label_w_long",
       {{Type::Match, Core::SeasonObjectiveWinXTimesInARow}, {Type::Match, Core::SeasonObjectiveWinXMatches}}},
      {"label_g_long",
       {{Type::General, Core::SeasonObjectiveDontGetMoreThanXGoals},
        {Type::General, Core::SeasonObjectiveScoreXGoals}}},
      {"label_pts_long", {{Type::General, Core::SeasonObjectiveReachXPoints}}},
  };
  for (const auto& [key, targets] : progress) {
    CountedText& count = counts.emplace_back(Loc::Get(key), -1);
    for (const auto& [type, id] : targets) {
      const RealCareerSeasonObjectiveDefinition* objective = objectives.GetSeasonObjectiveDefinition(type, id, false);
      if (objective) count.counts.push_back(objective->Value());
    }
  }
  return counts;
}

// Wherever the game puts a count before a noun, the Russian noun takes the form that the count asks for, for each count
// that the game fills in: "1 матч", "3 матча", "5 матчей", "11 матчей", "21 матч"; and "не более 1 матча",
// "0 / 32 очков".
TEST_F(TextsTest, RussianNounsAgreeWithTheCountsBeforeThem) {
  Loc::ChangeLanguage("ru", false);
  int checked = 0;
  for (const auto& [text, placeholder, counts] : CountedTexts()) {
    std::string before, after = text;
    if (placeholder >= 0) {
      const std::string mark = fmt::format("{{{}}}", placeholder);
      const std::size_t at = text.find(mark);
      if (at == text.npos) continue;
      before = text.substr(0, at);
      after = text.substr(at + mark.size());
      after = after.substr(0, after.find('{'));
    }
    const auto words = WordsOf(after);
    const auto noun = std::ranges::find_if(words, [](const auto& word) {
      return std::ranges::any_of(kRussianCountedNouns, [&](const CountedNoun& n) { return n.Has(word.second); });
    });
    if (noun == words.end()) continue;
    const CountedNoun& forms =
        *std::ranges::find_if(kRussianCountedNouns, [&](const CountedNoun& n) { return n.Has(noun->second); });
    const auto preceding = WordsOf(before);
    const bool genitive = placeholder < 0 || (!preceding.empty() && (preceding.back().second == U"более" ||
                                                                     preceding.back().second == U"менее" ||
                                                                     preceding.back().second == U"из"));
    for (const int count : counts) {
      const std::u32string wanted = genitive ? forms.InGenitiveAfter(count) : forms.After(count);
      EXPECT_TRUE(noun->second == wanted)
          << count << " wants \"" << EncodeUtf8(wanted) << "\", not \"" << EncodeUtf8(noun->first) << "\": " << text;
      ++checked;
    }
  }
  EXPECT_GT(checked, 30) << "the counts' texts were not found";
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
