#include "challenges/model/daily_quests_progress.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/progress/progress_manager.h"
#include "core/progress/record_checks.h"
#include "core/progress/versioned_progress.h"
#include "core/saves/file_rotation.h"
#include "core/saves/game_data.h"
#include "core/util/file_time.h"
#include "core/util/utils.h"
#include "engine/data/crypto.h"
#include "engine/data/preferences.h"
#include "season/model/season_schedule.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/team_customization_progress.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using Core::LoadResponse;

struct Tally {
  void Describe(Archive& a) { a("value", value); }
  int value = 0;
};

class TallyProgress : public WithRecord<Tally> {
 public:
  TallyProgress() : WithRecord("tally", "tallyIndex") {}
};

TallyProgress& Progress() { return *ProgressManager::Instance()->Get<TallyProgress>(); }

/// One of the three places where a number can be kept, used as the game uses it.
struct Store {
  const char* name;
  bool (*put)(int value);
  int (*get)();
};

void PrintTo(const Store& store, std::ostream* out) { *out << store.name; }

constexpr Store kProgress{"Progress",
                          [](int value) {
                            Progress().LoadProgress(false);
                            Progress().save = std::make_unique<Tally>(value);
                            return Progress().SaveProgress();
                          },
                          [] { return Progress().LoadProgress(false) ? Progress().save->value : -1; }};
constexpr Store kWallet{"Wallet",
                        [](int value) {
                          Currency& wallet = *Currency::Instance();
                          wallet.UpdateByValue(value - wallet.Coins());
                          return !wallet.IsDirty();
                        },
                        [] { return Currency::Instance()->Coins(); }};
constexpr Store kPreferences{"Preferences",
                             [](int value) {
                               GameData::SetInt("tally", value);
                               return Preferences::Save();
                             },
                             [] { return GameData::GetIntOr("tally", -1); }};

class StoreTest : public GameTest, public testing::WithParamInterface<Store> {
 protected:
  static constexpr int kOlder = 10, kOld = 20, kNew = 30;

  StoreTest() {
    store.put(kOlder);
    store.put(kOld);
    Kill();
  }

  const Store store = GetParam();
};

TEST_P(StoreTest, WhicheverOperationFailsItHoldsTheOldOrTheNewValue) {
  const auto before = files.files;
  files.Inject({});
  ASSERT_TRUE(store.put(kNew));
  const int operations = files.Operations();

  for (const bool forGood : {false, true}) {
    for (int operation = 1; operation <= operations; ++operation) {
      SCOPED_TRACE(fmt::format("operation {}, for good: {}", operation, forGood));
      files.files = before;
      Kill();
      files.Inject({{operation, forGood}});
      const bool saved = store.put(kNew);
      files.Inject({});
      Kill();
      EXPECT_THAT(store.get(), testing::AnyOf(kNew, saved ? kNew : kOld));
      TakeErrors();
    }
  }
}

TEST_P(StoreTest, AFullDiskOrAReadOnlyFolderLosesNothing) {
  for (const FileError error : {FileError::Io, FileError::AccessDenied}) {
    files.writeError = error;
    EXPECT_FALSE(store.put(kNew));
    EXPECT_FALSE(store.put(kNew + 1));
    Restart();
    EXPECT_EQ(store.get(), kOld);
  }
}

/// A record with a daily cycle, whose end is kept in the preferences: the value is the day on which it ends.
DailyQuestsProgress& Quests() { return *ProgressManager::Instance()->Get<DailyQuestsProgress>(); }
constexpr Store kCycleEnd{
    "CycleEnd",
    [](int value) {
      Quests().LoadProgress(false);
      Quests().save = std::make_unique<DailyQuestsProgressSave>();
      Quests().save->UpdateCycleTimeout(ToFileTimeText(UtcTime(std::chrono::days(value))));
      return Quests().SaveProgress(true);
    },
    [] {
      if (!Quests().LoadProgress(false)) return -1;
      return static_cast<int>(
          std::chrono::floor<std::chrono::days>(Quests().save->Timeout()).time_since_epoch().count());
    }};

