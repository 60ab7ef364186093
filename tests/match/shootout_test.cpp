#include "career/model/career_database.h"
#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "core/core.h"
#include "core/database.h"
#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "core/text/localization_manager.h"
#include "engine/data/memory_file_system.h"
#include "match/hud/game_result_window.h"
#include "match/hud/goal_scorer_copa.h"
#include "match/shootout_rules.h"
#include "players/controllers/goal_keeper_controller.h"
#include "practice/model/level_order.h"
#include "practice/model/pratcise_database.h"
#include "tests/support/match_test.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

using Player::v3::GoalKeeperController;

TEST(ShootoutRules, EndsWhenOneSideCannotCatchUp) {
  const struct {
    Score score;
    int round;
    bool awayHasKicked, decided;
  } cases[] = {
      {{2, 0}, 2, true, false},  {{3, 0}, 3, false, false}, {{3, 0}, 3, true, true},   {{0, 2}, 3, false, false},
      {{3, 1}, 4, false, false}, {{3, 1}, 4, true, true},   {{3, 2}, 4, true, false},  {{1, 3}, 4, false, true},
      {{4, 3}, 5, false, false}, {{5, 3}, 5, false, true},  {{3, 4}, 5, false, true},  {{4, 4}, 5, false, false},
      {{4, 4}, 5, true, false},  {{4, 3}, 5, true, true},   {{6, 5}, 6, false, false}, {{6, 5}, 6, true, true},
      {{7, 7}, 9, true, false},  {{7, 8}, 9, true, true},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ShootoutIsDecided(test.score, test.round, test.awayHasKicked), test.decided)
        << test.score.home << "-" << test.score.away << " in round " << test.round;
  }
}

class Shootout : public MatchTest {
 protected:
  void DrawAfterExtraTime(TeamSide user) {
    _kicks = 0;
    UseButtons();
    KeepAchievements();
    OrderQuickMatch(user);
    OpenMatch();
    // After each period of extra time the window sets the score after normal time beside it.
    for (const auto& [header, score, beside] : {std::tuple{"game_halftime", Score{0, 0}, ""},
                                                {"game_fulltime", Score{1, 1}, ""},
                                                {"game_overtime1", Score{2, 1}, "(1 - 1)"},
                                                {"game_overtime2", Score{2, 2}, "(1 - 1)"}}) {
      KickOff();
      EndPeriod(score);
      ASSERT_TRUE(Shows(header)) << header;
      const UiText& earlier = *game->uiGameResultWindow->penaltyScoreValue;
      EXPECT_EQ(earlier.IsEnabled() ? earlier.Text() : "", beside) << header;
      Continue();
    }
  }

  void OpenLesson() {
    constexpr int kLesson = 28;
    ProgressManager::Instance()->Get<CareerProgress>()->Create();
    GameData::SetInt(Core::SelectedCareerTeamIDKey, kHomeId);
    OrderCareerLevel(*Database::Career().GetLevelDataById(kLesson));
    OpenMatch();
  }

  /// Settles the next kick before its taker can: 'o' scores and is left to celebrate, 'O' scores and is tapped on as
  /// soon as the banner is in, and 'x' misses.
  void Settle(char outcome) {
    Await("the next kick", [&] {
      return game->IsPenaltyShootout() && ball->HasOwner() && !game->HasTransition() && !game->BallIsLocked();
    });
    Team& takers = *ball->Owner()->ParentTeam();
    EXPECT_EQ(takers.teamSide, _kicks++ % 2 == 0 ? TeamSide::Home : TeamSide::Away);
    EXPECT_EQ(ball->Position().x > 0, takers.fieldSide == FieldSide::Left);
    if (outcome == 'o') {
      game->Goal(&takers, false);
      game->Goal(&takers, false);
      RunFor(2.8f);
      EXPECT_TRUE(game->IsWaitingForTap() && !game->HasTransition()) << "the celebration lasts three seconds";
    } else if (outcome == 'O') {
      game->Goal(&takers, false);
      Await(
          "the banner", [&] { return !game->goalScorerUi->IsShowing(); }, 2);
      Tap();
      EXPECT_FALSE(game->IsWaitingForTap()) << "a tap ends the celebration";
    } else {
      BallMovement::BallStopped().Raise();
      game->Goal(&takers, false);
    }
    // A ball that comes to rest after its kick has been judged, the same goal told twice, or a goal after the miss has
    // been judged change nothing.
    BallMovement::BallStopped().Raise();
  }

