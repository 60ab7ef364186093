/*
 * Plays matches from the order to the menu and checks what the player sees and what is kept. A
 * typical test writes its order into GameInfo, opens the match, kicks off, then puts players and
 * ball where it wants them and steps frames until something happens. It reads the outcome from the
 * live game, its windows and officials, or from progress loaded again after a kill. The order must
 * be complete before the match opens, and whatever a test holds in place has to be put there anew
 * in each frame, because the match goes on moving it.
 */
#include "career/model/career_database.h"
#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "cups/model/default_team_groups.h"
#include "engine/animation/animator.h"
#include "engine/cameras/camera_brain.h"
#include "engine/data/memory_file_system.h"
#include "engine/data/preferences.h"
#include "engine/platform/screen_mode.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "match/cameras/camera_follow_target.h"
#include "match/cameras/virtual_camera_manager.h"
#include "match/game_setup.h"
#include "match/hud/achievement_popup.h"
#include "match/hud/field_canvas.h"
#include "match/hud/game_result_window.h"
#include "match/hud/game_score.h"
#include "match/hud/game_time.h"
#include "match/hud/goal_scorer_copa.h"
#include "match/hud/horne_ui.h"
#include "match/match_plan.h"
#include "match/preview/match_day.h"
#include "match/preview/match_trophy_holder.h"
#include "match/referees/referee_controller.h"
#include "match/replay/replay_manager.h"
#include "match/stadium/stadium.h"
#include "match/stats/game_stats.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_definition.h"
#include "players/indicators/player_selector.h"
#include "practice/model/level_order.h"
#include "realcareer/model/real_career_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "scenes/kit/kit.h"
#include "scenes/players/footballer_body.h"
#include "season/model/tournament_progress_match.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

// Adds to the match fixture the short ways in and out that these tests share: a quick match
// brought into play, the wait for the menu, and a club career with its next league fixture
// ordered. In the matches here teamA is the user's side and teamB the computer's, whichever of
// them plays at home.
class MatchFlow : public MatchTest {
 protected:
  // Goes past the line-up and the kick-off, so the test starts in open play. Tests about the
  // line-up, the prompt or the first whistle call the three steps themselves and stop in between.
  void StartQuickMatch(TeamSide user = TeamSide::Home) {
    OrderQuickMatch(user);
    OpenMatch();
    KickOff();
  }
  GameTime& Clock() const { return *game->UIGameTime(); }
  /// The match has asked for the menu, and has been unloaded.
  void AwaitMenu() {
    Await("the menu", [&] { return ActiveScene() == Core::SceneMainMenu; });
    EXPECT_FALSE(Game::Instance());
  }

  void SetUp() override {
    // Leaving a match loads the menu by its scene name. An empty scene under that name is enough
    // for AwaitMenu, which looks at the active scene and at the game instance being gone.
    Scenes::Register({Core::SceneMainMenu, "EmptyMenu", [](Node&) {}});
  }

  static constexpr int kClub = Core::RealCareerDefaultTeamID;
  static RealCareerProgress& Career() { return *ProgressManager::Instance()->Get<RealCareerProgress>(); }
  static RealCareerSchedule& Schedule() { return *ProgressManager::Instance()->Get<RealCareerSchedule>(); }
  /// The club's next league match in a new career; answers whether it plays at home.
  static bool OrderCareerMatch() {
    // The career is created with the clubs of all the league groups, gathered here in group order.
    TeamList clubs;
    for (const DefaultTeamGroup& group : Database::RealCareerGroups().Groups()) {
      for (const int id : group.Teams()) clubs.push_back(Database::Teams().GetTeamById(id));
    }
    Career().Create(10, 10, clubs);
    // The schedule is built from the leagues and the league id in the career's save, so the career
    // has to be created first. OpenSeason then needs the schedule, and NextGame below needs the
    // opened season.
    Schedule().Create(2, Career().save->leagues, Career().save->myLeagueId, kClub);
    Schedule().OpenSeason(kClub);
    EXPECT_TRUE(Career().SaveProgress() && Schedule().SaveProgress());
    GameData::SetInt(Core::SelectedRealCareerTeamIDKey, kClub);
    // Taken as a copy, so the order below does not depend on the schedule's own entry staying as
    // it is.
    const SeasonScheduleGame fixture = *Schedule().save->NextGame();
    const bool atHome = fixture.homeTeamId == kClub;
    GameInfo& order = *GameInfo::Instance();
    // The second argument marks the user's side. It is atHome for one team and its opposite for
    // the other, so exactly one of them is the user's, and callers need the returned value to know
    // which.
    order.SetHomeTeamId(fixture.homeTeamId, atHome, KitType::Home, 0);
    order.SetAwayTeamId(fixture.awayTeamId, !atHome, KitType::Away, 0);
    order.SetCareerGame(fixture.round);
    return atHome;
  }
};

TEST_F(MatchFlow, LineUpEndsByItselfAndTheFlyInLandsOnTheKickOffView) {
  OrderQuickMatch();
  OpenMatch();
  Await(
      "the line-up", [&] { return Shows("game_matchday"); }, 4);
  EXPECT_TRUE(StandsCelebrate()) << "the crowd greets the teams";
  Await(
      "the prompt", [&] { return Shows("game_tap_to_kick_off"); }, 13);
  EXPECT_FALSE(Scenes::IsLoaded("MatchDay"));
  // Noted while the prompt is up, after the fly-in. If the camera is still there once the tap has
  // started play, the fly-in ended on the kick-off view itself and the picture does not jump.
  const Vector3 position = game->Camera()->Position();
  const Quaternion rotation = game->Camera()->node->Rotation();
  Tap();
  EXPECT_TRUE(game->IsPlaying());
  EXPECT_LT(Distance(game->Camera()->Position(), position), 0.05f);
  EXPECT_LT(Angle(game->Camera()->node->Rotation(), rotation), 0.1f);
  RunFor(12);
  EXPECT_FALSE(StandsCelebrate()) << "once play is on, the last of the smoke has gone";
}

TEST_F(MatchFlow, HalvesAlternateTheKickOffAndTheEndLeadsToTheMenu) {
  // With the user away, the computer's teamB is the home side and kicks off first. That tells
  // apart rules that go by home and away from rules that go by the user's side, which a home user
  // would hide.
  OrderQuickMatch(TeamSide::Away);
  OpenMatch();
  // The walk-out comes from the tunnel on the side where the stadium stands for this half.
  const float tunnelZ = Stadium::Instance()->StadiumEntryPosition(FieldSide::Left)->Position().z;
  for (const Team* team : {game->teamA.Get(), game->teamB.Get()}) {
    // The product is positive only while the two signs differ: with a tunnel at negative z, a
    // player has to stand at positive z, and the other way round.
    for (const SoccerPlayer* player : team->FieldPlayers()) EXPECT_GT(player->Position().z * -tunnelZ, 0);
  }
  Await("the prompt", [&] { return Shows("game_tap_to_kick_off"); });
  // The computer kicks off, and the user has the player who would have.
  EXPECT_EQ(ball->Owner(), game->teamB->GetKickoffPlayer());
  EXPECT_EQ(game->ControlledPlayer(), game->teamA->GetKickoffPlayer());
  KickOff();
  // The flag turns over with each period: true in this half, false in the second, and true again
  // in the first period of extra time.
  EXPECT_TRUE(game->PlayingOnOppositeSide());
  EndPeriod({1, 0});
  // Between the end of a period and Continue the back key must not pause the match, or the next
  // half would begin paused.
  PressKey("Escape");
  EXPECT_FALSE(game->IsPaused());
  Continue();
  EXPECT_FALSE(game->PlayingOnOppositeSide());
  EXPECT_EQ(ball->Owner(), game->teamA->GetKickoffPlayer());
  EXPECT_LT(ball->Position().Flat().Length(), 2);
  EXPECT_EQ(Clock().GameMinutes(), 45);
  // Back from the tunnel, each side lines up in the half that it now defends.
  for (const Ref<SoccerPlayer>& player : game->AllPlayers()) {
    // The left side defends negative x. Multiplying by the sign of a player's own end makes his
    // own half positive, and the limit of -1 lets those at the kick-off stand slightly over the
    // line. A left player at x 0.5 gives -0.5 and passes; at x 5 he gives -5 and fails.
    const float ownEnd = player->ParentTeam()->fieldSide == FieldSide::Left ? -1 : 1;
    EXPECT_GT(player->Position().x * ownEnd, -1) << player->node->name;
  }
  EXPECT_EQ(game->fieldOverlay->homeTeamScore->Text(), "0") << "the user's goals come first";
  EXPECT_EQ(game->fieldOverlay->awayTeamScore->Text(), "1");
  KickOff();
  // Level at full time: the home side kicks off the first period of extra time, the away side the second.
  EndPeriod({1, 1});
  Continue();
  EXPECT_TRUE(game->PlayingOnOppositeSide());
  EXPECT_EQ(ball->Owner(), game->teamB->GetKickoffPlayer());
  KickOff();
  EndPeriod({1, 1});
  Continue();
  EXPECT_EQ(ball->Owner(), game->teamA->GetKickoffPlayer());
  KickOff();
  // This time the score is not level after extra time, so the match is decided and Continue leads
  // to the menu instead of another kick-off.
  EndPeriod({2, 1});
  EXPECT_TRUE(game->IsMatchOver());
  Continue();
  AwaitMenu();
}

