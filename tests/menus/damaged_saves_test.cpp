#include <algorithm>
#include <set>
#include <span>

#include <nlohmann/json.hpp>

#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "core/database.h"
#include "core/saves/file_rotation.h"
#include "core/util/utils.h"
#include "cups/copa/model/copa_progress.h"
#include "cups/euro/model/euro_progress.h"
#include "cups/loc/model/loc_progress.h"
#include "cups/qatar/model/qatar_progress.h"
#include "engine/data/crypto.h"
#include "engine/data/preferences.h"
#include "menus/progress_loading.h"
#include "menus/windows/confirm_window.h"
#include "players/catalogues/team_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "startup/splash.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/team_customization_progress.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

/// A store that the menu loads, or makes, as it starts, or that the player owns.
struct Kept {
  const char* file;
  const char* indexKey;
  IGameModeProgressNoKit& (*holder)();
  /// Its record as JSON, or "none".
  std::string (*json)();
};

/// The player's own stores live outside the manager, and are loaded at their first use.
template <class T>
T& StoreOf() {
  if constexpr (requires { T::HasInstance(); }) {
    return *T::Instance();
  } else {
    return *ProgressManager::Instance()->Get<T>();
  }
}

template <class T>
IGameModeProgressNoKit& HolderOf() {
  return StoreOf<T>();
}

template <class T>
std::string JsonOf() {
  const T& holder = StoreOf<T>();
  return holder.save ? ToJson(*holder.save) : "none";
}

template <class T>
constexpr Kept KeptOf(const char* file, const char* indexKey) {
  return {file, indexKey, HolderOf<T>, JsonOf<T>};
}

const Kept kKept[] = {
    KeptOf<CareerProgress>(Core::CareerSaveFileName, Core::CareerProgressIndexKey),
    KeptOf<CopaProgress>(Core::CopaSaveFileName, Core::CopaProgressIndexKey),
    KeptOf<EuroProgress>(Core::EuroSaveFileName, Core::EuroProgressIndexKey),
    KeptOf<QatarProgress>(Core::QatarSaveFileName, Core::QuatarProgressIndexKey),
    KeptOf<LoCProgress>(Core::LocSaveFileName, Core::LocProgressIndexKey),
    KeptOf<DailyChallengeProgress>(Core::DailyChallengeSaveFileName, Core::DailyChallengeProgressIndexKey),
    KeptOf<DailyQuestsProgress>(Core::DailyQuestsSaveFileName, Core::DailyQuestsProgressIndexKey),
    KeptOf<AchievementProgress>(Core::AchievementSaveFileName, Core::AchievementProgressIndexKey),
    KeptOf<RealCareerProgress>(Core::RealCareerSaveFileName, Core::RealCareerProgressIndexKey),
    KeptOf<RealCareerSchedule>(Core::RealCareerScheduleSaveFileName, Core::RealCareerScheduleProgressIndexKey),
    KeptOf<SeasonProgress>(Core::SeasonSaveFileName, Core::SeasonProgressIndexKey),
    KeptOf<SeasonSchedule>(Core::SeasonScheduleSaveFileName, Core::SeasonScheduleProgressIndexKey),
    KeptOf<TournamentProgress>(Core::TournamentSaveFileName, Core::TournamentProgressIndexKey),
    KeptOf<CosmeticsProgress>(Core::CosmeticsSaveFileName, Core::CosmeticsProgressIndexKey),
    KeptOf<TeamCustomizationProgress>(Core::TeamCustomizationSaveFileName, Core::TeamCustomizationProgressIndexKey),
};

/// The modes that start again from a fresh record when neither of their files can be read.
const std::span<const Kept> kModes = std::span(kKept).first(8);

const Kept& KeptNamed(std::string_view file) {
  return *std::ranges::find(kKept, file, [](const Kept& kept) { return std::string_view(kept.file); });
}

std::string PathOf(const Kept& kept, int index) {
  return Core::ProgressSavePath(FileRotation::BaseName(kept.file, index));
}

/// The same JSON with each number in quotes.
nlohmann::ordered_json NumbersAsText(nlohmann::ordered_json json) {
  if (json.is_number()) return json.dump();
  if (!json.is_structured()) return json;
  for (auto& member : json) member = NumbersAsText(member);
  return json;
}

/// A file's bytes made into damage, from the good file's bytes and another store's, and what the log then says of it.
struct Damage {
  const char* name;
  std::string (*make)(const std::string& good, const std::string& other);
  /// What follows "could not be read: " in the warning.
  const char* reason;
};

constexpr const char* kNotBase64 = "ExFormatException";
/// A record that does not parse, or not as this store's, says why.
constexpr const char* kNoRecord = "ExSerialization (";

