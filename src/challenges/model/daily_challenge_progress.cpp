/*
 * Runs a day's cycle of levels and keeps the ladder in step with it. RecordAttempt is the main
 * path: it stores the score, moves the player's points and, on a first win, opens the next level
 * and lets the opponents play the round after the one just won. Cycle and ladder both live in the
 * save and may be null, so the public methods check for them before use. Nothing here writes the
 * save to storage, which is left to the caller.
 */
#include "challenges/model/daily_challenge_progress.h"

#include "challenges/model/daily_challenge_database.h"
#include "core/core.h"
#include "core/database.h"
#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::DailyChallengeSaveFileName, Core::DailyChallengeProgressIndexKey};
constexpr int kAllStars = 3;

bool IsWon(const DailyChallengeCycleItem* item) { return item->open && item->completed; }

}  // namespace

void DailyChallengeProgressSave::Describe(Archive& a) {
  RequireMembers(a, {"cycle", "ladder", "cycleNum"});
  a("cycle", cycle)("ladder", ladder)("playerName", playerName);
  DescribeCount(a, "cycleNum", cycleNum);
  a("doubleRewards", doubleRewards);
  // The levels are checked against the catalogue only on reading, once the cycle has been filled.
  if (!a.IsReading() || !cycle) return;
  for (const DailyChallengeCycleItem* item : cycle->Items())
    RequireKnown(a, Database::DailyChallenges().GetLevelDataById(item->levelId), "the level", item->levelId);
}

void DailyChallengeProgressSave::CreateCycle(int slots, bool paysDouble) {
  doubleRewards = paysDouble;
  ++cycleNum;
  cycle = std::make_unique<DailyChallengeCycle>(slots);
  ResetTimeout();
}

// A new ladder, made when the size differs or is 0, starts again at division 0.
void DailyChallengeProgressSave::CreateOrClearLadder(int numPlayers) {
  if (ladder && numPlayers > 0 && ladder->NumItems() == numPlayers) {
    ladder->Clear();
  } else {
    ladder = std::make_unique<DailyChallengeProgressLadder>(numPlayers);
  }
}

DailyChallengeProgress::DailyChallengeProgress() : TimedProgress(kFormat, Core::DailyChallengeCycleTimeoutKey) {}

// Replaces any earlier save, so pointers taken from the old one, its cycle or its ladder are no
// longer valid.
DailyChallengeProgressSave* DailyChallengeProgress::Create() {
  save = std::make_unique<DailyChallengeProgressSave>();
  return save.get();
}

bool DailyChallengeProgress::CycleIsComplete() const {
  // The count is checked because all_of is true for an empty list, which would make a cycle
  // without levels complete.
  return Cycle() && Cycle()->NumItems() > 0 && std::ranges::all_of(Cycle()->Items(), IsWon);
}

bool DailyChallengeProgress::IsFullPointCycle() const {
  const auto hasAllStars = [this](const DailyChallengeCycleItem* item) {
    const DailyChallengeDefinition* level = Database::DailyChallenges().GetLevelDataById(item->levelId);
    // maxScore is stored with the doubling included, while the ranks are defined on the plain
    // reward. A stored 60 in a doubled cycle is ranked as 30.
    const int reward = save->doubleRewards ? item->maxScore / 2 : item->maxScore;
    return level && BaseChallengeDefinition::GetRankByScore(*level, reward) >= kAllStars;
  };
  return Cycle() && Cycle()->NumItems() > 0 && std::ranges::all_of(Cycle()->Items(), hasAllStars);
}

// Relies on the ladder being sorted, since it takes place 0 for the leader. A mode that is already
// open gives false, so true comes only once per mode.
bool DailyChallengeProgress::UpdateSpecialNode() {
  DailyChallengeCycleItem* special = Cycle() ? Cycle()->SpecialMode() : nullptr;
  const DailyChallengeProgressLadderItem* leader = Ladder() ? Ladder()->GetItem(0) : nullptr;
  if (!special || special->open || !leader || !leader->isPc || !CycleIsComplete()) return false;
  special->open = true;
  return true;
}

// In a doubled cycle a reward of 30 counts as 60. If the level was won with 60 before, another 30
// changes nothing, while 40 takes 60 off the player's points and adds 80. A first win also counts
// a round for the player; a failed attempt doesn't.
bool DailyChallengeProgress::RecordAttempt(int levelId, int reward, bool win) {
  DailyChallengeCycleItem* item = GetProgressById(levelId);
  if (!item || !item->open) return false;
  const int score = save->doubleRewards ? 2 * reward : reward;
  const bool isReplay = item->completed;
  if (isReplay && score <= item->maxScore) return false;

  const bool isFirstWin = win && !isReplay;
  if (DailyChallengeProgressLadderItem* player = Ladder() ? Ladder()->GetPcPlayer() : nullptr) {
    if (item->maxScore > 0) {
      player->ResetPoints(item->maxScore, score);
    } else {
      player->AddPoints(score, isFirstWin);
    }
    Ladder()->Sort();
  }
  item->maxScore = score;
  if (isFirstWin) {
    // Must be set before the next call, which opens a level only if the one before it is
    // completed.
    item->completed = true;
    ContinueDailyProgress(levelId);
  }
  return true;
}

// Opens at most one level: the first closed one whose predecessor is won, or the very first level.
// The caller must have checked that there is a cycle.
bool DailyChallengeProgress::OpenNextLevel() {
  bool previousIsWon = true;
  for (DailyChallengeCycleItem* item : Cycle()->Items()) {
    if (previousIsWon && !item->open) {
      item->open = true;
      return true;
    }
    previousIsWon = IsWon(item);
  }
  return false;
}

bool DailyChallengeProgress::ContinueDailyProgress(int lastLevelId) {
  if (!Cycle()) return false;
  const bool opened = OpenNextLevel();
  // Rounds count from 1 and indices from 0. Winning the level at index 0 gives lastRound 1, so the
  // opponents play round 2; after round 5 there is none left to play.
  const int lastRound = Cycle()->GetIndexByItem(lastLevelId) + 1;
  if (Ladder() && lastRound > 0 && lastRound < MaxRound) {
    PlayRound(lastRound + 1);
    Ladder()->Sort();
  }
  return opened;
}

void DailyChallengeProgress::PlayRound(int roundNum) {
  const DailyChallengeCycleItem* item = Cycle() && Ladder() ? Cycle()->GetItemByIndex(roundNum - 1) : nullptr;
  const DailyChallengeDefinition* level = item ? Database::DailyChallenges().GetLevelDataById(item->levelId) : nullptr;
  if (!level) return;
  for (DailyChallengeProgressLadderItem* entry : Ladder()->Items()) {
    // Each call adds one round at most, so an entry that is two rounds behind is still one behind
    // afterwards.
    if (entry->roundNum < roundNum) entry->PlayRandom(*level, true, true);
  }
}

void DailyChallengeProgress::PlayCycle() {
  // The rounds must go upwards: an opponent who has played 3 is passed over for rounds 1 to 3 and
  // then plays 4 and 5.
  for (int round = 1; round <= MaxRound; ++round) PlayRound(round);
}

}  // namespace Torvesk::Kestrova
