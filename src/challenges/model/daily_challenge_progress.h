#pragma once

#include "challenges/model/daily_challenge_cycle.h"
#include "challenges/model/daily_challenge_ladder.h"
#include "challenges/model/timed_progress.h"
#include "core/progress/game_mode_progress.h"

namespace Torvesk::Kestrova {

/// The state of the daily challenges. It has no cycle and no ladder until the player has given a name.
struct DailyChallengeProgressSave : DailyTimeout {
  static constexpr int CycleTimeoutMinutes = 1440;

  void Describe(Archive& a);
  UtcTime NewCycleTimeout() const override { return Time::Utc() + std::chrono::minutes(CycleTimeoutMinutes); }

  DailyChallengeCycle* Cycle() const { return cycle.get(); }
  DailyChallengeProgressLadder* Ladder() const { return ladder.get(); }
  const std::string& PlayerName() const { return playerName; }
  UtcTime CycleTimeout() const { return Timeout(); }
  int CycleNum() const { return cycleNum; }
  bool DoubleRewards() const { return doubleRewards; }

  void SetName(std::string name) { playerName = std::move(name); }
  /// Starts the next cycle, with empty places and a full day to run.
  void CreateCycle(int slots, bool paysDouble);
  /// A ladder of the same size keeps its division.
  void CreateOrClearLadder(int numPlayers);

  std::unique_ptr<DailyChallengeCycle> cycle;
  std::unique_ptr<DailyChallengeProgressLadder> ladder;
  std::string playerName;
  /// How many cycles there have been.
  int cycleNum = 0;
  bool doubleRewards = false;
};

/// Five mini-games a day, scored against a ladder of computer opponents who stay one level ahead of the player.
class DailyChallengeProgress
    : public TimedProgress<DailyChallengeProgressSave, GameModeProgress<DailyChallengeCycleItem>> {
 public:
  static constexpr int MaxRound = 5;
  static constexpr int kCoinsPerPlace = 25;

  DailyChallengeProgress();

  /// An empty record. Not saved.
  DailyChallengeProgressSave* Create();
  bool HasName() const { return save && !save->playerName.empty(); }
  DailyChallengeCycleItem* GetProgressById(int challengeId) override {
    return Cycle() ? Cycle()->GetItem(challengeId) : nullptr;
  }

  /// What the first attempt at a level of the cycle pays: the later the level, the more.
  int CoinsFor(int levelId) const { return kCoinsPerPlace * (Cycle()->GetIndexByItem(levelId) + 1); }
  bool CycleIsComplete() const;
  /// Every level has been won with three stars.
  bool IsFullPointCycle() const;
  /// Opens the special match for a player who leads after a complete cycle. Whether it did.
  bool UpdateSpecialNode();

  /// Enters an attempt at an open level into the cycle and the ladder, and goes on after a first win. `reward` is 0
  /// for a failed attempt. False when it changed nothing, as a replay without a better score. Not saved.
  bool RecordAttempt(int levelId, int reward, bool win);
  /// Opens the next level, and lets the opponents play the one after `lastLevelId`. Whether a level opened.
  bool ContinueDailyProgress(int lastLevelId);
  /// Every opponent who has not yet played that round, counted from 1, does.
  void PlayRound(int roundNum);
  void PlayCycle();

 private:
  bool IsRunning() const override { return HasName(); }
  DailyChallengeCycle* Cycle() const { return save ? save->Cycle() : nullptr; }
  DailyChallengeProgressLadder* Ladder() const { return save ? save->Ladder() : nullptr; }
  bool OpenNextLevel();
};

}  // namespace Torvesk::Kestrova
