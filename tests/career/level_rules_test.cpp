// What single levels show and keep to in an attempt, beyond being won: who may set off what, what stands where after a
// restart, and what the camera, the markers and the lessons do.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>
#include "ball/ball_controller.h"

#include "career/levels/defence_levels.h"
#include "career/levels/kick_levels.h"
#include "career/levels/pass_levels.h"
#include "career/levels/path_levels.h"
#include "career/levels/shooting_levels.h"
#include "career/levels/sprint_career.h"
#include "career/levels/trick_levels.h"
#include "controls/player_input_manager.h"
#include "core/widgets/effects.h"
#include "core/widgets/pratcise_bubble.h"
#include "core/widgets/tutorial_hand.h"
#include "engine/data/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "match/penalty_arrow.h"
#include "players/controllers/i_brankar_controller.h"
#include "players/controllers/player_controller.h"
#include "players/indicators/player_selector.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"
#include "scenes/practice/level_kit.h"
#include "tests/support/level_test.h"

namespace Torvesk::Kestrova {
namespace {

using CareerLevelRulesTest = LevelTest;

Vector3 CameraPosition() { return Camera::Main()->node->Position(); }

// A ball that nobody owns and that threatens nothing is given up after three seconds, not sooner.
TEST_F(CareerLevelRulesTest, ALooseBallIsGivenUpAfterThreeSeconds) {
  OpenCareerLevel(13, false);
  StartPlay();
  SoccerPlayer& passer = *host->data->teamA->GetPlayer(0);
  passer.GiveBall(nullptr);
  host->ball->SetPosition(passer.Position() + Vector3{-8, 0.2f, 0}, true);
  driver->RunFor(2.7f);
  EXPECT_FALSE(host->WaitForTap());
  driver->RunFor(0.5f);
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0);
}

// The pair passes and the shots are filmed from a fixed place: the camera does not follow the ball from one player to
// the other.
TEST_F(CareerLevelRulesTest, AStillCameraStaysWhereItWasPut) {
  for (const int node : {2, 18}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    const Vector3 placed = CameraPosition();
    SoccerPlayer& holder = *host->data->teamA->GetPlayer(0);
    holder.SetPosition(holder.Position() + Vector3{-12, 0, 8}, true);
    driver->RunFor(1);
    EXPECT_LT(Distance(CameraPosition(), placed), 0.01f);
  }
}

// In the duels the user's opponent carries no marker of his own.
TEST_F(CareerLevelRulesTest, TheDuelsShowNoMarkerOverTheDribbler) {
  for (const int node : {30, 31}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    driver->RunFor(0.5f);
    EXPECT_TRUE(host->enemyPlayerSelector->ForceHidden());
  }
}

// Before the slide tackle's lesson stops the game, the defender walks up to the dribbler by himself.
TEST_F(CareerLevelRulesTest, TheSlideTacklersDefenderWalksUpByHimself) {
  OpenCareerLevel(31, false);
  StartPlay();
  SoccerPlayer& defender = *host->data->teamA->GetPlayer(0);
  const Vector3 start = defender.Position();
  const auto& level = dynamic_cast<DuelLevel&>(*host->data);
  const float apart = FlatDistance(start, level.Dribbler().Position());
  driver->RunUntil([] { return Time::Scale() == 0; }, 5);
  EXPECT_GT(FlatDistance(defender.Position(), start), 3);
  EXPECT_LT(FlatDistance(defender.Position(), level.Dribbler().Position()), apart);
}

// The two against two's tasks say how to press and slide, so with swipes they read as swipes do it, and the hint too.
TEST_F(CareerLevelRulesTest, ATwoAgainstTwosTaskReadsAsSwipesPlayIt) {
  for (const int node : {32, 33}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, true);
    EXPECT_NE(host->TaskText(true), host->TaskText(false));
    EXPECT_EQ(host->bubble->GetCurrentText(), ToUpper(host->TaskText(true)));
    EXPECT_TRUE(host->HintBubble()->IsSwipeMode());
  }
}

// An attacker passes with a defender on him who is level with him (from 3 m behind him to 5 m ahead along the pitch)
// and his partner far off; one who has left his defender behind keeps the ball. And they pass once in an attempt: the
// same carrier in the same place later keeps it.
TEST_F(CareerLevelRulesTest, TheAttackersPassOnceWithADefenderLevelWithThem) {
  for (const auto& [defenderX, passes] : {std::pair{-14.0f, true}, {-8.5f, false}}) {
    SCOPED_TRACE(defenderX);
    OpenCareerLevel(32, false);
    StartPlay();
    const Team& defenders = *host->data->teamA;
    const Team& attackers = *host->data->teamB;
    SoccerPlayer& carrier = *attackers.GetPlayer(0);
    const auto lineUp = [&] {
      carrier.GiveBall(host->ball);
      carrier.SetPosition({-12, 0, 18}, true);
      attackers.GetPlayer(1)->SetPosition({-12, 0, -12}, true);
      defenders.GetPlayer(0)->SetPosition({defenderX, 0, 21}, true);
      defenders.GetPlayer(1)->SetPosition({-60, 0, -40}, true);
    };
    lineUp();
    driver->RunFor(1);
    EXPECT_EQ(carrier.HasBall(), !passes);
    if (!passes) continue;
    ASSERT_FALSE(host->WaitForTap());
    lineUp();
    driver->RunFor(1);
    EXPECT_TRUE(carrier.HasBall()) << "a second time";
    EXPECT_FALSE(host->WaitForTap());
  }
}

