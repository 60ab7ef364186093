/*
 * Checks that coins, energy and experience survive restarts, failed writes, values edited outside
 * the game and a clock that jumps. The tests set up state through the singletons or straight in
 * the preferences, move the fixture's clock or break its files, and read the result back. Where
 * the saved state is what matters, a Kill or Restart stands between writing and reading, so the
 * order of saving, killing and reading is part of each test.
 */
#include "core/constants/preference_keys.h"
#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/economy/leveling.h"
#include "core/saves/game_data.h"
#include "core/util/utils.h"
#include "engine/data/preferences.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using EconomyTest = GameTest;
using std::chrono::seconds;

TEST_F(EconomyTest, AnOldWalletMovesIntoTheStoreOnceItCanBeSaved) {
  const std::string legacyKey = Utils::EnergyHash("currencyKey");
  GameData::SetInt(legacyKey, 1200);
  GameData::ApplyChanges();
  // While nothing can be written the coins are readable but the old key has to stay, or the only
  // saved copy of the 1200 would be gone.
  files.writeError = FileError::Io;
  EXPECT_EQ(Currency::Instance()->Coins(), 1200);
  EXPECT_TRUE(GameData::HasKey(legacyKey));

  files.writeError = FileError::None;
  Kill();
  EXPECT_EQ(Currency::Instance()->Coins(), 1200);
  EXPECT_FALSE(GameData::HasKey(legacyKey));
  // The old key is gone by now, so this last read can only come from the store.
  Kill();
  EXPECT_EQ(Currency::Instance()->Coins(), 1200);
}

TEST_F(EconomyTest, TheWalletStartsFromTheStoreElseFromAnIntactOldValue) {
  // `stored`: -1 for no store yet, 0 for a store that holds only the energy, else the coins in it. An old value that
  // was edited outside the game is not taken, and one is removed only once it has been moved.
  struct Case {
    int stored;
    std::optional<int> old;
    bool edited;
    int coins;
    bool oldStays;
  };
  const std::string legacyKey = Utils::EnergyHash("currencyKey");
  for (const auto& [stored, old, edited, coins, oldStays] : {Case{-1, {}, false, 0, false},
                                                             {0, {}, false, 0, false},
                                                             {-1, 1200, false, 1200, false},
                                                             {0, 1200, false, 1200, false},
                                                             {50, 1200, false, 50, true},
                                                             {-1, 1200, true, 0, true}}) {
    SCOPED_TRACE(fmt::format("stored {}, old {}, edited {}", stored, old.value_or(-1), edited));
    files.files.clear();
    Kill();
    // Touching the energy is enough to create a store, one without any coins in it.
    if (stored == 0) Energy::Instance();
    if (stored > 0) Currency::Instance()->UpdateByValue(stored);
    if (old) GameData::SetInt(legacyKey, *old);
    // Writing past GameData changes the number to 1201 without its knowledge, as an edit from
    // outside would. The value is then refused, and the wallet starts at 0.
    if (edited) Preferences::SetInt(legacyKey, *old + 1);
    Preferences::Save();
    Kill();
    EXPECT_EQ(Currency::Instance()->Coins(), coins);
    EXPECT_EQ(GameData::HasKey(legacyKey), oldStays);
    // A second start must neither pay the old value again nor lose it: with 50 in the store and
    // 1200 under the old key it is still 50.
    Restart();
    EXPECT_EQ(Currency::Instance()->Coins(), coins);
  }
}

TEST_F(EconomyTest, GiftsStopAtTheLimits) {
  // One more coin on top of this would overflow an int, and so would INT_MAX added to the energy
  // already in the bar.
  Currency::Instance()->UpdateByValue(INT_MAX);
  Currency::Instance()->UpdateByValue(1);
  Energy::Instance()->UpdateByValue(INT_MAX);
  EXPECT_EQ(Currency::Instance()->Coins(), INT_MAX);
  EXPECT_EQ(Energy::Instance()->EnergyCount(), 999'999);
}

TEST_F(EconomyTest, EnergyRefillsByTheWallClockOpenOrClosed) {
  // Spent from a full bar at the start, then `change` is spent or given once `away` has passed.
  struct Case {
    int from, away, to, nextIn, change = 0;
  };
  // A point comes every 300 s. After 1000 s, 10 has become 13 and 100 s of the next point have
  // run, which leaves 200. With the clock 500 s back nothing is gained and the wait grows to 800.
  for (const auto& [from, away, to, nextIn, change] : {Case{10, 1000, 13, 200},
                                                       {0, 3 * 86400, 30, 0},
                                                       {29, 301, 30, 0},
                                                       {25, 299, 25, 1},
                                                       {25, 300, 26, 300},
                                                       {10, -500, 10, 800},
                                                       // Only spending from a full bar starts the cycle again.
                                                       {20, 100, 19, 200, -1},
                                                       {20, 100, 22, 200, 2}}) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(fmt::format("from {}, {} s, {:+}, closed: {}", from, away, change, closed));
      Energy::Instance()->Create();
      // The bar holds 30 when full, so a `from` of 10 spends 20.
      Energy::Instance()->UpdateByValue(from - 30);
      clock.start += seconds(away);
      if (change) Energy::Instance()->UpdateByValue(change);
      if (closed) Kill();

      int next = 0, added = 0;
      Energy::Instance()->IsRefilling(next, added);
      EXPECT_EQ(Energy::Instance()->EnergyCount(), to);
      // After a restart the points gained are already in the bar by the time of this call, so it
      // reports none; with the game open it reports them itself, without the change made by hand.
      EXPECT_EQ(added, closed ? 0 : to - from - change);
      EXPECT_EQ(next, nextIn);
      // The point under way and then the whole ones: at 13 with 200 s to go, 200 + 300 * 16 =
      // 5000.
      EXPECT_EQ(Energy::Instance()->TimeUntilFull(), to == 30 ? 0 : nextIn + 300 * (29 - to));
    }
  }
}

