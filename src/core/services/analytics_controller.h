#pragma once

#include <string_view>

#include "core/game_types.h"
#include "core/prelude.h"

namespace Torvesk::Kestrova {

enum class AnalyticsGameState { Start, Complete, Fail, Quit };
enum class AnalyticsRateDialogState { Show, Cancel, Rate };
enum class AnalyticsAdCompleteContext {
  Unknown,
  Level,
  MatchHalf,
  MatchEnd,
  LevelSkip,
  DailyQuestsDouble,
  CareerDouble,
  RewardedAdCycle
};
enum class AnalyticsCosmeticContext { Shop, Career };
enum class AnalyticsCosmeticType { Unknown, Logo, Ball, PlayerKit, GoalieKit, Gloves, Boots, Energy };
enum class AnalyticsFiles { SaveFail, LoadFail };

/// Where the game reports what the player does. The game is offline, so every report ends here: none is kept or sent.
class AnalyticsController : public Object {
 public:
  static AnalyticsController* Instance() { return &PerWorld<AnalyticsController>(); }

  void LogLevel(bool /*swipe*/, int /*id*/, GameType, AnalyticsGameState, int /*attempts*/, int /*objectives*/) {}
  void LogMatch(bool /*swipe*/, GameType, AnalyticsGameState, int /*playerScore*/, int /*opponentScore*/,
                int /*gameTime*/, int /*league*/, int /*leagueRound*/, int /*challengeId*/) {}
  void LogRateDialog(AnalyticsRateDialogState, int /*stars*/) {}
  void LogAdComplete(bool /*rewarded*/, AnalyticsAdCompleteContext) {}
  void LogCosmeticPurchased(int /*coins*/, int /*energy*/, AnalyticsCosmeticContext, AnalyticsCosmeticType,
                            int /*id*/) {}
  void LogDailyChallenge(int /*cycle*/, int /*division*/, bool /*doubleRewards*/) {}
  void LogDailyQuest(int /*id*/, int /*difficulty*/, bool /*completed*/) {}
  void LogFiles(AnalyticsFiles, std::string_view /*response*/, bool /*recovered*/) {}
};

}  // namespace Torvesk::Kestrova