// Two against two: an attacker who has the ball in the zone has got through, and he shoots at the goal.
TEST_F(CareerLevelRulesTest, AnAttackerThroughWithTheBallShoots) {
  OpenCareerLevel(32, false);
  StartPlay();
  auto& level = dynamic_cast<PairDefenceLevel&>(*host->data);
  SoccerPlayer* attacker = nullptr;
  for (const Ref<SoccerPlayer>& player : level.teamB->Players()) {
    if (player->HasBall()) attacker = player.Get();
  }
  ASSERT_TRUE(attacker);
  level.UpdateProgress(*level.pratciseCheckpoint, *attacker->node);
  driver->RunFor(0.5f);
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0);
  EXPECT_FALSE(host->ball->HasOwner());
  const Vector3 toGoal = (level.goal->Position() - host->ball->Position()).Flat().Normalized();
  EXPECT_GT(Dot(host->ball->Movement()->Velocity().Flat().Normalized(), toGoal), 0.7f);
}

// The rotor's walls end an attempt when the ball meets them; the players may brush them.
TEST_F(CareerLevelRulesTest, TheRotorStopsTheBallNotThePlayers) {
  OpenCareerLevel(14, false);
  StartPlay();
  auto& level = dynamic_cast<PairPassLevel&>(*host->data);
  PratciseCheckpoint* obstacle = nullptr;
  for (PratciseCheckpoint* zone : level.node->GetAllInChildren<PratciseCheckpoint>()) {
    if (zone->intData == PairPassLevel::kObstacle) obstacle = zone;
  }
  ASSERT_TRUE(obstacle);
  for (int i = 0; i < 2; ++i) level.UpdateProgress(*obstacle, *level.teamA->GetPlayer(i)->node);
  driver->Step();
  EXPECT_FALSE(host->WaitForTap());
  level.UpdateProgress(*obstacle, *host->ball->node);
  driver->Step();
  EXPECT_TRUE(host->WaitForTap());
}

// Where the walls slide, the arrow on the grass runs from the passer towards his partner.
TEST_F(CareerLevelRulesTest, TheWallsArrowPointsFromThePasserToHisPartner) {
  OpenCareerLevel(13, false);
  StartPlay();
  const auto& level = dynamic_cast<PassCareer3&>(*host->data);
  const Vector3 from = level.teamA->GetPlayer(0)->Position(), to = level.teamA->GetPlayer(1)->Position();
  const Node& arrow = *level.arrow->node;
  ASSERT_TRUE(arrow.IsActiveInHierarchy());
  const Vector3 way = (to - from).Flat().Normalized();
  // The arrow's picture points along its right.
  EXPECT_GT(Dot(arrow.Right().Flat().Normalized(), way), 0.99f);
  const Vector3 off = (arrow.Position() - from).Flat();
  EXPECT_LT((off - way * Dot(off, way)).Length(), 0.5f) << "metres off the line between them";
  EXPECT_GT(Dot(off, way), 0);
  EXPECT_LT(Dot(off, way), Distance(from.Flat(), to.Flat()));
}

// On the lava the way shows two tiles ahead: the next one white, the one after it lighter than the lava.
TEST_F(CareerLevelRulesTest, TheLavaShowsTheNextTwoTiles) {
  OpenCareerLevel(17, false);
  StartPlay();
  const auto& level = dynamic_cast<FloorIsLava&>(*host->data);
  const auto fill = [](const PratciseCheckpoint& tile) { return tile.outline->color.WithAlpha(1); };
  const Color lava = fill(*level.checkpoints[3]);
  EXPECT_EQ(fill(*level.checkpoints[0]), PratciseCheckpoint::green);
  EXPECT_EQ(fill(*level.checkpoints[1]), Color::kWhite);
  const Color afterNext = fill(*level.checkpoints[2]);
  EXPECT_NE(afterNext, lava);
  EXPECT_NE(afterNext, Color::kWhite);
  EXPECT_GT(afterNext.g, lava.g) << "lighter than the lava";
}

