/*
 * Enters made-up scores for several game modes and checks what they do to progress, streaks,
 * achievements and tie-breaks. Order writes the fixture into the shared GameInfo and a setter adds
 * the mode; MatchPlan reads that order, and Finish hands plan and score to a ResultBook. An order
 * must therefore be in place before a score is asked about or entered, and it stays until the next
 * one. CupResults adds the steps that bring a cup to its first match.
 */
#include "career/model/career_database.h"
#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "core/progress/competition_end.h"
#include "core/saves/game_data.h"
#include "cups/model/cup_progress.h"
#include "cups/model/default_team_groups.h"
#include "engine/data/preferences.h"
#include "match/match_plan.h"
#include "match/results/achievement_feed.h"
#include "match/results/result_book.h"
#include "match/stadium/weather_database.h"
#include "match/stats/match_stats.h"
#include "practice/model/level_order.h"
#include "practice/model/pratcise_database.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

/// From the match order to the mode's progress, without the match in between. Scores are the user's first.
class Results : public ProgressTest {
 protected:
  Results() {
    Holder<AchievementProgress>().Create();
    Holder<AchievementProgress>().SaveProgress();
  }

  // Leaves the mode to the caller, who chains a setter on the result. ResetGame comes first so
  // that nothing of the previous order remains. Order(126, 72, false) puts 72 in the home slot and
  // marks 126, the away team, as the user's.
  static GameInfo& Order(int mine, int theirs, bool atHome) {
    GameInfo& order = *GameInfo::Instance();
    order.ResetGame();
    order.SetHomeTeamId(atHome ? mine : theirs, atHome, KitType::Home, 0);
    order.SetAwayTeamId(atHome ? theirs : mine, !atHome, KitType::Away, 0);
    return order;
  }

  // Turns a user-first score into home-first: with the user away, 2-0 becomes Score{0, 2}. It goes
  // by the current order, which must be the one the score belongs to.
  static Score OnTheBoard(int mine, int theirs) {
    return GameInfo::Instance()->HomeTeamIsPc() ? Score{mine, theirs} : Score{theirs, mine};
  }
  static TieBreak At(int mine, int theirs, bool afterExtraTime = false) {
    return MatchPlan::FromOrder().TieBreakFor(OnTheBoard(mine, theirs), afterExtraTime);
  }

  // The default plan is built anew at each call, so it follows the latest order; a test that
  // alters the plan passes its own. The weather is fixed to a rainy night, on which the quick
  // match's weather achievement relies.
  bool Finish(int mine, int theirs, bool shootout = false, const MatchPlan& plan = MatchPlan::FromOrder()) {
    MatchStats stats;
    AchievementFeed feed;
    feed.Load();
    return ResultBook(plan, stats, feed, OnTheBoard(mine, theirs), shootout).Enter(WeatherType::RainyNight);
  }

  static int Count(int achievementId) {
    return Holder<AchievementProgress>().Wrap(achievementId).value().ProgressItem().currentProgress;
  }
};

TEST_F(Results, QuickMatchCountsOnlyAWinForItsGroundWeatherAndMode) {
  Order(126, 72, true).SetQuickMatchGame(TeamType::Nation);
  GameInfo::Instance()->SetGameParams(2, 6, 9, SpecialMode::None);
  EXPECT_EQ(MatchPlan::FromOrder().gameTimeMult, 4);
  EXPECT_EQ(At(1, 1), TieBreak::ExtraTime);
  EXPECT_EQ(At(1, 1, true), TieBreak::Shootout);
  EXPECT_EQ(At(2, 1, true), TieBreak::None);

  EXPECT_FALSE(Finish(0, 1));
  EXPECT_EQ(Count(Core::AchievementQuickMatchWinLondonId), 0);
  EXPECT_TRUE(Finish(1, 0));
  for (const int id : {Core::AchievementQuickMatchWinLondonId, Core::AchievementQuickMatchWinRainyWeatherId,
                       Core::AchievementQuickMatchWinClassicId, Core::AchievementGeneralMatchWinId}) {
    EXPECT_EQ(Count(id), 1) << id;
  }
  EXPECT_EQ(Count(Core::AchievementQuickMatchWinRioId), 0);
  // The defeat counts as a match played though not as a win, hence two here against one above.
  EXPECT_EQ(Count(Core::AchievementGeneralMatchPlayId), 2);
}

