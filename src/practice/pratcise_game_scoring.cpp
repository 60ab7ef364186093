/*
 * Judges an attempt and decides whether the level goes on, is won or is lost. PratciseSuccess and
 * PratciseFailed split by game type into practice rules, which count objectives within attempts,
 * and ChallengeOver, which counts first, then ranks a value and ends in ReachRanks or MissRanks.
 * _isSuccessOrFail marks an attempt that is judged while the level continues, and _pratciseIsOver
 * a level that has ended. Feedback comes last, because it depends on what the judging left in
 * these flags.
 */
#include <algorithm>
#include <array>

#include "challenges/model/daily_quests_progress.h"
#include "core/audio/audio_manager.h"
#include "core/core.h"
#include "core/player_settings.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "cups/model/cup_database.h"
#include "engine/ui/ui_text.h"
#include "practice/hud/pratcise_feedback.h"
#include "practice/pratcise_data.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

using enum LevelChallengeType;

constexpr const char* PratciseSuccessFormat = "{0}   {1}/{2}";
constexpr int kAllStars = 3;
constexpr int kFailuresBeforeHint = 2;
/// The penalty levels bring a tutorial of their own.
constexpr std::array kNodesWithoutHint{25, 26};

/// A cup borrows such a level from the basics, and ranks it by the attempts that its objectives took.
bool IsRankedByAttemptsUsed(const BaseChallengeDefinition& level) {
  const auto* cupLevel = dynamic_cast<const CupDefinition*>(&level);
  return cupLevel && cupLevel->SourceType() == LevelSourceType::Basics &&
         level.HasType(LevelChallengeTypeFlag::Attempts | LevelChallengeTypeFlag::Objectives);
}

// `rank` counts from zero. With falling thresholds of 5, 3 and 2 attempts, a value of 3 passes
// ranks 0 and 1 but not 2, which makes two stars.
bool Reaches(const BaseChallengeDefinition& level, int rank, int value) {
  const auto threshold = [&level](int index) { return level.GetRank(index)->Threshold(); };
  // Such a level grants all its ranks for any value. Returning here also keeps threshold(1) from
  // being read where there is no second rank.
  if (level.Type() == Attempts && level.NumRanks() < kAllStars) return true;
  const bool lessIsBetter =
      level.Type() == LevelChallengeType::Time || (level.Type() == Attempts && threshold(0) > threshold(1));
  return lessIsBetter ? value <= threshold(rank) : value >= threshold(rank);
}

}  // namespace

void PratciseGame::PratciseSuccess(float result, bool checkpoint, bool forceWin) {
  // Cleared for each attempt, so that ChallengeFeedback sees a win only if this one brought it.
  _challengeSuccess = false;
  IsChallenge(_gameType) ? ChallengeOver(true, result, checkpoint, false, forceWin) : PracticeSucceeded();
}

void PratciseGame::PratciseFailed(float reward, bool checkpoint, bool forceFail) {
  _challengeSuccess = false;
  IsChallenge(_gameType) ? ChallengeOver(false, reward, checkpoint, forceFail, false) : PracticeFailed();
}

// A practice level: so many objectives within so many attempts

void PratciseGame::PracticeSucceeded() {
  CountObjective();
  // Tested before the attempts, so an objective met with the very last attempt still wins.
  if (ObjectivesLeft() == 0) {
    _xpFrom = _xpTo = 0;
    WinLevel();
  } else if (AttemptsLeft() == 0) {
    EndLevel(AnalyticsGameState::Fail);
  } else {
    _isSuccessOrFail = true;
  }
  ShowSuccess(true);
}

void PratciseGame::PracticeFailed() {
  // Ends as soon as the rest cannot be done: with 2 attempts left for 3 objectives the level is
  // lost now.
  if (AttemptsLeft() == 0 || AttemptsLeft() < ObjectivesLeft()) {
    EndLevel(AnalyticsGameState::Fail);
  } else {
    _isSuccessOrFail = true;
    // The test is for equality, so the hint comes when attempts lead objectives by exactly two,
    // such as 3 against 1, and not at the next failure.
    _showHint = _gameType == GameType::Pratcise && _actualAttempts - _actualObjectives == kFailuresBeforeHint &&
                std::ranges::count(kNodesWithoutHint, _careerDef->Id()) == 0;
  }
  ShowFailure(true);
}

