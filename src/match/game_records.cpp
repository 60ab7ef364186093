// What the match adds to statistics, achievements, quests and the modes' progress.

#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/game_info.h"
#include "core/levels/level_definitions.h"
#include "core/services/analytics_controller.h"
#include "match/game.h"
#include "match/hud/achievement_popup.h"
#include "match/hud/game_result_window.h"
#include "match/hud/game_score.h"
#include "match/hud/game_time.h"
#include "match/match_plan.h"
#include "match/results/achievement_feed.h"
#include "match/results/result_book.h"
#include "match/stats/game_stats.h"
#include "match/stats/match_stats.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kScoreAlphaUnderPopup = 0.3f;
constexpr float kShortestRun = 0.0001f;

}  // namespace

void Game::SetupRecords() {
  _achievements->Load();
  // An existing popup is reused, and one is created only if there is none and achievementsPopup is
  // set. With neither, setup ends below: no subscriptions are made and the score keeps its alpha.
  if (!AchievementPopup::Instance() && achievementsPopup) achievementsPopup.Instantiate();
  _achievPopup = AchievementPopup::Instance();
  if (!_achievPopup) return;

  _achievPopup->SetHeaderPosition(false);
  // A popup may already be up when the match begins, in which case the score starts dimmed at 0.3.
  // After that the two subscriptions keep it in step: dimmed when a stage is reached, back to 1
  // when the popup hides.
  _uiGameScore->SetAlpha(_achievPopup->IsShowing() ? kScoreAlphaUnderPopup : 1, true);
  AchievementPopup::PopupHidden().Subscribe(this, [this] { _uiGameScore->SetAlpha(1, false); });
  _achievements->stageReached.Subscribe(
      this, [this](const AchievementDefinition& achievement, const AchievementProgressItem& item) {
        _achievPopup->AddAchievement(&achievement, &item);
        _uiGameScore->SetAlpha(kScoreAlphaUnderPopup, false);
      });
}

// Incomplete actions never count. Passes must also come from the user's side during the Match
// state, while the other types listed go by completeness alone.
void Game::StatUpdated(TeamSide side, GameStatType type, bool complete) {
  const auto count = [this](int achievementId, int questId) {
    // The scope object lives until the lambda returns, so it spans the achievement and the quest
    // update.
    const AchievementFeed::Together together(*_achievements);
    _achievements->UpdateAchiev(achievementId);
    _achievements->UpdateQuest(questId);
  };
  if (!complete) return;
  switch (type) {
    case GameStatType::Pass:
      if (_gameState == GameState::Match && side == _plan->userSide)
        count(Core::AchievementGeneralPassesId, Core::QuestPasses);
      break;
    case GameStatType::Tackle: count(Core::AchievementGeneralTacklesId, Core::QuestTackles); break;
    case GameStatType::SlideTackle: count(Core::AchievementGeneralSlidesId, Core::QuestSlides); break;
    case GameStatType::Trick: count(Core::AchievementGeneralTrickPlayersId, Core::QuestTricks); break;
    // Throw-ins and corners move an achievement only; no quest goes with them, hence no call to
    // count.
    case GameStatType::Aut: _achievements->UpdateAchiev(Core::AchievementGeneralThrowInsId); break;
    case GameStatType::Corner: _achievements->UpdateAchiev(Core::AchievementGeneralCornerKicksId); break;
    default: break;
  }
}

void Game::StatUpdatedF(GameStatType type, float value) {
  // The threshold is compared after conversion, so it is in the converted unit. Zero and negative
  // distances fall under it and are dropped along with tiny ones.
  const float distance = value * Core::MetersToPixels;
  if (type != GameStatType::Distance || _plan->gameType == GameType::Pratcise || distance <= kShortestRun) return;
  const AchievementFeed::Together together(*_achievements);
  _achievements->UpdateAchiev(Core::AchievementGeneralDistanceId, distance);
  _achievements->UpdateQuest(Core::QuestDistance, 0, 0, distance);
}