TEST_F(Results, SeasonRecordsTheScoreAndADrawBreaksTheStreak) {
  constexpr int kClub = 6;
  Holder<SeasonProgress>().Create(10, TeamsOf(TeamType::Club), kClub);
  Holder<SeasonSchedule>().Create(10, 1, TeamsOf(TeamType::Club), kClub);
  Holder<SeasonSchedule>().OpenSeason(kClub);
  ASSERT_TRUE(Holder<SeasonProgress>().SaveProgress() && Holder<SeasonSchedule>().SaveProgress());
  GameData::SetInt(Core::SelectedSeasonTeamIDKey, kClub);

  // A win that concedes keeps the clean-sheet run where it was; a draw ends both runs.
  const struct { int mine, theirs, winningRun, cleanSheetRun; } games[] = {{2, 0, 1, 1}, {2, 1, 2, 1}, {0, 0, 0, 0}};
  for (const auto& game : games) {
    // The reference stays on this fixture while Finish enters the score, so the check afterwards
    // reads the same match.
    const SeasonScheduleGame& fixture = *Holder<SeasonSchedule>().save->NextGame();
    Order(kClub, fixture.OpponentOf(kClub), fixture.homeTeamId == kClub).SetSeasonGame(fixture.round);
    EXPECT_EQ(At(0, 0), TieBreak::None);
    Finish(game.mine, game.theirs);
    EXPECT_EQ((Score{fixture.homeScore, fixture.awayScore}), OnTheBoard(game.mine, game.theirs));
    EXPECT_EQ(Count(Core::AchievementSeasonWinningStreakId), game.winningRun) << game.mine << "-" << game.theirs;
    EXPECT_EQ(Count(Core::AchievementSeasonConsecutiveCleanSheetWinsId), game.cleanSheetRun)
        << game.mine << "-" << game.theirs;
  }
  RestartAndReload<SeasonProgress, SeasonSchedule>();
  // Three results were entered, so week four is next. Read after a reload, it shows that the
  // progress was saved and not just held in memory.
  EXPECT_EQ(Holder<SeasonProgress>().GetWeek(kClub), 4);
}

TEST_F(Results, TournamentTiesGoByAggregateAndAShootoutCanRescueALostLeg) {
  const int me = TeamsOf(TeamType::Nation)[5]->ID();
  TournamentProgress& cup = Holder<TournamentProgress>();
  cup.Create(16, TeamsOf(TeamType::Nation), me);
  cup.OpenStage(0, me);
  cup.SaveProgress();
  GameData::SetInt(Core::SelectedTournamentTeamIDKey, me);
  const auto orderNext = [&] {
    const int round = cup.GetStage(me, true);
    const TournamentProgressMatch& tie = *cup.GetMatch(round, me, true);
    // The legs swap grounds: the tie's first team is at home while firstGame is unset and away
    // once it is set. For a user who is the first team, true == true and then true == false.
    const bool isFirst = tie.firstTeamID == me;
    Order(me, isFirst ? tie.secondTeamID : tie.firstTeamID, isFirst == !tie.firstGame)
        .SetTournamentGame(Core::TournamentStagePlayOff, round);
  };

  // Sixteen teams become eight, four and two in three rounds of two legs, which leaves the final
  // to be ordered after the loop.
  for (int round = 0; round < 3; ++round) {
    orderNext();
    EXPECT_EQ(At(1, 1), TieBreak::None);
    Finish(2, 0);
    orderNext();
    // After the 2-0 first leg, 1-1 makes 3-1 on aggregate and settles the tie, while 0-2 makes 2-2
    // and needs extra time.
    EXPECT_EQ(At(1, 1), TieBreak::None);
    EXPECT_EQ(At(0, 2), TieBreak::ExtraTime);
    if (round == 0) {
      // Through on aggregate, but the day's defeat is noted all the same.
      EXPECT_FALSE(Finish(0, 1));
      EXPECT_EQ(Preferences::GetInt("tournamentMatchLost"), 1);
    } else {
      // Ahead on aggregate as in the first round, 3-2 here and 2-1 there, but with the shoot-out
      // flag set the lost leg is answered with true.
      EXPECT_TRUE(Finish(1, 2, true));
    }
    ASSERT_EQ(cup.GetStage(me, true), round + 1);
  }
  orderNext();
  EXPECT_TRUE(MatchPlan::FromOrder().isFinal);
  EXPECT_EQ(At(0, 0), TieBreak::ExtraTime);
  Finish(1, 0);
  EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), Core::TypeTournament);
  EXPECT_EQ(Count(Core::AchievementTournamentWinFinalsId), 1);
}

