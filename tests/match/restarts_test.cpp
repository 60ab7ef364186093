/*
 * Drives a running match through throw-ins, corners, goal kicks, goals and keepers' catches, and
 * checks who gets the ball, where, and what must be back to normal afterwards. Restarts repeats
 * its tests for several settings of side, half and match mode: Award rolls the ball out, and Force
 * follows that restart from the wipe to open play. The steps of such a test share one match, so
 * the ball has to be back in play before the next begins. RestartFaults opens a plain quick match
 * for single situations, some of them reached by calling the game's handlers directly.
 */
#include "ai/team_ai_base.h"
#include "ball/branka.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "engine/cameras/camera_brain.h"
#include "engine/render/camera.h"
#include "match/cameras/virtual_camera_manager.h"
#include "match/hud/game_time.h"
#include "match/hud/goal_scorer_copa.h"
#include "match/hud/horne_ui.h"
#include "match/penalty_arrow.h"
#include "match/stadium/goal_net.h"
#include "match/stadium/pitch_dimensions.h"
#include "match/stadium/stadium.h"
#include "match/stats/game_stats.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

enum class SetPiece { ThrowIn, Corner, GoalKick };

struct Setting {
  TeamSide user;
  bool secondHalf;
  SpecialMode mode;
};

// googletest finds this by its name and arguments, and PrintToStringParamName makes the test's
// name of what it writes. The text must therefore differ for each setting and hold only letters,
// digits and underscores.
void PrintTo(const Setting& setting, std::ostream* out) {
  *out << (setting.user == TeamSide::Home ? "Home" : "Away") << (setting.secondHalf ? "SecondHalf" : "FirstHalf")
       << "Mode" << static_cast<int>(setting.mode);
}

