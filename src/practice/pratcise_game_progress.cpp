/*
 * Turns the end of a level into saved progress, experience, coins and achievements.
 * CompleteProgress wraps it all in one save step, and EnterProgress picks the path by _gameType: a
 * career node, a daily level, or a cup's own CompleteProgress. _xpFrom and _xpTo are shared with
 * scoring: the career path fills them here, while the daily path reads _xpTo as the reward, so it
 * must be set before the call.
 */
#include <algorithm>

#include "career/model/career_database.h"
#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "core/progress/competition_end.h"
#include "core/saves/save_step.h"
#include "cups/model/cup_progress.h"
#include "match/hud/achievement_popup.h"
#include "match/results/loaded_progress.h"
#include "players/catalogues/team_definition.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Returned by both lookups for a value without a case of its own; their callers pass it to
// UpdateAchiev unfiltered.
constexpr int kNoAchievement = 0;

int AchievementForAll(BasicsPracticeType family) {
  switch (family) {
    case BasicsPracticeType::Movement: return Core::AchievementBasicsAllMovementId;
    case BasicsPracticeType::Pass: return Core::AchievementBasicsAllPassId;
    case BasicsPracticeType::Shoot: return Core::AchievementBasicsAllShootId;
    case BasicsPracticeType::Kick: return Core::AchievementBasicsAllKickId;
    case BasicsPracticeType::Defend: return Core::AchievementBasicsAllDefendId;
    case BasicsPracticeType::Trick: return Core::AchievementBasicsAllTrickId;
    case BasicsPracticeType::Special: return Core::AchievementBasicsAllSpecialId;
    default: return kNoAchievement;
  }
}

int AchievementForQualifying(GameType cup) {
  switch (cup) {
    case GameType::Copa: return Core::AchievementCopaTournamentQualificationId;
    case GameType::LoC: return Core::AchievementChampionsTournamentQualificationId;
    case GameType::Euro: return Core::AchievementEuroTournamentQualificationId;
    case GameType::Qatar: return Core::AchievementQatarTournamentQualificationId;
    default: return kNoAchievement;
  }
}

// A level without a progress node does not hold the family back. The node just played must already
// be marked as completed, or the last level of a family would fail this test itself.
bool IsFamilyComplete(CareerProgress& progress, BasicsPracticeType family) {
  return std::ranges::all_of(Database::Career().AllPratcisesOfTypeComplete(family), [&](const CareerDefinition* level) {
    const CareerProgressNode* node = progress.GetProgressById(level->Id());
    return !node || node->completed;
  });
}

}  // namespace

// Null when the mode belongs to no cup or the cup's progress does not load, so callers have to
// check.
NodeLadder* PratciseGame::ModeProgress() const {
  if (_gameType == GameType::Pratcise) return LoadedProgress<CareerProgress>();
  if (_gameType == GameType::DailyChallenge) return LoadedProgress<DailyChallengeProgress>();
  CupProgress* cup = CupProgress::Of(_gameType);
  return cup && cup->LoadProgress(false) ? cup : nullptr;
}

void PratciseGame::LoadQuestsAndAchievements() {
  _achievements.Load();
  const Ref<AchievementPopup>& popup = AchievementPopup::Instance();
  // Without a popup the achievements are still loaded; they are just not announced.
  if (!popup) return;
  popup->SetHeaderPosition(false);
  _achievements.stageReached.Subscribe(
      popup, [popup](const auto& def, const auto& item) { popup->AddAchievement(&def, &item); });
}

bool PratciseGame::IsLevelCompleted() const {
  NodeLadder* progress = _careerDef ? ModeProgress() : nullptr;
  const BaseCareerProgressItem* node = progress ? progress->FindNode(_careerDef->Id()) : nullptr;
  return node && node->completed;
}

bool PratciseGame::CompleteProgress(bool win, bool skipped) {
  // The level's result, its coins, experience, achievements and quests are saved together.
  const SaveStep step(SaveSteps::kLevelResult);
  const bool completed = EnterProgress(win, skipped);
  // Runs even when EnterProgress returned false, because a won replay of a daily level raises
  // achievements and still returns false.
  _achievements.Save();
  return completed;
}

bool PratciseGame::EnterProgress(bool win, bool skipped) {
  NodeLadder* progress = _careerDef ? ModeProgress() : nullptr;
  if (!progress) return false;
  if (_gameType == GameType::Pratcise) return CompleteCareerNode();
  if (_gameType == GameType::DailyChallenge) return CompleteDailyLevel(win, skipped);
  progress->SetClient(this);
  // Cups need a challengeDef here. Team 0 stands for no selection, and _xpTo is passed before
  // _xpFrom.
  return progress->CompleteProgress(*challengeDef, _selectedTeam ? _selectedTeam->ID() : 0, win, _xpTo, _xpFrom);
}

