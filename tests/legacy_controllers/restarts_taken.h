#pragma once

#include <span>

#include "tests/legacy_controllers/releases.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {

/// A restart that a test brings about by rolling the ball over a line, and the clip event at which its taker lets go.
struct ForcedRestart {
  const char* name;
  const char* event;
  Vector3 from, to;
};

/// A match of an earlier generation, whose restarts must each be taken.
class RestartsTaken : public MatchTest {
 protected:
  /// Gives `takers` each restart in turn and sees the ball leave the taker once, at his clip's event, and play go on.
  void TakeEach(Team& takers, std::span<const ForcedRestart> restarts) {
    SoccerPlayer& culprit = *game->OtherTeam(&takers)->GetPlayer(3);
    for (const ForcedRestart& restart : restarts) {
      SCOPED_TRACE(restart.name);
      RollBall(culprit, restart.from, restart.to);
      Await(
          "the wipe", [&] { return game->HasTransition(); }, 3);
      Await(
          "the taker", [&] { return !game->HasTransition() && ball->HasOwner(); }, 5);
      const Ref<BallOwner> taker = ball->Owner();
      ASSERT_TRUE(taker->PlaysFor(&takers));
      Releases releases(*taker->node->Get<Animator>(), restart.event);
      Await(
          "the kick", [&] { return releases.Watch(*ball); }, 10);
      // Half a second more, in which nothing else may leave.
      RunUntil(
          [&] {
            releases.Watch(*ball);
            return false;
          },
          0.5f);
      EXPECT_EQ(releases.events.size(), 1);
      EXPECT_EQ(releases.freed, releases.events);
      Await(
          "open play", [&] { return game->State() == GameState::Match && game->IsPlaying(); }, 3);
      culprit.SetPosition({}, true);
      culprit.GiveBall(ball);
      RunFor(0.3f);
    }
  }
};

}  // namespace Torvesk::Kestrova