class Restarts : public MatchTest, public testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    UseButtons();
    KeepAchievements();
    OrderQuickMatch(GetParam().user, GetParam().mode);
    OpenMatch();
    KickOff();
    if (!GetParam().secondHalf) return;
    EndPeriod({});
    Continue();
    KickOff();
  }

  /// Plays the ball out so that `takers` get that restart, and returns where it belongs.
  Vector3 Award(SetPiece restart, Team& takers, float zSign) {
    // The sign of x at the takers' own goal line: a team on the left defends negative x. A corner
    // is taken at the other end, so for that team end is 1 for a corner and -1 for a goal kick.
    const float ownEnd = takers.fieldSide == FieldSide::Left ? -1 : 1;
    const float end = restart == SetPiece::Corner ? -ownEnd : ownEnd;
    Vector3 spot{90 * end, 0, 0};
    if (restart == SetPiece::ThrowIn) {
      spot = {20, 0, 69.26f * zSign};
      RollBall(Culprit(takers), spot.WithZ(64 * zSign), spot.WithZ(75 * zSign));
    } else {
      if (restart == SetPiece::Corner) spot = {99 * end, 0, 64 * zSign};
      // One roll serves both restarts. The culprit is the takers' opponent, so over his own goal
      // line it makes a corner and over theirs a goal kick.
      RollBall(Culprit(takers), {99.5f * end, 0, 45 * zSign}, {110 * end, 0, 45 * zSign});
    }
    // The spot is returned while the wipe is still on, so that a caller can act in that moment;
    // whoever needs the restart set up has to wait for the wipe's end himself.
    Await(
        "the wipe", [&] { return game->HasTransition(); }, 2);
    return spot;
  }
  SoccerPlayer& Culprit(const Team& takers) const { return *game->OtherTeam(&takers)->GetPlayer(3); }

  /// Without play going on.
  void RunOutTheClock() {
    // Only the clock is updated, in a loop without game steps, so players, ball and wipe stay as
    // they were. It has to be started first, because it stands while a restart is set up.
    GameTime& clock = *game->UIGameTime();
    clock.StartPlaying();
    while (!clock.ShouldFinish()) clock.Update();
    clock.PausePlaying();
  }

  /// Forces a restart for `takers`, sees it set up in the right place, and has it taken.
  void Force(SetPiece restart, Team& takers, float zSign) {
    SCOPED_TRACE(fmt::format("restart {} for {}, z {}", static_cast<int>(restart), takers.node->name, zSign));
    SoccerPlayer& culprit = Culprit(takers);
    // A copy, not a reference: it must keep the counts from before the ball goes out, to be
    // compared with the later ones below.
    const GameTeamStats before = GameStats::Instance()->Stats(takers.teamSide);
    const Vector3 spot = Award(restart, takers, zSign);
    Await(
        "the wipe's end", [&] { return !game->HasTransition(); }, 3);

    ASSERT_TRUE(ball->HasOwner());
    if (restart == SetPiece::Corner) {
      // Filmed from the flag's own corner of the ground.
      const Vector3 lens = game->Camera()->Position();
      EXPECT_GT(lens.x * spot.x, 0);
      EXPECT_GT(lens.z * spot.z, 0);
    }
    const Ref<BallOwner> taker = ball->Owner();
    EXPECT_TRUE(taker->PlaysFor(&takers));
    EXPECT_FALSE(taker->IsDummyKeeper() && taker->IsPlayerControlled()) << "nobody plays a dummy keeper";
    EXPECT_EQ(taker->IsGoalkeeper(), restart == SetPiece::GoalKick);
    EXPECT_LT(FlatDistance(ball->Position(), spot), 1.5f);
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_FALSE(game->UIGameTime()->IsRunning()) << "the clock stands while the ball is out";
    if (restart == SetPiece::GoalKick) {
      // The other side waits well up the pitch, at the same share of the way whichever end it attacks.
      const Team& opponents = *game->OtherTeam(&takers);
      const float blend = opponents.fieldSide == FieldSide::Left ? 0.72f : 0.28f;
      for (SoccerPlayer* player : opponents.FieldPlayers()) {
        EXPECT_LT(FlatDistance(player->Position(), player->GetPositionByLerp(blend)), 1) << player->node->name;
      }
    }
    const GameTeamStats& after = GameStats::Instance()->Stats(takers.teamSide);
    // The bool counts as 1 or 0, so the tally must rise by exactly one for its own kind of restart
    // and stay put for the others. A goal kick moves neither tally.
    EXPECT_EQ(after.throwIns - before.throwIns, restart == SetPiece::ThrowIn);
    EXPECT_EQ(after.corners - before.corners, restart == SetPiece::Corner);

    if (taker->IsPlayerControlled()) {
      RunFor(3);
      ASSERT_FALSE(game->IsPlaying()) << "nobody takes the user's restart for him";
      EXPECT_FALSE(game->horneUi->BrankarTimerActive()) << "no keeper's countdown while he waits to restart";
      const Vector2 aim = game->ShootingAngle();
      PressKey("Left", 0.3f);
      EXPECT_NE(game->ShootingAngle(), aim) << "the stick aims";
      // The stick's left is the taker's left: at a corner on the far side he looks the other way up the screen.
      const bool facesBack = restart == SetPiece::Corner && game->CornerSide() == StadiumCornerSide::Top;
      // Left normally lowers x, so the change is multiplied by -1 to come out positive: from 0 to
      // -5 gives 5. At a far-side corner the same key must raise x.
      EXPECT_GT((game->ShootingAngle().x - aim.x) * (facesBack ? 1 : -1), 0) << "the aim follows the stick's sense";
      // It stops at the set piece's widest aim, over an arrow that never sinks into the grass.
      const float widest = restart == SetPiece::ThrowIn ? 45 : (restart == SetPiece::Corner ? 22.5f : 40);
      PressKey("Left", 1);
      EXPECT_FLOAT_EQ(std::abs(game->ShootingAngle().x), widest);
      EXPECT_GE(game->penaltyArrow->arrow->Parent()->Position().y, 0.375f);
      // Puts back the aim from before the trial presses, so that the ball is not struck at the
      // extreme angle.
      game->SetShootingArrow(aim.x, aim.y);
      PressKey("K", 0.4f);
    }
    Await(
        "the ball to be back in play", [&] { return game->IsPlaying() && !game->BallIsLocked(); }, 6);
    EXPECT_EQ(game->State(), GameState::Match);
    EXPECT_TRUE(game->UIGameTime()->IsRunning());
    const PlayerInputManager& controls = *game->ovladanie;
    EXPECT_TRUE(controls.canPressPassButton() && controls.canPressSpecialButton() && controls.canPressSlideButton() &&
                controls.allowsTrick())
        << "every button is back";
    // Being in play is not enough: a ball left lying near the spot fails here.
    Await(
        "the ball to be on the pitch", [&] { return FlatDistance(ball->Position(), spot) > 9; }, 3);
    EXPECT_TRUE(game->brankaL->IsActive() && game->brankaR->IsActive());
    // Settled with a man in midfield, the ball may go out again.
    culprit.SetPosition({}, true);
    culprit.GiveBall(ball);
    RunFor(0.3f);
  }
};

