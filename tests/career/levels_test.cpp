// The rules of single levels. That each can be won is tested with the drills, in tests/practice.

#include <array>
#include <bit>
#include <optional>

#include "ball/ball_controller.h"
#include "career/levels/defence_levels.h"
#include "career/levels/dodging_levels.h"
#include "career/levels/pass_levels.h"
#include "career/levels/path_levels.h"
#include "challenge_levels/props/coin.h"
#include "challenge_levels/props/target.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/widgets/pratcise_bubble.h"
#include "core/widgets/tutorial_hand.h"
#include "engine/render/sprite_renderer.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "scenes/challenge_levels/props.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"

namespace Torvesk::Kestrova {
namespace {

using CareerLevelTest = LevelTest;

/// Counts the props that report themselves hit.
struct Listener : PratciseData {
  void UpdateObject(Node&) override { ++hits; }
  int hits = 0;
};

TEST_F(CareerLevelTest, ThePasserGetsTheBallBackFromHisPartner) {
  OpenCareerLevel(2, false);
  StartPlay();
  const Team& pair = *host->data->teamA;
  pair.GetPlayer(1)->GiveBall(host->ball);
  host->data->Fail();
  driver->RunFor(0.5f);
  TapPitch();

  EXPECT_TRUE(pair.GetPlayer(0)->HasBall());
  Bot bot(*driver);
  bot.Play(ControlScheme::Buttons);
  Await("the pass", [this] { return host->WaitForTap(); });
  EXPECT_EQ(host->ActualObjectives(), 1);
}

TEST_F(CareerLevelTest, AWallOfMannequinsThatReachesTheBallEndsTheAttempt) {
  OpenCareerLevel(13, false);
  StartPlay();
  const PratciseCheckpoint& wall = *dynamic_cast<PassCareer3&>(*host->data).walls.front();
  host->ControlledPlayer()->GiveBall(nullptr);
  // In the way of the wall, which slides along x; a loose ball alone would time out only after three seconds.
  host->ball->SetPosition(wall.Position() + Vector3{5, 0.2f, 0}, true);
  Await(
      "the wall", [this] { return host->WaitForTap(); }, 1.5f);
  EXPECT_EQ(host->ActualObjectives(), 0);
}

TEST_F(CareerLevelTest, ALostBallLyingStillEndsOnlyTheSprintRun) {
  for (const auto& [node, ends] : {std::pair{38, false}, {39, true}}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    SoccerPlayer& runner = *host->data->teamA->GetPlayer(0);
    runner.GiveBall(nullptr);
    host->ball->SetPosition(runner.Position() + Vector3{0, 0, 12}, true);
    driver->RunFor(1);
    EXPECT_EQ(host->WaitForTap(), ends);
  }
}

TEST_F(CareerLevelTest, AFailureReddensOnlyTheZonesThatShowWhatWentWrong) {
  const auto isRed = [](const PratciseCheckpoint& zone) {
    return zone.outline->color.WithAlpha(1) == PratciseCheckpoint::red;
  };
  OpenCareerLevel(2, false);
  StartPlay();
  const Zones& spots = dynamic_cast<PassCareer1&>(*host->data).playersPos;
  host->data->Fail();
  EXPECT_FALSE(isRed(*spots[0]) || isRed(*spots[1])) << "a missed pass";
  TapPitch();
  host->data->UpdateProgressExit(*spots[1], *host->data->teamA->GetPlayer(1)->node);
  EXPECT_TRUE(isRed(*spots[1]) && !isRed(*spots[0])) << "the receiver left his zone";

  for (const auto& [node, marked] : {std::pair{4, false}, {6, true}}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    host->data->Fail();
    EXPECT_EQ(isRed(*dynamic_cast<DodgingLevel&>(*host->data).finishCheckpoint), marked);
  }
}

TEST_F(CareerLevelTest, ALessonStaysFrozenThroughAPauseAndThawsWhenTheAttemptEnds) {
  for (const auto& [node, swipe] :
       {std::pair{31, false}, {26, true}, {38, false}, {39, true}, {40, true}, {41, false}}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, swipe);
    StartPlay();
    Await("the lesson", [] { return Time::Scale() == 0; });
    Press("/top_bar/pause");
    Press("button_resume");
    driver->RunFor(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(host->tutorialHand->IsActive());

    host->data->Fail();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(host->tutorialHand->IsActive());
  }
}

TEST_F(CareerLevelTest, ALessonLeftFromThePauseLeavesTheMenuRunning) {
  for (const auto& [node, swipe] : {std::pair{31, false}, {39, true}}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, swipe);
    StartPlay();
    Await("the lesson", [] { return Time::Scale() == 0; });
    Press("/top_bar/pause");
    Press("pratcise_quit");
    Await("the menu", [] { return Scenes::Active().index == Core::SceneMainMenu; });
    EXPECT_EQ(Time::Scale(), 1);
  }
}

// With buttons a task's bubble points at what its level names, and follows it when it moves.
TEST_F(CareerLevelTest, ATasksBubblePointsWhereItsLevelSays) {
  using Pointer = UiRect* (*)(PratciseGame&);
  const Pointer focusPoint = [](PratciseGame& game) {
    return dynamic_cast<CareerLevel&>(*game.data).bubbleFocusPoint.Get();
  };
  const Pointer stick = [](PratciseGame& game) { return game.GameControls()->JoystickAnchor(); };
  const struct {
    int node;
    Pointer point;
  } cases[] = {{29, focusPoint}, {5, focusPoint}, {6, focusPoint}, {23, stick}, {4, stick}};
  for (const auto& [node, pointOf] : cases) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    UiRect* point = pointOf(*host);
    ASSERT_TRUE(point);
    const auto gap = [&] {
      const Vector2 at = point->ScreenRect().Center();
      const Rect bubble = host->bubble->bgRect->ScreenRect();
      return Distance(at, Vector2{Math::Clamp(at.x, bubble.Min().x, bubble.Max().x),
                                  Math::Clamp(at.y, bubble.Min().y, bubble.Max().y)});
    };
    constexpr float kNear = 60;
    EXPECT_LT(gap(), kNear);
    point->SetAnchoredPosition(point->AnchoredPosition() + Vector2{250, 200});
    driver->RunFor(0.1f);
    EXPECT_LT(gap(), kNear);
  }
}

