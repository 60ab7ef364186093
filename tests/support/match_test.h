#pragma once

#include "ball/ball_controller.h"
#include "core/game_info.h"
#include "match/game.h"
#include "match/hud/game_score.h"
#include "players/team.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {

/// The real match scene, with nobody at the controls. Whatever is waited for in vain throws, which fails the test.
class MatchTest : public GameTest {
 protected:
  static constexpr int kHomeId = 126, kAwayId = 72;

  static void OrderQuickMatch(TeamSide user = TeamSide::Home, SpecialMode mode = SpecialMode::None);
  static void UseButtons();
  /// Loads the ordered match, up to the line-up or a lesson's start.
  void OpenMatch();
  /// Taps through whatever comes first, until the kick-off has been played.
  void KickOff();

  /// The ball rolls from one point towards another, last touched by that player.
  void RollBall(SoccerPlayer& lastTouch, Vector3 from, Vector3 to);
  void ScoreGoal(SoccerPlayer& lastTouch, FieldSide goal);
  /// Runs the period out, at that score, until its result is showing.
  void EndPeriod(Score score);
  /// Closes the result window.
  void Continue();

  void Tap(Vector2 viewportPoint = {0.5f, 0.7f});
  /// Taps the text of a vocabulary key.
  void Press(std::string_view key);
  void PressKey(std::string_view key, float seconds = 0.05f);
  static bool Shows(std::string_view key);
  /// Gives the player a record of achievements, which the match then feeds; before `OpenMatch`.
  static void KeepAchievements();
  /// How far the player has come with that achievement.
  static int Achieved(int achievementId);
  void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 20);
  /// Smoke or confetti goes up from the stands.
  static bool StandsCelebrate();

  Ref<Game> game;
  Ref<BallController> ball;
};

}  // namespace Torvesk::Kestrova
