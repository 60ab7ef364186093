/*
 * Turns a final score into saved progress. Enter hands the match to the branch for its game type,
 * which loads that mode's progress, records the score and answers whether the mode counts a win;
 * quests and general achievements then go by that answer. The constructor fixes the score as the
 * user sees it, and the branches share it through _mine, _theirs and _won. Achieve and Streak pass
 * the outcomes on to the achievement feed.
 */
#include "match/results/result_book.h"

#include "career/model/career_database.h"
#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "challenges/model/trophy_database.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "core/saves/game_data.h"
#include "cups/model/cup_progress.h"
#include "engine/data/preferences.h"
#include "match/match_plan.h"
#include "match/results/achievement_feed.h"
#include "match/results/loaded_progress.h"
#include "match/stadium/weather_database.h"
#include "match/stats/match_stats.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr const char* kTournamentMatchLostKey = "tournamentMatchLost";
constexpr int kEuroHaul = 5, kQatarHaul = 3;  // goals

// By `SpecialMode`.
constexpr int kSpecialModeWins[] = {
    Core::AchievementQuickMatchWinClassicId,     Core::AchievementQuickMatchWinThunderKicksId,
    Core::AchievementQuickMatchWinCrazyPowerId,  Core::AchievementQuickMatchWinBouncyBallId,
    Core::AchievementQuickMatchWinZeroDefenseId, Core::AchievementQuickMatchWinUltraRushId};

// The order that the match was started from, which also carries results back through its setters.
// The instance must exist, as it is dereferenced unchecked.
GameInfo& Order() { return *GameInfo::Instance(); }

}  // namespace

// _won is computed from _mine and _theirs, so it has to stay declared after them in the class. A
// 1-1 draw won on penalties by the home side arrives as 2-1 and is thus a win for a home user.
ResultBook::ResultBook(const MatchPlan& plan, MatchStats& stats, AchievementFeed& achievements, Score score,
                       bool wasShootout)
    : _plan(plan),
      _stats(stats),
      _achievements(achievements),
      _score(score),
      _wasShootout(wasShootout),
      _mine(score[plan.userSide]),
      _theirs(score[OtherSide(plan.userSide)]),
      _won(_mine > _theirs) {}

bool ResultBook::Enter(WeatherType weather) {
  // The mode has to be entered first, since its answer can differ from _won: a second leg won on
  // the day may still lose the tie, and then brings no clean sheet or general win.
  const bool won = EnterInMode(weather);
  // A pool of -1 means that this game type has no part in the goals quest.
  const int pool = DailyQuestsProgress::GetNodePoolIndex(_plan.gameType);
  if (_mine > 0 && pool != -1) _achievements.UpdateQuest(Core::QuestSingleMatchGoals, _mine, pool);
  if (won && _theirs == 0) _achievements.UpdateQuest(Core::QuestCleanSheetMatches);
  if (_plan.gameType != GameType::Pratcise) {
    Achieve(Core::AchievementGeneralMatchWinId, won);
    Achieve(Core::AchievementGeneralMatchPlayId);
  }
  return won;
}

bool ResultBook::EnterInMode(WeatherType weather) {
  switch (_plan.gameType) {
    case GameType::Unknown: return _won;
    case GameType::QuickMatch: return QuickMatch(weather);
    case GameType::Season: return Season();
    case GameType::Tournament: return Tournament();
    case GameType::Pratcise: return Lesson();
    case GameType::DailyChallenge: return DailyChallenge();
    case GameType::RealCareer: return RealCareer();
    // The remaining game types are cups, and each that reaches this line needs a progress object
    // of its own.
    default: return Cup(*CupProgress::Of(_plan.gameType));
  }
}

bool ResultBook::QuickMatch(WeatherType weather) {
  if (!_won) return false;
  using enum WeatherType;
  // The conditions are independent, so one win can count for its stadium, its weather and its
  // special mode together.
  Achieve(Core::AchievementQuickMatchWinRioId, _plan.stadiumId == 1);
  Achieve(Core::AchievementQuickMatchWinLondonId, _plan.stadiumId == 2);
  Achieve(Core::AchievementQuickMatchWinSunnyWeatherId, weather == SunnyDay);
  Achieve(Core::AchievementQuickMatchWinRainyWeatherId, weather == RainyDay || weather == RainyNight);
  Achieve(Core::AchievementQuickMatchWinSnowyWeatherId, weather == SnowyDay || weather == SnowyNight);
  _achievements.UpdateQuest(Core::QuestQuickMatchGame, static_cast<int>(weather), _plan.stadiumId);
  // The table is indexed by the enum's value, so its entries must follow the order of SpecialMode
  // and cover each of its values.
  Achieve(kSpecialModeWins[static_cast<int>(Order().SpecialMode())]);
  return true;
}