  /// Plays the real kicks, pressing shoot for the user's, until the result.
  void PlayOut() {
    for (int second = 0; second < 400 && game->uiGameResultWindow->IsHidden(); ++second) {
      Tap();
      if (game->State() == GameState::PenaltyAttacking && game->CanShootPenalty()) {
        PressKey(second % 2 ? "Left" : "Right", 0.22f);
        PressKey("K", 0.4f);
      }
      RunFor(1);
    }
    ASSERT_TRUE(game->IsMatchOver());
  }

  /// Strikes the computer's next penalty with that aim; when asked, the user's keeper dives the way it goes at that
  /// moment. Answers whether it went in.
  bool Strike(Vector2 aim, float power, bool dive) {
    Await("the computer's kick", [&] {
      return game->State() == GameState::PenaltyDefending && game->CanShootPenalty() && !game->HasTransition();
    });
    BallOwner& taker = *ball->Owner();
    const TeamSide takers = taker.ParentTeam()->teamSide;
    EXPECT_EQ(takers, _kicks++ % 2 == 0 ? TeamSide::Home : TeamSide::Away);
    game->PenaltyShotStart(false);
    ball->Unlock(&taker);
    ball->UpdateOwnership(nullptr, true);
    ball->PenaltyShoot(aim, power, game->StandardSide() == FieldSide::Left);

    SoccerPlayer& keeper = *game->teamA->Brankar();
    GoalKeeperController& body = *keeper.Controller().As<GoalKeeperController>();
    // The camera faces him, so the button on the left of the screen sends him to his right.
    const bool toHisRight = Dot(body.FocusPointRaw() - keeper.Position(), keeper.node->Right()) > 0;
    if (dive) toHisRight ? body.JumpLeft() : body.JumpRight();
    const int before = game->UIGameScore()->Current()[takers];
    const auto scored = [&] { return game->UIGameScore()->Current()[takers] > before; };
    RunUntil([&] { return keeper.HasBall() || ball->WasPunch() || !ball->IsMoving() || scored(); }, 3);
    return scored();
  }

  /// Strikes the user's next penalty with that aim, as his taker would.
  void StrikeOwn(Vector2 aim, float power) {
    Await("the user's kick", [&] {
      return game->State() == GameState::PenaltyAttacking && game->CanShootPenalty() && !game->HasTransition();
    });
    ++_kicks;
    BallOwner& taker = *ball->Owner();
    game->PenaltyShotStart(true);
    ball->Unlock(&taker);
    ball->UpdateOwnership(nullptr, true);
    ball->PenaltyShoot(aim, power, game->StandardSide() == FieldSide::Left);
  }

 private:
  int _kicks = 0;
};

TEST_F(Shootout, StopsAtTheKickThatDecidesIt) {
  DrawAfterExtraTime(TeamSide::Home);
  for (const char outcome : std::string_view("oxOxox")) Settle(outcome);
  Await(
      "the result", [&] { return game->IsMatchOver(); }, 8);
  EXPECT_EQ(game->UIGameScore()->Penalties(TeamSide::Away).CurrentAttempt(), 3);
  // The user's three went in and the computer's three did not.
  for (const auto& [side, scored] : {std::pair{TeamSide::Home, true}, {TeamSide::Away, false}}) {
    const PenaltyAttempts& marks = game->UIGameScore()->Penalties(side);
    for (int kick = 0; kick < 3; ++kick) {
      EXPECT_EQ(marks.attemptIcons[kick]->color, scored ? marks.successColor : marks.failColor) << kick;
    }
  }
  EXPECT_EQ(game->uiGameResultWindow->scoreValue->Text(), "3-2p");
  EXPECT_EQ(game->uiGameResultWindow->penaltyScoreValue->Text(), "(2 - 2)");
  EXPECT_EQ(Achieved(Core::AchievementGeneralPenaltyGoalsId), 3) << "the user's three, not the computer's";
  EXPECT_EQ(Achieved(Core::AchievementGeneralPenaltyWinId), 1);
  EXPECT_EQ(Achieved(Core::AchievementGeneralPenaltyLossId), 0);

  // Under the result the state is still a penalty's, in which the ball reports goals.
  game->Goal(game->teamB, false);
  EXPECT_EQ(game->UIGameScore()->Current(), (Score{3, 0}));
}

