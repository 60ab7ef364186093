/*
 * Runs the daily challenge cycle and the daily quests through several days on a clock the tests
 * move by hand. Each fixture reaches its progress through a shared holder, which RestartAndReload
 * fills again, so records are looked up anew afterwards. In the challenge tests an attempt changes
 * the cycle's levels and the ladder's points and rounds together. In the quest tests a finished
 * quest is claimed and moves a separate reward track, which outlives the day's three quests.
 */
#include <set>

#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "core/core.h"
#include "core/database.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

using namespace std::chrono_literals;

std::chrono::milliseconds TimeLeft(DailyTimeout& record) {
  std::chrono::milliseconds left;
  // The returned verdict is dropped: the span is wanted even after the end, when it is negative,
  // so ValidTimeSpan has to fill it then too.
  record.ValidTimeSpan(left);
  return left;
}

class DailyChallenges : public ProgressTest {
 protected:
  static constexpr std::array kLevels{12, 10, 8, 5, 72};

  DailyChallenges() {
    // The cycle and the ladder must exist before levels and players are added through them.
    // PlayRound(1) then gives the ten opponents their lead of one level before the player's first
    // attempt.
    DailyChallengeProgressSave& record = *Daily().Create();
    record.SetName("Zed");
    record.CreateCycle(5, true);
    DailyChallengeCycleItem* item = nullptr;
    for (const int level : kLevels) record.cycle->AddItem(level, item);
    record.cycle->SetSpecialMode(1);
    record.CreateOrClearLadder(11);
    record.ladder->AddPlayer("Zed", true);
    record.ladder->AddPlayers(10, false);
    Daily().PlayRound(1);
    Daily().SaveProgress(true);
  }

  static DailyChallengeProgress& Daily() { return Holder<DailyChallengeProgress>(); }
};

TEST_F(DailyChallenges, ACycleIsPlayedWithTheOpponentsOneLevelAhead) {
  for (int round = 1; round <= 5; ++round) {
    EXPECT_FALSE(Daily().CycleIsComplete());
    // The next level is refused until the current one is won. At round 5 the first operand is
    // true, which keeps kLevels[5], past the end, from being read.
    EXPECT_TRUE(round == 5 || !Daily().RecordAttempt(kLevels[round], 80, true));
    // This loss and the win after it together move the player on by one round. After round 1 he
    // stands at 1 and the opponents at 2; after round 5 both stand at 5.
    Daily().RecordAttempt(kLevels[round - 1], 0, false);
    Daily().RecordAttempt(kLevels[round - 1], 80, true);
    for (const auto* entry : Daily().save->ladder->Items())
      EXPECT_EQ(entry->roundNum, entry->isPc ? round : std::min(round + 1, 5));
    Daily().SaveProgress();
    RestartAndReload<DailyChallengeProgress>();
  }
  EXPECT_TRUE(Daily().CycleIsComplete() && !Daily().IsFullPointCycle());

  for (const int level : kLevels)
    EXPECT_TRUE(Daily().RecordAttempt(level, 240, true) && !Daily().RecordAttempt(level, 160, true));
  const std::vector entries = Daily().save->ladder->Items();
  EXPECT_TRUE(Daily().IsFullPointCycle() && entries[0]->isPc && Daily().UpdateSpecialNode());
  // Five levels at 240, doubled, give 2400: the earlier 80s were replaced, not added to.
  EXPECT_EQ(entries[0]->points, 5 * 2 * 240);
  EXPECT_TRUE(std::ranges::is_sorted(entries, std::greater(), &DailyChallengeProgressLadderItem::points));
  EXPECT_EQ(Shape(ToJson(Daily().save)),
            "{cycle{items[{levelId open completed seen wasPlayed maxScore}] specialMode{levelId open completed seen "
            "wasPlayed "
            "maxScore}} ladder{items[{playerName points isPc aiThreshold cycleNum roundNum}] currentDivision} "
            "playerName cycleNum "
            "doubleRewards}");
}

