/*
 * Stages single moments in the AI test scene and checks how the v2 teams weigh cells, mark
 * opponents and choose what a carrier does. The fixture loads the scene, parks the players out of
 * the way and starts both teams without the kick-off. A test then places the men it needs, hands
 * over or releases the ball and drives the AI itself through DoWeights, Tick or PlayerAI, after
 * which it reads weights, flags, marks or states. Marks and movement carry over from one call to
 * the next, so in several tests the order of the distances is part of what is checked.
 */
#include "ai/regions/regions_ui.h"
#include "ai/v2/ai_test_team.h"
#include "ai/v2/marking_order.h"
#include "core/constants/pitch.h"
#include "core/constants/scenes.h"
#include "devtools/ai_test/ai_test.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova::AI::v2 {
namespace {

using enum RegionFlags;

// Indexes into Players(), used for both sides alike.
constexpr int kCentreBack = 2, kOtherCentreBack = 3, kMidfielder = 6, kStriker = 9;

/// Situations staged in the test scene before its kick-off. Whoever is not placed waits by a corner flag.
class TeamAiTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    OrderQuickMatch();
    LoadScene(Core::SceneMainTest);
    AiTest& test = *Singleton<AiTest>::Instance();
    Await("the teams", [&] { return test.IsReady(); });
    // The ball and the teams' AIs are fetched only after the teams are ready and one frame has
    // passed.
    Step();
    ball = BallController::Instance();
    left = test.teams[0]->TeamAI().As<AiTestTeam>();
    right = test.teams[1]->TeamAI().As<AiTestTeam>();
    // Parked before the teams start playing, so that neither begins from its kick-off places.
    for (SoccerPlayer* player : test.AllPlayers()) player->SetPosition({-95, 0, 60});
    left->StartPlaying();
    right->StartPlaying();
  }

  // Sets the target along with the position, so that the man has nowhere left to go until the AI
  // gives him a new target.
  static AiTestPlayer& Place(const AiTestTeam* team, int slot, Vector3 place) {
    AiTestPlayer& player = *team->Players()[slot];
    player.SetPosition(player.targetPosition = place);
    return player;
  }
  Regions& Grid() const { return *left->GetRegions(); }
  Vector3 CentreOf(Cell cell) const { return Grid().RegionToWorldPos(cell); }
  // Reads the left side's grid, so the figure is that of the last left->DoWeights().
  int WeightAt(Cell cell) const { return Grid().At(cell)->Weight; }
  // Leaves a free ball whose last owner is the given man. The ball is put in place last, after
  // both changes of owner.
  void LetGoAt(AiTestPlayer& lastTouch, Vector3 place) const {
    lastTouch.GiveBall(ball);
    lastTouch.GiveBall(nullptr);
    ball->SetPosition(place, true);
  }

  Ref<AiTestTeam> left, right;
};

TEST_F(TeamAiTest, TheGoalDrawsANearCarrierLessWhereAnOpponentBlocksTheShot) {
  constexpr Cell kMiddle{42, 12}, kBesideIt{42, 11};
  // Column 33 is too far for the goal to draw the carrier at all; from 34 on it does, more
  // strongly from closer. In both drawn cases the middle cell is worth 5 more than the one beside
  // it.
  for (const auto& [carrier, middle, beside] :
       {std::tuple(Cell{33, 12}, 0, 0), {{34, 12}, 75, 70}, {{42, 3}, 123, 118}}) {
    Place(left, kStriker, CentreOf(carrier)).GiveBall(ball);
    left->DoWeights();
    EXPECT_EQ(WeightAt(kMiddle), middle) << "from column " << carrier.x;
    EXPECT_EQ(WeightAt(kBesideIt), beside) << "from column " << carrier.x;
  }

  // He still has the ball from the last pass of the loop, so moving him is enough.
  Place(left, kStriker, CentreOf({34, 12}));
  Place(right, kCentreBack, CentreOf({39, 12}));
  left->DoWeights();
  // The same carrier's place gave 75 with nobody in the way, so the blocked shot costs 20. The
  // cell beside it keeps its 70.
  EXPECT_EQ(WeightAt(kMiddle), 55);
  EXPECT_EQ(WeightAt(kBesideIt), 70);
  EXPECT_EQ(WeightAt({39, 12}), -35);
  EXPECT_EQ(WeightAt({37, 12}), -13);
}