// The sprint race: the bubble points at the sprint button; the game waits, with a hand on it, until the user holds it;
// the camera runs along with him; and every attempt starts both runners from their own starts.
TEST_F(CareerLevelRulesTest, TheSprintRaceTeachesFollowsAndRestartsBothRunners) {
  OpenCareerLevel(3, false);
  auto& level = dynamic_cast<SprintCareer&>(*host->data);
  UiRect& button = *host->GameControls()->SpecialButtonAnchor();
  const Vector2 at = button.ScreenRect().Center();
  const Rect bubble = host->bubble->bgRect->ScreenRect();
  EXPECT_LT(Distance(at, Vector2{Math::Clamp(at.x, bubble.Min().x, bubble.Max().x),
                                 Math::Clamp(at.y, bubble.Min().y, bubble.Max().y)}),
            60);

  StartPlay();
  Await(
      "the lesson", [this] { return host->tutorialHand->IsActive(); }, 3);
  const Vector3 before = CameraPosition();
  SoccerPlayer& hero = *level.teamA->GetPlayer(0);
  SoccerPlayer& rival = *level.teamB->GetPlayer(0);
  const float heroFrom = hero.Position().x;
  driver->RunFor(3);
  ASSERT_GT(std::abs(hero.Position().x - heroFrom), 8) << "he runs by himself";
  EXPECT_GT(std::abs(CameraPosition().x - before.x), 5);

  host->data->Fail();
  driver->RunFor(0.5f);
  TapPitch();
  driver->Step();
  EXPECT_LT(FlatDistance(hero.Position(), level.playerStartPosition->Position()), 0.5f);
  EXPECT_LT(FlatDistance(rival.Position(), level.enemyStartPosition->Position()), 0.5f);
}

// In the race each runner's own finish decides, for him or against him, and turns green for the winner and red for
// the loser; a red zone loses for the one who enters it.
TEST_F(CareerLevelRulesTest, ARacersZonesDecideTheRace) {
  enum class Zone { OwnFinish, RivalsFinish, Red };
  const struct {
    bool rival;
    Zone zone;
    std::optional<bool> wins;
  } cases[] = {{false, Zone::OwnFinish, true},    {false, Zone::RivalsFinish, {}}, {false, Zone::Red, false},
               {true, Zone::RivalsFinish, false}, {true, Zone::OwnFinish, {}},     {true, Zone::Red, true}};
  for (const auto& [rival, zone, wins] : cases) {
    SCOPED_TRACE(testing::Message() << (rival ? "rival, zone " : "user, zone ") << static_cast<int>(zone));
    OpenCareerLevel(3, false);
    StartPlay();
    auto& level = dynamic_cast<SprintCareer&>(*host->data);
    PratciseCheckpoint& entered = zone == Zone::OwnFinish      ? *level.playerEndCheckpoint
                                  : zone == Zone::RivalsFinish ? *level.enemyEndCheckpoint
                                                               : LevelKit::Zone(level.node, {}, {1, 1}, -1);
    level.UpdateProgress(entered, *(rival ? level.teamB : level.teamA)->GetPlayer(0)->node);
    driver->Step();
    EXPECT_EQ(host->WaitForTap(), wins.has_value());
    if (!wins) continue;
    EXPECT_EQ(host->ActualObjectives(), *wins ? 1 : 0);
    // The winner's finish turns green, the loser's red.
    const auto colour = [](const PratciseCheckpoint& finish) { return finish.outline->color.WithAlpha(1); };
    EXPECT_EQ(colour(*level.playerEndCheckpoint), *wins ? PratciseCheckpoint::green : PratciseCheckpoint::red);
    EXPECT_EQ(colour(*level.enemyEndCheckpoint), *wins ? PratciseCheckpoint::red : PratciseCheckpoint::green);
  }
}

// In the trick runs only the user's own player sets off a zone: the ball crossing the finish first is no skipped
// zone.
TEST_F(CareerLevelRulesTest, OnlyTheUsersPlayerSetsOffATrickZone) {
  OpenCareerLevel(38, false);
  StartPlay();
  auto& level = dynamic_cast<TrickLevel&>(*host->data);
  PratciseCheckpoint& finish = *level.checkpoints.back();
  level.UpdateProgress(finish, *host->ball->node);
  driver->Step();
  EXPECT_FALSE(host->WaitForTap());
  level.UpdateProgress(finish, *level.teamA->GetPlayer(0)->node);
  driver->Step();
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0);
}

// In a trick run's lesson the player runs up by himself; once the lesson is over he stands until the user moves him.
TEST_F(CareerLevelRulesTest, ATrickRunsLessonRunsHimUpAndLaterRunsLeaveHimToTheUser) {
  OpenCareerLevel(38, false);
  StartPlay();
  SoccerPlayer& hero = *host->data->teamA->GetPlayer(0);
  Vector3 from = hero.Position();
  driver->RunFor(0.5f);
  EXPECT_GT(FlatDistance(hero.Position(), from), 1) << "in the lesson";

  host->data->Success();
  driver->RunFor(0.5f);
  TapPitch();
  driver->RunFor(0.5f);
  ASSERT_EQ(host->ActualObjectives(), 1);
  from = hero.Position();
  driver->RunFor(1);
  EXPECT_LT(FlatDistance(hero.Position(), from), 0.3f) << "after it";
}