TEST_F(MatchFlow, ShotsCountForTheSideThatShotAndTheWindowDrawsEachFigure) {
  OrderQuickMatch();
  OpenMatch();
  GameStats& stats = *GameStats::Instance();
  // Both sides start from zero, so the figures below come from the calls in this test alone.
  stats.homeStats = stats.awayStats = {};
  // The ball reports the side whose goal or keeper it reached.
  stats.ShotStart(TeamSide::Home);
  // The second argument tells whether the keeper stopped it. Home's first shot, reported at Away's
  // goal, gives Home one shot on target and Away's keeper one save. The next goes wide and brings
  // Home's total to 2. The total grows when a shot is reported and not when it starts, which is
  // why three starts still leave 2.
  stats.ShotOnTarget(TeamSide::Away, true);
  stats.ShotStart(TeamSide::Home);
  stats.ShotOffTarget(TeamSide::Away);
  // Back at the shooters' own end the shot is over, and counts nothing.
  stats.ShotStart(TeamSide::Home);
  stats.ShotOnTarget(TeamSide::Home, true);
  // The report before this one ended the third shot, so there is no open shot left for this one to
  // count.
  stats.ShotOnTarget(TeamSide::Away, false);
  stats.PassStart(TeamSide::Away);
  stats.PassFinished(TeamSide::Home);
  EXPECT_EQ(stats.homeStats.shotsTotal, 2);
  EXPECT_EQ(stats.homeStats.GetShotsOnTargetTotal(), 1);
  EXPECT_EQ(stats.awayStats.gkSaves, 1);
  EXPECT_EQ(stats.homeStats.gkSaves, 0);
  EXPECT_EQ(stats.awayStats.passesTotal, 1);
  EXPECT_EQ(stats.awayStats.passesCompleted, 0) << "an intercepted pass";

  GameResultWindow& window = *game->uiGameResultWindow;
  window.SetValues(false);
  // Home leads the first row by 2 to 0, so the colour of its bar there is the leader's, and every
  // other cell is compared with it.
  const Color leading = window.homeTeamStats[0].fill->color;
  // The leader of a row gets the full bar. A side with nothing still gets a stub of 15, so its bar
  // does not vanish. When a row is level, as at 0 and 0, both sides have the leading colour.
  const struct {
    std::size_t row;
    TeamSide side;
    const char* number;
    float width;
    bool leads;
  } cells[] = {
      {0, TeamSide::Home, "2", GameResultWindow::kFullBar.x, true},
      {0, TeamSide::Away, "0", 15, false},
      {1, TeamSide::Home, "1", GameResultWindow::kFullBar.x, true},
      {1, TeamSide::Away, "0", 15, false},
      {2, TeamSide::Home, "0", 15, true},
      {2, TeamSide::Away, "0", 15, true},
      {5, TeamSide::Home, "0%", 15, true},
      {5, TeamSide::Away, "0%", 15, true},
  };
  for (const auto& cell : cells) {
    const GameResultTeamStatsCombo& shown =
        (cell.side == TeamSide::Home ? window.homeTeamStats : window.awayTeamStats)[cell.row];
    SCOPED_TRACE(fmt::format("row {} of side {}", cell.row, static_cast<int>(cell.side)));
    EXPECT_EQ(shown.number->Text(), cell.number);
    EXPECT_EQ(shown.fill->rect->Size().x, cell.width);
    EXPECT_EQ(shown.fill->color == leading, cell.leads);
  }
}

TEST_F(MatchFlow, ClockShowsAddedTimeAndTheWhistleWaitsForAnAttack) {
  StartQuickMatch();
  // From 44 the clock has to get through three game minutes during the first hold, into the added
  // time, where the whistle could go.
  Clock().SetGameTime(44, 0);
  SoccerPlayer& winger = *game->teamA->GetPlayer(5);
  // Puts the winger back at x in every frame and hands him the ball again if he has lost it. The
  // condition never comes true, so RunUntil lasts the full time given. The IsPlaying check keeps
  // the ball from being handed to him once the whistle has gone.
  const auto holdBallAt = [&](float x, float seconds) {
    RunUntil(
        [&] {
          winger.SetPosition({x, 0, 60}, true);
          if (!winger.HasBall() && game->IsPlaying()) winger.GiveBall(ball);
          return false;
        },
        seconds);
  };
  holdBallAt(60, 4.6f);
  EXPECT_EQ(Clock().GameMinutes(), 47);
  EXPECT_EQ(Clock().minutes->Text() + ":" + Clock().seconds->Text() + Clock().extraTimeField->Text(), "45:00+1'");
  EXPECT_EQ(Clock().extraTimeField->color.a, 1) << "the added time has faded in";
  EXPECT_TRUE(game->IsPlaying());
  // Nor for a loose ball that lies still near the goal, with everybody away from it.
  winger.GiveBall(nullptr);
  RunUntil(
      [&] {
        // Everybody is lined up at x -20, five apart in z from -60 on, which leaves at least 80
        // between any of them and the ball at x 60. No player can reach it and turn this into an
        // ordinary attack.
        for (int i = 0; const Ref<SoccerPlayer>& player : game->AllPlayers())
          player->SetPosition({-20, 0, -60.0f + 5 * i++}, true);
        ball->SetPosition({60, 0, 60}, true);
        // Moving the ball does not by itself show that it is at rest, so it is stopped as well in
        // each frame.
        ball->Stop();
        return false;
      },
      1.5f);
  EXPECT_TRUE(game->IsPlaying());
  // At the halfway line the same winger with the same ball is no longer an attack, and the whistle
  // that was held back comes within the second and a half.
  holdBallAt(0, 1.5f);
  EXPECT_FALSE(game->GameIsRunning());
}

TEST_F(MatchFlow, ClockKeepsThePaceOfTheLengthAndStandsAtTheAddedMinutes) {
  OrderQuickMatch();
  OpenMatch();
  GameTime& clock = Clock();
  // Real seconds of play, counted in frames without the rest of the match.
  const auto play = [&](float seconds) {
    // The seconds become a count of frames, rounded to the nearest so that a division falling just
    // under a whole number does not lose one. Only the clock is updated; no ball goes out and no
    // attack holds back the end of the period.
    for (int frame = Math::RoundToInt(seconds / Time::UnscaledDelta()); frame > 0; --frame) clock.Update();
  };
  // The first number is the length setting and the second the real minutes that the whole match
  // then lasts.
  for (const auto& [multiplier, realMinutes] : {std::pair{0, 2}, {4, 10}}) {
    SCOPED_TRACE(realMinutes);
    clock.Setup(multiplier);
    clock.ResetGameTime();
    clock.StartPlaying();
    // Half of a two-minute match is 60 seconds, so this plays 59.5 of them and the clock reads 44.
    // For ten minutes it is 299.5 out of 300.
    play(30.0f * realMinutes - 0.5f);
    EXPECT_EQ(clock.GameMinutes(), 44) << "half of the real length is the first 45 minutes";
    EXPECT_FALSE(clock.ShouldFinish());
    // The leading 1 makes up the missing half second and adds another half as a margin. The rest
    // is two game minutes in real time: 2 × 2 / 90 × 60, or about 2.7 seconds, for the short match
    // and 13.3 for the long one.
    play(1 + 2.0f * realMinutes / 90 * 60);
    EXPECT_EQ(clock.GameMinutes(), 47);
    EXPECT_TRUE(clock.IsHalfTime());
    play(60);
    EXPECT_EQ(clock.GameMinutes(), 47) << "the clock stands at the end of the added time";
    EXPECT_EQ(clock.minutes->Text() + ":" + clock.seconds->Text(), "45:00");
    clock.PausePlaying();
  }
  // Each period's added time, and what the clock says during it.
  for (const auto& [start, stop, shown] :
       {std::tuple{44, 47, "45:00+1'"}, {89, 94, "90:00+3'"}, {104, 106, "105:00+1'"}, {119, 121, "120:00+1'"}}) {
    // The length still set is the ten-minute one, at which 60 real seconds are nine game minutes.
    // The longest stretch in these rows is five, from 89 to 94, so the clock reaches its stop in
    // each of them.
    clock.ResetGameTime();
    clock.SetGameTime(start, 0);
    clock.StartPlaying();
    play(60);
    clock.PausePlaying();
    EXPECT_EQ(clock.GameMinutes(), stop);
    EXPECT_TRUE(clock.ShouldFinish()) << start;
    EXPECT_EQ(clock.minutes->Text() + ":" + clock.seconds->Text() + clock.extraTimeField->Text(), shown);
  }
  clock.ResetGameTime();
  clock.SetGameTime(120, 0);
  clock.StartPlaying();
  play(60);
  EXPECT_FALSE(clock.ShouldFinish()) << "a match that starts after extra time has no period to end";
  EXPECT_EQ(clock.GameMinutes(), 120) << "and its clock stands still";
  EXPECT_FALSE(clock.extraTimeField->IsEnabled());
}

TEST_F(MatchFlow, ALessonThatStartsLateOpensAtItsMinuteAndScore) {
  constexpr int kLesson = 10;
  // A lesson belongs to a career, so one is created and its team chosen before the level is
  // ordered.
  ProgressManager::Instance()->Get<CareerProgress>()->Create();
  GameData::SetInt(Core::SelectedCareerTeamIDKey, kHomeId);
  OrderCareerLevel(*Database::Career().GetLevelDataById(kLesson));
  OpenMatch();
  // The lesson's own data sets the minute and the score. Clock, half and scoreboard have to agree
  // on it from the start: minute 60 lies in the second half, and the score is already 1-1.
  EXPECT_TRUE(Clock().IsSecondHalf());
  EXPECT_EQ(Clock().minutes->Text(), "60");
  EXPECT_EQ(game->UIGameScore()->Current(), (Score{1, 1}));
}