TEST_F(TeamAiTest, ARunnerStaysOnsideUntilTheBallHasPassedTheLastDefender) {
  Place(right, kCentreBack, {30, 0, 0});
  AiTestPlayer& runner = Place(left, kStriker, {20, 0, 20});
  AiTestPlayer& carrier = Place(left, kMidfielder, {25, 0, -20});
  carrier.GiveBall(ball);
  // No time passes, so this is purely the decision. The left side attacks towards greater x, and
  // the runner's target stops on the last defender's line at 30.
  left->Tick(0);
  EXPECT_FLOAT_EQ(runner.targetPosition.x, 30);

  carrier.SetPosition({40, 0, -20});
  // The ball is now at 40, beyond the defender at 30, so the line no longer holds the runner back
  // and he is sent ahead of the ball.
  left->Tick(0);
  EXPECT_GT(runner.targetPosition.x, 40);
}

TEST_F(TeamAiTest, OneManMarksTheCarrierFromTheGoalSideAndKeepsTacklingALittleBeyondHisRange) {
  AiTestPlayer& carrier = Place(right, kStriker, {-40, 0, 0});
  const AiTestPlayer& goalSide = Place(left, kCentreBack, {-45, 0, 0});
  // He is 4 m from the carrier and the other man 5 m, so distance alone would choose him. Being on
  // the wrong side of the carrier has to outweigh it.
  const AiTestPlayer& behind = Place(left, kOtherCentreBack, {-36, 0, 0});
  carrier.GiveBall(ball);
  const auto playARound = [&] {
    for (int frame = 0; frame < 10; ++frame) left->DoWeights();
  };
  playARound();
  EXPECT_EQ(goalSide.MarkedPlayer, &carrier);
  EXPECT_NE(behind.MarkedPlayer, &carrier);
  EXPECT_TRUE(goalSide.isTackling);

  // Sent away so that he cannot take over the mark while the first man is moved about.
  Place(left, kOtherCentreBack, {-95, 0, 60});
  // The order matters. He was tackling at 5 m and goes on at 7, stops at 9, and at 7 again does
  // not resume: the range for starting is shorter than the one for going on.
  for (const auto& [gap, tackling] : {std::pair(7.0f, true), {9.0f, false}, {7.0f, false}}) {
    Place(left, kCentreBack, {-40 - gap, 0, 0});
    playARound();
    EXPECT_EQ(goalSide.MarkedPlayer, &carrier);
    EXPECT_EQ(goalSide.isTackling, tackling) << gap;
  }

  left->Players()[kMidfielder]->GiveBall(ball);
  // The mark goes as soon as his own side has the ball, with no DoWeights in between.
  EXPECT_FALSE(goalSide.MarkedPlayer);
}

TEST_F(TeamAiTest, AMarkerOnHisSpotIsNotDisplacedByAManWhoIsMerelyNearerTheCarrier) {
  AiTestPlayer& carrier = Place(right, kStriker, {-40, 0, 0});
  carrier.GiveBall(ball);
  AiTestPlayer& marker = *left->Players()[kCentreBack];
  // The spot is worked out from the carrier, who therefore has to be in place first.
  Place(left, kCentreBack, marker.MarkingSpotFor(carrier));
  for (int frame = 0; frame < 10; ++frame) left->DoWeights();
  ASSERT_EQ(marker.MarkedPlayer, &carrier);
  // Right on it, he costs nothing to mark the carrier from there: no one else can do better.
  ASSERT_EQ(MarkingCost(marker, carrier, marker.MarkingSpotFor(carrier)), 0);

  // Halfway between them, so first in line for the carrier, yet three metres off the spot.
  const AiTestPlayer& nearer = Place(left, kOtherCentreBack, Lerp(carrier.Position(), marker.Position(), 0.5f));
  for (int frame = 0; frame < 10; ++frame) left->DoWeights();
  EXPECT_EQ(marker.MarkedPlayer, &carrier);
  EXPECT_NE(nearer.MarkedPlayer, &carrier);
}