TEST_F(Results, LessonIsCompletedOnceAndOnlyByAWin) {
  constexpr int kLesson = 10;
  Node::Create("xp").Add<Leveling>();
  CareerProgress& career = Holder<CareerProgress>();
  career.Create();
  career.GetProgressById(kLesson)->open = true;
  career.SaveProgress();
  GameData::SetInt(Core::SelectedCareerTeamIDKey, 126);
  OrderCareerLevel(*Database::Career().GetLevelDataById(kLesson));
  // The lesson begins at 1-1, so the results entered below, 1-2 and 2-1, are each one goal on from
  // its start.
  EXPECT_EQ(MatchPlan::FromOrder().startMinute, 60);
  EXPECT_EQ(MatchPlan::FromOrder().startScore, (Score{1, 1}));

  Finish(1, 2);
  EXPECT_FALSE(career.GetProgressById(kLesson)->completed);
  Finish(2, 1);
  // The same win again: the single XP checked below shows that a repeat is not paid.
  Finish(2, 1);
  EXPECT_TRUE(GameInfo::Instance()->CareerAnim());
  EXPECT_EQ(Leveling::Instance()->CurrentXp(), 1);
  RestartAndReload<CareerProgress>();
  EXPECT_TRUE(Holder<CareerProgress>().GetProgressById(kLesson)->completed);
}

TEST_F(Results, WonSpecialMatchCompletesTheCyclesItem) {
  DailyChallengeProgress& challenges = Holder<DailyChallengeProgress>();
  challenges.Create()->CreateCycle(DailyChallengeProgress::MaxRound, false);
  challenges.save->Cycle()->SetSpecialMode(1);
  DailyChallengeCycleItem& special = *challenges.save->Cycle()->SpecialMode();
  special.open = true;
  challenges.SaveProgress();
  Order(126, 72, true).SetChallengeGame(1, SpecialMode::FastPlayers);
  MatchPlan plan = MatchPlan::FromOrder();
  // Changed by hand, so this plan has to be passed to Finish; the default would be built afresh
  // from the order and lose the change.
  plan.prepared = Database::Pratcises().GetPratciseMatchById(3);

  Finish(1, 1, false, plan);
  EXPECT_FALSE(special.completed);
  Finish(2, 1, false, plan);
  EXPECT_TRUE(special.completed);
}

class CupResults : public Results {
 protected:
  // Has to run before OrderMatch, which uses the cup and team chosen here. The club cup is taken
  // one stage further, because its test begins with the first leg of a play-off tie.
  void Qualify(GameType type) {
    cup = CupProgress::Of(type);
    _me = cup->Groups().Groups().front().Teams().front();
    cup->Create();
    GameData::SetInt(cup->Rules().selectedTeamKey, _me);
    cup->CreateGroupStage(_me, true);
    if (type == GameType::LoC) cup->ProceedToNextStage(_me);
    ASSERT_TRUE(cup->SaveProgress());
  }