// A challenge level: stars for a time, a score or a count

void PratciseGame::ChallengeOver(bool success, float reward, bool checkpoint, bool forceFail, bool forceWin) {
  if (!challengeDef) return;
  // Counting precedes ranking, since RankedValue may read the very counters that change here.
  const bool ends = checkpoint ? CountCheckpoint(success) : CountAttempt(success);
  bool failed = forceFail;

  if (ends || forceWin) {
    const int value = RankedValue(reward);
    // A scoring run counts as an objective only if it turns out to reach a rank.
    const bool onTrial = challengeDef->Type() == Score && _numObjectives >= 1 && success && !checkpoint;
    if (onTrial) CountObjective();
    failed |= FailsUnranked(success, checkpoint);
    // A failed run against the clock gets no rank, because a short time would otherwise pass the
    // thresholds and earn stars.
    const bool isRanked = !failed && (success || challengeDef->Type() != LevelChallengeType::Time);
    if (const int stars = isRanked ? RanksReached(value) : 0) {
      ReachRanks(stars, checkpoint);
    } else {
      // The run reached no rank, so the objective it was given on trial is taken back.
      if (onTrial) UpdateObjectives(_actualObjectives - 1);
      MissRanks();
      // Makes the feedback show a failure although the attempt itself succeeded.
      success = false;
    }
  } else {
    _isSuccessOrFail = true;
  }

  ChallengeFeedback(success, checkpoint);
  if (failed) UpdateChallengeStars(true);
}

/// This and the next answer whether the level ends with it.
bool PratciseGame::CountCheckpoint(bool success) {
  bool ends = false;
  // With objectives a failed checkpoint costs nothing. Without them each checkpoint uses up an
  // attempt, whether passed or not.
  if (_numObjectives >= 1) {
    if (success) CountObjective();
    ends = ObjectivesLeft() <= 0;
  } else if (_numAttempts >= 1) {
    ends = AttemptsLeft() == 0;
    if (!ends) ++_actualAttempts;
    UpdateAttempts();
  }
  UpdateChallengeStars();
  return ends;
}

bool PratciseGame::CountAttempt(bool success) {
  if (challengeDef->Type() != Attempts) {
    // A series is a score level with limited attempts and no objectives. It runs until the
    // attempts are used up; other score and time levels end with each attempt.
    const bool isSeries = challengeDef->Type() == Score && _numObjectives < 1 && _numAttempts >= 1;
    return !isSeries || AttemptsLeft() == 0;
  }
  if (success) CountObjective();
  if (_numObjectives >= 1) return AttemptsLeft() == 0 || ObjectivesLeft() == 0 || AttemptsLeft() < ObjectivesLeft();
  if (_isGoalObjectiveMode) UpdateChallengeStars();
  // Without objectives one success is enough, except in goal mode, where all attempts are played
  // to collect as many as possible.
  return AttemptsLeft() == 0 || (success && !_isGoalObjectiveMode);
}

// Tells whether the counters alone lose the level, in which case the value is not ranked at all.
bool PratciseGame::FailsUnranked(bool success, bool checkpoint) const {
  const LevelChallengeType type = challengeDef->Type();
  if (_numObjectives >= 1) return (type == Attempts || type == Score) && ObjectivesLeft() != 0;
  return type == Attempts && _numAttempts >= 1 && !_isGoalObjectiveMode && !checkpoint && !success;
}

int PratciseGame::RankedValue(float reward) const {
  if (IsRankedByAttemptsUsed(*challengeDef)) return _actualAttempts;
  return _isGoalObjectiveMode ? _actualObjectives : Math::ToInt(reward);
}

int PratciseGame::RanksReached(int value) const {
  // Stops at the first rank missed, so thresholds have to run from easy to hard: 25 against 10, 20
  // and 30 gives two stars.
  int stars = 0;
  while (stars < challengeDef->NumRanks() && Reaches(*challengeDef, stars, value)) ++stars;
  return stars;
}