TEST_F(TeamAiTest, ALooseBallIsContestedOnlyByAManWhoIsClearlyNearerOrInHisOwnArea) {
  AiTestPlayer& collector = Place(right, kMidfielder, {10, 0, 0});
  // Tells whether the left defender goes for a ball that lies the given gap from him and 10 m from
  // the collector.
  const auto isChased = [&](Vector3 place, float gap) {
    LetGoAt(collector, place);
    const AiTestPlayer& defender = Place(left, kCentreBack, place - Vector3(0, 0, gap));
    collector.SetPosition(place + Vector3(0, 0, 10));
    // The collector's side chooses first, and its choice is checked below, so that the defender
    // really has a rival for the ball.
    right->DoWeights();
    left->DoWeights();
    EXPECT_EQ(right->PlayerMarkingBall, &collector);
    return left->PlayerMarkingBall == &defender;
  };
  // With the collector 10 m away, 8 m is clearly nearer and 9.5 m is not. In front of his own goal
  // the defender goes even from 20 m, twice as far as his rival.
  EXPECT_TRUE(isChased({0, 0, 0}, 8));
  EXPECT_FALSE(isChased({0, 0, 0}, 9.5f));
  EXPECT_TRUE(isChased({-85, 0, 0}, 20));
}

TEST_F(TeamAiTest, OnlyThePitchCountsWhenTheBallRunsIntoSomething) {
  AiTestPlayer& passer = Place(left, kMidfielder, {0, 0, 0});
  AiTestPlayer& inTheWay = Place(right, kCentreBack, {8, 0, 0});
  // The ball starts just ahead of the passer and is sent along the line on which the opponent
  // stands.
  LetGoAt(passer, {1, Core::BallZeroY, 0});
  ball->PassTo({20, 0, 0}, 0.5f);
  Step();
  ASSERT_TRUE(ball->IsMoving());
  ASSERT_EQ(ball->PreviousOwner(), &passer);

  // The collision is reported by hand with the opponent's node, so the test does not depend on the
  // ball really striking him.
  ball->OnCollisionEnter({*inTheWay.node, ball->Position(), {}});
  EXPECT_EQ(ball->PreviousOwner(), &passer) << "a deflection made him the last to touch it";
}

TEST_F(TeamAiTest, TheCarriersRoleAndWidthSayWhoPushesUpAndHowFar) {
  // Finds the first man of that role who does or does not play on a flank. The extra argument
  // leaves one man out, which is how a second man of the same kind is found.
  const auto find = [&](TeamPositionType role, bool wide, const AiTestPlayer* besides = nullptr) {
    for (AiTestPlayer* player : left->Players()) {
      const bool isWide = player->SideType() == TeamPositionSide::Left || player->SideType() == TeamPositionSide::Right;
      if (player != besides && player->PositionType() == role && isWide == wide) return player;
    }
    // The callers dereference the result at once, so a missing man ends the test here instead of
    // returning null.
    throw std::runtime_error("no such man in the formation");
  };
  using enum TeamPositionType;
  AiTestPlayer &wideBack = *find(Defender, true), &otherBack = *find(Defender, true, &wideBack);
  AiTestPlayer &centreBack = *find(Defender, false), &winger = *find(Midfielder, true);
  AiTestPlayer &playmaker = *find(Midfielder, false), &striker = *find(Attacker, false);
  AiTestPlayer& partner = *find(Attacker, false, &striker);

  // Read a row as who has the ball, who asks and how far he moves up. With a wide back on the ball
  // the other wide back gains 5, a winger 7.5 and a striker 10, while the centre back stays.
  const struct {
    AiTestPlayer &carrier, &me;
    float offset;
  } cases[] = {{wideBack, otherBack, 5},  {wideBack, winger, 7.5f},   {wideBack, striker, 10},
               {wideBack, centreBack, 0}, {centreBack, otherBack, 5}, {centreBack, winger, 0},
               {centreBack, striker, 0},  {playmaker, winger, 7.5f},  {playmaker, striker, 0},
               {striker, partner, 10},    {striker, winger, 7.5f},    {striker, playmaker, 0}};
  for (const auto& [carrier, me, offset] : cases) {
    carrier.GiveBall(ball);
    EXPECT_EQ(left->GetLerpRolePosition(me), offset) << carrier.node->name << " to " << me.node->name;
  }
  // The left striker still has the ball from the table's last rows, so the right side is the one
  // without it.
  EXPECT_EQ(right->GetLerpRolePosition(*right->Players()[kStriker]), 0) << "the side without the ball";
}