// A penalty of the user's that scores, or a catch of his keeper's, counts for its achievement and for the day's quest:
// killed at any write, both have it or neither.
TEST_F(Shootout, APenaltyCountsForItsAchievementAndItsQuestInBothOrNeither) {
  int whole = 0;
  for (int operation = 1; operation <= 16; ++operation) {
    SCOPED_TRACE(fmt::format("killed at operation {}", operation));
    files.files.clear();
    Kill();
    const auto quests = [] { return ProgressManager::Instance()->Get<DailyQuestsProgress>(); };
    quests()->Create();
    *quests()->save->GetItem(0) =
        DailyQuestProgressItem::Draw(*Database::DailyQuests().GetQuestDefinition(Core::QuestPenaltyGoals, true), 1);
    ASSERT_TRUE(quests()->SaveProgress());
    DrawAfterExtraTime(TeamSide::Home);
    AchievementProgress& achievements = *ProgressManager::Instance()->Get<AchievementProgress>();
    AchievementProgressItem& item = *achievements.GetProgressById(Core::AchievementGeneralPenaltyGoalsId);
    // One goal short of the first stage, which saves at once.
    item.currentProgress =
        Database::Achievements().GetAchievementDefinition(Core::AchievementGeneralPenaltyGoalsId)->GetValue(0, true) -
        1;
    ASSERT_TRUE(achievements.SaveProgress());
    const int start = item.currentProgress;
    files.Inject(MemoryFileSystem::Fault{.operation = operation, .forGood = true});
    Settle('o');
    files.Inject(std::nullopt);
    KillNow();
    ASSERT_TRUE(quests()->LoadProgress(false) &&
                ProgressManager::Instance()->Get<AchievementProgress>()->LoadProgress(false));
    const bool inQuest = quests()->save->GetItem(0)->currentProgress > 0;
    const bool inAchievement = Achieved(Core::AchievementGeneralPenaltyGoalsId) > start;
    EXPECT_EQ(inQuest, inAchievement);
    whole += inQuest && inAchievement;
  }
  EXPECT_GT(whole, 0) << "no kill came after the whole save";
}

// Each break's heading stands between the crests and their stars, and the score of regular time clear below the
// shoot-out's, in every language, on a 4:3 screen and on one twice as large, where a fraction of a unit that the
// smaller keeps under a pixel grows past it.
TEST_F(Shootout, TheBreaksAndTheResultFitTheirWordsInEveryLanguageAtEverySize) {
  const auto fitsEverywhere = [&](const char* header) {
    for (const Localization& language : LocalizationManager::GetManager()->localizations) {
      Loc::ChangeLanguage(language.systemLanguage, false);
      if (header) game->uiGameResultWindow->header->SetText(Loc::Get(header));
      for (const Vector2 screen : {Vector2{1024, 768}, Vector2{2048, 1536}, Vector2{1680, 720}}) {
        SCOPED_TRACE(fmt::format("{} in {} at {}x{}", header ? header : "the result", language.languageLabel, screen.x,
                                 screen.y));
        world->SetScreenSize(screen);
        RunFor(0.1f);
        for (const std::string& misfit : ScreenReader::Misfits()) ADD_FAILURE() << misfit;
      }
    }
    Loc::ChangeLanguage(LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel("en"), false);
    world->SetScreenSize({1280, 720});
  };
  UseButtons();
  KeepAchievements();
  OrderQuickMatch(TeamSide::Home);
  OpenMatch();
  for (const char* header : {"game_halftime", "game_fulltime", "game_overtime1", "game_overtime2"}) {
    KickOff();
    EndPeriod({1, 1});
    RunFor(1);
    fitsEverywhere(header);
    Continue();
  }
  for (const char outcome : std::string_view("oxOxox")) Settle(outcome);
  Await(
      "the result", [&] { return game->IsMatchOver(); }, 8);
  RunFor(1);
  fitsEverywhere(nullptr);
}

// The result marks a score settled by a shoot-out with the letter of the player's language, the one that the bracket
// gives a tie won on penalties, and a Russian player reads no Latin letter there.
TEST_F(Shootout, TheResultMarksAShootOutInThePlayersLanguage) {
  OrderQuickMatch(TeamSide::Home);
  OpenMatch();
  GameResultWindow& window = *game->uiGameResultWindow;
  const std::pair<const char*, const char*> cases[] = {{"en", "3-2p"}, {"de", "3-2e"}, {"ru", "3-2п"}};
  for (const auto& [label, shown] : cases) {
    Loc::ChangeLanguage(LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel(label), false);
    window.SetScore({3, 2}, Score{2, 2}, true);
    EXPECT_EQ(window.scoreValue->Text(), shown) << label;
    window.SetScore({3, 2}, std::nullopt, false);
    EXPECT_EQ(window.scoreValue->Text(), "3-2") << label;
  }
  Loc::ChangeLanguage(LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel("en"), false);
}