TEST_F(EconomyTest, AClockSetBackHoldsTheBarUntilItCatchesUp) {
  // Each step moves the clock by that many seconds and reads the bar, open or after a restart; every point that the
  // clock's jumps back and forth could pay a second time is held back.
  struct Step {
    int away, count, nextIn;
    bool closed;
  };
  Energy::Instance()->UpdateByValue(-20);
  // The clock is never put back between steps, so they add up. The fourteenth point stays due 1200
  // s after the spending: at 1000 that is 200 away, back at 0 it is 1200, and 7200 before the 1000
  // it is 7400. It is paid when the clock reaches 1200 again, and no sooner.
  const std::array steps = {
      Step{1000, 13, 200, false},    Step{-1000, 13, 1200, true},        Step{1000, 13, 200, false},
      Step{-7200, 13, 7400, false},  Step{-3 * 86400, 13, 266600, true}, Step{3 * 86400 + 7400, 14, 300, true},
      Step{86400 * 2, 30, 0, false}, Step{-86400, 30, 0, true},
  };
  for (const auto& [away, count, nextIn, closed] : steps) {
    SCOPED_TRACE(fmt::format("{} s, closed: {}", away, closed));
    clock.start += seconds(away);
    if (closed) Kill();
    int next = 0, added = 0;
    Energy::Instance()->IsRefilling(next, added);
    EXPECT_EQ(Energy::Instance()->EnergyCount(), count);
    EXPECT_EQ(next, nextIn);
  }
}

TEST_F(EconomyTest, ATimerThatIsNoFileTimeStartsTheCycleWhenTheBarIsRead) {
  for (const char* timer : {"", "soon", "-1"}) {
    SCOPED_TRACE(timer);
    Energy::Instance()->UpdateByValue(-20);
    GameData::SetString(Energy::TimerKey, timer);
    Preferences::Save();
    // Long enough for three points under a valid timer. None is paid here, and a whole cycle of
    // 300 s begins at the read.
    clock.start += seconds(1000);
    Kill();
    int next = 0, added = 0;
    Energy::Instance()->IsRefilling(next, added);
    EXPECT_EQ(Energy::Instance()->EnergyCount(), 10);
    EXPECT_EQ(next, 300);
    // Fills the bar again, since the next round takes its 20 from 30.
    Energy::Instance()->Create();
  }
}

TEST_F(EconomyTest, LevelsFollowTheTable) {
  // Each pair is a level and the experience needed to leave it, so the levels begin at 0, 3, 8 and
  // 16. A total of 7 is level 2 with 4 inside it; 20 is still level 4, the last, with 4 inside.
  const LevelingSettings table{{{1, 3}, {2, 5}, {3, 8}, {4, 0}}};
  for (const auto& [xp, level, inside, insideGoingUp] :
       {std::array{0, 1, 0, 0}, {3, 2, 0, 3}, {7, 2, 4, 4}, {8, 3, 0, 5}, {16, 4, 0, 8}, {20, 4, 4, 4}}) {
    EXPECT_EQ(table.GetLevel(xp), level) << xp;
    EXPECT_EQ(table.GetCurrentLevelXp(xp, false), inside) << xp;
    // Exactly on a threshold, this reading gives the level just finished as full: at 8 it is 5
    // where the plain one is 0.
    EXPECT_EQ(table.GetCurrentLevelXp(xp, true), insideGoingUp) << xp;
  }
}

TEST_F(EconomyTest, ALevelUpStaysDueUntilItIsClaimed) {
  Node::Create("xp").Add<Leveling>();
  for (int i = 0; i < 3; ++i) Leveling::Instance()->AddXp();
  Restart();
  // A new node after the restart, so the level up still due can only come from what was saved.
  Leveling* leveling = Node::Create("xp").Add<Leveling>();
  EXPECT_EQ(leveling->CurrentLevel(), 2);
  EXPECT_EQ(leveling->ClaimedLevel(), 1);
  leveling->ClaimXp();
  EXPECT_FALSE(leveling->HasUnclaimedXP());

  Preferences::SetInt(Core::LevelUpXPCurrent, 8);
  Restart();
  EXPECT_EQ(Node::Create("xp").Add<Leveling>()->CurrentXp(), 0) << "a total edited outside the game counts as none";
}

}  // namespace
}  // namespace Torvesk::Kestrova
