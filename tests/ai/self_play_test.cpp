/*
 * Lets computer-run sides play each other and checks what comes of it: passes, turnovers and
 * shots, the weights in the players' region grids and the overlay that shows them. The tests use
 * two scenes, the AI test scene with the v2 teams and the match scene rebuilt around v1 teams.
 * Some let the game run while Tally or Turns counts events; others place a few players by hand,
 * call one piece of the AI directly and read the grid. The rebuilt match must be registered before
 * the match is opened, and the test scene must report its teams ready before anything in it is
 * touched.
 */
#include <map>

#include "ai/regions/regions_ui.h"
#include "ai/v1/ai_controller.h"
#include "ai/v1/team_ai.h"
#include "ai/v1/weight_pass.h"
#include "ai/v2/ai_test_team.h"
#include "core/constants/pitch.h"
#include "core/constants/scenes.h"
#include "core/util/screen_meters.h"
#include "devtools/ai_test/ai_test.h"
#include "devtools/ai_test/replay_manager_ai_test.h"
#include "engine/ui/ui_image.h"
#include "players/catalogues/formation_so.h"
#include "scenes/ai/ai_prefabs.h"
#include "scenes/match/match_scene.h"
#include "scenes/players/player_prefabs.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

using AI::v2::AiTest;

/// Counts what the two sides do with the ball.
struct Tally : Object {
  // Takes the ball from its singleton and counts from here on, so it is made after the scene is
  // loaded. The handlers write into this very object through the captured pointer.
  Tally() {
    BallController& ball = *BallController::Instance();
    ball.OwnerChanged.Subscribe(this, [this, &ball](BallOwner* owner) {
      // A null owner means the ball was let go, which counts as nothing. Otherwise the new owner
      // is compared with the previous one: a team mate makes it a pass, an opponent a turnover.
      if (owner) ++(owner->IsTeamMateOf(ball.PreviousOwner()) ? passes : turnovers);
    });
    // The condition adds 1 or 0. An announcement marked as coming before the shot adds nothing, so
    // a shot announced in both ways is still counted once.
    BallMovement::BallTrajectory().Subscribe(
        this, [this](const KickAnnouncement& kick) { shots += kick.isShot && !kick.isBeforeShot; });
  }

  int passes = 0, turnovers = 0, shots = 0;
};

/// The match scene with both teams on the earlier AI.
void RegisterEarlierMatch() {
  // Builds the usual match scene first, then swaps its teams, settings and player templates, so
  // everything else in the scene stays as it is.
  Scenes::Register({Core::SceneMain, "EarlierMatch", [](Node& root) {
                      BuildMatchScene(root);
                      Game& match = *root.GetInChildren<Game>();
                      // The loop goes over the addresses of the match's own references, so that
                      // the exchange below changes the match and not a copy.
                      for (Ref<Team>* team : {&match.teamA, &match.teamB}) {
                        Team& earlier = *Prefabs::EarlierAiTeam(root, "team");
                        earlier.game = match;
                        // Both sides are copied while the old team still exists; it is destroyed
                        // at the end of this pass.
                        earlier.teamSide = (*team)->teamSide;
                        earlier.fieldSide = (*team)->fieldSide;
                        // The match is pointed at the new team before the old one's node goes, so
                        // its reference does not name a destroyed team in between.
                        std::exchange(*team, &earlier)->node->DestroyNow();
                      }
                      match.ai = Prefabs::EarlierAiSettings(root);
                      match.playerTemplate = Prefabs::EarlierAiFieldPlayer;
                      match.brankarTemplate = Prefabs::EarlierAiGoalkeeper;
                    }});
}

class SelfPlayTest : public MatchTest {
 protected:
  /// Past the kick-off of a match between two sides on the earlier AI, with nobody at the controls.
  void PlayEarlierMatch() {
    RegisterEarlierMatch();
    OrderQuickMatch();
    OpenMatch();
    KickOff();
    game->playerCanControl = false;
  }