TEST_F(DailyChallenges, ACycleLastsADayWhateverHappensToTheClock) {
  clock.start += 10h;
  RestartAndReload<DailyChallengeProgress>();
  EXPECT_EQ(TimeLeft(*Daily().save), 14h);
  // The clock now stands 65 hours before the creation, which would leave 89 hours; whole days are
  // taken off until 17 remain.
  clock.start -= 75h;
  EXPECT_EQ(TimeLeft(*Daily().save), 17h);
  // The shortened end has to be kept: reckoned from the first end again, 71 hours would be left
  // and come out as 23, not as one hour past the end.
  clock.start += 18h;
  EXPECT_EQ(TimeLeft(*Daily().save), -1h);

  // An end that cannot be read gives the cycle a full day again instead of expiring it.
  GameData::SetString(Core::DailyChallengeCycleTimeoutKey, "soon");
  RestartAndReload<DailyChallengeProgress>();
  EXPECT_EQ(TimeLeft(*Daily().save), 24h);
}

TEST_F(DailyChallenges, OnEqualPointsThePlayerLeadsAndTheOpponentsGoByName) {
  DailyChallengeProgressLadder ladder(6);
  for (const auto& [name, points, isPlayer] :
       {std::tuple{"Bea", 480, false}, {"Zed", 300, true}, {"Al", 480, false}, {"Cy", 500, false}}) {
    ladder.AddPlayer(name, isPlayer);
    ladder.Items().back()->points = points;
  }
  // A replayed level's better score replaces the old one; the points never go below what it brings.
  ladder.GetPcPlayer()->ResetPoints(100, 280);
  // 300 - 100 + 280 puts Zed on 480, level with Al and Bea and behind Cy's 500.
  ladder.Sort();
  std::vector<std::string> order;
  for (const DailyChallengeProgressLadderItem* entry : ladder.Items()) order.push_back(entry->playerName);
  EXPECT_THAT(order, testing::ElementsAre("Cy", "Zed", "Al", "Bea"));
  EXPECT_EQ(ladder.GetItem(4), nullptr);

  // 480 - 600 + 240 would be 120, so the points are raised to the new 240.
  ladder.GetPcPlayer()->ResetPoints(600, 240);
  EXPECT_EQ(ladder.GetPcPlayer()->points, 240);
}

TEST_F(DailyChallenges, SurviveSavesThatMakeNoSense) {
  PlayOnNonsense({{Daily(), "dailyChallengeProgress"}}, [] {
    for (const int level : kLevels) Daily().RecordAttempt(level, 240, true);
    Daily().PlayCycle();
    Daily().UpdateSpecialNode();
    // Whatever was loaded, full points imply a finished cycle; the reverse need not hold.
    EXPECT_TRUE(!Daily().IsFullPointCycle() || Daily().CycleIsComplete());
  });
}

class DailyQuests : public ProgressTest {
 protected:
  static DailyQuestsProgress& Quests() { return Holder<DailyQuestsProgress>(); }
  static DailyQuestProgressItem Draw(int id) {
    return DailyQuestProgressItem::Draw(*Database::DailyQuests().GetQuestDefinition(id, true), 1);
  }
};

TEST_F(DailyQuests, EachLocalMidnightBringsThreeNewOnesWhileTheTrackGoesOn) {
  clock.localOffset = 2h;
  Quests().Create();
  EXPECT_EQ(TimeLeft(*Quests().save), 10h);
  for (int day = 0; day < 8; ++day) {
    for (int slot = 0; slot < 3; ++slot) {
      while (Quests().UpdateProgressByValue(slot, 0, 0, true, true)) continue;
      Quests().save->GetItem(slot)->claimed = true;
      DailyQuestRewardProgressItem* step = Quests().save->GetActiveRewardItem();
      EXPECT_TRUE(Quests().UpdateRewardProgress(step->id));
      // A completed step that is not marked claimed stays active and takes no more progress, so a
      // later UpdateRewardProgress would fail without this line.
      step->claimed = step->completed;
    }
    Quests().SaveProgress();
    clock.start += TimeLeft(*Quests().save) + 1min;
    RestartAndReload<DailyQuestsProgress>();
    EXPECT_EQ(TimeLeft(*Quests().save), -1min);

    // These are the ending day's three ids. With the new three appended, six distinct ones mean no
    // repeat within a day or from one day to the next.
    std::vector<int> ids = Quests().save->GetPreviousIds();
    Quests().CreateQuests();
    std::ranges::copy(Quests().save->GetPreviousIds(), std::back_inserter(ids));
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 6u);
    EXPECT_FALSE(Quests().AllQuestsClaimed());
    EXPECT_EQ(TimeLeft(*Quests().save), 24h - 1min);
  }
  // Eight days of three quests are 24 reports to the track, and no CreateQuests has set it back.
  EXPECT_EQ(Quests().save->GetActiveRewardItem()->id, 8);
  EXPECT_EQ(Shape(ToJson(Quests().save)),
            "{progress[{id currentProgress currentProgressF maxProgress completed claimed seen difficulty variableOne "
            "variableTwo}] "
            "rewardProgress[{id currentProgress maxProgress completed claimed seen kitId type}]}");
}