// With buttons the sprint run asks for the sprint once, by its bubble alone: the game stops 0.2 s after the runner has
// entered the zone.
TEST_F(CareerLevelRulesTest, TheSprintRunsHintStopsTheGameWithItsBubbleAlone) {
  OpenCareerLevel(39, false);
  StartPlay();
  auto& level = dynamic_cast<TrickLevel&>(*host->data);
  level.UpdateProgress(*level.checkpoints.front(), *level.teamA->GetPlayer(0)->node);
  driver->RunFor(0.1f);
  EXPECT_EQ(Time::Scale(), 1);
  driver->RunFor(0.2f);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(host->bubble->IsHidden());
  EXPECT_FALSE(host->tutorialHand->IsActive());
}

// Round the keeper: a goal counts only after the trick in the zone, which leaves the keeper standing for the rest of
// the attempt.
TEST_F(CareerLevelRulesTest, RoundTheKeeperCountsAGoalOnlyAfterTheTrickThatBeatsTheKeeper) {
  OpenCareerLevel(41, false);
  StartPlay();
  auto& level = dynamic_cast<TrickLevel&>(*host->data);
  level.CheckFlags(true, false, false);
  ASSERT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0) << "a goal before the trick";
  TapPitch();
  driver->RunFor(0.5f);

  SoccerPlayer& hero = *level.teamA->GetPlayer(0);
  const Player::IBrankarController& keeper = *level.teamB->GetPlayer(0)->Controller().As<Player::IBrankarController>();
  EXPECT_FALSE(keeper.CompleteBlock());
  level.UpdateProgress(*level.checkpoints.front(), *hero.node);
  hero.SpecialMove();
  driver->Step();
  EXPECT_TRUE(keeper.CompleteBlock());
  level.CheckFlags(true, false, false);
  EXPECT_EQ(host->ActualObjectives(), 1);
}

// The breakaway: after the sprint a goal counts from inside the shooting zone; a runner who leaves it with the ball
// gives that up.
TEST_F(CareerLevelRulesTest, ABreakawaysGoalCountsOnlyFromInsideItsZone) {
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves);
    OpenCareerLevel(40, false);
    StartPlay();
    auto& level = dynamic_cast<TrickLevel&>(*host->data);
    SoccerPlayer& hero = *level.teamA->GetPlayer(0);
    level.UpdateProgress(*level.checkpoints.front(), *hero.node);
    hero.Controller()->Sprint(true);
    driver->Step();
    ASSERT_TRUE(level.ActionDone());
    hero.Controller()->Sprint(false);
    level.UpdateProgressExit(*level.checkpoints.front(), *hero.node);
    level.UpdateProgress(*level.checkpoints.back(), *hero.node);
    if (leaves) level.UpdateProgressExit(*level.checkpoints.back(), *hero.node);
    level.CheckFlags(true, false, false);
    EXPECT_EQ(host->ActualObjectives(), leaves ? 0 : 1);
  }
}

// A restart asked for during a trick waits for the trick to end before it puts the runner back. A trick run has no
// cool-down between tricks, so the next one can start at once.
TEST_F(CareerLevelRulesTest, ATrickRunsRestartWaitsForTheTrickToEndAndTheNextTrickNeedsNoCoolDown) {
  OpenCareerLevel(38, false);
  StartPlay();
  auto& level = dynamic_cast<TrickLevel&>(*host->data);
  SoccerPlayer& hero = *level.teamA->GetPlayer(0);
  hero.SetPosition(hero.Position() + Vector3{5, 0, 0}, true);
  hero.SpecialMove();
  driver->Step();
  ASSERT_TRUE(hero.Controller()->IsSpecialMove());
  level.Restart(false);
  driver->Step();
  EXPECT_GT(FlatDistance(hero.Position(), level.playerPos->Position()), 1) << "during the trick";
  Await("the end of the trick", [&] { return !hero.Controller()->IsSpecialMove(); });
  driver->Step();
  EXPECT_LT(FlatDistance(hero.Position(), level.playerPos->Position()), 0.1f);
  auto* body = hero.Controller().As<Player::v3::PlayerController>();
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->SpecialMoveAnim()) << "straight after the trick";
}

// The runners of the oncoming level: the first two set off together, at 20 and at 70 metres.
TEST_F(CareerLevelRulesTest, TheFirstTwoOncomingRunnersSetOffTogether) {
  OpenCareerLevel(4, false);
  StartPlay();
  driver->Step();
  driver->Step();
  std::vector<float> starts;
  for (const SoccerPlayer* runner : host->data->teamB->node->GetAllInChildren<SoccerPlayer>()) {
    starts.push_back(runner->Position().x);
  }
  std::ranges::sort(starts);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NEAR(starts[0], 20, 0.5f);
  EXPECT_NEAR(starts[1], 70, 0.5f);
}