TEST_F(MatchFlow, PauseStopsEverythingAndOutlastsARegainedFocus) {
  StartQuickMatch();
  // Losing focus pauses the match. Getting it back must not resume play by itself; that takes the
  // resume button below.
  world->NotifyFocus(false);
  Step();
  const Vector3 position = ball->Position();
  const int minute = Clock().GameMinutes();
  RunFor(10);
  world->NotifyFocus(true);
  Step(2);
  EXPECT_TRUE(game->IsPaused());
  EXPECT_EQ(ball->Position(), position);
  Press("pause_resume");
  EXPECT_EQ(Time::Scale(), 1);
  // One minute of leeway, because the clock may turn over in the few frames around the pause.
  EXPECT_LE(Clock().GameMinutes(), minute + 1);
  GameStats& stats = *GameStats::Instance();
  // Brings the possession totals up to this moment before they are read. Had the ten seconds under
  // the pause been counted for somebody, the sum would be above 10.
  stats.AddPossessionOnPause();
  EXPECT_LT(stats.homeStats.posessionTotal + stats.awayStats.posessionTotal, 5);

  PressKey("Escape");
  Press("pause_quit");
  AwaitMenu();
}

TEST_F(MatchFlow, FocusLostDuringAWipeDoesNotLeaveTheMatchFrozen) {
  StartQuickMatch();
  // Rolls the ball out over the touch line, which stops play for a throw-in and brings up the
  // wipe.
  RollBall(*game->teamA->GetPlayer(3), {0, 0, 64}, {0, 0, 75});
  Await("the wipe", [&] { return game->HasTransition(); });
  world->NotifyFocus(false);
  RunFor(5);
  world->NotifyFocus(true);
  // Nothing is pressed here. If the loss of focus had left a pause behind, or the wipe had stopped
  // half way, play would not come back and the wait would fail.
  Await("play", [&] { return game->IsPlaying(); });
}

TEST_F(MatchFlow, ReplayShowsThePastAndHandsTheMatchBackAsItWas) {
  OrderQuickMatch();
  OpenMatch();
  Await("the prompt", [&] { return Shows("game_tap_to_kick_off"); });
  ReplayManager& replay = *game->replayManager;
  // Opened and closed before the kick-off. The clock was not running when the replay began, so
  // closing it must not start the clock; further down the same is checked with the clock running.
  replay.ToggleReplay();
  EXPECT_TRUE(replay.IsReplaying());
  replay.ToggleReplay();
  EXPECT_FALSE(Clock().IsRunning());

  KickOff();
  RunFor(2);
  // A foot deep in a player's body shows more than his place on the pitch: it returns to the same
  // point only if his pose is restored too.
  const Node& foot = *game->teamB->GetPlayer(9)->node->FindDescendant("footLeft");
  const Vector3 footThen = foot.Position(), ballThen = ball->Position();
  GameStats& stats = *GameStats::Instance();
  // Adds what has been held since the last count, then gives the sum for both sides, so two calls
  // differ by the possession gathered between them.
  const auto possession = [&] {
    stats.AddPossessionOnPause();
    return stats.homeStats.posessionTotal + stats.awayStats.posessionTotal;
  };
  const float possessionThen = possession();
  replay.ToggleReplay();
  // From the newest frame auto play holds it one frame more, then starts again from the oldest.
  replay.ToggleAutoPlay();
  Step();
  EXPECT_LT(Distance(ball->Position(), ballThen), 0.01f);
  EXPECT_EQ(replay.replayKeySlider->Value(), 1) << "the slider goes back to its start with the wrap";
  Step();
  EXPECT_GT(Distance(ball->Position(), ballThen), 1);
  RunFor(1);
  // In the early frames this player was far from where he stands now. That makes the check after
  // closing the replay a real one, since he has to be brought back over more than 20.
  EXPECT_GT(Distance(foot.Position(), footThen), 20);
  replay.ToggleReplay();
  EXPECT_LT(Distance(foot.Position(), footThen), 0.01f);
  EXPECT_LT(Distance(ball->Position(), ballThen), 0.01f);
  EXPECT_TRUE(Clock().IsRunning());
  EXPECT_EQ(Time::Scale(), 1);
  // The second spent watching it back is nobody's possession.
  EXPECT_LT(possession() - possessionThen, 0.1f);
}

TEST_F(MatchFlow, AReplayChangesOnlyItsOwnPanelAndAFadeUnderItFinishesAfterwards) {
  StartQuickMatch();
  FieldCanvas& board = *game->fieldOverlay;
  // Shows the score panel and at once starts to fade it out, so that the replay can open over a
  // fade that is under way.
  board.ShowDefault();
  board.HideAlphaOut();
  // Short enough to stop within the fade. The panel is still shown after a further second of
  // replay, which means that the fade stands still meanwhile.
  RunFor(0.2f);
  ReplayManager& replay = *game->replayManager;
  replay.ToggleReplay();
  ASSERT_TRUE(replay.IsReplaying());
  RunFor(1);
  EXPECT_TRUE(replay.replayCanvas->IsShown());
  // The replay shows its own canvas and leaves the switches of the match's canvases alone. If it
  // turned them off, the panel's fade could not simply go on from where it stood.
  for (const Canvas* canvas : {board.mainCanvas.Get(), game->horneUi->canvas.Get(), replay.mainCanvas.Get()})
    EXPECT_TRUE(canvas->IsShown()) << canvas->node->name;
  replay.ToggleReplay();
  EXPECT_FALSE(replay.replayCanvas->IsShown());
  // The rest of the fade has this long to finish once the match has its time back.
  RunFor(0.6f);
  EXPECT_TRUE(board.IsHidden());
}

// Paused frames count, standing still, and the oldest of the last 2500 is the first shown.
TEST_F(MatchFlow, AReplayHoldsTheLast2500FramesPausedOrNot) {
  StartQuickMatch();
  RollBall(*game->teamA->GetPlayer(3), {0, 0, 0}, {0, 0, 50});
  // The ball's position after each frame, in order. It serves as the test's own record, against
  // which the replay's frames are compared.
  std::vector<Vector3> seen;
  const auto play = [&](int frames) {
    for (; frames > 0; --frames) {
      Step();
      seen.push_back(ball->Position());
    }
  };
  // The parts add up to 20 + 200 + 2290, which is 2510 frames, ten more than a replay holds. The
  // ten oldest must therefore have dropped out, and the 200 paused ones must have been counted.
  play(20);
  game->PauseClicked();
  play(200);
  game->ResumeClicked();
  // A replay is opened only after any wipe has passed. The frames this takes are added to the
  // record too, so the sums below still hold.
  play(ReplayManager::kMaxFrames - 210);
  while (game->HasTransition()) play(1);
  // A ball at rest would make all frames look alike, and the comparisons below would pass
  // whichever frame was shown.
  ASSERT_GT(Distance(seen[10], seen[19]), 1) << "the ball rolls";

  ReplayManager& replay = *game->replayManager;
  replay.ToggleReplay();
  ASSERT_TRUE(replay.IsReplaying());
  EXPECT_EQ(replay.replayKeySlider->MaxValue(), ReplayManager::kMaxFrames);
  // The place in the record of the oldest frame still held. With 2510 frames it is 10, so the
  // slider's frame 1 is seen[10], frame 100 is seen[109] and lies in the pause, and anything from
  // 2500 up is seen[2509].
  const std::size_t first = seen.size() - ReplayManager::kMaxFrames;
  // Past the newest, the slider shows the newest.
  for (const int frame : {1, 5, 100, 2000, ReplayManager::kMaxFrames, ReplayManager::kMaxFrames + 100}) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    replay.ChangeReplayFrame(static_cast<float>(frame));
    Step();
    EXPECT_LT(Distance(ball->Position(), seen[first + std::min(frame, ReplayManager::kMaxFrames) - 1]), 1e-4f);
  }
  replay.ToggleReplay();
}

TEST_F(MatchFlow, AReplayWatchesTheBallInTheUsualViewAndTheBackKeyEndsIt) {
  StartQuickMatch();
  RunFor(1);
  CameraFollowTarget& follow = *game->cameraFollow;
  // View, target and both markers are noted first, because closing the replay has to put back what
  // was there and not some default.
  const int view = follow.SelectedModeIndex();
  const Ref<Node> followed = follow.CurrentTarget();
  const bool ringShown = game->playerSelector->IsShown(), markerShown = game->enemyPlayerSelector->IsShown();
  ASSERT_TRUE(ringShown);
  // The list is shared with the handler, which holds its own reference and can outlast this
  // function's variable.
  const auto announced = std::make_shared<std::vector<int>>();
  CameraFollowTarget::CameraChanged().Subscribe(
      [announced](const CameraMode&, int index) { announced->push_back(index); });

  ReplayManager& replay = *game->replayManager;
  replay.ToggleReplay();
  ASSERT_TRUE(replay.IsReplaying());
  EXPECT_EQ(follow.SelectedModeIndex(), Core::CameraModeDefault);
  EXPECT_EQ(follow.CurrentTarget(), ball->node);
  EXPECT_TRUE(game->ovladanie->IsHidden()) << "the controls give the live players no orders under a replay";
  replay.ChangeReplayFrame(1);
  Step();
  // The camera's offset from the ball in the first frame. After a second of auto play it may have
  // changed by less than 5, however far the ball has gone in that time.
  const Vector3 fromBall = game->Camera()->Position() - ball->Position();
  replay.ToggleAutoPlay();
  RunFor(1);
  EXPECT_LT(Distance(game->Camera()->Position() - ball->Position(), fromBall), 5) << "the camera keeps to the ball";

  // Pausing under a replay would set the clock going again on resuming.
  PressKey("Escape");
  EXPECT_FALSE(replay.IsReplaying());
  EXPECT_FALSE(game->IsPaused());
  EXPECT_TRUE(Clock().IsRunning());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(follow.SelectedModeIndex(), view);
  EXPECT_EQ(follow.CurrentTarget(), followed.Get());
  // Exactly two changes are announced, one to the usual view and one back to the player's own.
  // Listeners see no view in between.
  EXPECT_EQ(*announced, (std::vector{Core::CameraModeDefault, view}));
  EXPECT_TRUE(game->virtualCameraManager->camBrain->IsEnabled());
  EXPECT_FALSE(game->ovladanie->IsHidden());
  EXPECT_EQ(game->playerSelector->IsShown(), ringShown);
  EXPECT_EQ(game->enemyPlayerSelector->IsShown(), markerShown);
}