TEST_F(TeamAiTest, AShorterCooldownLeavesALongerOneRunning) {
  left->ActionCooldown(1);
  left->ActionCooldown(0.5f);
  // After 0.6 the shorter cooldown would be over, but 0.4 of the longer one remains. The next 0.5
  // brings the total to 1.1 and ends it.
  left->Tick(0.6f);
  EXPECT_FALSE(left->CanDoAction());
  left->Tick(0.5f);
  EXPECT_TRUE(left->CanDoAction());
}

TEST_F(TeamAiTest, OnlyTheFirstEnemyRingsACellAndAManOnAnEnemyAndALooseBallWeighWhatTheyShould) {
  // The other side on the ball, far off, so that no team mate's ring or forward bonus reaches the cells below.
  Place(right, kOtherCentreBack, CentreOf({40, 22})).GiveBall(ball);
  Place(right, kCentreBack, CentreOf({20, 12}));
  // The cell between the two, at column 21, touches both men. The weight checked below has to come
  // from one ring and not from the sum of two.
  Place(right, kStriker, CentreOf({22, 12}));
  Place(right, kMidfielder, CentreOf({30, 5}));
  Place(left, kCentreBack, CentreOf({30, 5}));
  left->DoWeights();
  EXPECT_EQ(WeightAt({21, 12}), -24) << "the defender's ring alone";
  // The parts are left unadded to show how the figure is made up; together they give -45.
  EXPECT_EQ(WeightAt({30, 5}), -30 + 15 - 30) << "a defender on an enemy midfielder";

  // Lost by the other side and lying still: the ball, what they have lost and where it lies.
  AiTestPlayer& loser = *right->Players()[kOtherCentreBack];
  LetGoAt(loser, CentreOf({10, 18}));
  // He is put back far off, so that the ball's cell carries no weight of his own.
  loser.SetPosition(CentreOf({40, 22}));
  left->DoWeights();
  // Three separate reasons meet in one cell and add up to 100.
  EXPECT_EQ(WeightAt({10, 18}), 50 + 25 + 25);
}

TEST_F(TeamAiTest, AManOffTheBallIsTakenUpWithin65MetresOfItAndLetGoBeyond72) {
  AiTestPlayer& carrier = Place(right, kStriker, {40, 0, 0});
  carrier.GiveBall(ball);
  AiTestPlayer& runner = *right->Players()[kMidfielder];
  AiTestPlayer& marker = *left->Players()[kCentreBack];
  // The marker is put on his best spot for each distance, so that only the runner's distance from
  // the ball decides.
  const auto marksAt = [&](float fromBall) {
    runner.SetPosition(ball->Position() - Vector3(fromBall, 0, 0));
    Place(left, kCentreBack, marker.MarkingSpotFor(runner));
    for (int frame = 0; frame < 10; ++frame) left->DoWeights();
    return marker.MarkedPlayer == &runner;
  };
  // The same 68 m gives no mark at first and keeps one made at 60. The order of these four calls
  // therefore has to stay.
  EXPECT_FALSE(marksAt(68));
  EXPECT_TRUE(marksAt(60));
  EXPECT_TRUE(marksAt(68));
  EXPECT_FALSE(marksAt(74));
}