// A bubble that turns by itself has its arrow at the corner towards its tip's quarter of the screen, so that its body
// lies towards the middle: a bubble at a button low on the right has its arrow low on its right.
TEST_F(CareerLevelRulesTest, ATurningBubblesArrowIsOnTheSideOfItsTip) {
  using Pointer = UiRect* (*)(PratciseGame&);
  const Pointer focusPoint = [](PratciseGame& game) {
    return dynamic_cast<CareerLevel&>(*game.data).bubbleFocusPoint.Get();
  };
  const Pointer passButton = [](PratciseGame& game) { return game.GameControls()->PassButtonAnchor(); };
  const struct {
    int node;
    Pointer point;
  } cases[] = {{2, passButton}, {13, passButton}, {6, focusPoint}};
  for (const auto& [node, pointOf] : cases) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    const UiRect* point = pointOf(*host);
    ASSERT_TRUE(point);
    const Vector2 tip = point->ScreenRect().Center(), middle = options.screenSize / 2;
    // Its background is drawn with the arrow at the bottom left, and mirrored to put it elsewhere.
    const Vector3 mirror = host->bubble->bublinqaBg->node->LocalScale();
    EXPECT_EQ(mirror.x > 0, tip.x < middle.x) << tip.x;
    EXPECT_EQ(mirror.y > 0, tip.y < middle.y) << tip.y;
  }
}

// The kicks' task bubbles: what each points at or where it stands, whether it turns by itself, and whether it and the
// hint are told of swipes. The free kick's wall is taught in either scheme, so it reads as with buttons.
TEST_F(CareerLevelRulesTest, AKicksBubbleStandsWhereItsLevelPutsIt) {
  using Direction = PratciseBubbleDirection;
  using Pointer = const UiRect* (*)(PratciseGame&);
  const Pointer none = [](PratciseGame& /*game*/) -> const UiRect* { return nullptr; };
  const Pointer shoot = [](PratciseGame& game) -> const UiRect* { return game.GameControls()->ShootButtonAnchor(); };
  const Pointer jump = [](PratciseGame& game) -> const UiRect* { return game.GameControls()->JumpRightButtonAnchor(); };
  const Vector2 middle{0, 0}, penalty{300, -200};
  const struct {
    int node;
    bool swipe;
    Pointer at;
    Vector2 place;
    bool turns;
    Direction direction;
    bool swipeTask;
  } cases[] = {
      {24, false, shoot, {}, true, {}, false},
      {24, true, none, middle, true, {}, false},
      {25, false, shoot, {}, true, {}, false},
      {25, true, none, penalty, false, Direction::Center, true},
      {26, false, jump, {}, false, Direction::BottomRight, false},
      {26, true, none, penalty, false, Direction::Center, true},
      {27, true, none, middle, true, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.node << (c.swipe ? " with swipes" : " with buttons"));
    OpenCareerLevel(c.node, c.swipe);
    const PratciseBubble& bubble = *host->bubble;
    const UiRect* at = c.at(*host);
    EXPECT_EQ(bubble.TipTarget(), at);
    if (!at) {
      EXPECT_EQ(bubble.AnchoredPosition(), c.place);
    }
    EXPECT_EQ(bubble.AutoTurns(), c.turns);
    if (!c.turns) {
      EXPECT_EQ(bubble.Direction(), c.direction);
    }
    EXPECT_EQ(bubble.IsSwipeMode(), c.swipeTask);
    EXPECT_EQ(host->HintBubble()->IsSwipeMode(), c.swipeTask);
    EXPECT_EQ(bubble.GetCurrentText(), ToUpper(host->TaskText(c.swipeTask)));
  }
}

// The shots' and the race's tasks stand low in the middle, turning by themselves, their lines set from the left: the
// moving target's and the two shots' from the spot in either scheme, the open goal's and the race's with swipes.
TEST_F(CareerLevelRulesTest, AShotsTaskIsNotCentred) {
  const struct {
    int node;
    bool swipe;
  } cases[] = {{21, false}, {21, true}, {19, false}, {19, true}, {20, false}, {20, true}, {18, true}, {3, true}};
  for (const auto& [node, swipe] : cases) {
    SCOPED_TRACE(testing::Message() << node << (swipe ? " with swipes" : " with buttons"));
    OpenCareerLevel(node, swipe);
    const PratciseBubble& bubble = *host->bubble;
    EXPECT_EQ(bubble.TipTarget(), nullptr);
    EXPECT_EQ(bubble.AnchoredPosition(), (Vector2{0, -400}));
    EXPECT_TRUE(bubble.AutoTurns());
    EXPECT_NE(bubble.contents->Alignment(), Align::Center);
  }
}

// Only the wall's shooter has a stick that comes to the thumb; the other shots keep it where it stands.
TEST_F(CareerLevelRulesTest, OnlyTheWallsShooterHasAStickThatFollowsTheThumb) {
  for (const auto& [node, follows] : {std::pair{18, false}, {19, false}, {20, true}}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    EXPECT_EQ(host->GameControls()->Joystick()->snapsToFinger, follows);
  }
}