INSTANTIATE_TEST_SUITE_P(Saves, StoreTest, testing::Values(kProgress, kWallet, kPreferences, kCycleEnd),
                         [](const auto& info) { return info.param.name; });

using SavesTest = GameTest;

TEST_F(SavesTest, ProgressAlternatesBetweenTwoBase64Files) {
  kProgress.put(1);
  EXPECT_EQ(files.files["data/tally-1.save"], "eyJ2YWx1ZSI6MX0=");
  kProgress.put(2);
  EXPECT_EQ(files.files["data/tally.save"], "eyJ2YWx1ZSI6Mn0=");
  EXPECT_EQ(Preferences::GetInt("tallyIndex", -1), 0);

  Preferences::SetInt("tallyIndex", 7);
  ASSERT_TRUE(Progress().LoadProgress(true));
  EXPECT_EQ(Progress().save->value, 1);
}

TEST_F(SavesTest, ADamagedProgressFileFallsBackOnTheOtherOrElseGivesItsOwnResponse) {
  const std::pair<std::optional<std::string>, LoadResponse> cases[]{
      // With the newest gone, the damaged other file answers: the pair is damaged, not missing.
      {std::nullopt, LoadResponse::ExFormatException},
      {"", LoadResponse::None},
      {"\x01 garbage", LoadResponse::ExFormatException},
      {"eyJ2YWx1Z", LoadResponse::ExFormatException},
      {"eyJ2YWx1", LoadResponse::ExSerialization},
      {EncodeBase64(R"({"value":1e99})"), LoadResponse::ExSerialization},
      {EncodeBase64("null"), LoadResponse::ExSerialization}};
  for (const auto& [damaged, response] : cases) {
    SCOPED_TRACE(damaged.value_or("missing"));
    files.files = {{"data/tally-1.save", "!"}};
    if (damaged) files.files["data/tally.save"] = *damaged;
    Kill();
    EXPECT_EQ(kProgress.get(), -1);
    EXPECT_EQ(Progress().LastLoadResponse(), response);
    // Only a file that is there but cannot be read makes the game tell its player that the mode started again.
    EXPECT_EQ(Progress().HasLoadError(), response != LoadResponse::FileDoesNotExist && response != LoadResponse::None);

    files.files["data/tally-1.save"] = EncodeBase64(R"({"value":4})");
    EXPECT_EQ(kProgress.get(), 4);
    EXPECT_FALSE(Progress().HasLoadError());
    kProgress.put(5);
    EXPECT_EQ(files.files["data/tally.save"], EncodeBase64(R"({"value":5})")) << "the good backup must stay";
  }

  // With neither file there the mode is simply new: nothing was lost, so nothing is told.
  files.files.clear();
  Kill();
  EXPECT_EQ(kProgress.get(), -1);
  EXPECT_EQ(Progress().LastLoadResponse(), LoadResponse::FileDoesNotExist);
  EXPECT_FALSE(Progress().HasLoadError());

  // A file too large to be anything of ours is refused before memory is taken for it.
  files.files = {{"data/tally.save", EncodeBase64(R"({"value":4})")}};
  Kill();
  files.Inject({{.operation = 1, .forGood = true, .error = FileError::TooLarge}});
  EXPECT_EQ(kProgress.get(), -1);
  EXPECT_EQ(Progress().LastLoadResponse(), LoadResponse::ExOutOfMemory);
}