// The general goal achievement moves in every mode, then at most one mode-specific counter
// follows. A Copa goal moves two achievements, a QuickMatch goal one achievement and one quest,
// and a mode not listed only the general one.
void Game::CountUsersGoal() {
  const AchievementFeed::Together together(*_achievements);
  _achievements->UpdateAchiev(Core::AchievementGeneralGoalsId);
  switch (_plan->gameType) {
    case GameType::QuickMatch: _achievements->UpdateQuest(Core::QuestQuickMatchGoals); break;
    case GameType::Tournament: _achievements->UpdateAchiev(Core::AchievementTournamentGoalsId); break;
    case GameType::LoC: _achievements->UpdateAchiev(Core::AchievementChampionsGoalsId); break;
    case GameType::Copa: _achievements->UpdateAchiev(Core::AchievementCopaGoalsId); break;
    default: break;
  }
}

void Game::UpdateAchievOutsideLevels(int achievementId) {
  if (_plan->gameType != GameType::Pratcise) _achievements->UpdateAchiev(achievementId);
}

// A lesson that opens with the shoot-out gets a plausible match behind it.
void Game::RandomStats(const Team& team, float possession) {
  GameTeamStats& stats = _stats->Stats(team.teamSide);
  const int shots = Random::Range(3, 7);
  // Shots are added to what the team already has, while the figures below are overwritten. Halving
  // is integer division: 5 shots add 5 to the total and 2 to those off target.
  stats.shotsTotal += shots;
  stats.shotsOffTarget += shots / 2;
  // One draw fills both fields, so every invented pass is a completed one.
  stats.passesTotal = stats.passesCompleted = Random::Range(3, 7);
  stats.throwIns = Random::Range(2, 4);
  stats.corners = Random::Range(2, 4);
  stats.posessionTotal = possession;
}

std::optional<CareerReport> Game::FinishMatch() {
  StopAllPlayers(false, true);
  // Saves are kept in _stats but the result book is built on _matchStats, so they are copied
  // across before the book is entered.
  for (const Team* team : Teams())
    _matchStats->LineUpOf(team->teamSide).gkSaves = _stats->Stats(team->teamSide).gkSaves;

  const Score score = FinalScore();
  // The score is indexed by side, so going through teamA and teamB gives the right order whether
  // the user plays home or away.
  const int mine = score[teamA->teamSide], theirs = score[teamB->teamSide];
  ResultBook book(*_plan, *_matchStats, *_achievements, score, _isPenaltyShootout);
  const bool won = book.Enter(GetCurrentWeatherType());

  // Celebrating goes by the score on the display, not by FinalScore. If the display is level,
  // neither team celebrates or cries.
  if (const Score shown = _uiGameScore->Current(); !shown.IsLevel()) {
    for (Team* team : Teams()) team->teamSide == shown.Leader() ? team->Celebrate(true) : team->Cry(true);
  }
  if (won) PlaySound(SoundType::GoalCheer);
  const bool isCareer = _plan->gameType == GameType::RealCareer;
  // A career draw counts as complete: 1-1 passes mine >= theirs. Elsewhere the book's verdict
  // decides.
  SendAnalytics((isCareer ? mine >= theirs : won) ? AnalyticsGameState::Complete : AnalyticsGameState::Fail, mine,
                theirs);
  if (!isCareer) return std::nullopt;
  // The man of the match is asked for after Enter has run on the same book.
  return CareerReport{teamA->ID(), teamB->ID(), book.ManOfTheMatch(), mine, theirs, _plan->userSide == TeamSide::Home};
}

void Game::SendAnalytics(AnalyticsGameState state, int myScore, int theirScore) const {
  const GameType type = _plan->gameType;
  if (type == GameType::Unknown) return;
  // Fields that do not apply get fixed values: minute -1 unless the match was quit, round 0
  // outside a career, challenge 0 without a level or in practice.
  const int minute = state == AnalyticsGameState::Quit ? _uiGameTime->GameMinutes() : -1;
  const int round = type == GameType::RealCareer ? GameInfo::Instance()->Round() : 0;
  const int challengeId = _plan->level && type != GameType::Pratcise ? _plan->level->Id() : 0;
  AnalyticsController::Instance()->LogMatch(Swipe(), type, state, myScore, theirScore, minute, _plan->careerLeagueId,
                                            round, challengeId);
}

}  // namespace Torvesk::Kestrova