// The moving target's free kick comes 2.5 m nearer with each success; with swipes it moves out to the side more and
// more, with buttons it keeps within 7.5 m of the middle. The open goal's shooter comes nearer too, from the middle to
// one side and then to the other; the wall's stands off to one side and then the other.
TEST_F(CareerLevelRulesTest, TheShotsSpotMovesWithEachSuccess) {
  struct Stage {
    float x, zFrom, zTo;
  };
  const struct {
    int node;
    bool swipe;
    Stage stages[3];
  } cases[] = {{21, false, {{70, 0, 0}, {67.5f, -7.5f, 0}, {65, 0, 7.5f}}},
               {21, true, {{70, -5, 5}, {67.5f, -15, -5}, {65, 15, 25}}},
               {18, false, {{70, -5, 5}, {67.5f, -10, -5}, {65, 5, 10}}},
               {20, false, {{60, 0, 0}, {65, 10, 10}, {65, -10, -10}}}};
  for (const auto& c : cases) {
    OpenCareerLevel(c.node, c.swipe);
    StartPlay();
    for (int stage = 0; stage < 3; ++stage) {
      SCOPED_TRACE(testing::Message() << c.node << (c.swipe ? ", swipes, " : ", buttons, ") << stage << " done");
      // The free kick's ball lies on the spot, the shooters stand on theirs.
      const Vector3 spot = c.node == 21 ? host->ball->Position() : host->data->teamA->GetPlayer(0)->Position();
      EXPECT_NEAR(spot.x, c.stages[stage].x, 0.01f);
      EXPECT_GE(spot.z, c.stages[stage].zFrom - 0.01f);
      EXPECT_LE(spot.z, c.stages[stage].zTo + 0.01f);
      host->data->Success();
      driver->RunFor(0.5f);
      TapPitch();
      driver->Step();
    }
  }
}

// A shooter who has the ball again after his shot has missed.
TEST_F(CareerLevelRulesTest, AShooterWithTheBallAfterHisShotHasMissed) {
  for (const int node : {18, 19, 20}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    driver->RunFor(0.5f);
    EXPECT_FALSE(host->WaitForTap());
    host->data->Next();
    driver->Step();
    EXPECT_TRUE(host->WaitForTap());
    EXPECT_EQ(host->ActualObjectives(), 0);
  }
}

// The wall in front of the goal has two mannequins at first and one more with each success, and changes sides.
TEST_F(CareerLevelRulesTest, TheShotsWallGrowsAndChangesSides) {
  OpenCareerLevel(20, false);
  StartPlay();
  const auto& level = dynamic_cast<ShootingCareer4&>(*host->data);
  for (const auto& [standing, z] : {std::pair{2, 6.0f}, {3, -6.0f}, {4, 6.0f}}) {
    SCOPED_TRACE(standing);
    EXPECT_EQ(std::ranges::count_if(level.panaci, [](const Ref<Node>& mannequin) { return mannequin->IsActive(); }),
              standing);
    EXPECT_FLOAT_EQ(level.panaciTr->LocalPosition().z, z);
    host->data->Success();
    driver->RunFor(0.5f);
    TapPitch();
    driver->Step();
  }
}

// The soft pass's hint stands apart from its intro, which points at the pass button.
TEST_F(CareerLevelRulesTest, TheSoftPassesHintStandsAtItsOwnPlace) {
  for (const bool swipe : {false, true}) {
    SCOPED_TRACE(swipe);
    OpenCareerLevel(12, swipe);
    const PratciseBubble& hint = *host->HintBubble();
    EXPECT_EQ(hint.TipTarget(), nullptr);
    EXPECT_EQ(hint.AnchoredPosition(), (Vector2{20, -140}));
    EXPECT_FALSE(hint.AutoTurns());
    EXPECT_EQ(hint.Direction(), PratciseBubbleDirection::TopLeft);
    EXPECT_EQ(hint.IsSwipeMode(), swipe);
  }
}

// Kicks by the arrow fly at the ball's own pace: the computer's penalties too, and the drills' corners.
TEST_F(CareerLevelRulesTest, AKickKeepsTheBallsOwnPace) {
  const auto pace = [this] {
    const BallMovement& movement = *host->ball->Movement();
    return std::vector{movement.shortShotSettings.minAnglePower, movement.shortShotSettings.maxAnglePower,
                       movement.longShotSettings.minAnglePower, movement.longShotSettings.maxAnglePower};
  };
  OpenCareerLevel(25, false);
  const std::vector<float> own = pace();
  for (const int node : {24, 26, 27, 58, 63}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    EXPECT_EQ(pace(), own);
  }
}

// The computer takes his penalty two seconds after play starts.
TEST_F(CareerLevelRulesTest, TheComputersPenaltyComesAfterTwoSeconds) {
  OpenCareerLevel(26, false);
  StartPlay();
  const Vector3 spot = host->ball->Position();
  const auto struck = [&] { return Distance(host->ball->Position(), spot) > 0.5f; };
  driver->RunFor(1.8f);
  EXPECT_FALSE(struck());
  Await("the penalty", struck, 1.5f);
}

// A ball that comes to rest in its target wins; one that crosses it and rolls out has failed by the time it leaves.
TEST_F(CareerLevelRulesTest, ABallThatRollsThroughItsTargetFailsAsItLeaves) {
  for (const int node : {12, 27}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    auto& targets = dynamic_cast<LandingTargets&>(*host->data);
    Node& ball = *host->ball->node;
    host->data->UpdateProgress(targets.ActiveTarget(), ball);
    driver->Step();
    EXPECT_FALSE(host->WaitForTap());
    host->data->UpdateProgressExit(targets.ActiveTarget(), ball);
    driver->Step();
    EXPECT_TRUE(host->WaitForTap());
    EXPECT_EQ(host->ActualObjectives(), 0);
  }
}