// A guard of the patrols who comes to rest between the ends makes for the end that his line starts towards; at an end
// he turns, so that each one walks his whole beat.
TEST_F(CareerLevelTest, APatrolsGuardsWalkTheirWholeBeat) {
  OpenCareerLevel(5, false);
  StartPlay();
  const Team& guards = *host->data->teamB;
  const auto count = static_cast<int>(guards.Players().size());
  ASSERT_GE(count, 2);
  std::vector<std::pair<float, float>> beat(count, {0.0f, 0.0f});
  for (int frame = 0; frame < 30 * Driver::kFramesPerSecond; ++frame) {
    driver->Step();
    for (int i = 0; i < count; ++i) {
      const float z = guards.GetPlayer(i)->Position().z;
      beat[i] = {std::min(beat[i].first, z), std::max(beat[i].second, z)};
    }
  }
  for (int i = 0; i < count; ++i) {
    EXPECT_LT(beat[i].first, -19) << "guard " << i;
    EXPECT_GT(beat[i].second, 19) << "guard " << i;
  }
  ASSERT_FALSE(host->WaitForTap());

  // Halted on the side that he was heading away from, each still makes for his own end.
  for (int i = 0; i < 2; ++i) {
    SoccerPlayer& guard = *guards.GetPlayer(i);
    const float toward = i % 2 == 0 ? 1.0f : -1.0f;
    guard.StopAll(true);
    guard.SetPosition(guard.Position().WithZ(15 * toward), true);
  }
  driver->RunFor(1);
  EXPECT_GT(guards.GetPlayer(0)->Position().z, 15.5f);
  EXPECT_LT(guards.GetPlayer(1)->Position().z, -15.5f);
}

// The red wall sets off only once the user has run for a second in all, however long he stands first.
TEST_F(CareerLevelTest, TheRedWallWaitsForASecondOfRunning) {
  OpenCareerLevel(23, false);
  const Node& wall = *dynamic_cast<DeathOfWall&>(*host->data).wall->node;
  StartPlay();
  const Vector3 parked = wall.LocalPosition();
  driver->RunFor(3);
  EXPECT_LT(Distance(wall.LocalPosition(), parked), 0.01f);
  for (int burst = 0; burst < 3; ++burst) {
    driver->HoldKey("D", true);
    driver->RunFor(0.45f);
    driver->HoldKey("D", false);
    driver->RunFor(1);
  }
  ASSERT_FALSE(host->WaitForTap());
  EXPECT_GT(Distance(wall.LocalPosition(), parked), 1);

  // Running on from the start, he has the whole of that second.
  OpenCareerLevel(23, false);
  StartPlay();
  const Node& next = *dynamic_cast<DeathOfWall&>(*host->data).wall->node;
  driver->HoldKey("D", true);
  driver->RunFor(0.8f);
  EXPECT_LT(Distance(next.LocalPosition(), parked), 0.01f);
  driver->RunFor(0.6f);
  driver->HoldKey("D", false);
  EXPECT_GT(Distance(next.LocalPosition(), parked), 0.5f);
}