TEST_F(MatchFlow, AtAThrowInTheAssistantStepsAsideFromTheThrowerButKeepsToHisLane) {
  StartQuickMatch();
  // The right assistant goes by the last man of the side that defends the right, and the thrower
  // comes from the other team.
  Team& defenders = *(game->teamA->fieldSide == FieldSide::Right ? game->teamA : game->teamB);
  SoccerPlayer& thrower = *game->OtherTeam(&defenders)->GetPlayer(5);
  Referee& assistant = *game->refereeController->GetRefereeByType(RefereeType::Assistant, FieldSide::Right);
  // His lane runs from x 10 to 85. With the thrower at 40 on his own line and the last defender at
  // 42, he moves 12 past the thrower, to 52; with the defender at 38, 12 the other way, to 28. At
  // 30 he is clear already and stays. For 11 and 3 the step would end at -1, for 86 and 89 at 98,
  // and the lane holds him at 10 and 85.
  struct Case {
    float throwerX, throwerZ, lastX, expected;
  };
  // A throw-in on the far line is not his: he stands a stride short of level, on the side he comes from.
  for (const Case& c : {Case{11, -69, 3, 10}, Case{86, -69, 89, 85}, Case{40, -69, 42, 52}, Case{40, -69, 38, 28},
                        Case{40, -69, 30, 30}, Case{40, 69, 42, 39.5f}, Case{40, 69, 3, 12.5f}}) {
    SCOPED_TRACE(fmt::format("thrower at ({}, {}), last defender at {}", c.throwerX, c.throwerZ, c.lastX));
    // The rest of the side stands 20 behind the case's line and player 2 goes onto it, which makes
    // him the last defender.
    for (SoccerPlayer* player : defenders.FieldPlayers()) player->SetPosition({c.lastX - 20, 0, 0}, true);
    defenders.GetPlayer(2)->SetPosition({c.lastX, 0, 10}, true);
    thrower.SetPosition({c.throwerX, 0, c.throwerZ}, true);
    // Just the kind of restart is passed on below; the spot comes from the ball, so the thrower
    // must be holding it by then.
    thrower.GiveBall(ball);
    game->refereeController->ForceUpdatePositions(GameState::ThrowIn);
    // The order of the cases counts for throw-ins on the far line, since he stops 2.5 short on the
    // side he comes from. From 30 towards 42 he stops at 39.5. From there back towards 10, the
    // lane's end for a defender at 3, he stops at 12.5.
    EXPECT_NEAR(assistant.Position().x, c.expected, 0.01f);
    EXPECT_NEAR(assistant.Position().z, -67, 0.01f);
  }
  // Coming from beyond the lane's end, he stops short of the spot on that side, past the lane's limit.
  assistant.node->SetPosition({5, 0, -67});
  for (SoccerPlayer* player : defenders.FieldPlayers()) player->SetPosition({-17, 0, 0}, true);
  defenders.GetPlayer(2)->SetPosition({3, 0, 10}, true);
  thrower.SetPosition({40, 0, 69}, true);
  thrower.GiveBall(ball);
  game->refereeController->ForceUpdatePositions(GameState::ThrowIn);
  // The spot is again 10, but now he comes from 5, so 2.5 short of it is 7.5, outside the lane.
  EXPECT_NEAR(assistant.Position().x, 7.5f, 0.01f);
}

// An assistant signals the throw-ins on his quarter of the touch lines and the corners at his end of his line, the
// referee all the others; the arm points the way the takers attack. For a corner or a goal kick the referee stands at
// his end, and after a throw-in half way along his diagonal.
TEST_F(MatchFlow, EachRestartIsSignalledByItsOfficialAndTheRefereeStandsForIt) {
  StartQuickMatch();
  RefereeController& officials = *game->refereeController;
  const Referee* main = officials.GetRefereeByType(RefereeType::Main);
  const Referee* left = officials.GetRefereeByType(RefereeType::Assistant, FieldSide::Left);
  const Referee* right = officials.GetRefereeByType(RefereeType::Assistant, FieldSide::Right);
  const char* const signs[] = {"throwInR", "throwInL", "offside"};
  // Collects the signs that are set, with the official who gave each, and clears them on the way.
  // Each call therefore reports what was signalled since the last one. No frame runs between a
  // signal and this look, so the animators have not used the signs up yet.
  const auto signalled = [&] {
    std::vector<std::pair<const Referee*, std::string>> given;
    for (Referee* official : officials.Referees()) {
      Animator& animator = *official->node->Get<Animator>();
      for (const char* sign : signs) {
        if (animator.GetBool(sign)) given.emplace_back(official, sign);
        animator.ResetTrigger(sign);
      }
    }
    return given;
  };
  using Given = std::vector<std::pair<const Referee*, std::string>>;
  // For the same takers on the same line, an assistant and the referee give opposite signs. At z
  // 65 the left side's throw is throwInL from the assistant and throwInR from the referee. Both
  // takers are tried at each spot, so a sign that ignored them would fail.
  const struct {
    Vector3 spot;
    FieldSide takers;
    const Referee* official;
    const char* sign;
  } throwIns[] = {
      {{-30, 0, 65}, FieldSide::Left, left, "throwInL"},   {{-30, 0, 65}, FieldSide::Right, left, "throwInR"},
      {{30, 0, -65}, FieldSide::Right, right, "throwInL"}, {{30, 0, -65}, FieldSide::Left, right, "throwInR"},
      {{30, 0, 65}, FieldSide::Right, main, "throwInL"},   {{30, 0, 65}, FieldSide::Left, main, "throwInR"},
      {{-30, 0, -65}, FieldSide::Left, main, "throwInL"},  {{-30, 0, -65}, FieldSide::Right, main, "throwInR"},
  };
  // Throws away whatever was signalled before the first case.
  signalled();
  for (const auto& [spot, takers, official, sign] : throwIns) {
    officials.SignalThrowIn(spot, takers);
    EXPECT_EQ(signalled(), (Given{{official, sign}}))
        << "throw-in at " << spot.x << ", " << spot.z << " for side " << static_cast<int>(takers);
  }
  // Here the assistants give the same sign at either end, and the referee uses the one named
  // offside for the two corners that are his.
  const struct {
    FieldSide side;
    StadiumCornerSide corner;
    const Referee* official;
    const char* sign;
  } corners[] = {{FieldSide::Left, StadiumCornerSide::Top, left, "throwInR"},
                 {FieldSide::Right, StadiumCornerSide::Bottom, right, "throwInR"},
                 {FieldSide::Left, StadiumCornerSide::Bottom, main, "offside"},
                 {FieldSide::Right, StadiumCornerSide::Top, main, "offside"}};
  for (const auto& [side, corner, official, sign] : corners) {
    officials.SignalCorner(side, corner, {});
    EXPECT_EQ(signalled(), (Given{{official, sign}}))
        << "corner of side " << static_cast<int>(side) << ", " << static_cast<int>(corner);
  }

  // The corner rows both have the ball at z 64, yet the expected z changes sign with x: he keeps
  // to his own diagonal, whichever corner it is. For a goal kick he waits 10 beyond halfway, on
  // the half away from the kick. The throw-in at (50, 69) works out at (22.5, 12.07).
  const struct {
    GameState restart;
    Vector3 ball;
    Vector3 expected;
  } spots[] = {{GameState::Corner, {99, 0, 64}, {60, 0, 35}},
               {GameState::Corner, {-99, 0, 64}, {-60, 0, -35}},
               {GameState::BrankarKickIn, {90, 0, 0}, {-10, 0, -35}},
               {GameState::BrankarKickIn, {-90, 0, 0}, {10, 0, 35}},
               {GameState::ThrowIn, {50, 0, 69}, {0.9f * 50 / 2, 0, 0.9f * 50 / 69 * 37 / 2}}};
  SoccerPlayer& holder = *game->teamA->GetPlayer(5);
  for (const auto& [restart, at, expected] : spots) {
    holder.SetPosition(at, true);
    // Once he has the ball it goes where he is put, so it needs handing over just the first time.
    if (!holder.HasBall()) holder.GiveBall(ball);
    officials.ForceUpdatePositions(restart);
    SCOPED_TRACE(fmt::format("restart {} with the ball at ({}, {})", static_cast<int>(restart), at.x, at.z));
    EXPECT_NEAR(main->Position().x, expected.x, 0.01f);
    EXPECT_NEAR(main->Position().z, expected.z, 0.01f);
  }
}