TEST_F(SavesTest, WithTheNewestGoneOrDamagedAnOlderFileThatCouldNotBeReadForAMomentIsNeverWrittenOver) {
  const std::string older = EncodeBase64(R"({"value":4})");
  for (const bool newestDamaged : {false, true}) {
    SCOPED_TRACE(newestDamaged ? "the newest damaged" : "the newest gone");
    files.files = {{"data/tally-1.save", older}};
    if (newestDamaged) files.files["data/tally.save"] = "garbage";
    Kill();
    // The older file's read, after the newest's when there is one, is refused once.
    files.Inject({{.operation = newestDamaged ? 2 : 1, .error = FileError::AccessDenied}});
    EXPECT_FALSE(Progress().LoadProgress(false));
    files.Inject({});
    EXPECT_TRUE(Progress().HasLoadError());

    // The mode starts again and saves as it plays.
    Progress().save = std::make_unique<Tally>();
    for (int save = 0; save < 3; ++save) ASSERT_TRUE(Progress().SaveProgress());
    EXPECT_EQ(files.files.at("data/tally-1.save"), older) << "it is not written over";

    Kill();
    EXPECT_EQ(kProgress.get(), 4) << "it is read once it can be";
    TakeErrors();
  }
}

TEST_F(SavesTest, APreferencesDigestIsItsTextAndTheSaltTwiceAsEarlierReleasesWroteIt) {
  // Digests of the shipped salt: a change of how they are made reads every guarded preference of an earlier release,
  // the club career's among them, as changed outside the game.
  GameData::SetInt("count", -3);
  EXPECT_EQ(Preferences::GetString("count_integrity"), "84426cd8a625dca40840a1e49359722f");
  GameData::SetString("name", "Ana");
  EXPECT_EQ(Preferences::GetString("name_integrity"), "10525dd00637d421ea6514c775288607");
  EXPECT_EQ(Utils::EnergyHash("energy"), "02d4306e4eda03c07a288559d92fce3b");

  // An empty text is never intact, digest or not.
  std::string text = "kept";
  GameData::SetString("name", "");
  EXPECT_FALSE(GameData::GetString("name", text));
  EXPECT_EQ(text, "");
}

TEST_F(SavesTest, AFailedSaveIsReportedAndCanBeMadeUpFor) {
  // A mode saved well before the failure, whose files must not be rotated over by the making up.
  ASSERT_TRUE(kCycleEnd.put(3));
  const auto questFiles = [this] {
    auto quests = files.files;
    std::erase_if(quests, [](const auto& file) { return !file.first.starts_with("data/dailyQuests"); });
    return quests;
  };
  const auto cleanFiles = questFiles();

  std::vector<int> reports;
  Core::SaveResponseEvent().Subscribe([&](const std::string&, int response) { reports.push_back(response); });
  files.writeError = FileError::AccessDenied;
  kProgress.put(1);
  EXPECT_THAT(reports, testing::ElementsAre(static_cast<int>(Core::SaveResponse::ExUnauthorizedAccess)));
  EXPECT_TRUE(ProgressManager::Instance()->HasDirty());
  EXPECT_FALSE(ProgressManager::Instance()->SaveDirty()) << "while the folder still refuses";
  EXPECT_TRUE(ProgressManager::Instance()->HasDirty());

  files.writeError = FileError::None;
  EXPECT_TRUE(ProgressManager::Instance()->SaveDirty());
  EXPECT_FALSE(ProgressManager::Instance()->HasDirty());
  EXPECT_EQ(kProgress.get(), 1);
  EXPECT_EQ(questFiles(), cleanFiles) << "a clean mode is left as it was saved";
}

TEST_F(SavesTest, ADamagedOrMissingWalletFallsBackOnItsBackup) {
  for (const std::optional<std::string>& damaged : {std::optional<std::string>(), {""}, {"garbage"}}) {
    SCOPED_TRACE(damaged.value_or("missing"));
    files.files.clear();
    Kill();
    kWallet.put(100);
    kWallet.put(200);
    if (damaged) {
      files.files.at("data/wallet-1.krl") = *damaged;
    } else {
      files.files.erase("data/wallet-1.krl");
    }
    Kill();
    EXPECT_EQ(kWallet.get(), 100);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "a damaged file is a warning, and the backup serves";
    Restart();
    EXPECT_EQ(kWallet.get(), 100);
  }
}