TEST_P(Restarts, EachIsGivenToTheRightTeamInTheRightPlaceAndTaken) {
  for (Team* takers : {game->teamA.Get(), game->teamB.Get()}) {
    for (const float zSign : {-1.0f, 1.0f}) {
      for (const SetPiece restart : {SetPiece::ThrowIn, SetPiece::Corner, SetPiece::GoalKick}) {
        // A failed ASSERT inside Force leaves only Force. The wrapper ends the test as well, since
        // the next restart would begin from a broken state.
        ASSERT_NO_FATAL_FAILURE(Force(restart, *takers, zSign));
      }
    }
  }
}

TEST_P(Restarts, AfterEveryKindOfGoalTheSideThatConcededKicksOff) {
  // Never reset, so it adds up over four goals; seen from teamA it goes 1-0, 2-0, 2-1, 2-2.
  Score expected;
  // Only the user's own goals count towards his goals.
  int usersGoals = Achieved(Core::AchievementGeneralGoalsId);
  for (Team* scorers : {game->teamA.Get(), game->teamB.Get()}) {
    Team& conceders = *game->OtherTeam(scorers);
    for (const bool ownGoal : {false, true}) {
      // Both kinds of goal go into the conceders' net. An own goal is struck by their own player 4
      // and still counts for the scorers.
      ScoreGoal(*(ownGoal ? conceders : *scorers).GetPlayer(4), conceders.fieldSide);
      ++expected[scorers->teamSide];
      usersGoals += scorers->IsPlayerControlled() && !ownGoal;
      EXPECT_EQ(Achieved(Core::AchievementGeneralGoalsId), usersGoals);
      Await(
          "the banner", [&] { return game->goalScorerUi->IsShowing(); }, 3);
      const VirtualCameraManager& cameras = *game->virtualCameraManager;
      EXPECT_TRUE(std::ranges::any_of(cameras.vCamsUsed, [&](int id) {
        return cameras.vCams[id].virtualCamera == cameras.camBrain->LiveCamera();
      })) << "it is filmed by the cameras placed for it";
      RunFor(1.2f);
      EXPECT_EQ(Shows("own_goal"), ownGoal);
      Await("the celebration to end by itself", [&] { return Shows("game_tap_to_kick_off"); });
      Step(2);
      EXPECT_EQ(ball->Owner(), conceders.GetKickoffPlayer());
      EXPECT_LT(ball->Position().Flat().Length(), 2);
      EXPECT_EQ(game->virtualCameraManager->CurrentCamId(), Core::VirtualCameraKickOff);
      KickOff();
      EXPECT_EQ(game->UIGameScore()->Current(), expected);
    }
    // The keepers have joined in the joy and the grief, and must be over it.
    for (Team* takers : {scorers, &conceders}) ASSERT_NO_FATAL_FAILURE(Force(SetPiece::GoalKick, *takers, 1));
  }
}

TEST_P(Restarts, OneGivenAsTimeRunsOutLeavesNothingBehindForTheNextPeriod) {
  // The setting decides which periods are closed. From the first half, the goal kick ends that
  // half and the throw-in the second; from the second half, the throw-in ends the first period of
  // extra time.
  Team& takers = *(GetParam().secondHalf ? game->AwayTeam() : game->HomeTeam());
  for (const SetPiece restart : {SetPiece::GoalKick, SetPiece::ThrowIn}) {
    Award(restart, takers, 1);
    RunOutTheClock();
    Await("the wipe's end", [&] { return !game->HasTransition(); });
    if (ball->Owner()->IsPlayerControlled()) PressKey("K", 0.4f);
    Await(
        "the whistle", [&] { return !game->GameIsRunning(); }, 60);
    // A goal may have fallen before the whistle. A level score keeps the match from ending there,
    // so that another period follows.
    game->UIGameScore()->SetScore({});
    // Here the timeout is the wanted outcome: for four seconds nothing left over from the restart
    // may set play going without Continue and KickOff.
    EXPECT_FALSE(RunUntil([&] { return game->IsPlaying(); }, 4));
    Continue();
    KickOff();
    EXPECT_FALSE(game->BallIsLocked());
  }
}