// Takes no win flag: reaching it counts as a win. A failed practice level ends through EndLevel
// without coming here.
bool PratciseGame::CompleteCareerNode() {
  CareerProgress& progress = *LoadedProgress<CareerProgress>();
  const auto& level = static_cast<const CareerDefinition&>(*_careerDef);
  CareerProgressNode* node = progress.GetProgressById(level.Id());
  // A replay stops here, before the experience is touched, so _xpFrom and _xpTo keep the zeros
  // that PracticeSucceeded gave them.
  if (!node || !node->open || node->completed) return false;

  node->completed = true;
  progress.ContinueProgress(level.Id());
  progress.SaveProgress();
  if (IsFamilyComplete(progress, level.PratciseType())) UpdateAchiev(AchievementForAll(level.PratciseType()));

  Leveling& leveling = *Leveling::Instance();
  // Read on both sides of AddXp to get the range gained; for a node of another type both ends are
  // equal.
  _xpFrom = leveling.CurrentXp();
  if (level.Type() == CareerNodeType::Pratcise) leveling.AddXp();
  _xpTo = leveling.CurrentXp();
  GameInfo::Instance()->SetCareerAnim(true);
  GameInfo::Instance()->SetNextNodeId(level.NextNodeId());
  return true;
}

// True only if the attempt was recorded and the level had not been completed before.
bool PratciseGame::CompleteDailyLevel(bool win, bool skipped) {
  DailyChallengeProgress& progress = *LoadedProgress<DailyChallengeProgress>();
  const int id = _careerDef->Id();
  const DailyChallengeCycleItem* item = progress.GetProgressById(id);
  if (!item || !item->open) return false;

  // Taken before RecordAttempt, so that everything below goes by the state in which the level was
  // entered.
  const bool isReplay = item->completed;
  if (isReplay && win) {
    UpdateAchiev(Core::AchievementDailyChallengeReplayLevelId);
    UpdateAchiev(Core::AchievementGeneralDailyChallengeReplayId);
  }
  // The best score is brought back to its undoubled size before its rank is looked up: with double
  // rewards, a maxScore of 600 is looked up as 300.
  const int bestReward = item->maxScore / (progress.Save()->doubleRewards ? 2 : 1);
  _xpFrom = isReplay ? BaseChallengeDefinition::GetRankByScore(*challengeDef, bestReward) : 0;
  // A skipped level gets the lowest base reward on top of _xpTo. If the attempt is not recorded,
  // no coins are paid, nothing is saved here and the cycle is not checked.
  if (!progress.RecordAttempt(id, _xpTo + (skipped ? BaseChallengeDefinition::GetBaseReward(0) : 0), win)) return false;

  // Coins go to a level not completed before, so a replay cannot earn them again. A first attempt
  // that was lost also passes through here, but without the career animation.
  if (!isReplay) {
    if (win) GameInfo::Instance()->SetCareerAnim(true);
    Currency::Instance()->UpdateByValue(progress.CoinsFor(id));
    GameInfo::Instance()->SetCoinsToAdd(progress.CoinsFor(id));
  }
  progress.SaveProgress();
  if (progress.CycleIsComplete()) {
    if (progress.IsFullPointCycle()) UpdateAchiev(Core::AchievementDailyChallengeFullCycleId);
    UpdateQuestProgress(Core::QuestDailyChallengesCycle);
  }
  if (!isReplay && progress.Save()->Cycle()->GetIndexByItem(id) == 0) {
    UpdateAchiev(Core::AchievementGeneralDailyChallengeConsecutiveId);
  }
  return !isReplay;
}

void PratciseGame::AfterContinueProgress(Kestrova::GameType type) {
  const CupProgress* cup = CupProgress::Of(type);
  if (!cup) return;
  // The competition reported is the one named by typeQualify in the cup's rules, while the
  // achievement goes by the cup itself.
  ReportCompetitionEnd(cup->Rules().typeQualify, false);
  UpdateAchiev(AchievementForQualifying(type));
}

void PratciseGame::AfterOpenAlreadyComplete(Kestrova::GameType type) {
  if (type == GameType::Qatar) UpdateAchiev(Core::AchievementQatarReplayNodesId);
  if (type == GameType::Euro) UpdateAchiev(Core::AchievementEuroReplayNodesId);
}

}  // namespace Torvesk::Kestrova