// With the stick, the follow camera waits behind the user's thrower, out on his line at its view's own height, and
// faces the pitch, while the throw-in's own camera is shown.
TEST_F(MatchFlow, AtTheUsersThrowInTheFollowCameraStandsBehindTheThrower) {
  UseButtons();
  StartQuickMatch();
  // The brain would place the lens over it.
  game->virtualCameraManager->ToggleBrain(false);
  const CameraFollowTarget& follow = *game->cameraFollow;
  // Read from the corner view's own settings, so the check follows them if they are changed.
  const float height = follow.modes.at(Core::CameraModeCorner).distanceOffset.y;
  SoccerPlayer& culprit = *game->teamB->GetPlayer(3);
  for (const float zSign : {-1.0f, 1.0f}) {
    SCOPED_TRACE(zSign < 0 ? "near line" : "far line");
    // The computer's player touches the ball last, so the throw-in goes to the user. The sign
    // sends it over the near line first and over the far one in the second round.
    RollBall(culprit, {20, 0, 64 * zSign}, {20, 0, 75 * zSign});
    Await(
        "the thrower", [&] { return game->IsThrowIn() && !game->HasTransition(); }, 5);
    const Vector3 thrower = ball->Owner()->Position();
    EXPECT_EQ(follow.SelectedModeIndex(), Core::CameraModeCorner);
    EXPECT_NEAR(follow.Position().x, thrower.x, 0.01f);
    EXPECT_NEAR(follow.Position().y, height, 0.01f);
    // The camera is 20 further from the pitch than the thrower. Outwards is the sign of the line
    // he stands on, and facing the pitch is the opposite sign, as the next check has it.
    EXPECT_NEAR(follow.Position().z, thrower.z + 20 * zSign, 0.01f);
    EXPECT_GT(follow.Forward().z * -zSign, 0.9f) << "it faces the pitch";
    EXPECT_EQ(game->virtualCameraManager->CurrentCamId(),
              zSign < 0 ? Core::VirtualCamera_ThrowinBottom : Core::VirtualCamera_ThrowinTop);
    // Holds the key for 0.4 seconds, which takes the throw and brings play back.
    PressKey("K", 0.4f);
    Await(
        "the throw", [&] { return game->IsPlaying(); }, 5);
    // Starts the next round from open play in the middle, with the ball at the feet of the player
    // who is to put it out again.
    culprit.SetPosition({}, true);
    culprit.GiveBall(ball);
    RunFor(0.3f);
  }
}

// The pedestal at the tunnel holds the trophy before a final, and the match ball before any other match.
TEST_F(MatchFlow, ThePedestalHoldsTheTrophyOnlyBeforeAFinal) {
  // Each final is paired with the round just before it, so a limit that is one off shows up in one
  // of the two rows. For a season the final is round 9.
  const struct {
    GameType type;
    int round;
    bool final;
  } cases[] = {{GameType::Season, 9, true},
               {GameType::Season, 8, false},
               {GameType::Tournament, TournamentProgressMatch::kFinalStage, true},
               {GameType::Tournament, TournamentProgressMatch::kFinalStage - 1, false}};
  for (const auto& [type, round, final] : cases) {
    SCOPED_TRACE(fmt::format("type {} round {}", static_cast<int>(type), round));
    OrderQuickMatch();
    // Both calls turn the quick order into another kind of match and leave its teams as they were,
    // so they come after it and before the match opens.
    type == GameType::Season ? GameInfo::Instance()->SetSeasonGame(round)
                             : GameInfo::Instance()->SetTournamentGame(Core::TournamentStagePlayOff, round);
    OpenMatch();
    const MatchTrophyHolder& pedestal = *game->trophyHolder;
    EXPECT_EQ(pedestal.trophy != nullptr, final);
    EXPECT_EQ(ball->Parent() == pedestal.ballParent, !final);
  }
}

// The away keeper changes out of a jersey that the home keeper wears; otherwise each wears his own.
TEST_F(MatchFlow, TheAwayKeeperChangesOutOfTheHomeKeepersJersey) {
  const std::vector<TeamDefinition>& teams = Database::Teams().AllTeams();
  const TeamDefinition& home = teams.front();
  // Looks for a club other than the home one whose keepers wear the same jersey; the search after
  // it finds one whose keepers do not.
  const auto twin = std::ranges::find_if(teams, [&](const TeamDefinition& team) {
    return team.ID() != home.ID() && team.GkJerseyId() == home.GkJerseyId();
  });
  const auto other =
      std::ranges::find_if(teams, [&](const TeamDefinition& team) { return team.GkJerseyId() != home.GkJerseyId(); });
  // The catalogue has to offer both kinds of club. Without this check a missing one would be read
  // through an end iterator below.
  ASSERT_TRUE(twin != teams.end() && other != teams.end());
  for (const auto& [away, worn] :
       {std::pair{&*twin, twin->GkAlternateJerseyId()}, std::pair{&*other, other->GkJerseyId()}}) {
    OrderQuickMatch();
    GameInfo::Instance()->SetHomeTeamId(home.ID(), true, KitType::Home, 0);
    GameInfo::Instance()->SetAwayTeamId(away->ID(), false, KitType::Away, 0);
    // The plan is drawn from the order alone, so the jerseys can be checked without opening a
    // match.
    const MatchPlan plan = MatchPlan::FromOrder();
    EXPECT_EQ(plan.KeeperJerseyId(TeamSide::Home), home.GkJerseyId());
    EXPECT_EQ(plan.KeeperJerseyId(TeamSide::Away), worn) << away->Name();
  }
}

TEST_F(MatchFlow, AnAssistantWhoTurnsRoundOnHisLaneKeepsThePitchInView) {
  StartQuickMatch();
  for (const FieldSide half : {FieldSide::Left, FieldSide::Right}) {
    SCOPED_TRACE(half == FieldSide::Left ? "left" : "right");
    // Turns his half into a positive direction. Multiplied by it, a larger x is nearer to the goal
    // line he looks after, in either half.
    const float sign = half == FieldSide::Right ? 1 : -1;
    Team& defenders = *(game->teamA->fieldSide == half ? game->teamA : game->teamB);
    SoccerPlayer& holder = *game->OtherTeam(&defenders)->GetPlayer(5);
    const Referee& assistant = *game->refereeController->GetRefereeByType(RefereeType::Assistant, half);
    // How far he has looked towards the stands behind him. The pitch is towards z = 0.
    const auto lastDefenderAt = [&](float x, float seconds) {
      // The right assistant stands at z -67 with the pitch on his positive side, so a glance at
      // the stands has a negative z, which -sign turns positive. On the left both signs are
      // reversed. The largest such glance is what is returned; 0 means that he never looked away.
      float awayFromPitch = 0;
      RunUntil(
          [&] {
            for (SoccerPlayer* player : defenders.FieldPlayers()) player->SetPosition({sign * x, 0, 0}, true);
            // The ball is kept in the middle of the pitch, so the assistant's place is decided by
            // the defenders' line and not by the ball.
            holder.SetPosition({0, 0, 20}, true);
            if (!holder.HasBall() && game->IsPlaying()) holder.GiveBall(ball);
            awayFromPitch = std::max(awayFromPitch, -sign * assistant.Forward().z);
            return false;
          },
          seconds);
      return awayFromPitch;
    };
    // This first run just gets him moving up his lane, and its glance is not judged. The turns
    // that follow are tested only if he really is running that way, hence the assertion after it.
    lastDefenderAt(85, 1.5f);
    ASSERT_GT(sign * assistant.Forward().x, 0.9f) << "he runs up his lane";
    EXPECT_LT(lastDefenderAt(15, 1.5f), 0.1f);
    EXPECT_LT(sign * assistant.Forward().x, -0.5f) << "and then back down it";
    EXPECT_LT(lastDefenderAt(85, 1.5f), 0.1f);
    EXPECT_GT(sign * assistant.Forward().x, 0.5f) << "and up again";
  }
}

TEST_F(MatchFlow, TheRefereeBackingAwayLooksWhereHeWillStandOnceAKeeperHasTheBall) {
  StartQuickMatch();
  const Referee& referee = *game->refereeController->GetRefereeByType(RefereeType::Main);
  SoccerPlayer& crowding = *game->teamA->GetPlayer(5);
  RunUntil(
      [&] {
        // Keeping the player 4 away on the positive z side in every frame makes the referee back
        // off without end, his face towards that side. From there he has to turn clearly when the
        // keeper gets the ball.
        crowding.SetPosition(referee.Position() + Vector3{0, 0, 4}, true);
        if (!crowding.HasBall() && game->IsPlaying()) crowding.GiveBall(ball);
        return false;
      },
      1.5f);
  ASSERT_GT(referee.Forward().z, 0.9f) << "he faces the player he backs away from";
  SoccerPlayer& keeper = *game->teamB->GetPlayer(0);
  ASSERT_TRUE(keeper.IsGoalkeeper());
  keeper.GiveBall(ball);
  RunFor(0.3f);
  // His place for a keeper's ball is far up his diagonal, towards that keeper.
  EXPECT_GT(referee.Forward().x * Math::Sign(keeper.Position().x), 0.85f);
}

TEST_F(MatchFlow, AnOfficialWhoseFaceIsMissingWearsTheStockOne) {
  const FootballerBody body = BuildRefereeBody(Node::Create("official"), 100000);
  const TexturePtr stock = Database::Faces().DefaultHomeFace();
  // If the stock face were missing, a material without a texture would compare equal to it and the
  // search would succeed for the wrong reason.
  ASSERT_TRUE(stock);
  // Parts of the body that are switched off are searched as well, since the face need not be on an
  // active one.
  const auto renderers = body.root->GetAllInChildren<Renderer>(Inactive::Include);
  EXPECT_TRUE(std::ranges::any_of(renderers, [&](const Renderer* renderer) {
    return std::ranges::any_of(renderer->materials,
                               [&](const auto& material) { return material->MainTexture() == stock; });
  }));
}

TEST_F(MatchFlow, FastPlayersRunTwiceAsFast) {
  // Opens a match for each mode and asks the same player of the computer's side for his top speed,
  // so the mode is the one thing that differs between the two figures.
  const auto pace = [&](SpecialMode mode) {
    OrderQuickMatch(TeamSide::Home, mode);
    OpenMatch();
    return game->teamB->GetPlayer(5)->Controller()->MaxSpeed(false, false);
  };
  const float usual = pace(SpecialMode::None);
  EXPECT_FLOAT_EQ(pace(SpecialMode::FastPlayers), 2 * usual);
}