// The quit writes the wallet once more, so coins whose save the disk refused are kept once it has room again.
TEST_F(SavesTest, AWalletThatCouldNotBeSavedIsWrittenAtTheQuit) {
  kWallet.put(100);
  files.writeError = FileError::Io;
  EXPECT_FALSE(kWallet.put(250));
  files.writeError = FileError::None;
  Restart();
  EXPECT_EQ(kWallet.get(), 250);
}

/// A record with a rule of its own, as the season's table must have its clubs.
struct Count {
  void Describe(Archive& a) {
    a("value", value);
    Require(a, value >= 0, "a count");
  }
  int value = 0;
};

class CountProgress : public WithRecord<Count> {
 public:
  CountProgress() : WithRecord("count", "countIndex") {}
};

TEST_F(SavesTest, ARecordThatBreaksItsOwnRuleIsDamagedAndTheOtherFileServes) {
  for (const int newest : {5, 0, -5}) {
    SCOPED_TRACE(newest);
    files.files = {{"data/count.save", EncodeBase64(fmt::format(R"({{"value":{}}})", newest))},
                   {"data/count-1.save", EncodeBase64(R"({"value":4})")}};
    Kill();
    auto& counts = *ProgressManager::Instance()->Get<CountProgress>();
    ASSERT_TRUE(counts.LoadProgress(false));
    EXPECT_EQ(counts.save->value, newest >= 0 ? newest : 4);
    counts.save->value = 7;
    ASSERT_TRUE(counts.SaveProgress());
    Restart();
    ASSERT_TRUE(ProgressManager::Instance()->Get<CountProgress>()->LoadProgress(false));
    EXPECT_EQ(ProgressManager::Instance()->Get<CountProgress>()->save->value, 7);
  }
}

// A store that was never saved before writes the version of this build, which a later one reads to know what to
// upgrade.
TEST_F(SavesTest, ANewStoreIsSavedInTheVersionOfThisBuild) {
  CosmeticsProgress::Instance()->SetCosmetic(Database::Shop().AllCosmetics().front(), true);
  Restart();
  EXPECT_EQ(CosmeticsProgress::Instance()->Version(), CosmeticsProgress::Instance()->CurrentVersion());
  EXPECT_FALSE(CosmeticsProgress::Instance()->WasUpdated());
}

/// A mode's record that holds only the kit of the player's team.
struct Kitted : KitChoice {
  void Describe(Archive& a) { DescribeKit(a); }
};

class KittedProgress : public ProgressWithKit<Kitted, IGameModeProgress> {
 public:
  KittedProgress() : ProgressWithKit({"kitted", "kittedIndex"}) { save = std::make_unique<Kitted>(); }
};

TEST_F(SavesTest, TheTeamsKitIsKeptAndAKitOfNoKnownKindIsTheHomeKit) {
  const auto reload = [] {
    auto& kits = *ProgressManager::Instance()->Get<KittedProgress>();
    EXPECT_TRUE(kits.LoadProgress(true));
    std::pair<KitType, int> kit;
    kits.GetCurrentKit(kit.first, kit.second);
    return kit;
  };
  for (const KitType type : {KitType::Home, KitType::Away, KitType::Alternative}) {
    ProgressManager::Instance()->Get<KittedProgress>()->SetCurrentKit(type, 12, true);
    Restart();
    EXPECT_EQ(reload(), std::pair(type, 12));
  }
  for (const int stored : {-1, 3}) {
    files.files = {
        {"data/kitted.save", EncodeBase64(fmt::format(R"({{"kitType":{},"alternativeKitId":12}})", stored))}};
    Kill();
    EXPECT_EQ(reload(), std::pair(KitType::Home, 12)) << stored;
  }
}

class DamageTest : public GameTest {
 protected:
  DamageTest() { KeepWarnings(); }
};