const Damage kDamages[] = {
    {"truncated", [](const std::string& good, const std::string&) { return good.substr(0, good.size() / 2); }, "Ex"},
    {"garbage", [](const std::string&, const std::string&) { return std::string("\x01\xfe garbage \x7f"); },
     kNotBase64},
    {"not Base64", [](const std::string&, const std::string&) { return std::string("@@not*Base64@@"); }, kNotBase64},
    {"Base64 of non-JSON", [](const std::string&, const std::string&) { return EncodeBase64("progress: all done"); },
     kNoRecord},
    {"{}", [](const std::string&, const std::string&) { return EncodeBase64("{}"); }, kNoRecord},
    {"another object", [](const std::string&, const std::string&) { return EncodeBase64(R"({"hello":[1,2,3]})"); },
     kNoRecord},
    {"an array", [](const std::string&, const std::string&) { return EncodeBase64("[1,2,3]"); }, kNoRecord},
    {"another store's record", [](const std::string&, const std::string& other) { return other; }, kNoRecord},
    {"numbers as text",
     [](const std::string& good, const std::string&) {
       return EncodeBase64(NumbersAsText(nlohmann::ordered_json::parse(*DecodeBase64(good))).dump());
     },
     kNoRecord},
};

class DamagedSavesTest : public MenuTest {
 protected:
  DamagedSavesTest() { KeepWarnings(); }

  /// A player who has finished the basics career, won stars in every cup, leads a daily cycle and has quests and
  /// achievements to claim, plays a season, a tournament and a club career one match in, owns a kit he bought and has
  /// edited a team, and has been to the menu since; each store's two files hold its record.
  void SavePlayed() {
    SaveDailyComplete();
    SaveGoalsReady();
    SaveCupStars();
    StartMenu();
    Open(GameModeType::Season);
    Menu().SelectTeamByID(kSeasonClub, TeamType::Club, KitType::Away, 0);
    RunFor(0.5f);
    Menu().SelectTeamByID(Database::Teams().Nations().front()->ID(), TeamType::Nation, KitType::Home, 0);
    RunFor(0.5f);
    ASSERT_GT(Menu().SelectedSeasonTeamID(), 0);
    ASSERT_GT(Menu().SelectedTournamentTeamID(), 0);
    Menu().RealCareerClicked(true, Core::RealCareerDefaultTeamID, false);
    RunFor(1);
    ASSERT_TRUE(StoreOf<RealCareerSchedule>().ContinueProgress(1, Core::RealCareerDefaultTeamID, 2, 1, false, true));
    ASSERT_GT(StoreOf<RealCareerProgress>().GetWeek(Core::RealCareerDefaultTeamID), 1) << "one match into the season";
    ASSERT_TRUE(StoreOf<CosmeticsProgress>().SetCosmetic(*Database::Shop().GetKitById(kBoughtKit), true));
    StoreOf<TeamCustomizationProgress>().SetTeam(kSeasonClub, 0, "Kept FC", "KFC");
    for (const Kept& kept : kKept) {
      ASSERT_TRUE(kept.holder().LoadProgress(false)) << kept.file;
      ASSERT_TRUE(kept.holder().SaveProgress() && kept.holder().SaveProgress()) << kept.file;
    }
    ASSERT_TRUE(Preferences::Save());
  }

  static constexpr int kSeasonClub = 4;
  static constexpr int kBoughtKit = 2;
  static int Newest(const Kept& kept) { return FileRotation(kept.indexKey).CurrentIndex(); }
  bool NoticeIsUp() const { return Menu().confirmWindow->IsUp(); }
};

TEST_F(DamagedSavesTest, ANewerFileOfAnyDamageGivesWayToTheOlderWhichStaysWhole) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    files.files.clear();
    NewWorld();
    SavePlayed();
    std::vector<std::string> damaged, older, olderBytes, records;
    for (std::size_t i = 0; i < std::size(kKept); ++i) {
      const Kept& kept = kKept[i];
      const Kept& other = kKept[(i + 1) % std::size(kKept)];
      damaged.push_back(PathOf(kept, Newest(kept)));
      older.push_back(PathOf(kept, FileRotation::After(Newest(kept))));
      olderBytes.push_back(files.files.at(older.back()));
      records.push_back(kept.json());
      files.files[damaged.back()] =
          damage.make(files.files.at(damaged.back()), files.files.at(PathOf(other, Newest(other))));
    }
    Kill();
    warnings.clear();
    StartMenu();

    EXPECT_FALSE(NoticeIsUp()) << "nothing was lost";
    for (std::size_t i = 0; i < std::size(kKept); ++i) {
      const Kept& kept = kKept[i];
      SCOPED_TRACE(kept.file);
      // Compared as values: the order of the members may differ in memory from the file's.
      EXPECT_EQ(nlohmann::json::parse(kept.json()), nlohmann::json::parse(records[i])) << "the older file is loaded";
      EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(damaged[i] + " could not be read: " + damage.reason)))
          << "the log names the damaged file and why";
      ASSERT_TRUE(kept.holder().SaveProgress());
      EXPECT_EQ(files.files.at(older[i]), olderBytes[i]) << "the good file stays";
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "damage from outside is a warning";
  }
}