// In a dodging level neither the ball nor an opponent sets off a zone: only the user's own player does.
TEST_F(CareerLevelTest, OnlyTheUsersPlayerSetsOffADodgingZone) {
  OpenCareerLevel(5, false);
  StartPlay();
  auto& level = dynamic_cast<MovementCareer3&>(*host->data);
  PratciseCheckpoint& zone = *level.checkpoints.front();
  level.UpdateProgress(zone, *host->ball->node);
  level.UpdateProgress(zone, *level.teamB->GetPlayer(0)->node);
  level.UpdateProgress(*level.finishCheckpoint, *host->ball->node);
  driver->Step();
  EXPECT_FALSE(host->WaitForTap());
  level.UpdateProgress(zone, *level.teamA->GetPlayer(0)->node);
  driver->Step();
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0);
}

// Without its wall the red wall's level plays on, attempt after attempt.
TEST_F(CareerLevelTest, TheRedWallsLevelPlaysOnWithoutAWall) {
  OpenCareerLevel(23, false);
  dynamic_cast<DeathOfWall&>(*host->data).wall->node->Destroy();
  StartPlay();
  driver->HoldKey("D", true);
  driver->RunFor(1.5f);
  driver->HoldKey("D", false);
  host->data->Fail();
  driver->RunFor(0.5f);
  TapPitch();
  driver->RunFor(1);
  EXPECT_FALSE(host->WaitForTap());
  EXPECT_FALSE(host->IsOver());
}

// The rush hour's invaders cross the user's own side of the pitch in their plain kit and are none of his players.
TEST_F(CareerLevelTest, TheInvadersAreNoneOfTheUsersPlayers) {
  OpenCareerLevel(6, false);
  StartPlay();
  driver->RunFor(3);
  const Team& own = *host->data->teamA;
  const std::vector<SoccerPlayer*> walkers = own.node->GetAllInChildren<SoccerPlayer>();
  ASSERT_GT(walkers.size(), own.Players().size());
  for (const SoccerPlayer* walker : walkers) {
    if (walker == own.GetPlayer(0)) continue;
    EXPECT_EQ(walker->ParentTeam().Get(), &own);
    EXPECT_FALSE(std::ranges::any_of(own.Players(), [&](const Ref<SoccerPlayer>& p) { return p.Get() == walker; }));
  }
  EXPECT_TRUE(host->data->teamB->node->GetAllInChildren<SoccerPlayer>().empty());
}

// The slide tackle's result stops only the defender: a dribbler who got away runs on, where the opponents do not
// react to results, and one who lost the ball stops.
TEST_F(CareerLevelTest, TheSlideTackleStopsOnlyTheDefender) {
  OpenCareerLevel(31, false);
  StartPlay();
  driver->RunFor(0.5f);
  SoccerPlayer& defender = *host->data->teamA->GetPlayer(0);
  SoccerPlayer& dribbler = *host->data->teamB->GetPlayer(0);
  // Metres in half a second, once a stop has run its course.
  const auto stride = [this](const SoccerPlayer& player) {
    driver->RunFor(1);
    const Vector3 from = player.Position();
    driver->RunFor(0.5f);
    return FlatDistance(from, player.Position());
  };
  dynamic_cast<PratciseWithEmotions&>(*host->data).enemyEmotions = false;
  host->data->Fail();
  EXPECT_GT(stride(dribbler), 1.5f);
  EXPECT_LT(stride(defender), 0.2f);

  TapPitch();
  driver->RunFor(0.5f);
  ASSERT_FALSE(host->WaitForTap());
  defender.GiveBall(host->ball);
  driver->Step();
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_LT(stride(dribbler), 0.2f);
}