TEST_F(TeamAiTest, HisSpringPullsFromFiveMetresOffHisPlaceUntilHeIsWithinOneAndAHalf) {
  AiTestPlayer& player = *right->Players()[kMidfielder];
  ASSERT_FALSE(right->HasBall());
  // Called with no time passing, just to make him work out his place, which is then read from his
  // target.
  player.PlayerAI(0);
  const Vector3 place = player.targetPosition;
  player.SetPosition(place);
  player.PlayerAI(0);
  // He starts to move at 6 m, still moves at 3 and stops at 1. The last 3 m, now from rest, does
  // not set him off again.
  for (const auto& [off, pulled] : {std::pair(4.0f, false), {6.0f, true}, {3.0f, true}, {1.0f, false}, {3.0f, false}}) {
    player.SetPosition(place + Vector3(off, 0, 0));
    player.PlayerAI(0);
    EXPECT_EQ(player.moving, pulled) << off << " m off";
  }
}

TEST_F(TeamAiTest, ACarrierHandlesTheBallBetterEverySecondHeKeepsIt) {
  // With the scene's play stopped, the three steps below are meant to be the time he has the ball.
  Singleton<AiTest>::Instance()->ChangeIsPlaying(false);
  AiTestPlayer& carrier = *left->Players()[kMidfielder];
  carrier.GiveBall(ball);
  ASSERT_EQ(carrier.ballHandling, 0);
  for (int step = 0; step < 3; ++step) carrier.Tick(0.5f);
  // Three steps of half a second make 1.5 seconds: with a handling of 10 he would reach 15.
  EXPECT_FLOAT_EQ(carrier.ballHandling, 1.5f * static_cast<float>(carrier.handling));
}

TEST_F(TeamAiTest, ACarrierBeforeTheGoalPicksAGoalCellOverAMateAndWeighsMoreCellsTheWorseHeDecides) {
  AiTestPlayer& carrier = Place(left, kStriker, CentreOf({40, 12}));
  carrier.GiveBall(ball);
  carrier.ballHandling = 100;
  Place(left, kMidfielder, CentreOf({38, 8}));
  left->DoWeights();
  const Region& here = *Grid().At({40, 12});
  // Makes sure that a mate's ground is on offer too, or choosing a goal cell would prove nothing.
  ASSERT_TRUE(std::ranges::any_of(Grid().GetRegionArea({0, 0}, {Grid().Columns() - 1, Grid().Rows() - 1}),
                                  [&](const Region* cell) { return Grid().CheckFlag(*cell, TEAMONOFFENSEPOSITION); }));
  const Region* best = left->GetBestRegion(here, carrier);
  ASSERT_TRUE(best);
  EXPECT_TRUE(Grid().CheckFlag(*best, GOAL_FLAG)) << best->ToString();

  // As many candidates as 180 over his rating, rounded up, are shown on the overlay.
  RegionsUI& overlay = *Singleton<AiTest>::Instance()->regionFactory->regionsUI;
  overlay.SelectTestTeam(nullptr);
  left->useRegionsUI = true;
  // 180 / 60 is exactly 3, while 180 / 50 is 3.6 and becomes 4.
  for (const auto& [decisions, candidates] : {std::pair(60, 3), {50, 4}}) {
    overlay.SelectTestTeam(left.Get());
    carrier.decisions = decisions;
    left->ReplayBestRegionsHighlight(carrier);
    int shown = 0;
    for (int index = 0; index < Grid().Columns() * Grid().Rows(); ++index)
      shown += overlay.CellAt(index).Level() == RegionLevel::Best;
    EXPECT_EQ(shown, candidates) << "a rating of " << decisions;
    // Deselected after each rating, so that cells marked for one are not counted for the next.
    overlay.SelectTestTeam(nullptr);
  }
}

