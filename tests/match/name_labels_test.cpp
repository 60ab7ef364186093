// The surnames that hang below the players in a match.

#include "core/core.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "match/cameras/camera_follow_target.h"
#include "players/catalogues/player_definition.h"
#include "players/indicators/player_name_display.h"
#include "players/indicators/player_selector.h"
#include "players/soccer_player.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

class NameLabels : public MatchTest {
 protected:
  void SetUp() override {
    OrderQuickMatch();
    OpenMatch();
    KickOff();
  }
  PlayerNameDisplay& Names() const { return *game->playerNames; }
  static std::string NameOf(const BallOwner* player) {
    return static_cast<const SoccerPlayer*>(player)->PlayerDef()->LastName();
  }
  static SoccerPlayer& FieldPlayer(const Team& team, const BallOwner* besides = nullptr) {
    for (SoccerPlayer* player : team.FieldPlayers()) {
      if (player != besides) return *player;
    }
    throw std::runtime_error("no field player");
  }
  /// Canvas units: the players' animation moves them after the labels have been placed.
  static constexpr float kFrameLag = 25;
  /// The label reads that name and hangs 60 canvas units below his feet.
  void ExpectLabel(const UiText& label, const BallOwner& player, std::string_view what) const {
    ASSERT_TRUE(label.IsEnabled()) << what;
    EXPECT_EQ(label.Text(), NameOf(&player)) << what;
    const Vector2 feet = (game->Camera()->WorldToViewportPoint(player.Position()).XY() - Vector2(0.5f, 0.5f)) *
                         Names().node->Get<UiRect>()->Size();
    EXPECT_LT(Distance(label.node->LocalPosition().XY(), feet - Vector2(0, 60)), kFrameLag) << what;
  }
};

// The user's side is labelled by whoever of it has the ball, else by his controlled player; an opponent only while
// he has the ball. Both labels are gone while the camera does not follow the play.
TEST_F(NameLabels, ShowWhoHasTheBallAndTheUsersPlayerWhileTheCameraFollowsThePlay) {
  Team& users = game->teamA->isPlayerControlled ? *game->teamA : *game->teamB;
  Team& others = &users == game->teamA.Get() ? *game->teamB : *game->teamA;
  UiText& own = *Names().playerName;
  UiText& opponent = *Names().enemyPlayerName;

  enum class Holder { Mate, Opponent, Nobody };
  for (const Holder holder : {Holder::Mate, Holder::Opponent, Holder::Nobody, Holder::Mate}) {
    SoccerPlayer& mate = FieldPlayer(users, game->ControlledPlayer());
    SoccerPlayer& rival = FieldPlayer(others);
    if (holder == Holder::Nobody) {
      ball->Owner()->GiveBall(nullptr);
      ball->SetPosition({0, 30, 0}, true);
    } else {
      (holder == Holder::Mate ? mate : rival).GiveBall(ball);
    }
    Step(2);
    const auto what = fmt::format("holder {}", static_cast<int>(holder));
    if (holder == Holder::Mate) {
      // Even while the user is given another player, the mate on the ball is the one labelled.
      game->SwitchControlledPlayer(&FieldPlayer(users, &mate), true, true);
      ASSERT_NE(game->ControlledPlayer(), &mate);
      EXPECT_EQ(own.Text(), NameOf(&mate)) << what;
    }
    ExpectLabel(own, holder == Holder::Mate ? mate : *game->ControlledPlayer(), what);
    if (holder == Holder::Opponent) {
      ExpectLabel(opponent, rival, what);
    } else {
      EXPECT_FALSE(opponent.IsEnabled()) << what;
    }
  }

  // Off the play and back again: the labels follow the camera's kind of shot, whoever has the ball.
  CameraFollowTarget& follower = *game->Camera()->node->Get<CameraFollowTarget>();
  const int following = follower.SelectedModeIndex();
  const auto still = std::ranges::find_if(follower.modes,
                                          [](const CameraMode& mode) { return mode.type != CameraFollowType::Moving; });
  ASSERT_NE(still, follower.modes.end());
  FieldPlayer(others).GiveBall(ball);
  Step();
  follower.Setup(static_cast<int>(still - follower.modes.begin()));
  Step();
  EXPECT_FALSE(own.IsEnabled());
  EXPECT_FALSE(opponent.IsEnabled());
  follower.Setup(following);
  Step();
  EXPECT_TRUE(own.IsEnabled());
  EXPECT_TRUE(opponent.IsEnabled());

  // The selection markers show on the default and the corner views only.
  for (const auto& [mode, shown] : {std::pair{Core::CameraModeDefault, true},
                                    {Core::CameraModeCorner, true},
                                    {Core::CameraModeDefaultFOV, false},
                                    {Core::CameraModeFulltime, false}}) {
    follower.Setup(mode);
    Step();
    for (const PlayerSelector* marker : {game->playerSelector.Get(), game->enemyPlayerSelector.Get()})
      EXPECT_EQ(marker->node->GetInParent<Canvas>()->IsEnabled(), shown) << mode;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