  // Leaves the scene just after its opening Space, so a Space pressed by the test itself is the
  // second one.
  AiTest& OpenTestScene() {
    OrderQuickMatch();
    LoadScene(Core::SceneMainTest);
    AiTest& test = *Singleton<AiTest>::Instance();
    // The key is pressed only when the teams are ready and one more frame has passed.
    Await("the teams", [&] { return test.IsReady(); });
    Step();
    PressKey("Space");
    return test;
  }
};

TEST_F(SelfPlayTest, TheCurrentAiPassesAndShootsWithoutAMatch) {
  const AiTest& test = OpenTestScene();
  const Tally tally;
  EXPECT_TRUE(RunUntil([&] { return tally.shots > 0; }, 120));
  // Play stops at the first shot, so these two passes have to come before it.
  EXPECT_GE(tally.passes, 2);

  const RegionFactory& grid = *test.regionFactory;
  int weighted = 0;
  for (int index = 0; index < grid.numRegionsX * grid.numRegionsY; ++index) {
    // Each comparison adds 0 or 1, so this counts the cells that show a positive weight.
    weighted += grid.regionsUI->CellAt(index).Weight() > 0;
  }
  EXPECT_GT(weighted, 0) << "the overlay is blank";

  // A team's weights in bands: grey to nothing, red to 25, blue to 50, green beyond.
  TeamAIBase& shown = *grid.regionsUI->aiTestTeam;
  // The weights sit on either side of each limit: 51 is green and 50 blue, 26 is blue and 25 red,
  // 1 is red and 0 grey. A limit moved by one would change a colour here.
  const std::pair<int, Color> bands[] = {{60, {0, 1, 0}},         {51, {0, 1, 0}},         {50, {0, 0, 1}},
                                         {26, {0, 0, 1}},         {25, {1, 0, 0}},         {1, {1, 0, 0}},
                                         {0, {0.5f, 0.5f, 0.5f}}, {-5, {0.5f, 0.5f, 0.5f}}};
  for (int index = 0; index < std::ssize(bands); ++index)
    shown.GetRegions()->IndexToRegion(index)->Weight = bands[index].first;
  // The weights were written straight into the grid cells, so the team is selected again to bring
  // them onto the overlay.
  grid.regionsUI->SelectTestTeam(&shown);
  for (int index = 0; index < std::ssize(bands); ++index) {
    const RegionUI& cell = grid.regionsUI->CellAt(index);
    EXPECT_EQ(cell.Weight(), bands[index].first);
    // Alpha is set to 1 on the cell's colour, so that the overlay's transparency does not enter
    // into the comparison.
    EXPECT_EQ(cell.bg->color.WithAlpha(1), bands[index].second) << "weight " << bands[index].first;
  }

  const auto aiOf = [&](int team) { return test.teams[team]->TeamAI().As<AI::v2::AiTestTeam>(); };
  // The overlay may be showing either team; this picks the one it does not show.
  TeamAIBase& other = *aiOf(aiOf(0) == &shown ? 1 : 0);
  // Cell 0 of the shown team holds 60, so a 7 on the overlay could only have come from this grid.
  other.GetRegions()->IndexToRegion(0)->Weight = 7;
  TeamAIBase::RegionsChanged().Raise(&other);
  EXPECT_EQ(grid.regionsUI->CellAt(0).Weight(), bands[0].first) << "the other team's weights";
}

