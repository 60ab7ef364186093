/*
 * Plays a rich set of progress into a real folder, then damages the preferences file in many ways
 * and checks that a fresh start finds all of it again. Play leaves two things for the test: an
 * untouched copy of the folder and a snapshot of what a restart loads from it. Each kind of damage
 * starts from that copy, and its result is compared with that snapshot twice, right after the
 * damaged start and again after a save and another restart.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "career/model/career_progress.h"
#include "core/constants/preference_keys.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/saves/file_rotation.h"
#include "core/saves/game_data.h"
#include "cups/model/cup_progress.h"
#include "cups/model/default_team_groups.h"
#include "engine/data/crypto.h"
#include "engine/data/preferences.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kMyClub = Core::RealCareerDefaultTeamID;
constexpr int kCupTeam = 134;

/// A player's progress in a real data folder on disk, and the warnings of the log.
class PreferencesDamageTest : public ProgressTest {
 protected:
  // mkdtemp writes the real name over the X's in the string, so the path of the good copy can be
  // formed only afterwards. The host must point to the disk and the folder before NewWorld starts
  // the game on them. The new log function holds the earlier one and passes every message on, so
  // errors are still noticed.
  PreferencesDamageTest() {
    EXPECT_TRUE(mkdtemp(folder.data()));
    good = folder + "_good";
    host.files = &disk;
    host.dataFolder = folder;
    host.log = [this, errors = host.log](LogLevel level, std::string_view message) {
      if (level == LogLevel::Warning) warnings.emplace_back(message);
      errors(level, message);
    };
    NewWorld();
  }

  ~PreferencesDamageTest() override {
    // The world ends first, so the folders are removed when the game no longer uses them.
    world.reset();
    fs::remove_all(folder);
    fs::remove_all(good);
  }

  static CareerProgress& Career() { return Holder<CareerProgress>(); }
  static RealCareerProgress& Club() { return Holder<RealCareerProgress>(); }
  static RealCareerSchedule& Season() { return Holder<RealCareerSchedule>(); }
  static CupProgress& Cup() { return *CupProgress::Of(GameType::Copa); }

  /// The basics career finished, a club career one match into its season, a cup with stars and some coins, each
  /// store's newest file its second, so that an index fallen to 0 would read the older one.
  void Play() {
    Career().Create();
    std::vector<int> order{1};
    // Completing a node yields the ids that follow it, and they are appended to the list being
    // walked. The loop goes by index because growing the vector would invalidate iterators. It
    // ends when no node brings a new one.
    for (std::size_t next = 0; next < order.size(); ++next) {
      ASSERT_TRUE(Career().AddAndCompleteNode(order[next]));
      std::ranges::copy(Career().ContinueProgress(order[next]), std::back_inserter(order));
    }
    ASSERT_TRUE(Career().LastTrophyIsClaimed());

    TeamList clubs;
    for (const DefaultTeamGroup& group : Database::RealCareerGroups().Groups()) {
      for (const int id : group.Teams()) clubs.push_back(Database::Teams().GetTeamById(id));
    }
    GameData::SetInt(Core::SelectedRealCareerTeamIDKey, kMyClub);
    Club().Create(10, 10, clubs);
    // The season is built from the leagues in the club's save, so the club must be created before
    // it.
    Season().Create(2, Club().save->leagues, Club().save->myLeagueId, kMyClub);
    Season().OpenSeason(kMyClub);
    ASSERT_TRUE(Club().SaveProgress() && Season().SaveProgress());
    ASSERT_TRUE(Season().ContinueProgress(Season().save->NextGame()->round, kMyClub, 2, 1, false, true));

    Cup().Create();
    GameData::SetInt(Cup().Rules().selectedTeamKey, kCupTeam);
    // Node 1 is completed by hand, without a match, to get past it to the group stage.
    Cup().GetProgressById(1)->completed = true;
    Cup().ContinueProgress(1);
    Cup().CreateGroupStage(kCupTeam, false);
    int stars = 0;
    for (const CupDefinition& level : Cup().Levels().AllLevels()) {
      int starsBefore = 0;
      if (level.LevelType() != CupNodeType::NormalMode) continue;
      // The reward is the level's own score for rank 2, so the win should bring stars whatever the
      // definitions hold.
      Cup().CompleteProgress(level, kCupTeam, true, level.GetRankScore(level, 2), starsBefore);
      const BaseCareerProgressItem* node = Cup().GetProgressById(level.Id());
      stars += node ? node->NumStars() : 0;
    }
    // Without stars, the later comparison could not show that they were lost.
    ASSERT_GT(stars, 0);

    for (IGameModeProgressNoKit* holder : Holders()) {
      ASSERT_TRUE(holder->SaveProgress());
      // A holder whose last save landed on index 0 saves once more to move off it.
      if (Index(*holder) == 0) {
        ASSERT_TRUE(holder->SaveProgress());
      }
    }
    Currency::Instance()->UpdateByValue(1234);
    // The same for the wallet, whose index has its own key. The coins are then 1235 and not 1234,
    // which does no harm, as the snapshot takes whatever amount is there.
    if (Preferences::GetInt(Core::KrellinSaveIndexKey) == 0) Currency::Instance()->UpdateByValue(1);
    ASSERT_TRUE(Preferences::Save());
    // The snapshot comes after a restart, so it holds what was really saved and not what was still
    // in memory.
    Kill();
    before = Snapshot();
    fs::copy(folder, good, fs::copy_options::recursive);
  }

  static std::vector<IGameModeProgressNoKit*> Holders() { return {&Career(), &Club(), &Season(), &Cup()}; }
  // The place of the holder in the first array picks its key from the second, so both must keep
  // the same order, and the holder must be one of those listed.
  static int Index(const IGameModeProgressNoKit& holder) {
    const IGameModeProgressNoKit* const all[] = {&Career(), &Club(), &Season(), &Cup()};
    const char* const keys[] = {Core::CareerProgressIndexKey, Core::RealCareerProgressIndexKey,
                                Core::RealCareerScheduleProgressIndexKey, Core::CopaProgressIndexKey};
    return FileRotation(keys[std::ranges::find(all, &holder) - all]).CurrentIndex();
  }

  /// All that the player would miss, as the next start finds it.
  static std::vector<std::string> Snapshot() {
    std::vector<std::string> found;
    // The index is noted before the load, and all loads come before the saves are turned into JSON
    // below, since they fill those saves.
    for (IGameModeProgressNoKit* holder : Holders()) {
      found.push_back(fmt::format("index {}", Index(*holder)));
      found.push_back(holder->LoadProgress(false) ? "loaded" : "not loaded");
    }
    found.insert(found.end(), {ToJson(Career().save), ToJson(Club().save), ToJson(Season().save), ToJson(Cup().save)});
    found.push_back(fmt::format("club {}", GameData::GetIntOr(Core::SelectedRealCareerTeamIDKey)));
    found.push_back(fmt::format("cup team {}", GameData::GetIntOr(Cup().Rules().selectedTeamKey)));
    found.push_back(fmt::format("coins {}", Currency::Instance()->Coins()));
    return found;
  }

  std::string folder = testing::TempDir() + "preferences_XXXXXX";
  std::string good;
  std::vector<std::string> before;
  std::vector<std::string> warnings;
};

// Replaces the whole file, unchanged byte for byte. The stream is a temporary, so the file is
// closed before the function returns.
void Put(const std::string& path, std::string_view contents) { std::ofstream(path, std::ios::binary) << contents; }

// A file that cannot be opened gives an empty string.
std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Numbers become texts and texts numbers.
std::string Retyped(const std::string& text) {
  // The keys stay and the result is still valid JSON: 12 becomes "12" and "abc" becomes 7, so only
  // the types are wrong.
  Json document = Json::parse(text);
  for (auto& [key, value] : document.items()) value = value.is_string() ? Json(7) : Json(value.dump());
  return document.dump();
}

TEST_F(PreferencesDamageTest, AnyDamageToThePreferencesLosesNoProgress) {
  Play();
  const std::string file = fs::path(folder) / Preferences::kFileName;
  // This text and the career record below are taken now, because the loop deletes the folder and
  // ends the world they come from.
  const std::string text = Contents(file);
  const std::string otherRecord = ToJson(Career().save);
  // Each entry changes only the preferences file and leaves the other files as they were saved.
  // The last one stretches it to 300 << 20 = 314,572,800 bytes, keeping the valid text at its
  // start.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"truncated", [&] { Put(file, text.substr(0, text.size() / 2)); }},
      {"garbage", [&] { Put(file, "\x01\xFF\xFEgarbage"); }},
      {"Base64", [&] { Put(file, EncodeBase64(text)); }},
      {"an empty object", [&] { Put(file, "{}"); }},
      {"an array", [&] { Put(file, "[1, 2, 3]"); }},
      {"another store's record", [&] { Put(file, otherRecord); }},
      {"every value of the wrong type", [&] { Put(file, Retyped(text)); }},
      {"deleted", [&] { fs::remove(file); }},
      {"a folder",
       [&] {
         // A folder cannot be created while a file has its name.
         fs::remove(file);
         fs::create_directory(file);
       }},
      {"far too large", [&] { fs::resize_file(file, std::uintmax_t{300} << 20); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // The order matters: the old world ends before its folder is replaced, the damage is done
    // before the new world starts, and the warnings are cleared in between, so that those found
    // belong to this start.
    world.reset();
    fs::remove_all(folder);
    fs::copy(good, folder, fs::copy_options::recursive);
    damage();
    warnings.clear();
    NewWorld();
    // The snapshot includes the save indexes, so each must come back as it was, not just the
    // records.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(std::string(Preferences::kFileName))));

    // What came back is what the next save keeps.
    Preferences::SetInt("afterDamage", 1);
    // The save must succeed even where a folder has taken the file's name. The restart after it
    // shows that the recovered values reached the disk and did not live in memory alone.
    EXPECT_TRUE(Preferences::Save());
    Kill();
    EXPECT_EQ(Snapshot(), before);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