TEST_F(MatchFlow, TheBouncyBallBouncesHigherAndLongerThanTheUsualOne) {
  // How high the same lob rises after its second landing, and for how long it is off the ground.
  const auto bounces = [&](SpecialMode mode) {
    OrderQuickMatch(TeamSide::Home, mode);
    OpenMatch();
    // Everybody is moved to z -60, well away from the ball's path along z 30, so that no one traps
    // the lob. The ball is then taken from whoever holds it and placed low at x -60.
    for (SoccerPlayer* player : game->AllPlayers()) player->SetPosition({0, 0, -60}, true);
    ball->GiveTo(nullptr);
    ball->SetPosition({-60, Core::BallZeroY, 30}, true);
    ball->AngleShoot(40, 0.2f, Vector3::kRight);
    int landings = 0;
    float rise = 0, seconds = 0, airborne = 0;
    bool falling = false;
    RunUntil(
        [&] {
          const float height = ball->Position().y, up = ball->Movement()->Velocity().y;
          // A landing is the frame in which the ball goes up after having fallen in the one
          // before. Going by the change of direction avoids having to catch the exact frame in
          // which it touches the ground.
          if (falling && up > 0) ++landings;
          falling = up < 0;
          if (landings >= 2) rise = std::max(rise, height - Core::BallZeroY);
          seconds += Time::Delta();
          // Overwritten in each frame in which the ball is more than 0.05 up, so it ends as the
          // moment of its last such frame, not as the sum of its time in the air.
          if (height > Core::BallZeroY + 0.05f) airborne = seconds;
          return false;
        },
        10);
    return std::pair(rise, airborne);
  };
  const auto [usualRise, usualAirborne] = bounces(SpecialMode::None);
  const auto [bouncyRise, bouncyAirborne] = bounces(SpecialMode::BouncyBall);
  // The usual ball has to bounce visibly too. With a rise of nearly nothing, twice as high would
  // prove little.
  EXPECT_GT(usualRise, 0.1f);
  EXPECT_GT(bouncyRise, 2 * usualRise);
  EXPECT_GT(bouncyAirborne, usualAirborne + 1);
}

TEST_F(MatchFlow, DistancesBelongToTheirOwnPair) {
  StartQuickMatch();
  // Brings the table of distances up to date. No frame runs afterwards, so the figures can be
  // compared exactly instead of within a margin.
  game->UpdatePlayerInfo();
  for (const SoccerPlayer* a : game->AllPlayers()) {
    for (const SoccerPlayer* b : game->AllPlayers()) {
      PlayerInfo info;
      // Every pair is asked for in both orders. For a player and himself the answer is false, and
      // info must still read 0, which is his distance from himself.
      ASSERT_EQ(game->GetPlayerInfo(a->ID(), b->ID(), info), a != b);
      ASSERT_EQ(info.distance, Distance(a->Position(), b->Position()));
    }
  }
}

TEST_F(MatchFlow, OfficialsFollowThePlayAndKeepToTheirLanes) {
  StartQuickMatch();
  SoccerPlayer& winger = *game->teamA->GetPlayer(5);
  RunUntil(
      [&] {
        // Held near the right end for ten seconds, this gives the officials time to arrive. The
        // referee has to come along past x 40.
        winger.SetPosition({70, 0, -55}, true);
        if (!winger.HasBall()) winger.GiveBall(ball);
        return false;
      },
      10);
  const RefereeController& officials = *game->refereeController;
  EXPECT_GT(officials.GetRefereeByType(RefereeType::Main)->Position().x, 40);
  const Vector3 left = officials.GetRefereeByType(RefereeType::Assistant, FieldSide::Left)->Position();
  EXPECT_EQ(left.z, 67);
  // With play at the other end, the left assistant waits in his own half, between x -50 and -5,
  // and stays on his lane at z 67 exactly.
  EXPECT_THAT(left.x, testing::AllOf(testing::Gt(-50), testing::Lt(-5)));
}

TEST_F(MatchFlow, BareBootAsksForALowResolutionAndGoesOn) {
  // No match is ordered or opened here; the setup component alone has to ask for the screen mode
  // and then move on to the splash scene.
  Node::Create("setup").Add<GameSetup>();
  Await("the splash screen", [&] { return ActiveScene() == Core::SceneSplash; });
  EXPECT_EQ(PerWorld<ScreenMode>().fullScreenRequest, Vector2(852, 480));
}

TEST_F(MatchFlow, UnknownTeamReturnsToTheMenu) {
  OrderQuickMatch();
  GameInfo::Instance()->SetAwayTeamId(99999, false, KitType::Away, 0);
  // The scene is loaded directly, as this match never gets as far as being ready. One error is
  // expected, and it has to name the id that was not found.
  LoadScene(Core::SceneMain);
  AwaitMenu();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("99999")));
}

TEST_F(MatchFlow, AchievementBannersQueueAndTheScoreComesBack) {
  KeepAchievements();
  StartQuickMatch();
  AchievementPopup& popup = *AchievementPopup::Instance();
  // Feeds tackles until one reaches a stage and its banner appears. The limit of 1000 makes the
  // test fail instead of running on if none does.
  for (int i = 0; i < 1000 && !popup.IsShowing(); ++i) {
    game->StatUpdated(TeamSide::Home, GameStatType::Tackle, true);
    Step();
  }
  const std::string first = popup.description->Text();
  const AchievementProgressItem item;
  // Asked for while the first banner is up, so it has to wait its turn. After two seconds the
  // first is still there; after three the second has replaced it, and the score is still faded to
  // make room. The item is handed over by address and lives until the end of the test.
  popup.AddAchievement(Database::Achievements().GetAchievementDefinition(Core::AchievementGeneralGoalsId), &item);
  RunFor(2);
  EXPECT_EQ(popup.description->Text(), first);
  RunFor(1);
  EXPECT_NE(popup.description->Text(), first);
  EXPECT_LT(game->UIGameScore()->canvasGroup->alpha, 0.35f);
  RunFor(3);
  EXPECT_FALSE(popup.IsShowing());
  EXPECT_GT(game->UIGameScore()->canvasGroup->alpha, 0.95f);

  // A stage reached while tappables fill the screen: the banner waits out of sight, and the score comes back
  // meanwhile.
  const Kit::LayerParts cover = Kit::Layer(Node::Create("cover"), "cover");
  // Six strips of 170, one every 180, leave gaps of 10 between them, too narrow for a banner.
  for (int row = 0; row < 6; ++row) Kit::TapArea(cover, At::TopStrip(180.0f * row, 170, 0));
  const std::string last = popup.description->Text();
  // The new text is set as soon as the next stage is reached, even while the banner has no place
  // to appear, so a changed text shows that one is waiting. No frame runs in this loop.
  for (int i = 0; i < 1000 && popup.description->Text() == last; ++i)
    game->StatUpdated(TeamSide::Home, GameStatType::Tackle, true);
  ASSERT_NE(popup.description->Text(), last);
  RunFor(1);
  EXPECT_FALSE(popup.IsShowing());
  EXPECT_GT(game->UIGameScore()->canvasGroup->alpha, 0.95f);
  // With the strips gone there is room again, and the waiting banner appears within half a second.
  cover->node->SetActive(false);
  RunFor(0.5f);
  EXPECT_TRUE(popup.IsShowing());
  RunFor(2);
  EXPECT_FALSE(popup.IsShowing());
}

TEST_F(MatchFlow, TheLineUpShowsTheClubsBoughtCrestInItsHeaderAndItsFlagOnItsCard) {
  constexpr int kCrest = 2;
  constexpr auto kLogos = RealCareerCosmeticDefinitionType::Logos;
  const bool atHome = OrderCareerMatch();
  // The crest has to be chosen and saved before the match opens, because the line-up is filled in
  // while it opens.
  Career().save->SetUsedCosmeticIdByType(kCrest, kLogos, true);
  ASSERT_TRUE(Career().SaveProgress());
  OpenMatch();
  Await(
      "the line-up", [&] { return Shows("game_matchday"); }, 4);
  const MatchDay& window = *Scenes::Find<MatchDay>(Inactive::Include);
  // The club may have been drawn at home or away, so its card is picked by what the order
  // answered.
  const UI::Team& club = *(atHome ? window.home : window.away).team;
  const UI::Team& rival = *(atHome ? window.away : window.home).team;
  const SpritePtr crest = Database::RealCareerCosmetics().GetCosmeticById(kLogos, kCrest)->SpriteRefTexture().Get();
  // Without a crest in the catalogue, an empty logo would match it below.
  ASSERT_TRUE(crest);
  EXPECT_EQ(club.logo->sprite, crest);
  EXPECT_EQ(club.logo2->sprite, Database::Teams().GetTeamById(kClub)->Flag());
  EXPECT_EQ(rival.logo->sprite, rival.logo2->sprite);
}