TEST_F(SelfPlayTest, OnlyTheFirstSpacePlaysTheKickOffPassAndTheNextOnesPauseAndResume) {
  AiTest& test = OpenTestScene();
  RunFor(1);
  SoccerPlayer& holder = *test.teams[0]->GetPlayer(9);
  // With the ball at the feet of a chosen man, a repeated kick-off pass would show up in his state
  // and in his losing the ball.
  test.ChangeBallOwner(&holder);
  Step();
  PressKey("Space");
  EXPECT_FALSE(test.IsPlaying());
  // Pausing stops the game's time as well as the scene's own flag, and the next Space has to
  // restore both.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(holder.HasBall());
  EXPECT_NE(holder.State(), PlayerState::Passing) << "a second kick-off pass";
  PressKey("Space");
  EXPECT_TRUE(test.IsPlaying());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SelfPlayTest, APassToTheBestMateLeadsHisRunForGoalAndWithNobodyAheadGoesThirtyMetresOn) {
  // The scene is opened without OpenTestScene, because that presses Space and would set the
  // players going before they are placed.
  OrderQuickMatch();
  LoadScene(Core::SceneMainTest);
  AiTest& test = *Singleton<AiTest>::Instance();
  Await("the teams", [&] { return test.IsReady(); });
  Step();
  ball = BallController::Instance();
  // Everyone starts far behind the passer, who looks along x from x 0, so a man counts as a target
  // only once the test moves him ahead.
  for (SoccerPlayer* player : test.AllPlayers()) player->SetPosition({-95, 0, 60});
  SoccerPlayer& passer = *test.teams[0]->GetPlayer(6);
  const Vector3 from(0, 0, 10);
  passer.SetPosition(from);
  passer.SetAngle(90);
  const Vector3 goal = test.teams[1]->TeamAI().As<AI::v2::AiTestTeam>()->BrankaPosition();
  // Where a mate's straight run for goal crosses the passer's line, z = 10.
  const auto crossing = [&](Vector3 mate) { return mate.x + (goal.x - mate.x) * (mate.z - 10) / (mate.z - goal.z); };
  // Gives the ball back before each pass, since the one before has sent it away, and drops the
  // height from the target so that it can be compared on the ground.
  const auto pass = [&] {
    test.ChangeBallOwner(&passer);
    Step();
    test.PassToBest();
    return ball->Target().Flat();
  };

  // A mate behind him does not count, though his run would cross the line ahead.
  SoccerPlayer& behind = *test.teams[0]->GetPlayer(7);
  behind.SetPosition({-10, 0, 30});
  // Were the goal at x 100, z 0, his run from (-10, 30) would cross z 10 at -10 + 110 * 20 / 30,
  // about 63. The crossing lies ahead, so only his own place behind the passer can rule him out.
  ASSERT_GT(crossing(behind.Position()), 40);
  // With no one to aim for, the target is 30 m straight on from the passer at x 0.
  EXPECT_LT(FlatDistance(pass(), {30, 0, 10}), 0.5f);

  // Ahead of him, the run that crosses 50 m on is met at three quarters of the way.
  SoccerPlayer& far = *test.teams[0]->GetPlayer(8);
  far.SetPosition({10, 0, 30});
  const float farCrossing = crossing(far.Position());
  ASSERT_GT(farCrossing, 50);
  // With the same goal at x 100, z 0, the crossing is 10 + 90 * 20 / 30 = 70 and the ball is aimed
  // at 52.5.
  EXPECT_LT(FlatDistance(pass(), {0.75f * farCrossing, 0, 10}), 0.5f);

  // A nearer meeting wins, and is pulled back less.
  SoccerPlayer& near = *test.teams[0]->GetPlayer(9);
  near.SetPosition({10, 0, 14});
  const float nearCrossing = crossing(near.Position());
  // The farther man is still in place, so this pass has to choose between two runs.
  const Vector3 aim = pass();
  EXPECT_NEAR(aim.z, 10, 0.5f);
  // The share of the way is not fixed here, only bracketed: more than three quarters, yet short of
  // the crossing. For a goal at x 100, z 0 the crossing is about 35.7, so the aim lies between
  // 26.8 and 35.7.
  EXPECT_GT(aim.x, 0.75f * nearCrossing);
  EXPECT_LT(aim.x, nearCrossing);
}