// A dodging level steers with the stick in either scheme: with swipes too its task points at the stick or at the
// level's point, and reads as with buttons, so its hint is not told of swipes.
TEST_F(CareerLevelTest, ADodgingTaskPointsAndReadsTheSameWithSwipes) {
  using Pointer = UiRect* (*)(PratciseGame&);
  const Pointer focusPoint = [](PratciseGame& game) {
    return dynamic_cast<CareerLevel&>(*game.data).bubbleFocusPoint.Get();
  };
  const Pointer stick = [](PratciseGame& game) { return game.GameControls()->JoystickAnchor(); };
  const struct {
    int node;
    Pointer point;
  } cases[] = {{4, stick}, {23, stick}, {5, focusPoint}, {6, focusPoint}};
  for (const auto& [node, pointOf] : cases) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, true);
    driver->RunFor(0.5f);
    UiRect* point = pointOf(*host);
    ASSERT_TRUE(point);
    const Vector2 at = point->ScreenRect().Center();
    const Rect bubble = host->bubble->bgRect->ScreenRect();
    EXPECT_LT(Distance(at, Vector2{Math::Clamp(at.x, bubble.Min().x, bubble.Max().x),
                                   Math::Clamp(at.y, bubble.Min().y, bubble.Max().y)}),
              60);
    EXPECT_FALSE(host->HintBubble()->IsSwipeMode());
    EXPECT_FALSE(host->bubble->IsSwipeMode());
  }
}

// The rush hour's invader carries his red zone on his back, and the user who runs into it there loses the attempt.
TEST_F(CareerLevelTest, AnInvaderCarriesHisZone) {
  OpenCareerLevel(6, false);
  StartPlay();
  driver->RunFor(3);
  SoccerPlayer& hero = *host->data->teamA->GetPlayer(0);
  std::vector<SoccerPlayer*> walkers = host->data->teamA->node->GetAllInChildren<SoccerPlayer>();
  std::erase(walkers, &hero);
  ASSERT_FALSE(walkers.empty());
  for (const SoccerPlayer* walker : walkers) {
    const std::vector<PratciseCheckpoint*> zones = walker->node->GetAllInChildren<PratciseCheckpoint>();
    ASSERT_EQ(zones.size(), 1u);
    const PratciseCheckpoint& zone = *zones.front();
    EXPECT_EQ(zone.node->Parent(), walker->node);
    EXPECT_LT(Distance(zone.node->LocalPosition(), Vector3{0, 0.1f, 0}), 1e-4f);
    EXPECT_EQ(zone.intData, 1);
    EXPECT_TRUE(zone.node->IsActiveInHierarchy());
    EXPECT_EQ(zone.outline->color.WithAlpha(1), PratciseCheckpoint::red);
  }
  // Some way ahead of one on his walk, so that he comes to the user.
  const SoccerPlayer& walker = *walkers.front();
  hero.StopAll(true);
  hero.SetPosition(walker.Position() + walker.Forward() * 2, true);
  Await(
      "the invader's zone", [this] { return host->WaitForTap(); }, 2);
  EXPECT_EQ(host->ActualObjectives(), 0);
}

// Consecutive patrols keep three lanes of 2.5 m apart, whatever lanes they draw at a restart.
TEST_F(CareerLevelTest, ThePatrolsAndTheGatesKeepTheirLanesApart) {
  // The patrols' guards on eleven lanes of 2.5 m, each at least three lanes from the one before; the gates on five of
  // 7.5 m, each on another than the one before, but for the last, which stays in the middle.
  const struct {
    int node;
    float width;
    int outermost, apart;
    bool lastStays;
  } cases[] = {{5, 2.5f, 5, 3, false}, {9, 7.5f, 2, 1, true}};
  for (const auto& [node, width, outermost, apart, lastStays] : cases) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    const Zones& zones = node == 5 ? dynamic_cast<MovementCareer3&>(*host->data).checkpoints
                                   : dynamic_cast<PathLevel&>(*host->data).checkpoints;
    ASSERT_GE(zones.size(), 3u);
    for (int attempt = 0; attempt < 40; ++attempt) {
      host->data->Restart(false);
      std::optional<int> last;
      for (std::size_t i = 0; i < zones.size(); ++i) {
        const float lanes = zones[i]->Position().z / width;
        const int lane = Math::RoundToInt(lanes);
        ASSERT_NEAR(lanes, static_cast<float>(lane), 1e-3f);
        if (lastStays && i + 1 == zones.size()) {
          ASSERT_EQ(lane, 0);
          break;
        }
        ASSERT_LE(std::abs(lane), outermost);
        if (last) {
          ASSERT_GE(std::abs(lane - *last), apart) << "attempt " << attempt;
        }
        last = lane;
      }
    }
  }
}

// The pressing lesson's dribbler waits with the ball for as long as the user does not press, and sets off once he does.
TEST_F(CareerLevelTest, ThePressingDribblerWaitsForTheFirstPress) {
  OpenCareerLevel(30, false);
  StartPlay();
  const SoccerPlayer& dribbler = *host->data->teamB->GetPlayer(0);
  const Vector3 start = dribbler.Position();
  driver->RunFor(3);
  EXPECT_LT(FlatDistance(start, dribbler.Position()), 0.1f);
  EXPECT_FALSE(host->WaitForTap());
  driver->HoldKey("K", true);
  driver->RunFor(1);
  driver->HoldKey("K", false);
  EXPECT_GT(FlatDistance(start, dribbler.Position()), 1);
}