/// How neither file of a pair can be read: its newest and its older file replaced, or removed with "none". "e30=" is
/// `{}` in Base64.
struct Unreadable {
  const char* name;
  const char* newest;
  const char* older;
};

const Unreadable kUnreadable[] = {
    {"both damaged", "e30=", "garbage"},
    {"the newest gone, the older of another shape", "none", "e30="},
    {"the newest gone, the older not Base64", "none", "garbage"},
};

TEST_F(DamagedSavesTest, WhenNeitherFileCanBeReadTheModesStartAgainAndThePlayerIsToldOnce) {
  for (const Unreadable& unreadable : kUnreadable) {
    SCOPED_TRACE(unreadable.name);
    files.files.clear();
    NewWorld();
    SavePlayed();
    for (const Kept& kept : kModes) {
      for (const auto& [index, contents] : {std::pair(Newest(kept), unreadable.newest),
                                            std::pair(FileRotation::After(Newest(kept)), unreadable.older)}) {
        if (std::string_view(contents) == "none") {
          files.files.erase(PathOf(kept, index));
        } else {
          files.files[PathOf(kept, index)] = contents;
        }
      }
    }
    Kill();
    StartMenu();

    ASSERT_TRUE(RunUntil([this] { return NoticeIsUp(); }, 5));
    const std::string told = Menu().confirmWindow->descText->Text();
    for (const char* mode : {"gamemode_basics", "gamemode_copa", "gamemode_qatar", "gamemode_challenges",
                             "menu_dailyquests", "menu_achievements"})
      EXPECT_THAT(told, testing::HasSubstr(Loc::Get(mode)));
    for (const Kept& kept : kModes) EXPECT_NE(kept.json(), "none") << kept.file << " starts again";
    const auto* basics = ProgressManager::Instance()->Get<CareerProgress>()->GetProgressById(1);
    ASSERT_TRUE(basics);
    EXPECT_TRUE(basics->Open() && !basics->Completed()) << "on the first level";
    Tap("label_continue");
    EXPECT_FALSE(NoticeIsUp());

    Restart();
    StartMenu();
    RunFor(2);
    EXPECT_FALSE(NoticeIsUp()) << "once";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(DamagedSavesTest, AFirstRunIsNotToldOfProgressThatCouldNotBeRead) {
  StartMenu();
  RunFor(2);
  EXPECT_FALSE(NoticeIsUp());
  EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr(".save"))));
}