TEST_F(Shootout, GoesToSuddenDeathWithFreshMarks) {
  DrawAfterExtraTime(TeamSide::Away);
  for (const char outcome : std::string_view("oOxxoOxxOo"
                                             "xx"
                                             "xo"))
    Settle(outcome);
  Await(
      "the result", [&] { return game->IsMatchOver(); }, 8);
  EXPECT_EQ(game->UIGameScore()->Current(), (Score{3, 4}));
  EXPECT_EQ(game->UIGameScore()->Penalties(TeamSide::Home).CurrentAttempt(), 2);
  EXPECT_EQ(game->uiGameResultWindow->scoreValue->Text(), "2-3p");
}

TEST_F(Shootout, AMissIsSeenWhileTheBallStillRollsEvenAfterTheComputersCatch) {
  DrawAfterExtraTime(TeamSide::Home);
  Await("the user's kick", [&] { return game->CanShootPenalty(); });
  game->teamB->Brankar()->GiveBall(ball, true);
  game->SetGoalKeeperHasBall();
  EXPECT_EQ(game->UIGameScore()->Penalties(TeamSide::Home).CurrentAttempt(), 1);

  Await("the computer's kick", [&] { return game->State() == GameState::PenaltyDefending && !game->HasTransition(); });
  RollBall(*game->teamB->GetPlayer(5), {-70, 0, 50}, {0, 0, 50});
  RunFor(0.4f);
  EXPECT_TRUE(ball->IsMoving());
  EXPECT_EQ(game->UIGameScore()->Penalties(TeamSide::Away).CurrentAttempt(), 1);

  // Facing a penalty, the user's keeper may step about with empty hands, but not once he holds the ball.
  SoccerPlayer& saver = *game->teamA->Brankar();
  ASSERT_EQ(game->State(), GameState::PenaltyDefending);
  EXPECT_TRUE(saver.CanMove());
  saver.GiveBall(ball, true, true, false);
  EXPECT_FALSE(saver.CanMove());
}

// Facing a penalty, a keeper sent across his goal, as a save that steps across first sends him, keeps to his line and
// goes no further than 7.7 metres either way.
TEST_F(Shootout, FacingAPenaltyTheKeeperStepsAlongHisLineNoFurtherThanItsLimit) {
  DrawAfterExtraTime(TeamSide::Away);
  Await("the computer's kick", [&] {
    return game->State() == GameState::PenaltyDefending && game->CanShootPenalty() && !game->HasTransition();
  });
  SoccerPlayer& keeper = *game->teamA->Brankar();
  const Vector3 spot = keeper.Position();
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    keeper.MoveAndChangeState(spot + Vector3(0, 0, 12 * side), true);
    RunFor(3);
    EXPECT_NEAR(keeper.Position().z, 7.7f * side, 0.01f);
    EXPECT_NEAR(keeper.Position().x, spot.x, 0.01f);
  }
}

TEST_F(Shootout, RealKicksReachAWinner) {
  DrawAfterExtraTime(TeamSide::Home);
  PlayOut();
  EXPECT_FALSE(game->UIGameScore()->Current().IsLevel());
}

TEST_F(Shootout, LostFocusMinimisingAndOddSizesAtAnyKickLeaveItToItsResult) {
  constexpr std::array<Vector2, 4> kOddSizes{{{1, 1}, {2, 900}, {900, 2}, {2560, 720}}};
  DrawAfterExtraTime(TeamSide::Home);
  World& world = World::Current();
  const Vector2 size = world.ScreenSize();
  for (int step = 0; step < 400 && !game->IsMatchOver(); ++step) {
    switch (step % 3) {
      case 0:
        world.NotifyFocus(false);
        RunFor(0.3f);
        world.NotifyFocus(true);
        break;
      // Minimised, the game gets no frames.
      case 1:
        world.NotifyPause(true);
        world.NotifyPause(false);
        break;
      default:
        world.SetScreenSize(kOddSizes[step / 3 % kOddSizes.size()]);
        RunFor(0.1f);
        world.SetScreenSize(size);
    }
    if (game->IsPaused()) game->ResumeClicked();
    Tap();
    if (game->State() == GameState::PenaltyAttacking && game->CanShootPenalty()) {
      PressKey(step % 2 ? "Left" : "Right", 0.22f);
      PressKey("K", 0.4f);
    }
    RunFor(1);
  }
  ASSERT_TRUE(game->IsMatchOver());
  EXPECT_FALSE(game->UIGameScore()->Current().IsLevel());
  EXPECT_FALSE(game->uiGameResultWindow->IsHidden() || game->uiGameResultWindow->IsPause());
}