bool ResultBook::Season() {
  const int team = GameData::GetIntOr(Core::SelectedSeasonTeamIDKey);
  SeasonSchedule* schedule = LoadedProgress<SeasonSchedule>();
  // Without a schedule or a chosen team the match is no win, and the streaks are left untouched.
  if (!schedule || team <= 0) return false;
  const bool recorded = schedule->ContinueProgress(Order().Round(), team, _mine, _theirs, false);
  SeasonProgress* table = LoadedProgress<SeasonProgress>();
  // Player statistics are added only when the schedule took the result.
  if (recorded && table) _stats.SavePlayerStats(*table);

  // A win with a goal conceded neither extends nor breaks this streak: 2-0 adds to it, 2-1 leaves
  // it alone, and a draw or defeat resets it.
  if (!_won || _theirs == 0) Streak(Core::AchievementSeasonConsecutiveCleanSheetWinsId, _won);
  Streak(Core::AchievementSeasonWinningStreakId, _won);
  // Asked after ContinueProgress, so that this very match can end the season.
  Achieve(Core::AchievementSeasonWinId, schedule->SeasonEnded() && table && table->SeasonWon(team));
  return _won;
}

bool ResultBook::Tournament() {
  const int team = GameData::GetIntOr(Core::SelectedTournamentTeamIDKey);
  TournamentProgress* tournament = LoadedProgress<TournamentProgress>();
  if (!tournament || team <= 0) return false;
  // The extra goal settles the tie, but on the day's score alone it may not look like a win.
  const bool won = _wasShootout ? (_score + _plan.firstLeg.value_or(Score{})).Leader() == _plan.userSide : _won;
  // The last argument is 0 without a shoot-out, 1 if the user won it and 2 if not. An away user
  // who brings 0-2 from the first leg, loses 2-0 and wins on penalties has a score of 2-1; the sum
  // of 2-3 makes it a win, and 1 is passed.
  tournament->ContinueProgress(Order().Round(), team, _mine, _theirs, false, _wasShootout ? (won ? 1 : 2) : 0);

  if (won) {
    Achieve(Core::AchievementTournamentWinFinalsId, _plan.isFinal && tournament->PlayoffEnded());
    Achieve(_plan.userSide == TeamSide::Home ? Core::AchievementTournamentWinHomeId
                                             : Core::AchievementTournamentWinAwayId);
    Achieve(Core::AchievementTournamentCleanSheetId, _theirs == 0);
  } else {
    Preferences::SetInt(kTournamentMatchLostKey, 1);
  }
  _stats.SavePlayerStats(*tournament);
  return won;
}

bool ResultBook::Lesson() {
  const CareerDefinition* level = Database::Career().GetLevelDataById(Order().PratciseId());
  // Progress is loaded only for a won, prepared match whose level is known; otherwise the null
  // pointer carries through to the check below.
  CareerProgress* career = _won && _plan.prepared && level ? LoadedProgress<CareerProgress>() : nullptr;
  CareerProgressNode* node = career ? career->GetProgressById(level->Id()) : nullptr;
  // A lesson that is replayed still answers with its result, but earns no experience, achievement
  // or animation a second time.
  if (!node || !node->open || node->completed) return _won;

  node->completed = true;
  career->ContinueProgress(level->Id());
  career->SaveProgress();
  if (level->Type() == CareerNodeType::Pratcise && Leveling::Instance()) Leveling::Instance()->AddXp();
  Achieve(Core::AchievementBasicsAllKickId);
  Order().SetCareerAnim(true);
  Order().SetNextNodeId(level->NextNodeId());
  return true;
}

bool ResultBook::DailyChallenge() {
  DailyChallengeProgress* challenges = _won && _plan.prepared ? LoadedProgress<DailyChallengeProgress>() : nullptr;
  const DailyChallengeCycle* cycle = challenges ? challenges->save->Cycle() : nullptr;
  DailyChallengeCycleItem* special = cycle ? cycle->SpecialMode() : nullptr;
  // The item belongs to the loaded save, so marking it and saving the progress is enough. The
  // answer is the match result, whether or not anything was marked.
  if (special && special->open && !special->completed) {
    special->completed = true;
    challenges->SaveProgress();
  }
  return _won;
}