// The title screen makes the career, the first level is won, and the menu takes the career on, in that run and after
// a restart; an early release's bare map, found at the first start of this one, is still taken on.
TEST_F(DamagedSavesTest, TheMenuTakesOnTheCareerThatTheTitleScreenFoundOrMade) {
  struct Case {
    const char* name;
    /// What the folder holds before the title screen: nothing, or an early release's bare map.
    const char* bareMap;
    bool restart;
  };
  for (const Case test : {Case{"a first start", nullptr, false}, Case{"a first start, then another", nullptr, true},
                          Case{"an early release's map", R"({"11": {"open": true, "completed": true}})", false}}) {
    SCOPED_TRACE(test.name);
    files.files.clear();
    NewWorld();
    if (test.bareMap) PutFile(Core::CareerSaveFileName, test.bareMap);
    const auto career = [] { return ProgressManager::Instance()->Get<CareerProgress>(); };
    LoadCareerAtStart(*career());
    if (!test.bareMap) {
      ASSERT_TRUE(career()->AddAndCompleteNode(1)) << "as the first level's result saves it";
    }
    if (test.restart) {
      Restart();
      LoadCareerAtStart(*career());
    }
    warnings.clear();
    StartMenu();

    ASSERT_TRUE(career()->save);
    if (test.bareMap) {
      EXPECT_TRUE(career()->LastTrophyIsClaimed());
    } else {
      EXPECT_THAT(warnings, testing::IsEmpty()) << "the game's own files are whole";
      ASSERT_TRUE(career()->GetProgressById(1));
      EXPECT_TRUE(career()->GetProgressById(1)->completed) << "the level stays won";
      EXPECT_EQ(career()->Version(), career()->CurrentVersion());
    }
    EXPECT_TRUE(CareerProgress::IsStamped());
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DamagedSavesTest, ANewestFileThatCouldNotBeReadForAMomentIsNeverWrittenOver) {
  SaveBasicsDone();
  CareerProgress* career = ProgressManager::Instance()->Get<CareerProgress>();
  ASSERT_TRUE(career->SaveProgress());
  const std::string finished = ToJson(*career->save);
  const Kept& kept = kKept[0];
  const std::string newest = PathOf(kept, Newest(kept));
  files.files.erase(PathOf(kept, FileRotation::After(Newest(kept))));
  const std::string bytes = files.files.at(newest);
  Kill();
  warnings.clear();

  // Its first read is refused; the next ones succeed.
  ASSERT_EQ(PathOf(kept, Newest(kept)), newest);
  files.Inject({{.operation = 1, .error = FileError::AccessDenied}});
  career = LoadOrCreate(ProgressManager::Instance()->Get<CareerProgress>(), false, "gamemode_basics");
  files.Inject({});
  ASSERT_THAT(warnings, testing::Contains(testing::HasSubstr(newest + " could not be read: ExUnauthorizedAccess")));
  ASSERT_NE(ToJson(*career->save), finished) << "it starts again";
  for (int save = 0; save < 3; ++save) ASSERT_TRUE(career->SaveProgress());
  EXPECT_EQ(files.files.at(newest), bytes) << "it is not written over";

  Kill();
  career = LoadOrCreate(ProgressManager::Instance()->Get<CareerProgress>(), false, "gamemode_basics");
  EXPECT_EQ(ToJson(*career->save), finished) << "it is read once it can be";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// After a release that wrote the binary form, a store whose files are not text of today's form is tried in that form
// once, so that each of its damaged files is reported once for each way it was read.
TEST_F(DamagedSavesTest, AfterAReleaseOfTheBinaryFormADamagedFileIsReportedOnce) {
  SavePlayed();
  for (const Kept& kept : kKept) {
    for (const int index : {Newest(kept), FileRotation::After(Newest(kept))}) {
      files.files[PathOf(kept, index)] = "@@not*Base64@@";
    }
  }
  Kill();
  GameData::SetInt(Utils::CoinsHash(Core::LastInstalledVersionKey), Core::SaveFormatUpdateReleaseVersion - 1);
  warnings.clear();
  StartMenu();
  RunFor(1);

  for (const Kept& kept : kKept) {
    const std::string prefix = PathOf(kept, Newest(kept)) + " could not be read: ";
    std::vector<std::string> reasons;
    for (const std::string& warning : warnings) {
      if (warning.starts_with(prefix)) reasons.push_back(warning.substr(prefix.size()));
    }
    const std::set<std::string> once(reasons.begin(), reasons.end());
    EXPECT_EQ(once.size(), reasons.size()) << kept.file << ": " << testing::PrintToString(reasons);
  }
}

TEST_F(DamagedSavesTest, ASeasonOrTournamentThatCannotBeReadIsDroppedAndThePlayerIsToldOnce) {
  constexpr int kClub = 4;
  const Kept& schedule = KeptNamed(Core::SeasonScheduleSaveFileName);
  const Kept& bracket = KeptNamed(Core::TournamentSaveFileName);
  for (const bool newestGone : {false, true}) {
    SCOPED_TRACE(newestGone ? "the newest file gone, the other damaged" : "the only file damaged");
    files.files.clear();
    NewWorld();
    StartAtHome();
    Open(GameModeType::Season);
    Menu().SelectTeamByID(kClub, TeamType::Club, KitType::Away, 0);
    RunFor(0.5f);
    Menu().SelectTeamByID(Database::Teams().Nations().front()->ID(), TeamType::Nation, KitType::Home, 0);
    RunFor(0.5f);
    Restart();
    for (const auto& [kept, damage] :
         {std::pair(&schedule, EncodeBase64("{}")), std::pair(&bracket, std::string("rubbish"))}) {
      const std::string newest = PathOf(*kept, Newest(*kept)),
                        other = PathOf(*kept, FileRotation::After(Newest(*kept)));
      ASSERT_TRUE(files.files.contains(newest) && !files.files.contains(other)) << "saved once";
      files.files.erase(newestGone ? newest : other);
      files.files[newestGone ? other : newest] = damage;
    }
    StartMenu();

    ASSERT_TRUE(RunUntil([this] { return NoticeIsUp(); }, 5));
    const std::string told = Menu().confirmWindow->descText->Text();
    EXPECT_THAT(told, testing::HasSubstr(Loc::Get("menu_season")));
    EXPECT_THAT(told, testing::HasSubstr(Loc::Get("menu_tournament")));
    EXPECT_EQ(Menu().SelectedSeasonTeamID(), 0);
    EXPECT_EQ(Menu().SelectedTournamentTeamID(), 0);
    Tap("label_continue");

    Restart();
    StartMenu();
    RunFor(2);
    EXPECT_FALSE(NoticeIsUp()) << "once";
    TakeErrors();
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