// The soft pass and the goal kick roll on long grass: on the ball's own, even the softest pass or kick of the buttons
// would roll past the first target, and the level could not be won. A tap of the button, the kick aimed as low as the
// arrow goes, comes to rest short of that target's middle.
TEST_F(CareerLevelRulesTest, TheSoftestPassOrKickStopsShortOfTheFirstTarget) {
  for (const int node : {12, 27}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    const Vector3 from = host->ball->Position();
    const Vector3 target = dynamic_cast<LandingTargets&>(*host->data).ActiveTarget().Position();
    const PlayerInputManager& controls = *host->GameControls();
    const Vector2 button = (node == 12 ? controls.passButton : controls.shootButton)->rect->ScreenRect().Center();
    host->SetShootingArrow(0, 0);
    InputFeed::TouchDown(0, button);
    driver->RunFor(0.1f);
    InputFeed::TouchUp(0, button);
    Await(
        "the kick", [&] { return !host->ball->HasOwner() && host->ball->IsMoving(); }, 2);
    // One that rolls out of the target has failed there, and is put back once the players have reacted.
    Await(
        "the ball to stop", [&] { return !host->ball->IsMoving() || host->WaitForTap(); }, 40);
    EXPECT_LT(FlatDistance(from, host->ball->Position()), FlatDistance(from, target));
  }
}

// The relay's wall waits 250 m back until the first pass has been taken, and then closes in at 5 m/s: the first
// player taking the ball again does not start it.
TEST_F(CareerLevelRulesTest, TheRelaysWallSetsOffWithTheFirstPass) {
  OpenCareerLevel(35, false);
  StartPlay();
  const Node& wall = *dynamic_cast<SaveTheBall&>(*host->data).wall->node;
  SoccerPlayer& first = *host->data->teamA->GetPlayer(0);
  first.GiveBall(nullptr);
  first.GiveBall(host->ball);
  driver->RunFor(2);
  EXPECT_FLOAT_EQ(wall.LocalPosition().x, -250);
  host->data->teamA->GetPlayer(1)->GiveBall(host->ball);
  driver->RunFor(1);
  EXPECT_NEAR(wall.LocalPosition().x, -245, 0.2f);
}

// In the pair passes the partner passes next after a success, and the same passer again after a failure.
TEST_F(CareerLevelRulesTest, APairsRolesSwapOnlyAfterASuccess) {
  for (const int node : {2, 13, 14}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    const auto next = [this](bool success) {
      success ? host->data->Success() : host->data->Fail();
      driver->RunFor(0.5f);
      TapPitch();
      driver->Step();
    };
    next(false);
    EXPECT_TRUE(host->data->teamA->GetPlayer(0)->HasBall()) << "after a failure";
    next(true);
    EXPECT_TRUE(host->data->teamA->GetPlayer(1)->HasBall()) << "after a success";
  }
}