TEST_F(DailyQuests, ACompletedStepWaitsForItsPaymentAcrossARestart) {
  Quests().Create();
  DailyQuestRewardProgressItem* first = Quests().save->GetActiveRewardItem();
  const int id = first->id;
  while (Quests().UpdateRewardProgress(id)) continue;
  ASSERT_TRUE(first->completed && !first->claimed);
  RestartAndReload<DailyQuestsProgress>();
  DailyQuestRewardProgressItem* unpaid = Quests().save->GetActiveRewardItem();
  ASSERT_NE(unpaid, nullptr);
  EXPECT_EQ(unpaid->id, id) << "a completed step is paid before the next one counts";

  unpaid->claimed = true;
  EXPECT_NE(Quests().save->GetActiveRewardItem()->id, id);
}

TEST_F(DailyQuests, OnlyReportsThatMeetTheParametersCount) {
  DailyQuestProgressItem goals = Draw(Core::QuestSingleMatchGoals);
  // A first value of 2 is too low, and 4 comes with the wrong second value; 3 with the right one
  // completes the quest in a single report.
  EXPECT_FALSE(DailyQuestWrapper(goals).UpdateQuest(2, goals.variableTwo, 0));
  EXPECT_FALSE(DailyQuestWrapper(goals).UpdateQuest(4, goals.variableTwo + 1, 0));
  EXPECT_TRUE(DailyQuestWrapper(goals).UpdateQuest(3, goals.variableTwo, 0) && goals.completed);

  DailyQuestProgressItem rain = Draw(Core::QuestQuickMatchGame);
  rain.variableOne = 2;
  // variableOne selects a group of weathers, not one weather: 2 accepts 3 and 6.
  for (int weather = 0; weather < 8; ++weather)
    EXPECT_EQ(rain.Matches(weather, rain.variableTwo), weather == 3 || weather == 6);

  DailyQuestProgressItem distance = Draw(Core::QuestDistance);
  // The result is false although the distance counts: 1400.5 + 600 makes 2000.5, kept as 2000.
  EXPECT_FALSE(DailyQuestWrapper(distance).UpdateQuest(0, 0, 1400.5f));
  EXPECT_TRUE(DailyQuestWrapper(distance).UpdateQuest(0, 0, 600));
  EXPECT_EQ(distance.currentProgress, 2000);
}