TEST_F(SelfPlayTest, TheTestScenesReplayGoesBackAndPlayGoesOn) {
  AiTest& test = OpenTestScene();
  const Node& runner = *test.teams[0]->GetPlayer(9)->node;
  // The position is copied, whereas the node is a reference that goes on showing where the runner
  // is now.
  const Vector3 start = runner.Position();
  RunFor(4);
  const Vector3 latest = runner.Position();
  test.replayManager->ToggleReplay();
  // An early frame of the recording has to put him back within a metre of where he began.
  test.replayManager->ChangeReplayFrame(1);
  Step();
  EXPECT_LT(Distance(runner.Position(), start), 1);

  PressKey("Space");
  EXPECT_TRUE(test.IsPlaying());
  // Play goes on from where it had got to and not from the replayed frame. The two metres leave
  // room for what he runs once play resumes.
  EXPECT_LT(Distance(runner.Position(), latest), 2);
}

TEST_F(SelfPlayTest, TheEarlierAiPlaysAMatch) {
  RegisterEarlierMatch();
  OrderQuickMatch();
  OpenMatch();
  KickOff();
  game->playerCanControl = false;
  game->TurnOffControlledPlayer();
  const Tally tally;
  // Stops as soon as there is a shot and two turnovers, or after 100 rounds of one second. Passes
  // are not waited for, only checked afterwards.
  for (int seconds = 0; seconds < 100 && (tally.shots == 0 || tally.turnovers < 2); ++seconds) {
    // A match waiting for a tap would otherwise use up the remaining seconds without any play.
    if (game->IsWaitingForTap()) Tap();
    RunFor(1);
  }
  EXPECT_GE(tally.turnovers, 2);
  EXPECT_GE(tally.passes, 2);
  EXPECT_GE(tally.shots, 1);
}

TEST_F(SelfPlayTest, TheEarlierAiTimesItsTurnsForTheFrameRateMeterOnlyWhenAsked) {
  RegisterEarlierMatch();
  OrderQuickMatch();
  OpenMatch();
  KickOff();
  game->playerCanControl = false;
  RunFor(1);
  // No frame-rate meter is in the scene to empty the sum.
  EXPECT_EQ(FPS::AIHitCount(), 0);
  // Switched on for the home side alone, which is enough to make the count rise.
  game->HomeTeam()->TeamAI().As<AI::v1::TeamAI>()->SetFpsDebug(true);
  RunFor(1);
  EXPECT_GT(FPS::AIHitCount(), 0);
  // A very short turn may measure as zero time, so the sum need only not be negative; the count
  // above shows that turns were timed.
  EXPECT_GE(FPS::AITimer(), 0);
}

TEST_F(SelfPlayTest, APassOffThePitchDrawsTheEarlierAiToTheBallNotAlongALineToACorner) {
  RegisterEarlierMatch();
  OrderQuickMatch();
  OpenMatch();
  KickOff();
  SoccerPlayer& player = *game->teamA->GetPlayer(6);
  player.GiveBall(ball);
  // Giving him the ball and taking it away leaves it free with him as its last owner.
  player.GiveBall(nullptr);
  ball->SetPosition({0, Core::BallZeroY, 0}, true);
  ball->PassTo({0, Core::BallZeroY, 90}, 1);
  ASSERT_TRUE(ball->IsMovingAI());
  ASSERT_FALSE(ball->CanBeFocused());

  Regions& grid = *player.GetRegions();
  // Found while the ball lies at the centre, for comparison with the flag that the run sets.
  const Region& ballCell = *grid.WorldPosToRegion(ball->Position());
  ASSERT_FALSE(grid.WorldPosToRegion(ball->Target())->IsValid());
  // Flags left from the play before would otherwise be counted as the work of this run.
  grid.ClearAll();
  AI::v1::WeightPass(player, AI::v1::AISettings{}, nullptr).Run();
  EXPECT_TRUE(grid.CheckFlag(ballCell, RegionFlags::BALL_CURRENT));
  // Both corners belong to the area, hence the last column and row rather than the counts.
  const Regions::Cells everywhere = grid.GetRegionArea({0, 0}, {grid.Columns() - 1, grid.Rows() - 1});
  EXPECT_EQ(std::ranges::count_if(
                everywhere, [&](const Region* cell) { return grid.CheckFlag(*cell, RegionFlags::BALL_TRAJECTORY); }),
            0);
}