INSTANTIATE_TEST_SUITE_P(Match, Restarts,
                         testing::Values(Setting{TeamSide::Home, false, SpecialMode::None},
                                         Setting{TeamSide::Home, true, SpecialMode::None},
                                         Setting{TeamSide::Away, false, SpecialMode::NoGoalies},
                                         Setting{TeamSide::Away, true, SpecialMode::FastPlayers}),
                         testing::PrintToStringParamName());

// The tests below count on the default order making teamA both the home side and the user's.
class RestartFaults : public MatchTest {
 protected:
  void SetUp() override {
    OrderQuickMatch();
    OpenMatch();
    KickOff();
  }
};

TEST_F(RestartFaults, DeflectionPunchedOutByTheKeeperIsACornerAtHisEnd) {
  const auto zones = Scenes::FindAll<BehindGoal>();
  BehindGoal* zone =
      *std::ranges::find(zones, game->teamB->branka.Get(), [](BehindGoal* z) { return z->branka.Get(); });
  // The report is made by hand with a teamB player, so no ball has to fly and the state can be
  // checked straight away.
  game->BehindGoal(zone, game->teamB->GetPlayer(2), true);
  EXPECT_EQ(game->State(), GameState::Corner);
  EXPECT_EQ(game->StandardSide(), FieldSide::Right);
  EXPECT_TRUE(game->IsStandardTaker(game->teamA->GetCornerKickShooter()));
}

TEST_F(RestartFaults, BallThatRollsOnAfterACornerIsGivenChangesNothing) {
  SoccerPlayer* defender = game->teamB->GetPlayer(2);
  RollBall(*defender, {99.5f, 0, 45}, {110, 0, 45});
  Await("the corner", [&] { return game->State() == GameState::Corner; });
  // The zones at both ends report, including the left one, which would move the corner if it were
  // heeded.
  for (BehindGoal* zone : Scenes::FindAll<BehindGoal>()) game->BehindGoal(zone, defender, true);
  EXPECT_EQ(game->StandardSide(), FieldSide::Right);
  EXPECT_EQ(GameStats::Instance()->homeStats.corners, 1);
  EXPECT_EQ(GameStats::Instance()->awayStats.corners, 0);
}

TEST_F(RestartFaults, AThrownBallGoesOutAgainOnlyOnceItHasBeenAMetreInside) {
  SoccerPlayer& thrower = *game->teamA->GetPlayer(3);
  for (const auto& [insideBy, out] : {std::pair{0.5f, false}, {1.5f, true}}) {
    SCOPED_TRACE(insideBy);
    ball->WasAut();
    ball->BlockAut(true);
    RollBall(thrower, {0, 0, Pitch::kTouchLineZ - insideBy}, {0, 0, 75});
    // From half a metre inside, RunUntil has to use up its two seconds and answer false; from one
    // and a half it must see a wipe begin.
    EXPECT_EQ(RunUntil([&] { return game->HasTransition(); }, 2), out);
  }
}

TEST_F(RestartFaults, TheMatchRunsTeamAsAIBeforeTeamBsInOpenPlayAndNeitherWhileACornerIsSetUp) {
  // Each run of a team's AI weighs its cells anew and says so.
  const auto heard = std::make_shared<std::vector<const TeamAIBase*>>();
  // The handler holds the list through a shared pointer of its own, so the list outlives this
  // test's locals for as long as the subscription lasts.
  TeamAIBase::RegionsChanged().Subscribe([heard](TeamAIBase* ai) { heard->push_back(ai); });
  Step();
  EXPECT_THAT(*heard, testing::ElementsAre(game->teamA->TeamAI().Get(), game->teamB->TeamAI().Get()));

  RollBall(*game->teamB->GetPlayer(2), {99.5f, 0, 45}, {110, 0, 45});
  Await("the corner", [&] { return game->State() == GameState::Corner; });
  heard->clear();
  RunFor(1);
  // The corner must outlast the second listened to, or the list could hold runs from open play.
  ASSERT_EQ(game->State(), GameState::Corner);
  EXPECT_THAT(*heard, testing::IsEmpty());
}