// In either duel a zone tagged as forbidden ends the attempt for whatever enters it; any other zone only for the
// dribbler who brings the ball.
TEST_F(CareerLevelTest, ADuelsForbiddenZoneTakesAnyBody) {
  // A dribbler who has lost the ball has lost the attempt for his side, wherever he runs then.
  enum class Body { Defender, Dribbler, LooseDribbler, Ball };
  const struct {
    int node, tag;
    Body body;
    bool fails;
  } cases[] = {{30, -1, Body::Defender, true}, {30, -1, Body::Ball, true},         {30, 0, Body::Defender, false},
               {30, 0, Body::Ball, false},     {30, 0, Body::Dribbler, true},      {30, 0, Body::LooseDribbler, false},
               {31, -1, Body::Defender, true}, {31, -1, Body::Ball, true},         {31, 0, Body::Defender, false},
               {31, 0, Body::Dribbler, true},  {31, 0, Body::LooseDribbler, false}};
  for (const auto& [node, tag, body, fails] : cases) {
    SCOPED_TRACE(testing::Message() << node << ", tag " << tag << ", body " << static_cast<int>(body));
    OpenCareerLevel(node, false);
    StartPlay();
    auto& level = dynamic_cast<DuelLevel&>(*host->data);
    PratciseCheckpoint& zone = *level.dribblerGoal;
    zone.intData = tag;
    if (body == Body::LooseDribbler) level.Dribbler().GiveBall(nullptr);
    Node& enters = body == Body::Ball       ? *host->ball->node
                   : body == Body::Defender ? *level.teamA->GetPlayer(0)->node
                                            : *level.Dribbler().node;
    level.UpdateProgress(zone, enters);
    driver->Step();
    EXPECT_EQ(host->WaitForTap() && host->ActualObjectives() == 0, fails);
  }
}

// The slide lesson stops the game only in the practice before the first success: again after a failure, never after
// a success.
TEST_F(CareerLevelTest, TheSlideLessonComesUntilTheFirstSuccess) {
  OpenCareerLevel(31, false);
  StartPlay();
  Await("the first lesson", [] { return Time::Scale() == 0; });
  host->data->Fail();
  driver->RunFor(0.5f);
  TapPitch();
  Await("the lesson after a failure", [] { return Time::Scale() == 0; });
  host->data->teamA->GetPlayer(0)->GiveBall(host->ball);
  driver->Step();
  ASSERT_TRUE(host->WaitForTap());
  ASSERT_EQ(host->ActualObjectives(), 1);
  driver->RunFor(0.5f);
  TapPitch();
  for (int frame = 0; !host->WaitForTap(); ++frame) {
    ASSERT_LT(frame, 15 * Driver::kFramesPerSecond) << "the attempt never ended";
    ASSERT_EQ(Time::Scale(), 1) << "a lesson after a success";
    driver->Step();
  }
}

// The pressing lesson's dribbler starts anywhere across the width, and 15 m further back when played with swipes.
TEST_F(CareerLevelTest, ThePressingDribblerStartsAcrossTheWidthAndFurtherBackWithSwipes) {
  for (const bool swipe : {false, true}) {
    SCOPED_TRACE(swipe ? "swipes" : "buttons");
    OpenCareerLevel(30, swipe);
    StartPlay();
    auto& level = dynamic_cast<DuelLevel&>(*host->data);
    const float x = level.dribblerPos->Position().x - (swipe ? 15 : 0);
    float least = 15, most = -15;
    for (int attempt = 0; attempt < 20; ++attempt) {
      level.Restart(false);
      const Vector3 at = level.Dribbler().Position();
      ASSERT_NEAR(at.x, x, 0.01f);
      ASSERT_LE(std::abs(at.z), 15.01f);
      least = std::min(least, at.z), most = std::max(most, at.z);
    }
    EXPECT_GT(most - least, 10);
  }
}

// The pressing hand goes while he presses and comes back a moment after he lets go.
TEST_F(CareerLevelTest, ThePressingHandComesBackOnceTheDefenderLetsGo) {
  OpenCareerLevel(30, false);
  StartPlay();
  const TutorialHand& hand = *host->tutorialHand;
  EXPECT_TRUE(hand.IsActive());
  driver->HoldKey("K", true);
  driver->RunFor(0.3f);
  EXPECT_FALSE(hand.IsActive());
  driver->HoldKey("K", false);
  bool back = false;
  for (int frame = 0; !back && frame < Driver::kFramesPerSecond && !host->WaitForTap(); ++frame) {
    driver->Step();
    back = hand.IsActive();
  }
  EXPECT_TRUE(back);
}