TEST_F(SelfPlayTest, TheEarlierAiWeighsAnOpponentByTheFirstSettingsOfTheRole) {
  using AI::v1::AISettings;
  RegisterEarlierMatch();
  OrderQuickMatch();
  OpenMatch();
  KickOff();
  game->playerCanControl = false;
  SoccerPlayer& defender = *game->teamA->GetPlayer(2);
  SoccerPlayer& carrier = *game->teamB->GetPlayer(9);
  carrier.SetPosition({10, 0, 5});
  carrier.SetAngle(90);
  carrier.GiveBall(ball);

  // His own cell and the ring about it alone, so that the figures are those of the settings.
  AISettings cellAndRing;
  cellAndRing.useEnemyRotationRegions = cellAndRing.useEnemyToBallDirectionRegions = false;
  AISettings cellOnly = cellAndRing;
  // A range of 0 leaves the carrier's own cell and takes away the ring.
  cellOnly.enemyNeighbourRange = 0;
  const PlayerRole& role = defender.GetFormationPosition()->Role();
  AI::v1::AI& tuning = *Node::Create("tuning").Add<AI::v1::AI>();
  tuning.defaultSettings = std::make_shared<AISettings>();
  Regions& grid = *defender.GetRegions();
  const Region& at = *grid.WorldPosToRegion(carrier.Position());
  const auto weigh = [&](const AISettings& first, bool teamHasBall = false) {
    // Three entries fit the same role: one without settings, the one under test and a plain one.
    // The null must be passed over and the first real entry win; if the plain one were used, its
    // ring would spoil the cellOnly check at the end.
    tuning.settings = {{role.Position(), role.Side(), nullptr},
                       {role.Position(), role.Side(), std::make_shared<AISettings>(first)},
                       {role.Position(), role.Side(), std::make_shared<AISettings>()}};
    // Handed over anew at each weighing, after the list has been replaced, so that the player
    // works from the new entries.
    defender.GetAI()->SetSettings(&tuning);
    grid.ClearAll();
    defender.GetAI()->HandleEnemyAIWeights(&carrier, false, teamHasBall, nullptr, true, true);
  };
  // A ring cell's size depends on where it lies by the carrier's heading: 15 before him, 5 behind
  // him and 10 to either side.
  const auto ringWeight = [&](const Region& near) {
    const PositionRelationship where = Regions::GetRegionsRelationship(at, near, carrier.RotationHeading());
    return where == PositionRelationship::Front ? 15 : (where == PositionRelationship::Back ? 5 : 10);
  };

  weigh(cellAndRing);
  // The cell is held by reference, so the same name reads the new weight after each call.
  EXPECT_EQ(at.Weight, 30) << "a carrier's cell, to a side without the ball";
  for (const Region* near : grid.GetNeighbouringRegionsRing(at, 1)) EXPECT_EQ(near->Weight, ringWeight(*near));
  for (const Region* far : grid.GetNeighbouringRegionsRing(at, 2)) EXPECT_EQ(far->Weight, 0) << far->ToString();

  // To a side on the ball the same man and the cells about him put a player off.
  weigh(cellAndRing, true);
  // Not the mirror of 30: his own cell falls to -10, while the ring below keeps its sizes and only
  // changes sign.
  EXPECT_EQ(at.Weight, -10);
  for (const Region* near : grid.GetNeighbouringRegionsRing(at, 1)) EXPECT_EQ(near->Weight, -ringWeight(*near));

  weigh(cellOnly);
  EXPECT_EQ(at.Weight, 30);
  for (const Region* near : grid.GetNeighbouringRegionsRing(at, 1)) EXPECT_EQ(near->Weight, 0) << near->ToString();
}

/// How many times each man has been weighed.
struct Turns : Object {
  // A man's count starts at 0 when he is first seen. One who has had no turn has no entry, so
  // readers must check before using at().
  Turns() {
    SoccerPlayer::RegionsChanged().Subscribe(this, [this](SoccerPlayer* player) { ++of[player]; });
  }

  std::map<const SoccerPlayer*, int> of;
};