TEST_F(RestartFaults, ComputerThrowsAsSoonAsHeCan) {
  RollBall(*game->teamA->GetPlayer(3), {0, 0, 64}, {0, 0, 75});
  Await("the throw-in", [&] { return game->CanThrow(); });
  BallOwner& thrower = *ball->Owner();
  // The lock holds the thrower back for two seconds with the throw still to come. Once it is
  // lifted he must throw within three, with no press from the user.
  thrower.Lock(true);
  RunFor(2);
  ASSERT_TRUE(game->IsThrowIn());
  thrower.Lock(false);
  Await(
      "the throw", [&] { return !game->IsThrowIn(); }, 3);
}

TEST_F(RestartFaults, AKeeperWhomNobodyControlsKicksACatchUpfieldAfterHisTime) {
  // The computer's keeper holds the ball for a second, the user's, while the user controls somebody else, for four.
  for (const auto& [team, seconds] : {std::pair{game->teamB.Get(), 1.0f}, {game->teamA.Get(), 4.0f}}) {
    SCOPED_TRACE(seconds);
    SoccerPlayer& keeper = *team->Brankar();
    keeper.GiveBall(ball, true);
    // Control goes to a field player before the game is told of the catch, so that neither keeper
    // is the user's when his time starts.
    game->SwitchControlledPlayer(game->teamA->GetPlayer(5), true);
    game->SetGoalKeeperHasBall();
    ASSERT_FALSE(keeper.IsPlayerControlled());
    if (team == game->teamB.Get()) {
      EXPECT_FALSE(game->horneUi->BrankarTimerActive()) << "the countdown is the user's keeper's";
    }
    // Brackets the moment of the kick: the computer's keeper may not kick before 0.9 seconds and
    // must by 1.9, the user's between 3.9 and 4.9.
    EXPECT_FALSE(RunUntil([&] { return !keeper.HasBall(); }, seconds - 0.1f));
    Await(
        "his kick", [&] { return !keeper.HasBall(); }, 1);
    const float upfield = team->fieldSide == FieldSide::Left ? 1 : -1;
    EXPECT_GT(ball->Movement()->Velocity().x * upfield, 10);
    for (SoccerPlayer* player : team->FieldPlayers()) EXPECT_FALSE(player->IsPasee()) << player->node->name;
    RunFor(0.5f);
  }
  // The one whom the user controls keeps it for the user to play: nothing waits for a tap.
  SoccerPlayer& keeper = *game->teamA->Brankar();
  keeper.GiveBall(ball, true);
  game->SwitchControlledPlayer(&keeper, true, true);
  game->SetGoalKeeperHasBall();
  EXPECT_FALSE(game->IsWaitingForTap());
}

TEST_F(RestartFaults, AGoalLeavesTheChosenCameraAloneAndTheKickOffViewComesBack) {
  VirtualCameraManager& cameras = *game->virtualCameraManager;
  ASSERT_EQ(cameras.CurrentCamId(), Core::VirtualCameraMatch);
  ScoreGoal(*game->teamA->GetPlayer(4), game->teamB->fieldSide);
  Await(
      "the banner", [&] { return game->goalScorerUi->IsShowing(); }, 3);
  // This id is the chosen view, not the camera filming the celebration, which must not overwrite
  // the choice.
  EXPECT_EQ(cameras.CurrentCamId(), Core::VirtualCameraMatch);
  Await("the celebration's end", [&] { return Shows("game_tap_to_kick_off"); });
  EXPECT_EQ(cameras.CurrentCamId(), Core::VirtualCameraKickOff);
  // Exactly one virtual camera may be left switched on; one forgotten after the celebration fails
  // here under its id.
  for (int id = 0; id < std::ssize(cameras.vCams); ++id) {
    EXPECT_EQ(cameras.vCams[id].virtualCamera->node->IsActive(), id == Core::VirtualCameraKickOff) << id;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