// In the slide lesson the defender runs at the dribbler's start by himself, most of the way, and is there to slide.
TEST_F(CareerLevelTest, TheSlideLessonsDefenderRunsAtTheDribblerByHimself) {
  OpenCareerLevel(31, false);
  StartPlay();
  auto& level = dynamic_cast<DuelLevel&>(*host->data);
  const SoccerPlayer& defender = *level.teamA->GetPlayer(0);
  const Vector3 start = defender.Position(), towards = level.Dribbler().Position();
  Await(
      "the lesson", [] { return Time::Scale() == 0; }, 6);
  EXPECT_GT(FlatDistance(start, defender.Position()), 3);
  EXPECT_LT(FlatDistance(defender.Position(), towards), FlatDistance(start, towards) - 3);
}

// In the slide lesson the slide button comes only with the moment that the lesson shows.
TEST_F(CareerLevelTest, TheSlideLessonOffersTheSlideOnlyAtItsMoment) {
  OpenCareerLevel(31, false);
  StartPlay();
  const PlayerInputManager& controls = *PlayerInputManager::Instance();
  driver->RunFor(0.2f);
  EXPECT_FALSE(controls.canPressSlideButton());
  Await(
      "the lesson", [] { return Time::Scale() == 0; }, 6);
  EXPECT_TRUE(controls.canPressSlideButton());
}

TEST_F(CareerLevelTest, TheFirstTileSinksAfterFiveSecondsAndTheNextOneAndAHalfLater) {
  OpenCareerLevel(17, false);
  StartPlay();
  driver->RunFor(4.7f);
  EXPECT_FALSE(host->WaitForTap());
  driver->RunFor(0.5f);
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0);

  // One who has stepped on to the next tile sinks with it, a second and a half after the first.
  OpenCareerLevel(17, false);
  StartPlay();
  const auto& level = dynamic_cast<FloorIsLava&>(*host->data);
  level.teamA->GetPlayer(0)->SetPosition(level.checkpoints[1]->Position(), true);
  driver->RunFor(6.3f);
  EXPECT_FALSE(host->WaitForTap());
  driver->RunFor(0.4f);
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0);
}

TEST_F(CareerLevelTest, AMannequinStandsUntilItIsKnockedOverAndIsReportedOnce) {
  OpenCareerLevel(9, false);
  Listener& level = *Node::Create("level").Add<Listener>();
  Target& mannequin = *Prefabs::LooseMannequin(*level.node, {0, 30}, 1);
  const Vector3 stand = mannequin.Position();
  mannequin.SetDefaultPos(stand, {}, false);
  driver->RunFor(2);
  EXPECT_FALSE(mannequin.IsMarked());
  EXPECT_FALSE(mannequin.IsMoving());

  mannequin.ApplyCollision(stand + Vector3::kUp, {-40, 0, 0});
  driver->RunFor(2);
  EXPECT_GT(mannequin.Position().x, stand.x + 1);
  EXPECT_EQ(level.hits, 1);

  mannequin.ResetPosition();
  driver->RunFor(1);
  EXPECT_FALSE(mannequin.IsMarked());
  EXPECT_LT(FlatDistance(mannequin.Position(), stand), 0.1f);
}

TEST_F(CareerLevelTest, AMannequinCountsAsHitOnlyPastItsLimits) {
  struct Pose {
    float pushed, tilt;
    bool hit;
  };
  // Metres along x, and degrees about z; 300 is a tilt of 60 the other way.
  constexpr Pose kPoses[] = {{0.9f, 0, false}, {1.1f, 0, true}, {0, 45, false}, {0, 60, true}, {0, 300, true}};
  OpenCareerLevel(9, false);
  Listener& level = *Node::Create("level").Add<Listener>();
  Target& mannequin = *Prefabs::LooseMannequin(*level.node, {0, 30}, 1);
  const Vector3 stand = mannequin.Position();
  for (const Pose& pose : kPoses) {
    SCOPED_TRACE(testing::Message() << pose.pushed << " m, " << pose.tilt << " degrees");
    mannequin.SetDefaultPos(stand, {}, false);
    level.hits = 0;
    driver->Step();
    mannequin.node->SetPosition(stand + Vector3{pose.pushed, 0, 0});
    mannequin.node->SetLocalEulerAngles({0, 0, pose.tilt});
    driver->Step();
    EXPECT_EQ(mannequin.IsMarked(), pose.hit);
    EXPECT_EQ(level.hits, pose.hit ? 1 : 0);
  }

  // One that may not be marked is reported in every frame in which it moves while out of place.
  mannequin.SetDefaultPos(stand, {}, true);
  level.hits = 0;
  for (int frame = 1; frame <= 3; ++frame) {
    mannequin.node->SetPosition(stand + Vector3{1.5f + 0.1f * static_cast<float>(frame), 0, 0});
    driver->Step();
  }
  EXPECT_FALSE(mannequin.IsMarked());
  EXPECT_EQ(level.hits, 3);
}