// The keeper's shirt stands out and the captain is marked; once its pages have begun to turn, each tap turns one, and
// the tap on the last ends the line-up.
TEST_F(MatchFlow, TheLineUpMarksKeeperAndCaptainAndATapOnItsLastPageEndsIt) {
  OrderQuickMatch();
  OpenMatch();
  Await(
      "the line-up scene", [&] { return Scenes::Find<MatchDay>(Inactive::Include) != nullptr; }, 4);
  // Gives the window, which has only just been found, two frames to fill in its names and shirts.
  Step(2);
  const Ref<MatchDay> window = Scenes::Find<MatchDay>(Inactive::Include);
  const Roster roster = Database::Players().GetPlayersByTeamId(kHomeId);
  const int captain = Database::Players().GetTeamCaptainId(kHomeId, false);
  // The line-up has the order of the roster, so row i is roster[i]. Row 0 is the keeper and has
  // the goalkeeper's colour, the others are white. The captain can be in any row and is found by
  // his id.
  for (int i = 0; i < std::ssize(window->home.formationName); ++i) {
    EXPECT_EQ(window->home.formationName[i]->Text().ends_with(" (C)"), roster[i]->PlayerId() == captain) << i;
    EXPECT_EQ(window->home.formationDresses[i]->color, i == 0 ? window->goalkeeperColor : Color::kWhite) << i;
    EXPECT_EQ(window->home.formationNumber[i]->color, Color::kBlack) << "both shirts are light; " << i;
  }

  // Read before the first tap, since the count is the measure for the loop below.
  const int pages = window->tapsToEnd;
  // This tap sets the pages turning and is not one of those counted.
  Tap();
  RunFor(0.5f);
  int taps = 0;
  // Ends when the match leaves its preview. If a tap were ignored, the limit of twice the pages
  // would stop the loop and the count would come out wrong instead of the test hanging.
  for (; game->State() == GameState::MatchPreview && taps < 2 * pages; ++taps) {
    Tap();
    RunFor(0.5f);
  }
  EXPECT_EQ(taps, pages);
}

// The marker of a pass goes in the first frame in which the ball is further from its target than in the one before.
TEST_F(MatchFlow, APasssMarkerStaysUntilTheBallHasPassedItsTarget) {
  StartQuickMatch();
  SoccerPlayer& passer = *game->teamA->GetPlayer(2);
  // The passer touches the ball and lets it go again, which leaves it loose before it is placed 30
  // from the target along x.
  passer.GiveBall(ball);
  passer.GiveBall(nullptr);
  ball->SetPosition({-60, 0, -60}, true);
  const Vector3 target(-90, Core::BallZeroY, -60);
  ball->SetIsPassed(true);
  ball->PassTo(target, 1);
  // Squared distances serve to tell nearer from further. The limit of 4 below therefore means
  // within 2 of the target.
  const auto away = [&] { return DistanceSquared(ball->Position(), target); };
  float before = away();
  int frames = 0;
  // Leaves at the first frame in which the ball moves away again. Up to then the marker has to be
  // on in every frame. Reaching 300 means that the ball never passed the target, which the check
  // after the loop reports.
  for (; frames < 300; ++frames) {
    Step();
    if (away() > before) break;
    ASSERT_TRUE(ball->ballTargetMarker->IsEnabled()) << "frame " << frames;
    before = away();
  }
  EXPECT_LT(frames, 300);
  EXPECT_LT(before, 4) << "it came by the target";
  EXPECT_FALSE(ball->ballTargetMarker->IsEnabled());
}

TEST_F(MatchFlow, ASecondLegsTopBarAddsEveryGoalToTheFirstLegsScore) {
  StartQuickMatch();
  GameScore& score = *game->UIGameScore();
  EXPECT_FALSE(score.prevMatchScore->IsActive()) << "a single match has no aggregate";
  // The bracketed figure is the first leg plus this match. From 2-1, a home goal makes it 3-1,
  // while the match's own score reads 1-0.
  score.SetPrevMatchScore({2, 1});
  EXPECT_EQ(score.prevMatchScoreValue->Text(), "(2-1)");
  ScoreGoal(*game->teamA->GetPlayer(9), FieldSide::Right);
  EXPECT_EQ(score.scoreValue->Text(), "1-0");
  EXPECT_EQ(score.prevMatchScoreValue->Text(), "(3-1)");
}

TEST_F(MatchFlow, TheGoalBannerCountsAScorersGoalsAndCallsEveryThirdAHatTrick) {
  OrderQuickMatch();
  OpenMatch();
  GoalScorerCopa& banner = *game->goalScorerUi;
  const TeamPlayerDefinition& scorer = *game->teamA->GetPlayer(9)->PlayerDef();
  const auto goals = [](int count) { return fmt::format("{}    {}", Loc::Get("challenge_result_goals"), count); };
  // An own goal outranks the count: three of them show the own-goal text and not a hat-trick. The
  // rows with 4 and 7 check that the plain count comes back after each hat-trick.
  const struct {
    int goals;
    bool ownGoal;
    std::string line;
  } cases[] = {{1, false, goals(1)},    {3, false, "HATTRICK!"}, {4, false, goals(4)},
               {6, false, "HATTRICK!"}, {7, false, goals(7)},    {3, true, Loc::Get("own_goal")}};
  for (const auto& [count, ownGoal, line] : cases) {
    banner.SetScorer(nullptr, scorer, count, ownGoal);
    EXPECT_EQ(banner.flavourText->Text(), line) << count << (ownGoal ? " own goals" : " goals");
  }
  // Hidden by a pause as it unfolds, it comes back whole rather than half drawn.
  banner.Show();
  // Five frames in, the texts are still fading in. Hiding and showing at this point must leave
  // them at their final strength, 0.9 for the name and 1 for the line below it.
  Step(5);
  banner.Hide();
  banner.ShowCanvas();
  EXPECT_FLOAT_EQ(banner.scorerName->color.a, 0.9f);
  EXPECT_FLOAT_EQ(banner.flavourText->color.a, 1);
}

TEST_F(MatchFlow, CareerWindowPaysEachBonusOnlyWhenEarned) {
  RealCareerProgress& career = Career();
  OrderCareerMatch();
  OpenMatch();
  // One player from each side, so that the award for the best man can go to the club or to its
  // opponent.
  const int mine = game->teamA->GetPlayer(4)->ID(), theirs = game->teamB->GetPlayer(4)->ID();
  // A goalless draw still earns the clean sheet. The win by 2-1 pays for both goals but for no
  // clean sheet, and away from home there is no stadium bonus. In the home defeat the single goal
  // and the stadium still pay.
  const struct {
    int myScore, theirScore;
    bool atHome;
    int motmId, pay;
  } cases[] = {
      {0, 0, true, mine,
       career.MatchDrawCoins(0) + career.CleanSheetCoins(0) + career.HomeStadiumBonusCoins(0) + career.MotmCoins(0)},
      {2, 1, false, theirs, career.MatchWinCoins(0) + 2 * career.GoalsScoredCoins(0)},
      {1, 3, true, theirs, career.MatchLossCoins(0) + career.GoalsScoredCoins(0) + career.HomeStadiumBonusCoins(0)},
  };
  for (const auto& paid : cases) {
    SCOPED_TRACE(fmt::format("{}-{}", paid.myScore, paid.theirScore));
    // Each report pays as soon as it is shown, so the wallet grows from row to row and only the
    // difference belongs to this one.
    const int before = Currency::Instance()->Coins();
    game->uiGameResultWindow->SetValues(
        CareerReport{kClub, game->teamB->ID(), paid.motmId, paid.myScore, paid.theirScore, paid.atHome});
    EXPECT_EQ(Currency::Instance()->Coins() - before, paid.pay);
    EXPECT_EQ(game->uiGameResultWindow->totalCoinsText->Text(), std::to_string(paid.pay));
  }
}

TEST_F(MatchFlow, CareerMatchBooksAHatTrickWithAllItsAssistsAndPays) {
  RealCareerProgress& career = Career();
  RealCareerSchedule& schedule = Schedule();
  const bool atHome = OrderCareerMatch();
  OpenMatch();
  KickOff();
  SoccerPlayer &striker = *game->teamA->GetPlayer(9), &provider = *game->teamA->GetPlayer(6);
  // Every third goal of his is a hat-trick.
  for (int goal = 1; goal <= 6; ++goal) {
    // The provider touches the ball last before the striker scores, which makes the assist his.
    provider.GiveBall(ball);
    provider.GiveBall(nullptr);
    ScoreGoal(striker, FieldSide::Right);
    Await("the banner", [&] { return game->goalScorerUi->IsShowing(); });
    EXPECT_EQ(game->goalScorerUi->flavourText->Text() == "HATTRICK!", goal % 3 == 0) << goal;
    KickOff();
  }
  // Both periods are ended with the score as it really stands, so the result that is booked agrees
  // with the goals credited to the striker.
  const Score score = game->UIGameScore()->Current();
  EndPeriod(score);
  Continue();
  KickOff();
  // Taken just before the last whistle, since it is the end of the match that pays.
  const int coinsBefore = Currency::Instance()->Coins();
  EndPeriod(score);

  // Six goals hold two hat-tricks, completed by the third and the sixth, and each goal had the
  // same provider.
  EXPECT_EQ(career.GetStatsForTeam(kClub)->GetStatsForPlayer(striker.ID())->Hattricks(), 2);
  EXPECT_EQ(career.GetStatsForTeam(kClub)->GetStatsForPlayer(provider.ID())->Assists(), 6);
  // Both line-ups have played the match.
  for (Team* side : {game->teamA.Get(), game->teamB.Get()}) {
    const SoccerPlayer& player = *side->GetPlayer(4);
    EXPECT_EQ(career.GetStatsForTeam(side->ID())->GetStatsForPlayer(player.ID())->MatchesPlayed(), 1);
  }
  EXPECT_EQ(schedule.save->NextGame()->round, 2);
  // For six goals and none conceded the club is paid the win, each goal, the clean sheet and the
  // award for the best man. The stadium bonus depends on where the fixture was drawn.
  const int pay = career.MatchWinCoins(0) + 6 * career.GoalsScoredCoins(0) + career.CleanSheetCoins(0) +
                  career.MotmCoins(0) + (atHome ? career.HomeStadiumBonusCoins(0) : 0);
  EXPECT_EQ(Currency::Instance()->Coins() - coinsBefore, pay);
  EXPECT_TRUE(Shows("match_win"));
}