TEST_F(DamageTest, AnIntactOrNeverWrittenPreferenceIsNoWarning) {
  int value = 0;
  std::string text;
  EXPECT_FALSE(GameData::GetInt("count", value));
  EXPECT_FALSE(GameData::GetString("name", text));
  GameData::SetInt("count", -3);
  EXPECT_TRUE(GameData::GetInt("count", value));
  EXPECT_EQ(value, -3);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(DamageTest, APreferenceEditedFromOutsideIsAWarningOnceARun) {
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"the value", [] { Preferences::SetInt("count", 6); }},
      {"the digest", [] { Preferences::SetString("count_integrity", "0123"); }},
      {"no digest", [] { Preferences::DeleteKey("count_integrity"); }},
      {"no value", [] { Preferences::DeleteKey("count"); }},
  };
  for (const auto& [name, damage] : damages) {
    warnings.clear();
    GameData::SetInt("count", -3);
    Preferences::Save();
    damage();
    int value = 0;
    EXPECT_FALSE(GameData::GetInt("count", value)) << name;
    EXPECT_FALSE(GameData::GetInt("count", value)) << name;
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("count"))) << name;
    NewWorld();
  }
  // A text too, and through the file as the next run finds it.
  GameData::SetString("name", "Ana");
  Preferences::SetString("name", "Eve");
  Preferences::Save();
  Restart();
  warnings.clear();
  std::string text;
  EXPECT_FALSE(GameData::GetString("name", text));
  EXPECT_EQ(text, "Eve");
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("name")));
  EXPECT_TRUE(GameData::RemoveKey("name"));
  EXPECT_FALSE(Preferences::HasKey("name_integrity"));
}

TEST_F(DamageTest, AnEarlierReleasesFileThatHoldsNoRecordIsAWarning) {
  std::vector<int> numbers{7};
  files.files["data/older.save"] = EncodeBase64("[1, 2");
  EXPECT_FALSE(Core::Load("data/older.save", numbers));
  EXPECT_THAT(numbers, testing::ElementsAre(7));
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("data/older.save")));
  files.files["data/older.save"] = EncodeBase64("[1, 2]");
  EXPECT_TRUE(Core::Load("data/older.save", numbers));
  EXPECT_THAT(numbers, testing::ElementsAre(1, 2));
  EXPECT_THAT(warnings, testing::SizeIs(1));
}

/// The readers of the bare maps and split files of earlier releases: a file cut short is named in a warning, also
/// when the pair's newest file serves the store and nothing reads the damaged one again.
TEST_F(DamageTest, AnEarlierReleasesMapCutShortIsAWarning) {
  struct Reader {
    const char* file;
    /// Saves a whole record to the store's pair; none for a file outside any pair.
    std::function<void()> save;
    std::function<void()> load;
  };
  const Reader readers[] = {
      {Core::TeamCustomizationSaveFileName,
       [] {
         TeamCustomizationProgress::Instance()->SetTeam(4, 0, "Kept");
         TeamCustomizationProgress::Instance()->SaveProgress();
       },
       [] { TeamCustomizationProgress::CreateFromOldSave(); }},
      {Core::CosmeticsSaveFileName,
       [] { CosmeticsProgress::Instance()->SetCosmetic(Database::Shop().AllCosmetics().front(), true); },
       [] { CosmeticsProgress::CreateFromOldSave(); }},
      {"seasonScheduler", nullptr, [] { ProgressManager::Instance()->Get<SeasonSchedule>()->LoadOldProgress(true); }},
  };
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.file);
    files.files.clear();
    NewWorld();
    const std::string older = Core::ProgressSavePath(reader.file);
    if (reader.save) {
      // The record stands whole in file 1, the newest, and file 0 holds what an earlier release wrote.
      reader.save();
      const std::string newest = Core::ProgressSavePath(FileRotation::BaseName(reader.file, 1));
      if (!files.files.contains(newest)) files.files[newest] = files.files.at(older);
      Preferences::SetInt(fmt::format("{}Index", reader.file), 1);
      Preferences::Save();
    }
    files.files[older] = EncodeBase64(R"({"12":{"id":12,"typ)");
    NewWorld();
    warnings.clear();
    reader.load();
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(older)));
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