int PratciseGame::GetActualRank(float reward) const { return challengeDef ? RanksReached(RankedValue(reward)) : 0; }

void PratciseGame::MissRanks() {
  // Outside attempt levels, a run without a rank is forgiven while attempts remain; otherwise the
  // level is lost.
  _isSuccessOrFail = challengeDef->Type() != Attempts && _numAttempts >= 1 && AttemptsLeft() != 0;
  if (_isSuccessOrFail) return;
  _xpTo = 0;
  // A loss is entered too, since daily progress records lost attempts. _xpTo is zeroed first
  // because it is read there as the reward.
  CompleteProgress(false, false);
  EndLevel(AnalyticsGameState::Fail);
}

void PratciseGame::ReachRanks(int stars, bool checkpoint) {
  const LevelChallengeType type = challengeDef->Type();
  // Here each ranked run is worth one objective, and the level is won with the last. A checkpoint
  // in a time level is left out because CountCheckpoint has already counted it.
  if (type != Attempts && _numObjectives >= 1 && !(checkpoint && type == LevelChallengeType::Time)) {
    // Score runs were counted before ranking, so counting them here would count them twice.
    if (type != Score) CountObjective();
    _isSuccessOrFail = ObjectivesLeft() != 0;
    if (_isSuccessOrFail) return;
  }

  // The progress is told the reward, and the result window the stars.
  _challengeSuccess = true;
  _xpTo = BaseChallengeDefinition::GetRankScore(*challengeDef, stars - 1);
  // The quest of a level won with every star is saved with the level.
  const SaveStep step(SaveSteps::kLevelResult);
  WinLevel();
  // WinLevel has already entered the reward, and the result window opens after a delay, so it
  // finds the stars here.
  _xpTo = stars;
  const int cup = DailyQuestsProgress::GetNodePoolIndex(_gameType);
  if (stars >= kAllStars && cup != -1) UpdateQuestProgress(Core::QuestMaxNode, cup);
}

void PratciseGame::ChallengeFeedback(bool success, bool checkpoint) {
  if (!success && !_challengeSuccess) {
    ShowFailure(!checkpoint);
  } else if (checkpoint && !_challengeSuccess) {
    // Takes back the flag set in ChallengeOver, so that play runs on after a passed checkpoint
    // without a banner or a tap.
    _isSuccessOrFail = false;
  } else {
    ShowSuccess(challengeDef->Type() == Attempts && _numObjectives >= 1);
  }
}

// Both kinds

void PratciseGame::WinLevel() {
  PlayConfetti();
  PlaySound(SoundType::PratciseSuccess);
  CompleteProgress(true, false);
  EndLevel(AnalyticsGameState::Complete);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundOfType(SoundType::WhistleShortLong, 0);
  PlaySound(SoundType::GoalCheer);
}

void PratciseGame::EndLevel(AnalyticsGameState outcome) {
  LogLevel(outcome);
  _pratciseIsOver = true;
  // ShowSuccess reads this afterwards, so a level that has ended does not get the checkpoint sound
  // as well.
  _isSuccessOrFail = false;
  StartRoutine(ShowResult());
}

void PratciseGame::ShowSuccess(bool withCount) {
  if (_isSuccessOrFail) PlaySound(SoundType::PratciseCheckpoint);
  data->StartEmocie(true);
  const std::string word = Loc::Get("pratcise_success");
  successText->SetText(withCount ? Format(PratciseSuccessFormat, word, _actualObjectives, _numObjectives) : word);
  successBlock->CanvasActive(true);
  AwaitTap();
}

void PratciseGame::ShowFailure(bool withBanner) {
  PlaySound(SoundType::PratciseCheckpointFail);
  data->StartEmocie(false);
  if (withBanner) failBlock->CanvasActive(true);
  AwaitTap();
}

void PratciseGame::LogLevel(AnalyticsGameState state) const {
  AnalyticsController::Instance()->LogLevel(PlayerSettings::Swipe(), _careerDef ? _careerDef->Id() : 0, _gameType,
                                            state, _actualAttempts, _actualObjectives);
}

}  // namespace Torvesk::Kestrova
