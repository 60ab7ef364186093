#include "core/saves/save_step.h"
#include "core/economy/currency.h"
#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"
#include "core/util/utils.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

struct Prize {
  void Describe(Archive& a) { a("claimed", claimed); }
  int claimed = 0;
};

class PrizeProgress : public WithRecord<Prize> {
 public:
  PrizeProgress() : WithRecord("prize", "prizeIndex") {}
};

PrizeProgress& Prizes() { return *ProgressManager::Instance()->Get<PrizeProgress>(); }

constexpr std::string_view kJournal = "data/steps.journal";

/// A claim as the game makes one: its record, its coins and a guarded preference, each saved by its own owner.
class SaveStepTest : public GameTest {
 protected:
  static constexpr int kOld = 20, kNew = 30;

  SaveStepTest() {
    Claim(kOld);
    Kill();
  }

  static void Claim(int value) {
    Prizes().LoadProgress(false);
    Prizes().save = std::make_unique<Prize>(value);
    Prizes().SaveProgress();
    Currency::Instance()->UpdateByValue(value - Currency::Instance()->Coins());
    GameData::SetInt("prizes", value);
    Preferences::Save();
  }

  /// The record's, the wallet's and the preference's values, as a restart loads them.
  static std::vector<int> Held() {
    return {Prizes().LoadProgress(false) ? Prizes().save->claimed : -1, Currency::Instance()->Coins(),
            GameData::GetIntOr("prizes", -1)};
  }
  static std::vector<int> All(int value) { return {value, value, value}; }
};

TEST_F(SaveStepTest, KilledAtAnyOperationTheStepIsWholeOrAbsent) {
  const auto before = files.files;
  files.Inject({});
  {
    const SaveStep step(SaveSteps::kQuestClaim);
    Claim(kNew);
  }
  const int operations = files.Operations();
  EXPECT_FALSE(files.files.contains(std::string(kJournal)));

  for (int operation = 1; operation <= operations; ++operation) {
    SCOPED_TRACE(fmt::format("killed at operation {} of {}", operation, operations));
    files.files = before;
    Kill();
    files.Inject({{operation, true}});
    {
      const SaveStep step(SaveSteps::kQuestClaim);
      Claim(kNew);
    }
    files.Inject({});
    const bool journalled = files.files.contains(std::string(kJournal));
    Kill();
    // Once the journal is whole, the restart finishes the step.
    EXPECT_EQ(Held(), journalled ? All(kNew) : All(kOld));
    EXPECT_FALSE(files.files.contains(std::string(kJournal)));
    TakeErrors();
  }
}

// A write of the step that fails once is put right by the next write of the game, which itself is never undone by the
// step's older copy.
TEST_F(SaveStepTest, AStepThatCouldNotBeWrittenWholeIsFinishedLater) {
  const auto before = files.files;
  files.Inject({});
  {
    const SaveStep step(SaveSteps::kQuestClaim);
    Claim(kNew);
  }
  const int operations = files.Operations();
  constexpr int kLater = kNew + 10;
  for (int operation = 1; operation <= operations; ++operation) {
    SCOPED_TRACE(fmt::format("operation {} of {} failed", operation, operations));
    for (const bool writesAgain : {false, true}) {
      files.files = before;
      Kill();
      files.Inject({{operation, false}});
      {
        const SaveStep step(SaveSteps::kQuestClaim);
        Claim(kNew);
      }
      files.Inject({});
      // Meanwhile what is read is what the step wrote.
      ASSERT_TRUE(Prizes().LoadProgress(true));
      EXPECT_EQ(Prizes().save->claimed, kNew);
      if (writesAgain) {
        Prizes().save->claimed = kLater;
        Prizes().SaveProgress();
      } else {
        // Whatever the game writes next.
        GameData::SetInt("other", 1);
        Preferences::Save();
      }
      // That write puts the step's files in place: no journal is left with copies to bring back.
      EXPECT_FALSE(files.files.contains(std::string(kJournal)));
      Kill();
      EXPECT_EQ(Held(), (std::vector<int>{writesAgain ? kLater : kNew, kNew, kNew}));
      EXPECT_FALSE(files.files.contains(std::string(kJournal)));
      TakeErrors();
    }
  }
}