TEST_F(SelfPlayTest, TheEarlierAiWeighsOneManAFrameAndSkipsAManOnlyAsOftenAsItShould) {
  PlayEarlierMatch();
  if (game->IsWaitingForTap()) Tap();
  RunFor(1);
  Team& team = *game->teamA;
  // With one man weighed a frame, a full round takes as many frames as there are men present.
  const int men = static_cast<int>(std::ranges::distance(team.Present()));
  SoccerPlayer& skipper = *team.GetPlayer(4);
  SoccerPlayer& loner = *team.GetPlayer(5);
  // Makes a fresh counter for each stretch, so turns from earlier frames do not carry over.
  const auto turnsIn = [&](int frames) {
    const Turns turns;
    for (int frame = 0; frame < frames; ++frame) Step();
    return std::pair(turns.of.contains(&skipper) ? turns.of.at(&skipper) : 0,
                     turns.of.contains(&loner) ? turns.of.at(&loner) : 0);
  };
  // The skip distance of 0 used below makes him far from the ball only if he does not have it
  // himself.
  ASSERT_FALSE(loner.HasBall());

  // Two rounds, two turns each: with eleven men that is 22 frames.
  EXPECT_EQ(turnsIn(2 * men), std::pair(2, 2));
  // Set once and not cleared here, so the single lost turn also shows that the flag does not last.
  skipper.GetAI()->ForceSkipUpdate = true;
  EXPECT_EQ(turnsIn(2 * men), std::pair(1, 2)) << "he loses one turn, and only one";

  // Far from the ball he waits until a whole round has gone by without him: every second turn.
  game->ai->useSkipUpdateBall = true;
  game->ai->skipUpdateBallDistance = 0;
  // Four rounds would give him four turns; waiting out every other one leaves two.
  EXPECT_EQ(turnsIn(4 * men).second, 2);
}

TEST_F(SelfPlayTest, TheEarlierAiAttacksByWhoHasTheBallAndWhere) {
  PlayEarlierMatch();
  SoccerPlayer& player = *game->teamA->GetPlayer(6);
  SoccerPlayer& mate = *game->teamA->GetPlayer(7);
  SoccerPlayer& opponent = *game->teamB->GetPlayer(7);
  Regions& grid = *player.GetRegions();
  // The column is counted from team A's own side, so the place is the same whichever end that team
  // has.
  const Vector3 column20 = grid.RegionToWorldPos(Cell{grid.XBySide(20, game->teamA->fieldSide), 12});

  // A keeper with the ball in his hands is about to throw it to his own side; one with it at his feet may lose it.
  const struct {
    SoccerPlayer* owner;
    bool inHands, attacking;
  } cases[] = {{game->teamA->Brankar(), true, true},
               {game->teamA->Brankar(), false, false},
               {game->teamB->Brankar(), true, false},
               {game->teamB->Brankar(), false, true},
               {&mate, false, true},
               {&opponent, false, false}};
  // Mate and opponent share one spot, so in their two cases only the owner can change the answer.
  mate.SetPosition(column20);
  opponent.SetPosition(column20);
  for (const auto& [owner, inHands, attacking] : cases) {
    // The last holder lets go first, so that two men do not hold the ball at once.
    if (BallOwner* holder = ball->Owner()) holder->GiveBall(nullptr);
    owner->GiveBall(ball, inHands);
    ASSERT_TRUE(grid.WorldPosToRegion(ball->Position())->IsValid());
    EXPECT_EQ(AI::v1::WeightPass(player, AI::v1::AISettings{}, nullptr).IsAttacking(), attacking)
        << owner->node->name << (inHands ? " in his hands" : " at his feet");
  }
}