// A moving prop works out only its yaw, and the angles that it was left at when it next stands: they must be those
// of its last move, or a prop at rest would count as moving, and one that only turns as standing.
TEST_F(CareerLevelTest, AMannequinAtRestIsStillAndOneThatOnlyTurnsHasMoved) {
  OpenCareerLevel(9, false);
  Listener& level = *Node::Create("level").Add<Listener>();
  Node& prop = level.node->AddChild("prop", {0, 1, 30});
  Target& target = *prop.Add<Target>();
  target.parent = &level;
  target.shadowTr = Prefabs::PropShadow(*level.node, {1, 1});
  const Vector3 stand = prop.Position();
  // Out of place and never marked, it reports every frame in which it moves.
  target.SetDefaultPos(stand, {}, true);
  driver->Step();
  // As the shadow lies when it is turned by the Euler angles themselves.
  Node& twin = target.shadowTr->Parent()->AddChild("twin");
  const auto bits = [](Quaternion turn) { return std::bit_cast<std::array<std::uint32_t, 4>>(turn); };
  const auto shadowTurn = [&] { return bits(target.shadowTr->LocalRotation()); };
  const auto laidUnder = [&] {
    twin.SetRotation(Quaternion::Euler(90, 0, -prop.EulerAngles().y));
    return bits(twin.LocalRotation());
  };

  prop.SetPosition(stand + Vector3{1.5f, 0, 0});
  prop.SetLocalEulerAngles({0, 30, 0});
  driver->Step();
  EXPECT_EQ(level.hits, 1);
  EXPECT_EQ(shadowTurn(), laidUnder());
  driver->Step();
  EXPECT_EQ(level.hits, 1) << "at rest";
  prop.SetLocalEulerAngles({0, 75, 0});
  driver->Step();
  EXPECT_EQ(level.hits, 2) << "turned";
  EXPECT_EQ(shadowTurn(), laidUnder());
}

TEST_F(CareerLevelTest, ACoinBobsBetweenItsHeightsOnlyOnceFreed) {
  OpenCareerLevel(9, false);
  Coin& coin = *Node::Create("coin").Add<Coin>();
  coin.coinTr = &coin.node->AddChild("body");
  coin.shadowTr = &coin.node->AddChild("shadow");
  const auto height = [&coin] { return coin.coinTr->LocalPosition().y; };
  const auto shadowLength = [&coin] { return coin.shadowTr->LocalScale().y; };
  coin.InitCoin();
  const float placed = height();
  ASSERT_GE(placed, 0.25f);
  ASSERT_LE(placed, 1.25f);
  // While it is placed the shadow narrows only above a metre; in flight, from the lowest point up.
  EXPECT_NEAR(shadowLength(), 0.6f - 0.35f * Math::Clamp01(placed - 1), 1e-4f);
  driver->RunFor(1);
  EXPECT_EQ(height(), placed) << "a blocked coin stands still";

  coin.SetBlockCoin(false);
  float lowest = placed, highest = placed;
  for (int frame = 0; frame < 300; ++frame) {
    driver->Step();
    lowest = std::min(lowest, height());
    highest = std::max(highest, height());
    ASSERT_NEAR(shadowLength(), 0.6f - 0.35f * Math::Clamp01(height() - 0.25f), 1e-4f);
  }
  EXPECT_NEAR(lowest, 0.25f, 1e-4f);
  EXPECT_NEAR(highest, 1.25f, 1e-4f);
}