// What the passes and the free kick change with each success: the gate stands still in the middle at first, then
// slides at 5 m/s and later at 10; across the walls the pass runs straight, then diagonally one way and then, wider,
// the other; the pass and shot changes sides.
TEST_F(CareerLevelRulesTest, ThePassesAndTheFreeKickGrowHarderWithEachSuccess) {
  const auto next = [this] {
    host->data->Success();
    driver->RunFor(0.5f);
    TapPitch();
    driver->Step();
  };
  OpenCareerLevel(2, false);
  StartPlay();
  const Node& gate = *dynamic_cast<PassCareer1&>(*host->data).gateCp->node;
  for (const float speed : {0.0f, 5.0f, 10.0f}) {
    SCOPED_TRACE(speed);
    if (speed == 0) {
      EXPECT_FLOAT_EQ(gate.Position().z, 0);
    }
    // Frame by frame, as it turns at either end.
    float travelled = 0;
    for (int frame = 0; frame < 30; ++frame) {
      const float from = gate.Position().z;
      driver->Step();
      travelled += std::abs(gate.Position().z - from);
    }
    EXPECT_NEAR(travelled, speed / 2, 0.3f);
    next();
  }

  OpenCareerLevel(13, false);
  StartPlay();
  const Zones& spots = dynamic_cast<PassCareer3&>(*host->data).playersPos;
  for (const float x : {0.0f, -5.0f, 10.0f}) {
    SCOPED_TRACE(x);
    EXPECT_FLOAT_EQ(spots[0]->Position().x, x);
    EXPECT_FLOAT_EQ(spots[1]->Position().x, -x);
    next();
  }

  // The pass and shot changes sides: the passer 45 m along and 10 to 15 m out, first on the -z side and then on the
  // other, the shooter 70 m along and 5 to 10 m out on the side opposite him.
  OpenCareerLevel(29, false);
  StartPlay();
  for (const float side : {-1.0f, 1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    const Vector3 passer = host->data->teamA->GetPlayer(0)->Position();
    const Vector3 shooter = host->data->teamA->GetPlayer(1)->Position();
    EXPECT_NEAR(passer.x, 45, 0.01f);
    EXPECT_GE(side * passer.z, 10);
    EXPECT_LE(side * passer.z, 15);
    EXPECT_NEAR(shooter.x, 70, 0.01f);
    EXPECT_GE(-side * shooter.z, 5);
    EXPECT_LE(-side * shooter.z, 10);
    next();
  }

  // The free kick steps back 5 m at a time, and its aim may rise higher.
  OpenCareerLevel(24, false);
  StartPlay();
  const float first = host->ball->Position().x;
  for (const auto& [back, highest] : {std::pair{0.0f, 18.0f}, {5.0f, 20.0f}, {10.0f, 21.5f}}) {
    SCOPED_TRACE(back);
    EXPECT_NEAR(host->ball->Position().x, first - back, 0.01f);
    EXPECT_FLOAT_EQ(host->shootingArrow->MaxConstraints().y, highest);
    next();
  }
}

// Across the sliding walls the players are left as they are after a success, to run on; a failure stops both, and
// drops what they were after.
TEST_F(CareerLevelRulesTest, TheWallsPlayersAreStoppedOnlyByAFailure) {
  for (const bool success : {true, false}) {
    SCOPED_TRACE(success);
    OpenCareerLevel(13, false);
    StartPlay();
    SoccerPlayer& receiver = *host->data->teamA->GetPlayer(1);
    receiver.SetFocusTarget(host->ball.Get(), false);
    success ? host->data->Success() : host->data->Fail();
    driver->Step();
    EXPECT_EQ(receiver.FocusTarget() != nullptr, success);
  }
}

// The training gear (the practice cones and poles by the pitch) stands only in the levels that are training.
TEST_F(CareerLevelRulesTest, TheTrainingGearStandsOnlyWhereTheLevelIsTraining) {
  for (const auto& [node, gear] : {std::pair{2, true}, {25, false}, {6, false}}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    EXPECT_EQ(host->pratciseFluff.at(0)->IsActiveInHierarchy(), gear);
  }
}

// The gate's two cones stand at the same height.
TEST_F(CareerLevelRulesTest, TheGatesConesStandLevel) {
  OpenCareerLevel(2, false);
  StartPlay();
  const auto& level = dynamic_cast<PassCareer1&>(*host->data);
  EXPECT_FLOAT_EQ(level.topKuzel->Position().y, level.bottomKuzel->Position().y);
}

// With swipes, the first pass and shot is taught: a tap on the partner, then, a second after he has the ball, a swipe
// at the goal.
TEST_F(CareerLevelRulesTest, ThePassAndShotLessonShowsTheSwipeAtTheGoal) {
  OpenCareerLevel(29, true);
  StartPlay();
  SoccerPlayer& shooter = *host->data->teamA->GetPlayer(1);
  Await(
      "the tap on the partner", [this] { return host->tutorialHand->IsActive(); }, 3);
  driver->Tap(Camera::Main()->WorldToScreenPoint(shooter.Position()).XY());
  Await(
      "the pass", [&] { return shooter.HasBall() && !host->ball->IsMoving(); }, 5);
  ASSERT_FALSE(host->WaitForTap());
  driver->RunFor(0.5f);
  EXPECT_FALSE(host->tutorialHand->IsActive()) << "half a second after";
  driver->RunFor(1);
  EXPECT_TRUE(host->tutorialHand->IsActive());
}

// The first attempt of the pass and shot with swipes allows only the pass: a swipe at the goal from the passer
// kicks nothing.
TEST_F(CareerLevelRulesTest, TheFirstPassAndShotTakesNoShotBeforeThePass) {
  OpenCareerLevel(29, true);
  StartPlay();
  SoccerPlayer& passer = *host->data->teamA->GetPlayer(0);
  ASSERT_TRUE(passer.HasBall());
  const auto onScreen = [](Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).XY(); };
  const Vector2 from = onScreen(passer.Position());
  driver->Drag(from, from + (onScreen(CareerLevel::kGoalCentre) - from).Normalized() * 300, 0.15f);
  driver->RunFor(1);
  EXPECT_TRUE(passer.HasBall());
}

// The relay's rows of mannequins stand turned the way of their rows; the level has a single objective, so they are
// never turned round for a second one.
TEST_F(CareerLevelRulesTest, TheRelaysMannequinsFaceTheWayOfTheirRows) {
  OpenCareerLevel(35, false);
  StartPlay();
  int seen = 0;
  for (const PratciseCheckpoint* row : dynamic_cast<SaveTheBall&>(*host->data).train) {
    for (const Node* mannequin : row->node->Children()) {
      if (!mannequin->IsActiveInHierarchy() || !mannequin->GetInChildren<MeshRenderer>()) continue;
      ++seen;
      EXPECT_GT(Dot(mannequin->Forward(), row->node->Forward()), 0.99f) << mannequin->name;
    }
  }
  EXPECT_EQ(seen, 7) << "three in the first row, four in the second";
}

}  // namespace
}  // namespace Torvesk::Kestrova