TEST_F(DailyQuests, DrawsTakeEveryValueOfTheirRangesAndWhatTheyDrawIsKept) {
  // Each drawn parameter, over many draws: the least and the greatest value and how many values came up. The last cup
  // of the pool is never drawn.
  struct Case {
    int id;
    int DailyQuestProgressItem::*field;
    int least, most;
  };
  const int teams = Database::Teams().Size();
  for (const auto& [id, field, least, most] :
       {Case{Core::QuestMaxNode, &DailyQuestProgressItem::variableOne, 0, 2},
        {Core::QuestQuickMatchGame, &DailyQuestProgressItem::variableOne, 1, 3},
        {Core::QuestQuickMatchGame, &DailyQuestProgressItem::variableTwo, 1, 2},
        {Core::QuestEditPlayers, &DailyQuestProgressItem::maxProgress, 2, 5},
        {Core::QuestEditPlayers, &DailyQuestProgressItem::variableOne, 1, teams - 1},
        {Core::QuestSingleMatchGoals, &DailyQuestProgressItem::variableTwo, 0, 2},
        {Core::QuestSingleMatchGoals, &DailyQuestProgressItem::maxProgress, 1, 1}}) {
    SCOPED_TRACE(fmt::format("quest {}", id));
    std::set<int> drawn;
    int refused = 0;
    // The draws must far outnumber the widest range, teams - 1 values, or a value could be missing
    // by chance.
    for (int draw = 0; draw < 5000; ++draw) {
      const DailyQuestProgressItem item = Draw(id);
      drawn.insert(item.*field);
      DailyQuestProgressItem read;
      refused += !FromJson(ToJson(item), read);
    }
    EXPECT_EQ(*drawn.begin(), least);
    EXPECT_EQ(*drawn.rbegin(), most);
    EXPECT_EQ(std::ssize(drawn), most - least + 1);
    EXPECT_EQ(refused, 0) << "a drawn quest is refused when it is read back";
  }
}

// The day's quests end at the next local midnight itself, whenever within a second their end is reckoned.
TEST_F(DailyQuests, TheDaysQuestsEndAtTheNextLocalMidnight) {
  using std::chrono::milliseconds;
  const struct {
    milliseconds local, left;
  } cases[] = {{0h, 24h}, {23h + 59min + 59s, 1s}, {10h + 700ms, 14h - 700ms}, {23h + 59min + 59s + 999ms, 1ms}};
  clock.localOffset = 2h;
  for (const auto& [local, left] : cases) {
    SCOPED_TRACE(fmt::format("{} ms past midnight", local.count()));
    // Local time less the offset gives the time the clock runs on, and the time already elapsed is
    // taken off so that the present falls on the case: 23:59:59 local is 21:59:59 there, with one
    // second left.
    clock.start = std::chrono::sys_days{std::chrono::January / 20 / 2027} + local - clock.localOffset -
                  std::chrono::floor<milliseconds>(clock.Elapsed());
    Quests().Create();
    EXPECT_EQ(TimeLeft(*Quests().save), left);
  }
}

// Each slot draws from the quests meant for its difficulty; a quest kept for one difficulty aims at its first target.
TEST_F(DailyQuests, EachDifficultyDrawsTheQuestsMeantForIt) {
  std::map<int, std::set<int>> drawnFor;
  for (int draw = 0; draw < 2000; ++draw) {
    for (int difficulty = 0; difficulty < 3; ++difficulty)
      drawnFor[Database::DailyQuests().GetRandomQuest(difficulty)->Id()].insert(difficulty);
  }
  for (const DailyQuestDefinition* quest : Database::DailyQuests().AllQuests()) {
    SCOPED_TRACE(quest->Id());
    const int forced = quest->ForcedDifficulty();
    // ForcedDifficulty counts from 1, so 2 means difficulty 1, and 0 leaves the quest to all
    // three. A quest that was not drawn at all gets an empty set from drawnFor and fails.
    const std::set<int> meantFor = forced > 0 ? std::set{forced - 1} : std::set{0, 1, 2};
    EXPECT_EQ(drawnFor[quest->Id()], meantFor);
    // QuestEditPlayers is left out because its target is itself drawn at random, as the test of
    // the ranges shows.
    if (forced > 0 && quest->Id() != Core::QuestEditPlayers) {
      EXPECT_EQ(DailyQuestProgressItem::Draw(*quest, forced - 1).maxProgress, quest->Values()[0]);
    }
  }
}

TEST_F(DailyQuests, SurviveSavesThatMakeNoSense) {
  Quests().Create();
  PlayOnNonsense({{Quests(), "dailyQuestsProgress"}}, [] {
    for (int id = Core::QuestMaxNode; id <= Core::QuestHattricks; ++id) Quests().UpdateQuestProgress(id, 1, 1);
    Quests().ReplaceQuest(1);
    Quests().CreateQuests();
    EXPECT_EQ(Quests().save->progress.Count(), 3);
  });
}

}  // namespace
}  // namespace Torvesk::Kestrova