// After an attempt a dodging level's finish shows its result where the level says: green for a success in all four,
// red for a failure in the red wall and the rush hour, and white still in the two others.
TEST_F(CareerLevelTest, ADodgingFinishShowsTheResultWhereItsLevelSays) {
  const struct {
    int node;
    bool redOnFailure;
  } cases[] = {{23, true}, {6, true}, {5, false}, {4, false}};
  for (const auto& [node, redOnFailure] : cases) {
    for (const bool success : {true, false}) {
      SCOPED_TRACE(testing::Message() << "node " << node << (success ? " won" : " lost"));
      OpenCareerLevel(node, false);
      StartPlay();
      driver->Step();
      const PratciseCheckpoint& finish = *dynamic_cast<DodgingLevel&>(*host->data).finishCheckpoint;
      success ? host->data->Success() : host->data->Fail();
      driver->Step();
      ASSERT_TRUE(host->WaitForTap());
      const Color shown = finish.outline->color.WithAlpha(1);
      const Color expected = success        ? PratciseCheckpoint::green
                             : redOnFailure ? PratciseCheckpoint::red
                                            : Color::kWhite;
      EXPECT_EQ(shown, expected);
    }
  }
}

// The oncoming runners come on at x = 20 on the first frame of play, at 70 on the next, and then one every 3 to 4 s at
// 80.
TEST_F(CareerLevelTest, TheOncomingRunnersComeOnAtTheirPlaces) {
  OpenCareerLevel(4, false);
  StartPlay();
  const Team& team = *host->data->teamB;
  const auto starts = [&] {
    std::vector<float> xs;
    for (const SoccerPlayer* runner : team.node->GetAllInChildren<SoccerPlayer>()) xs.push_back(runner->Position().x);
    std::ranges::sort(xs);
    return xs;
  };
  for (int frame = 0; starts().empty(); ++frame) {
    ASSERT_LT(frame, 10) << "no runner came on";
    driver->Step();
  }
  if (starts().size() == 1) driver->Step();
  ASSERT_EQ(starts().size(), 2u);
  EXPECT_NEAR(starts().front(), 20, 0.5f);
  EXPECT_NEAR(starts().back(), 70, 0.5f);
  driver->RunFor(2.9f);
  EXPECT_EQ(starts().size(), 2u);
  for (int frame = 0; starts().size() == 2; ++frame) {
    ASSERT_LT(frame, 2 * Driver::kFramesPerSecond) << "no third runner within 4 s";
    driver->Step();
  }
  ASSERT_EQ(starts().size(), 3u);
  EXPECT_NEAR(starts().back(), 80, 0.5f);

  // Out of their way, he sees each leave the pitch once past x -85.
  host->data->teamA->GetPlayer(0)->SetPosition({0, 0, 60}, true);
  driver->RunFor(25);
  ASSERT_FALSE(host->WaitForTap());
  for (const float x : starts()) EXPECT_GT(x, -85);
}

// A dodging level's result stops everyone who was on his way across the pitch: the guards of the patrols and of the red
// wall, the oncoming runners and the rush hour's invaders.
TEST_F(CareerLevelTest, ADodgingResultStopsTheOpponents) {
  // Seconds of play before the result: the guards are then half way along their beat, and some of the others are on.
  const struct {
    int node;
    float play;
  } cases[] = {{5, 0.3f}, {23, 0.3f}, {4, 1.2f}, {6, 1.5f}};
  for (const auto& [node, play] : cases) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    dynamic_cast<PratciseWithEmotions&>(*host->data).enemyEmotions = false;
    StartPlay();
    driver->RunFor(play);
    const SoccerPlayer& hero = *host->data->teamA->GetPlayer(0);
    std::vector<SoccerPlayer*> walkers;
    for (const Team* team : {host->data->teamA.Get(), host->data->teamB.Get()}) {
      for (SoccerPlayer* walker : team->node->GetAllInChildren<SoccerPlayer>()) {
        if (walker != &hero) walkers.push_back(walker);
      }
    }
    ASSERT_FALSE(walkers.empty());
    host->data->Fail();
    driver->RunFor(0.4f);
    std::vector<Vector3> from;
    for (const SoccerPlayer* walker : walkers) from.push_back(walker->Position());
    driver->RunFor(0.4f);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      EXPECT_LT(FlatDistance(from[i], walkers[i]->Position()), 0.3f) << "walker " << i;
    }
  }
}

// A ball that goes out of play loses a dodging attempt, in all four.
TEST_F(CareerLevelTest, ABallOutOfPlayLosesADodgingAttempt) {
  for (const int node : {5, 23, 4, 6}) {
    SCOPED_TRACE(node);
    OpenCareerLevel(node, false);
    StartPlay();
    host->ControlledPlayer()->GiveBall(nullptr);
    host->ball->SetPosition({0, 0, 70}, true);
    Await(
        "the lost attempt", [this] { return host->WaitForTap(); }, 1);
    EXPECT_EQ(host->ActualObjectives(), 0);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