TEST_F(TeamAiTest, AMarkerFollowsHisManOnlyFrom20MetresOffHisPlaceButOnceFollowingKeepsOnTo35) {
  AiTestPlayer& marker = *right->Players()[kMidfielder];
  AiTestPlayer& man = Place(left, kStriker, {40, 0, 40});
  marker.PlayerAI(0);
  const Vector3 place = marker.targetPosition;
  marker.ChangeMarkedPlayer(&man);
  // At 25 m he ignores his man when coming from rest and follows him once 15 m has set him off; 36
  // m ends it. The first and third cases differ only in what went before.
  for (const auto& [off, follows] : {std::pair(25.0f, false), {15.0f, true}, {25.0f, true}, {36.0f, false}}) {
    marker.SetPosition(place + Vector3(off, 0, 0));
    marker.PlayerAI(0);
    // The way he should go is compared by direction. For unit vectors a product above 0.99 allows
    // about 8 degrees between them.
    const Vector2 way = ((follows ? marker.followPos : place) - marker.Position()).XZ().Normalized();
    EXPECT_GT(Dot(marker.moveVector, way), 0.99f) << off << " m off his place";
  }
}

TEST_F(TeamAiTest, AForcedMarkerSlidesInAtACarrierButNeverInsideHisOwnBox) {
  // Too far off for a standing tackle, so that he can reach the man only by sliding.
  for (const auto& [slot, spot, slides] :
       {std::tuple(kCentreBack, Vector3(40, 0, 0), true), {kOtherCentreBack, Vector3(90, 0, 0), false}}) {
    AiTestPlayer& marker = *right->Players()[slot];
    const float reach = marker.SlideReach().distance;
    ASSERT_GT(reach - marker.StandingReach().distance, Core::TackleDist);
    AiTestPlayer& carrier = Place(left, kStriker, spot);
    carrier.GiveBall(ball);
    // Set exactly at the reach of his slide and turned to face the carrier along x, so distance
    // and direction both allow the slide and only the place on the pitch differs.
    marker.SetPosition(spot - Vector3(reach, 0, 0));
    marker.SetAngle(90);
    marker.ChangeMarkedPlayer(&carrier, true);
    marker.isForcedMarking = true;
    marker.PlayerAI(0);
    EXPECT_EQ(marker.State() == PlayerState::Tackling, slides) << "at x " << spot.x;
  }
}

TEST_F(TeamAiTest, ACarrierPassesToAMatesGroundOnlyWhereItWeighsAtLeast25) {
  // The striker on his attacking place, so that the cells about him are his side's ground ahead.
  const int ahead = right->Players()[kStriker]->AttackRegion()->x;
  // The right side attacks towards lower columns, so the carrier, five columns higher, has the
  // striker ahead of him.
  Place(right, kStriker, CentreOf({ahead, 12}));
  AiTestPlayer& carrier = Place(right, kMidfielder, CentreOf({ahead + 5, 12}));
  carrier.GiveBall(ball);
  carrier.ballHandling = 100;
  Regions& grid = *right->GetRegions();
  for (const auto& [weight, passes] : {std::pair(24, false), {25, true}}) {
    // DoWeights has to come first: it sets the flags that the loop reads and would overwrite the
    // weights that the loop puts in.
    right->DoWeights();
    int offered = 0;
    for (Region* cell : grid.GetRegionArea({0, 0}, {grid.Columns() - 1, grid.Rows() - 1})) {
      const bool ground = grid.CheckFlag(*cell, TEAMONOFFENSEPOSITION);
      // Cells that are not a mate's ground are worth nothing, so the weight under test is the one
      // reason to pass.
      cell->Weight = ground ? weight : 0;
      offered += ground;
    }
    ASSERT_GT(offered, 0);
    // Called directly on the carrier, so that he decides by the weights just written.
    carrier.PlayerAI(0);
    EXPECT_EQ(carrier.State() == PlayerState::Passing, passes) << "a weight of " << weight;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova::AI::v2
