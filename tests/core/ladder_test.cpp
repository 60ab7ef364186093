/*
 * Runs match results through a two-node ladder held in memory and checks the stars, the saves, the
 * client's calls and the flags left in GameInfo. CompleteProgress does the work and reaches the
 * nodes through the overrides of the test's cup. GameInfo is one shared instance, so each result
 * must overwrite what the last one left there, and the order of the calls within a test counts.
 */
#include "core/game_info.h"
#include "core/levels/level_definitions.h"
#include "core/progress/game_mode_progress.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::ElementsAre;

// Keeps the stars in a plain field; the open and completed flags come from the base.
struct StarNode : BaseCareerProgressItem {
  using BaseCareerProgressItem::BaseCareerProgressItem;
  int NumStars() const override { return stars; }
  void SetStars(int value) override { stars = value; }
  int stars = 0;
};

/// One level, and behind it a gate that takes three stars.
struct Cup : GameModeProgress<StarNode> {
  StarNode* GetProgressById(int id) override { return id == 1 ? &level : (id == 2 ? &gate : nullptr); }
  // No node has the id 99, so opening the way must skip ids for which GetProgressById gives null.
  // From level 1 the other id is 2, the gate.
  std::vector<int> NextNodeIds(int current) override { return {99, current + 1}; }
  StarNode* QualifyNode() override { return &gate; }
  bool IsQualified() override { return gate.completed; }
  // Both conditions count: a first win with two stars opens the gate, but passing it takes the
  // third star.
  bool CanQualify() override { return gate.open && level.stars == 3; }
  void ProceedToNextStage(int myTeamId) override { proceededWith = myTeamId; }
  // The count is above zero after the increment, so every save reports success.
  bool SaveProgress() override { return ++saves; }

  const char* SaveFileName() const override { return "cup"; }
  const char* ProgressIndexKey() const override { return "cupIndex"; }

  StarNode level{1}, gate{2};
  // The -1 stands until ProceedToNextStage is called, which lets a test see that it was not.
  int saves = 0, proceededWith = -1;
};

// Keeps the calls in the order they came, so a test can check their sequence as well as their
// number.
struct Client : Component, IProgressCallbackClient {
  void AfterCompleteProgress(const BaseCareerDefinition&, GameType) override { heard.push_back("completed"); }
  void AfterContinueProgress(GameType) override { heard.push_back("qualified"); }
  void AfterOpenAlreadyComplete(GameType) override { heard.push_back("replayed"); }
  std::vector<std::string> heard;
};

using LadderTest = GameTest;

TEST_F(LadderTest, AWinOpensTheWayAndReplaysOnlyRaiseTheStars) {
  BaseChallengeDefinition level;
  level.id = 1;
  // With this middle rank a reward of 200 earns two stars and 240 earns three.
  level.ranks = {{}, {.reward = 200}, {}};
  Cup cup;
  Client* client = Node::Create("host").Add<Client>();
  cup.SetClient(client);
  const GameInfo& info = *GameInfo::Instance();
  int starsBefore = 0;
  const auto finish = [&](bool win, int reward) { return cup.CompleteProgress(level, 42, win, reward, starsBefore); };

  EXPECT_FALSE(finish(true, 240)) << "still closed";
  cup.level.open = true;
  // A loss on an open level saves nothing and tells the client nothing.
  EXPECT_FALSE(finish(false, 10));
  EXPECT_EQ(cup.saves, 0);

  // Only the first win returns true. It opens the gate and saves once.
  EXPECT_TRUE(finish(true, 200));
  EXPECT_TRUE(cup.gate.open && info.CareerAnim());
  // A weaker replay keeps the two stars and does not save, though the client still hears of it.
  EXPECT_FALSE(finish(true, 80));
  EXPECT_EQ(cup.level.stars, 2);
  EXPECT_EQ(cup.saves, 1);

  // The third star is saved and passes the gate, so team 42 moves on. The result is still false,
  // as the level was completed before.
  EXPECT_FALSE(finish(true, 240));
  EXPECT_THAT((std::array{starsBefore, info.OldStars(), info.NewStars(), cup.saves, cup.proceededWith}),
              ElementsAre(2, 2, 3, 2, 42));
  EXPECT_TRUE(info.NodeUpdate() && cup.gate.completed);
  EXPECT_THAT(client->heard, ElementsAre("completed", "replayed", "replayed", "qualified"));
}

TEST_F(LadderTest, TheMapIsToldOnlyWhatAResultChanged) {
  BaseChallengeDefinition level;
  level.id = 1;
  level.ranks = {{}, {.reward = 200}, {}};
  // The second cup has no results of its own, so its first win shows whether stars of the first
  // cup linger in GameInfo.
  Cup cup, next;
  cup.level.open = next.level.open = true;
  const GameInfo& info = *GameInfo::Instance();
  int starsBefore = 0;
  EXPECT_TRUE(cup.CompleteProgress(level, 42, true, 200, starsBefore));

  EXPECT_FALSE(cup.CompleteProgress(level, 42, true, 200, starsBefore));
  EXPECT_EQ(cup.saves, 1) << "a replay that earns the same stars changes nothing";
  EXPECT_FALSE(info.NodeUpdate());

  cup.CompleteProgress(level, 42, true, 240, starsBefore);
  EXPECT_TRUE(info.NodeUpdate());
  EXPECT_FALSE(info.WasQualified()) << "two stars could not reach the gate";
  EXPECT_EQ(info.OldStars(), 2);

  EXPECT_TRUE(next.CompleteProgress(level, 42, true, 200, starsBefore));
  EXPECT_EQ(info.OldStars(), 0) << "a first win starts from no stars";

  // Qualified before a team is chosen: the gate is passed, and the next stage waits for the team.
  next.CompleteProgress(level, 0, true, 240, starsBefore);
  // The team id 0 stands for no team here: the gate is completed, but ProceedToNextStage is not
  // called.
  EXPECT_TRUE(next.gate.completed);
  EXPECT_EQ(next.proceededWith, -1);
}

TEST_F(LadderTest, ANewOrderKeepsTheResultFlagsAndAClubMatchItsLength) {
  GameInfo& info = *GameInfo::Instance();
  // Set before the reset, to show that neither ResetGame nor a new career game clears the coins. A
  // career game of 0 leaves the game type unknown.
  info.SetCoinsToAdd(50);
  info.ResetGame();
  info.SetCareerGame(0);
  EXPECT_EQ(info.GameType(), GameType::Unknown);
  EXPECT_EQ(info.CoinsToAdd(), 50);

  // The kind of game must be set before its parameters: the same length of 5 becomes 2 for this
  // career game and stays 5 for the Copa game.
  info.SetCareerGame(3);
  info.SetGameParams(1, 1, 5, SpecialMode::None);
  EXPECT_EQ(info.MatchLength(), 2);
  info.SetCopaGame(7);
  info.SetGameParams(1, 1, 5, SpecialMode::None);
  EXPECT_EQ(info.MatchLength(), 5);
}

}  // namespace
}  // namespace Torvesk::Kestrova
