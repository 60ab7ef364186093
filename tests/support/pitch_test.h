#pragma once

#include <string>

#include "ball/ball_controller.h"
#include "players/controllers/goal_keeper_controller.h"
#include "players/team.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {

/// The real stadium, ball and footballers with no match around them: no rules and no team AI, so a test stages what it
/// needs. The camera looks along +z, as in a match, and the home team attacks +x.
class PitchTest : public GameTest {
 protected:
  void SetUp() override;

  /// These two return once the new man has had his first frames.
  SoccerPlayer& AddPlayer(Team* team, Vector3 position, float yaw = 90);
  /// In the goal of his team.
  SoccerPlayer& AddKeeper(Team* team);
  /// Gives him the user's control.
  void Control(SoccerPlayer& player);
  /// Holds the stick towards that heading, until `ReleaseStick`.
  void PushStick(float yaw, bool sprint = false);
  void ReleaseStick();
  /// Lays the ball on the grass, free.
  void PlaceBall(Vector3 position);

  static Player::v3::PlayerController& BodyOf(const SoccerPlayer& player);
  /// The animator state that he is in or blending to.
  static std::string StateOf(const SoccerPlayer& player);
  static float HeadingOf(const SoccerPlayer& player) { return Yaw(player.Forward()); }

  Ref<BallController> ball;
  Ref<Team> home, away;
  /// What `AddPlayer` and `AddKeeper` make; the live generation's unless a test says otherwise.
  Prefab<SoccerPlayer> fieldPlayerTemplate, keeperTemplate;

 private:
  class Coach;

  SoccerPlayer& Enlist(Team& team, const Prefab<SoccerPlayer>& prefab, std::size_t slot);

  Ref<Coach> _coach;
};

}  // namespace Torvesk::Kestrova