// A disk with room for a file or two but not for the journal, and a folder that refuses every write: nothing of the
// step lands, not even with a later save of one of its stores, until the whole can be written.
TEST_F(SaveStepTest, AStepWhoseJournalCannotBeWrittenWaitsWholeInMemory) {
  const auto before = files.files;
  std::size_t used = 0, largest = 0;
  for (const auto& [name, contents] : before) {
    used += contents.size();
    largest = std::max(largest, contents.size());
  }
  struct Case {
    const char* what;
    std::optional<std::size_t> capacity;
    FileError writeError;
  };
  for (const Case& c : {Case{"a full disk", used + largest + 16, FileError::None},
                        Case{"a folder that refuses writes", std::nullopt, FileError::AccessDenied}}) {
    SCOPED_TRACE(c.what);
    for (const bool roomAgain : {false, true}) {
      files.files = before;
      Kill();
      files.capacity = c.capacity;
      files.writeError = c.writeError;
      {
        const SaveStep step(SaveSteps::kQuestClaim);
        Claim(kNew);
      }
      EXPECT_EQ(files.files, before);
      EXPECT_TRUE(SaveStep::Unsaved());
      EXPECT_EQ(DataFolder::Files().LastWriteFailure(), c.capacity ? FileError::Io : FileError::AccessDenied);
      ASSERT_TRUE(Prizes().LoadProgress(true));
      EXPECT_EQ(Prizes().save->claimed, kNew);
      // The wallet alone would fit; it joins the step, and like any save that failed is tried again.
      Currency::Instance()->UpdateByValue(1);
      EXPECT_EQ(files.files, before);
      EXPECT_TRUE(Currency::Instance()->IsDirty());

      files.capacity.reset();
      files.writeError = FileError::None;
      if (roomAgain) {
        EXPECT_TRUE(SaveStep::Retry());
        EXPECT_FALSE(SaveStep::Unsaved());
        Currency::Instance()->Save();
        EXPECT_FALSE(files.files.contains(std::string(kJournal)));
      }
      Kill();
      EXPECT_EQ(Held(), roomAgain ? (std::vector<int>{kNew, kNew + 1, kNew}) : All(kOld));
      TakeErrors();
    }
  }
}

TEST_F(SaveStepTest, TheStepsWritesWaitForItsEndAndAreReadMeanwhile) {
  const auto before = files.files;
  {
    const SaveStep step(SaveSteps::kQuestClaim);
    Claim(kNew);
    {
      // One inside another joins it, under the outer one's name.
      const SaveStep inner(SaveSteps::kAchievementClaim);
      EXPECT_EQ(SaveStep::Open(), SaveSteps::kQuestClaim.name);
      GameData::SetInt("inner", 1);
      Preferences::Save();
    }
    EXPECT_EQ(files.files, before);
    ASSERT_TRUE(Prizes().LoadProgress(true));
    EXPECT_EQ(Prizes().save->claimed, kNew);
  }
  Kill();
  EXPECT_EQ(Held(), All(kNew));
  EXPECT_EQ(GameData::GetIntOr("inner"), 1);
}

TEST_F(SaveStepTest, ADamagedJournalIsDroppedAndWritesNothing) {
  // Killed once the journal is whole, before any file of the step is written.
  Held();
  files.Inject({{3, true}});
  {
    const SaveStep step(SaveSteps::kQuestClaim);
    Claim(kNew);
  }
  files.Inject({});
  ASSERT_TRUE(files.files.contains(std::string(kJournal)));
  const std::string journal = files.files.at(std::string(kJournal));
  files.files.erase(std::string(kJournal));
  const std::string forged = "kestrova step 1\nwrite 8 2\n../prize{}\n";
  const auto sealed = [](std::string text) { return text + "end " + Utils::Md5Sum(text) + "\n"; };
  const std::string flipped = std::string(journal).replace(journal.size() / 2, 1, "#");

  for (const std::string& damaged :
       {journal.substr(0, journal.size() / 2), journal.substr(0, journal.size() - 2), flipped, std::string("end"),
        sealed(forged), sealed("kestrova step 1\nwrite 9 2000\nprize.save{}\n")}) {
    SCOPED_TRACE(damaged.substr(0, 40));
    const auto held = files.files;
    files.files[std::string(kJournal)] = damaged;
    Kill();
    EXPECT_EQ(files.files, held);
    EXPECT_EQ(Held(), All(kOld));
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