TEST_F(SelfPlayTest, TheOverlayShowsTheChosenPlayersViewAndHisNextCellAndIgnoresOtherPlayers) {
  PlayEarlierMatch();
  if (game->IsWaitingForTap()) Tap();
  RunFor(1);
  RegionFactory& factory = *game->RegionFactory();
  // The match may have no overlay yet; an existing one is kept.
  if (!factory.regionsUI) Prefabs::AddRegionOverlay(factory);
  RegionsUI& overlay = *factory.regionsUI;
  overlay.Setup();
  SoccerPlayer& player = *game->teamA->GetPlayer(6);
  SoccerPlayer& other = *game->teamA->GetPlayer(7);
  // His next cell is chosen during the second of play above; without it there would be nothing to
  // highlight.
  ASSERT_TRUE(player.NextRegion());
  overlay.SelectPlayer(&player);
  EXPECT_TRUE(player.IsSelected());
  const Region& next = *player.NextRegion();
  ASSERT_GT(next.Weight, 0);
  EXPECT_EQ(overlay.CellAt(next.Index).Level(), RegionLevel::VeryHigh);

  Region& first = *player.GetRegions()->IndexToRegion(0);
  // Three different values are now in play: the one shown, 33 more in his own grid and 7 more in
  // the other man's. Whichever turns up on the overlay tells where it was read from.
  const int shown = overlay.CellAt(0).Weight();
  first.Weight = shown + 33;
  other.GetRegions()->IndexToRegion(0)->Weight = shown + 7;
  other.WeightsRecalculated();
  // The overlay keeps its old figure although his own grid has changed too: it waits for his own
  // recalculation.
  EXPECT_EQ(overlay.CellAt(0).Weight(), shown) << "another man's weights were weighed";
  player.WeightsRecalculated();
  EXPECT_EQ(overlay.CellAt(0).Weight(), shown + 33);

  overlay.SelectPlayer(&other);
  EXPECT_FALSE(player.IsSelected());
}

TEST_F(SelfPlayTest, TheEarlierAiPressesACarrierWithinTwoColumnsAndOtherwiseGuardsTheWayToTheKeeper) {
  PlayEarlierMatch();
  SoccerPlayer& player = *game->teamA->GetPlayer(6);
  SoccerPlayer& carrier = *game->teamB->GetPlayer(9);
  Regions& grid = *player.GetRegions();
  const Region &start = *player.MoveAreaStart(), &end = *player.MoveAreaEnd();
  // The middle of his movement area, so that the carrier's distance in columns is measured from a
  // known cell.
  const Cell here{(start.x + end.x) / 2, (start.y + end.y) / 2};
  player.SetPosition(grid.RegionToWorldPos(here));
  carrier.GiveBall(ball);
  const Regions::Cells everywhere = grid.GetRegionArea({0, 0}, {grid.Columns() - 1, grid.Rows() - 1});
  const auto flagged = [&](RegionFlags flag) {
    return std::ranges::count_if(everywhere, [&](const Region* cell) { return grid.CheckFlag(*cell, flag); });
  };
  // Two columns is the last distance at which he presses, three the first at which he guards the
  // way.
  for (const auto& [columns, presses] : {std::pair(2, true), {3, false}}) {
    // Towards his own goal, inside the bounds of his formation.
    const FieldSide side = game->teamA->fieldSide;
    // The column is turned into one counted from his own side, lowered there and turned back.
    // Column 20 from his side becomes 18 for two columns, whichever end he defends.
    const Cell at{grid.XBySide(grid.XBySide(here.x, side) - columns, side), here.y};
    carrier.SetPosition(grid.RegionToWorldPos(at));
    grid.ClearAll();
    AI::v1::WeightPass(player, AI::v1::AISettings{}, nullptr).Run();
    ASSERT_TRUE(grid.CheckFlag(*grid.At(at), RegionFlags::ENEMYWITHBALL_FLAG)) << columns << " columns away";
    // The carrier must stand outside the narrower movement range, or the case would not test the
    // distance alone.
    ASSERT_FALSE(grid.CheckFlag(*grid.At(at), RegionFlags::MOVESUBRANGE_FLAG));
    EXPECT_EQ(flagged(RegionFlags::ENEMYFOV_FLAG) > 0, presses) << columns << " columns away";
    EXPECT_EQ(flagged(RegionFlags::ENEMYTOGOALIE_FLAG) > 0, !presses) << columns << " columns away";
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