bool ResultBook::Cup(CupProgress& cup) {
  // The progress must be loaded before its save is searched, which the order of the condition
  // ensures.
  CupMatchProgressNode* match =
      _plan.prepared && cup.LoadProgress(false) ? cup.save->GetMatchById(Order().PratciseId()) : nullptr;
  if (!match || !match->open) return false;
  // Read before the result is entered, because the calls below can complete the match, and the
  // animation is meant for its first completion alone.
  const bool wasCompleted = match->completed;
  const bool won = _plan.gameType == GameType::LoC ? CupLeg(cup, *match) : SingleCupMatch(cup, *match);
  if (match->completed && !wasCompleted) Order().SetCareerAnim(true);
  // Follows the match's standing in the cup and not this one result: losing a replay of a
  // completed match does not count as lost.
  Order().SetIsMatchLost(!match->completed);
  cup.SaveProgress();
  return won;
}

bool ResultBook::SingleCupMatch(CupProgress& cup, CupMatchProgressNode& match) {
  // The group's table is built from these scores, so a failed replay must not undo a win.
  if (_won || !match.completed) match.SetScore(_mine, _theirs, _wasShootout);
  // Replays end here, so achievements are counted for attempts up to and including the one that
  // completes the match.
  if (match.completed) return _won;
  _won ? cup.CompleteMatch(match) : cup.MarkMatchLost();
  CountCupMatch();
  return _won;
}

// Runs after failed attempts too, which is how a defeat breaks a winning streak. The goal hauls
// need no win: five goals in a 5-6 defeat count.
void ResultBook::CountCupMatch() {
  if (_plan.gameType == GameType::Euro) {
    Achieve(Core::AchievementEuroCleanSheetMatchesId, _won && _theirs == 0);
    Achieve(Core::AchievementEuroPenaltyWinId, _won && _wasShootout);
    Achieve(Core::AchievementEuroGameLenghtWinId, _won && Order().MatchLength() != 1);
    Streak(Core::AchievementEuroConsecutiveWinsId, _won);
    Achieve(Core::AchievementEuroFiveGoalsId, _mine >= kEuroHaul);
  } else if (_plan.gameType == GameType::Qatar) {
    Achieve(Core::AchievementQatarCleanSheetMatchesId, _won && _theirs == 0);
    Streak(Core::AchievementQatarConsecutiveWinsId, _won);
    Achieve(Core::AchievementQatarScoreGoalsId, _mine >= kQatarHaul);
  }
}

// A first leg is passed whatever its score; the second and the final must be won.
bool ResultBook::CupLeg(CupProgress& cup, CupMatchProgressNode& match) {
  // Unlike a single match, a completed leg takes the new score even when it is lost.
  match.SetScore(_mine, _theirs, _wasShootout);
  if (_mine < _theirs) cup.MarkMatchLost();
  if (match.completed) return _won;

  // Without a first leg the sum is the day's score. For a home user with 1-3 from the first leg,
  // 2-0 gives 3-3 and does not lead, while 3-0 gives 4-3 and does.
  const Score aggregate = _score + _plan.firstLeg.value_or(Score{});
  const bool leads = aggregate[_plan.userSide] > aggregate[OtherSide(_plan.userSide)];
  // A first leg lost 0-2 completes the match through the second condition, yet the answer is still
  // false, since the user does not lead.
  if (leads || !(_plan.isFinal || _plan.firstLeg)) cup.CompleteMatch(match);
  return leads;
}

bool ResultBook::RealCareer() {
  const int team = GameData::GetIntOr(Core::SelectedRealCareerTeamIDKey);
  RealCareerSchedule* schedule = LoadedProgress<RealCareerSchedule>();
  if (!schedule || team <= 0) return false;
  const bool recorded = schedule->ContinueProgress(Order().Round(), team, _mine, _theirs, false, false);
  RealCareerProgress* career = recorded ? LoadedProgress<RealCareerProgress>() : nullptr;
  if (!career) return _won;
  // The returns above leave the man of the match at 0.
  _manOfTheMatch = _stats.SaveCareerPlayerStats(*career, team, _score);

  // The trophy needs all three: the season over, won by this team, and played in the league with
  // id 1. The season can end with this match, so the check follows the recording.
  if (schedule->SeasonEnded() && career->SeasonWon(team) && career->save->MyLeagueId() == 1) {
    const TrophyDefinition* trophy = Database::Trophies().GetTrophyByType(GameType::RealCareer);
    CareerProgress* cabinet = LoadedProgress<CareerProgress>();
    if (trophy && cabinet) cabinet->AddAndCompleteNode(trophy->CareerId());
  }
  return _won;
}

void ResultBook::Achieve(int achievementId, bool achieved) {
  if (achieved) _achievements.UpdateAchiev(achievementId);
}

// Where Achieve ignores a failure, this one wipes the progress of the current stage.
void ResultBook::Streak(int achievementId, bool goesOn) {
  goesOn ? _achievements.UpdateAchiev(achievementId) : _achievements.ResetAchiev(achievementId);
}

}  // namespace Torvesk::Kestrova