  /// The index on the map is also the stage of a play-off match.
  CupMatchProgressNode& OrderMatch(int index) {
    CupMatchProgressNode& match = *cup->save->GetMatch(index);
    const GameType type = cup->Rules().gameType;
    // In the club cup even indices are at home and odd ones away; in the other cups the user is at
    // home throughout.
    const bool atHome = type != GameType::LoC || index % 2 == 0;
    Order(_me, match.enemyTeamId, atHome)
        .SetCupGame(type, match.levelId, 0, match.stage == CupMatchStage::Group ? 0 : index);
    return match;
  }

  CupProgress* cup = nullptr;

 private:
  int _me = 0;
};

TEST_F(CupResults, GroupCupsAreWonMatchByMatchAndALostReplayUndoesNothing) {
  for (const GameType type : {GameType::Copa, GameType::Euro, GameType::Qatar}) {
    SCOPED_TRACE(static_cast<int>(type));
    Qualify(type);
    const CupMatchProgressNode& opener = OrderMatch(0);
    // A draw is no win, even in the group: the match is marked as lost.
    EXPECT_FALSE(Finish(1, 1));
    EXPECT_TRUE(GameInfo::Instance()->IsMatchLost());
    EXPECT_EQ(Preferences::GetInt(cup->Rules().matchLostKey), 1);
    EXPECT_TRUE(Finish(2, 0));
    Finish(0, 5);
    EXPECT_EQ((Score{opener.myScore, opener.theirScore}), (Score{2, 0}));

    // Indices 0 to 2 are group matches and the last is the final, so Copa has knock-outs at 3 and
    // 4 before it, the others at 3 to 5.
    const int last = type == GameType::Copa ? 5 : 6;
    for (int index = 1; index <= last; ++index) {
      ASSERT_TRUE(OrderMatch(index).open) << index;
      // At index 4 a 0-0 means a shoot-out straight away in Copa but extra time in Euro and Qatar;
      // Copa allows extra time in its final alone.
      const TieBreak knockOut = type == GameType::Copa && index != last ? TieBreak::Shootout : TieBreak::ExtraTime;
      EXPECT_EQ(At(0, 0), index < 3 ? TieBreak::None : knockOut) << index;
      EXPECT_TRUE(Finish(1, 0));
      EXPECT_TRUE(GameInfo::Instance()->CareerAnim());
    }
    EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), cup->Rules().typePlayoff);
  }
}

TEST_F(CupResults, ClubCupPassesAnyFirstLegButOnlyAWonTie) {
  Qualify(GameType::LoC);
  const CupMatchProgressNode& firstLeg = OrderMatch(0);
  EXPECT_EQ(At(0, 0), TieBreak::None);
  Finish(0, 3);
  EXPECT_TRUE(firstLeg.completed);
  EXPECT_EQ(Preferences::GetInt(cup->Rules().matchLostKey), 1);

  const CupMatchProgressNode& secondLeg = OrderMatch(1);
  // With 0-3 from the first leg, 3-0 makes 3-3 and goes to extra time. Of the results entered, 2-0
  // leaves 2-3 and 3-1 leaves 3-4, so both fail although the leg was won; 4-0 makes 4-3 and wins
  // the tie.
  EXPECT_EQ(At(3, 0), TieBreak::ExtraTime);
  EXPECT_FALSE(Finish(2, 0));
  EXPECT_FALSE(Finish(3, 1, true));
  EXPECT_FALSE(secondLeg.completed);
  EXPECT_TRUE(Finish(4, 0, true));

  // Two more ties of two legs, both won 2-0 on aggregate, lead to the final.
  for (int index = 2; index < 6; ++index) {
    OrderMatch(index);
    Finish(1, 0);
  }
  // A single match: a defeat leaves it uncompleted, and the win in the replay finishes the cup.
  const CupMatchProgressNode& final = OrderMatch(6);
  Finish(0, 1);
  EXPECT_FALSE(final.completed);
  Finish(1, 0);
  EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), Core::TypeLoCPlayoff);
}

}  // namespace
}  // namespace Torvesk::Kestrova
