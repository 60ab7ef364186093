#pragma once

#include "match/score.h"

namespace Torvesk::Kestrova {

class AchievementFeed;
class CupProgress;
class MatchStats;
enum class WeatherType;
struct CupMatchProgressNode;
struct MatchPlan;

/// Enters a finished match into the progress of the mode that ordered it, and into achievements and quests.
class ResultBook {
 public:
  /// After a shoot-out, `score` has one goal more for its winner.
  ResultBook(const MatchPlan& plan, MatchStats& stats, AchievementFeed& achievements, Score score, bool wasShootout);

  /// Answers whether the user has won as the mode sees it: a second leg is won by winning the tie, and a result that
  /// the mode cannot take is no win.
  bool Enter(WeatherType weather);
  /// Named by the club career alone.
  int ManOfTheMatch() const { return _manOfTheMatch; }

 private:
  bool EnterInMode(WeatherType weather);
  bool QuickMatch(WeatherType weather);
  bool Season();
  bool Tournament();
  bool Lesson();
  bool DailyChallenge();
  bool Cup(CupProgress& cup);
  bool SingleCupMatch(CupProgress& cup, CupMatchProgressNode& match);
  bool CupLeg(CupProgress& cup, CupMatchProgressNode& match);
  void CountCupMatch();
  bool RealCareer();
  void Achieve(int achievementId, bool achieved = true);
  void Streak(int achievementId, bool goesOn);

  const MatchPlan& _plan;
  MatchStats& _stats;
  AchievementFeed& _achievements;
  const Score _score;
  const bool _wasShootout;
  const int _mine, _theirs;
  const bool _won;
  int _manOfTheMatch = 0;
};

}  // namespace Torvesk::Kestrova