// A kill on the result screen of a club career match: the result is kept, and with it what the match added to the
// achievements.
TEST_F(MatchFlow, ACareerMatchKilledOnItsResultKeepsWhatItAddedToTheAchievements) {
  KeepAchievements();
  OrderCareerMatch();
  OpenMatch();
  KickOff();
  ScoreGoal(*game->teamA->GetPlayer(9), FieldSide::Right);
  Await("the banner", [&] { return game->goalScorerUi->IsShowing(); });
  KickOff();
  const Score score = game->UIGameScore()->Current();
  EndPeriod(score);
  Continue();
  KickOff();
  EndPeriod(score);
  ASSERT_TRUE(game->IsMatchOver());
  // Read from the live progress before the kill, to be compared with what is loaded after it. One
  // match played shows that the whistle has already been counted.
  const int played = Achieved(Core::AchievementGeneralMatchPlayId), scored = Achieved(Core::AchievementGeneralGoalsId);
  ASSERT_EQ(played, 1);
  KillNow();
  ASSERT_TRUE(Schedule().LoadProgress(false) &&
              ProgressManager::Instance()->Get<AchievementProgress>()->LoadProgress(false));
  EXPECT_EQ(Schedule().save->NextGame()->round, 2);
  EXPECT_EQ(Achieved(Core::AchievementGeneralMatchPlayId), played);
  EXPECT_EQ(Achieved(Core::AchievementGeneralGoalsId), scored);
}

// The stadium whose turn it was is saved as the match takes it, so a kill at any write on the pause's way to the menu
// keeps it, whether or not what play gathered has landed by then.
TEST_F(MatchFlow, AMatchLeftByItsPauseKilledAtAnyWriteKeepsTheStadiumsTurn) {
  constexpr const char* kStadiumTurnKey = "lastStadiumScene";
  int whole = 0;
  // Each round lets the writing fail at a later operation. The first numbers cut it off early, and
  // the last ones are meant to lie beyond the whole way to the menu, which the count in whole
  // confirms.
  for (int operation = 1; operation <= 16; ++operation) {
    SCOPED_TRACE(fmt::format("killed at operation {}", operation));
    // Every round starts from empty storage and a fresh start of the game, so nothing saved in the
    // round before can stand in for what this one failed to save.
    files.files.clear();
    Kill();
    KeepAchievements();
    const int saved = Preferences::GetInt(kStadiumTurnKey);
    StartQuickMatch();
    // The turn is read before the fault is set, when the match has already taken its stadium.
    // Whatever fails later, this value has to survive.
    const int turn = Preferences::GetInt(kStadiumTurnKey);
    ASSERT_NE(turn, saved) << "the match took no stadium in turn";
    game->StatUpdatedF(GameStatType::Distance, 40);
    files.Inject(MemoryFileSystem::Fault{.operation = operation, .forGood = true});
    game->QuitClicked(false);
    AwaitMenu();
    // The fault is lifted before the kill and the loading, so that only the writes on the way out
    // are affected and not the reading back.
    files.Inject(std::nullopt);
    KillNow();
    ASSERT_TRUE(ProgressManager::Instance()->Get<AchievementProgress>()->LoadProgress(false));
    // The distance may or may not have been kept, depending on the round. Only the stadium's turn
    // is required each time.
    const bool gathered = Achieved(Core::AchievementGeneralDistanceId) > 0;
    EXPECT_EQ(Preferences::GetInt(kStadiumTurnKey), turn);
    whole += gathered;
  }
  EXPECT_GT(whole, 0) << "no kill came after the whole way to the menu";
}

// What play counts for an achievement and for the day's quest lands in both or in neither, killed at any write: a
// tackle that reaches the achievement's stage, which saves at once, and a match left before its end, as a quit leaves
// it, which saves what its runs with the ball gathered.
TEST_F(MatchFlow, WhatPlayCountsForAnAchievementAndAQuestLandsInBothOrNeither) {
  struct Case {
    const char* name;
    int achievementId, questId;
    /// Short of the achievement's first stage by this much.
    int shortBy;
    std::function<void(Game&)> play;
  };
  const Case cases[] = {
      {"a tackle that reaches a stage", Core::AchievementGeneralTacklesId, Core::QuestTackles, 1,
       [](Game& game) { game.StatUpdated(TeamSide::Home, GameStatType::Tackle, true); }},
      {"a run that reaches a stage", Core::AchievementGeneralDistanceId, Core::QuestDistance, 1,
       [](Game& game) { game.StatUpdatedF(GameStatType::Distance, 40); }},
      {"a match left after a run", Core::AchievementGeneralDistanceId, Core::QuestDistance, 100000,
       [](Game& game) {
         game.StatUpdatedF(GameStatType::Distance, 40);
         // Switching the game's node off ends the match as a quit does, and it is this that saves
         // the distance gathered so far.
         game.node->SetActive(false);
       }},
  };
  for (const Case& c : cases) {
    int whole = 0;
    for (int operation = 1; operation <= 16; ++operation) {
      SCOPED_TRACE(fmt::format("{}, killed at operation {}", c.name, operation));
      files.files.clear();
      Kill();
      KeepAchievements();
      AchievementProgress& achievements = *ProgressManager::Instance()->Get<AchievementProgress>();
      const int stage = Database::Achievements().GetAchievementDefinition(c.achievementId)->GetValue(0, true);
      // Where the achievement starts. For a stage of 100, a shortfall of 1 gives 99, so the play
      // completes it and saves at once; a shortfall of 100000 is held at 0 and leaves the saving
      // to the end of the match.
      const int start = std::max(stage - c.shortBy, 0);
      AchievementProgressItem& item = *achievements.GetProgressById(c.achievementId);
      // Whole counts and fractional ones, such as distance, have a counter each. Both are set, so
      // the start is the same whichever one the play adds to.
      item.currentProgress = start;
      item.fCurrentProgress = static_cast<float>(start);
      ASSERT_TRUE(achievements.SaveProgress());
      // Fetched again at each use, so nothing after the kill works on the progress object from
      // before it.
      const auto quests = [] { return ProgressManager::Instance()->Get<DailyQuestsProgress>(); };
      quests()->Create();
      *quests()->save->GetItem(0) =
          DailyQuestProgressItem::Draw(*Database::DailyQuests().GetQuestDefinition(c.questId, true), 1);
      ASSERT_TRUE(quests()->SaveProgress());
      StartQuickMatch();
      // Set only after the match has started. The saves made while preparing and opening it
      // succeed, and the operations are counted from the play onwards.
      files.Inject(MemoryFileSystem::Fault{.operation = operation, .forGood = true});
      c.play(*game);
      files.Inject(std::nullopt);
      KillNow();
      ASSERT_TRUE(quests()->LoadProgress(false) &&
                  ProgressManager::Instance()->Get<AchievementProgress>()->LoadProgress(false));
      const bool inQuest = quests()->save->GetItem(0)->currentProgress > 0;
      const bool inAchievement = Achieved(c.achievementId) > start;
      // Either result is fine as long as both agree. A round in which one has moved on and the
      // other has not means that the two were saved apart.
      EXPECT_EQ(inQuest, inAchievement);
      whole += inQuest && inAchievement;
    }
    EXPECT_GT(whole, 0) << c.name << ": no kill came after the whole save";
  }
}

// A trick counts for its achievement only with an opponent within a tackle's reach of him.
TEST_F(MatchFlow, ATrickCountsOnlyWithAnOpponentWithinATacklesReach) {
  KeepAchievements();
  StartQuickMatch();
  SoccerPlayer& me = *game->teamA->GetPlayer(9);
  SoccerPlayer& opponent = *game->teamB->GetPlayer(9);
  for (const auto& [gap, counts] : {std::pair{1.0f, true}, std::pair{2.5f, false}}) {
    SCOPED_TRACE(gap);
    // Clears whatever the round before left him doing, so that both gaps start from the same place
    // and state.
    me.StopAll(true);
    me.SetPosition({-30, 0, 20}, true);
    me.GiveBall(ball);
    // The trick has to come from the player whom the user controls, and the two frames after it
    // let the change settle before the trick is asked for.
    game->SwitchControlledPlayer(&me, true, true);
    Step(2);
    const int before = Achieved(Core::AchievementGeneralTrickPlayersId);
    ASSERT_TRUE(me.Controller()->CanSpecialMove());
    me.SpecialMove();
    Step();
    ASSERT_TRUE(me.Controller()->IsSpecialMove());
    // He keeps pace beside the trickster, at that gap, for the whole trick.
    RunUntil(
        [&] {
          // He is placed relative to the trickster in every frame, at the same gap in z, so that
          // the trick's own movement cannot carry them apart or together.
          opponent.SetPosition(me.Position() + Vector3(0, 0, gap), true);
          return !me.Controller()->IsSpecialMove();
        },
        3);
    EXPECT_EQ(Achieved(Core::AchievementGeneralTrickPlayersId), before + (counts ? 1 : 0));
    // Lets the first trick wear off, since the next round requires that he can do another.
    RunFor(1.2f);
  }
}

// The stadium whose turn it is is saved as the match takes it. Left for later, it rode with the first save of the
// quit, the wallet's, ahead of what play had gathered: a kill between them kept the one without the other.
TEST_F(MatchFlow, TheStadiumsTurnIsSavedAsTheMatchTakesIt) {
  constexpr const char* kStadiumTurnKey = "lastStadiumScene";
  const int saved = Preferences::GetInt(kStadiumTurnKey);
  StartQuickMatch();
  const int turn = Preferences::GetInt(kStadiumTurnKey);
  // If the turn had not changed, the check after the kill would hold even with nothing saved.
  ASSERT_NE(turn, saved) << "the match took no stadium in turn";
  // The match is neither paused nor quit first, so the turn can only have been saved while the
  // match was starting.
  KillNow();
  EXPECT_EQ(Preferences::GetInt(kStadiumTurnKey), turn);
}

}  // namespace
}  // namespace Torvesk::Kestrova