TEST_F(Shootout, TheLessonOpensWithHintsAndCanBePlayedOut) {
  UseButtons();
  OpenLesson();
  RunFor(3);
  ASSERT_TRUE(game->IsPratciseShootout() && game->IsWaitingForTap());
  EXPECT_FALSE(StandsCelebrate()) << "a lesson has no smoke or confetti";
  // A tap on the lesson's opening words brings the hint on shooting.
  const std::string shootingHint = Database::Pratcises().GetPratciseById(19)->DescriptionLong();
  EXPECT_FALSE(ScreenReader::FindText(shootingHint));
  Tap();
  EXPECT_TRUE(ScreenReader::FindText(shootingHint));
  PlayOut();
  const Score score = game->UIGameScore()->Current();
  EXPECT_EQ(game->uiGameResultWindow->scoreValue->Text(), fmt::format("{}-{}p", score.home, score.away));
}

TEST_F(Shootout, TheSwipeLessonFreezesTheBallUntilTheUserDives) {
  OpenLesson();
  Tap();
  Tap();
  Settle('x');
  Await("the saving hint", [&] { return game->State() == GameState::PenaltyDefending && !game->HasTransition(); });
  Tap();
  Await("the freeze", [] { return Time::Scale() == 0; });
  game->PauseClicked();
  game->ResumeClicked();
  EXPECT_EQ(Time::Scale(), 0) << "a pause keeps the freeze";
  Tap({0.4f, 0.62f});
  EXPECT_EQ(Time::Scale(), 1);
  Await("the user's next kick", [&] { return game->State() == GameState::PenaltyAttacking; });
}

TEST_F(Shootout, AKeeperWhoDivesTheRightWayAsThePenaltyIsStruckReachesOneInsideAPost) {
  // Every round opens with the computer's kick, which the user's then matches, so the shoot-out lasts.
  DrawAfterExtraTime(TeamSide::Away);
  // A yaw of 20 degrees puts the ball over the line a stride inside the post.
  const struct {
    float yaw, elevation, power;
  } kicks[] = {{20, 5, 0.5f},    {-20, 5, 0.5f}, {20, 5, 0.75f}, {-20, 5, 0.75f}, {20, 14, 0.75f},
               {-20, 14, 0.75f}, {20, 5, 1},     {-20, 5, 1},    {20, 14, 1},     {-20, 14, 1}};
  for (const auto& kick : kicks) {
    SCOPED_TRACE(fmt::format("yaw {}, elevation {}, power {}", kick.yaw, kick.elevation, kick.power));
    for (const bool dive : {false, true}) {
      const bool scored = Strike({kick.yaw, kick.elevation}, kick.power, dive);
      EXPECT_EQ(scored, !dive);
      Settle(scored ? 'o' : 'x');
    }
  }
}

// A penalty that the computer's keeper could reach only at full stretch, or not at all, makes him guess: he dives to
// the mirror point on the other side of his goal.
TEST_F(Shootout, APenaltyBeyondTheComputersKeeperSendsHimTheOtherWay) {
  DrawAfterExtraTime(TeamSide::Home);
  SoccerPlayer& keeper = *game->teamB->Brankar();
  const GoalKeeperController& body = *keeper.Controller().As<GoalKeeperController>();
  for (const float yaw : {28.0f, -28.0f}) {
    SCOPED_TRACE(yaw);
    StrikeOwn({yaw, 8}, 1);
    float dived = 0;
    RunUntil(
        [&] {
          if (body.IsJumpingOrPunching() && std::abs(keeper.Position().z) > std::abs(dived))
            dived = keeper.Position().z;
          return keeper.HasBall() || ball->WasPunch() || !ball->IsMoving();
        },
        3);
    const float aimed = body.FocusPointRaw().z;
    ASSERT_GT(std::abs(aimed), 7);
    EXPECT_LT(dived * aimed, 0) << "he went the ball's way";
    EXPECT_GT(std::abs(dived), 6) << "short of the mirror point " << -aimed;
    Settle('x');
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
