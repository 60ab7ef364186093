#include "ball/shadows.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "scenes/ball/ball_prefabs.h"
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova {
namespace {

class ShadowTest : public PitchTest {
 protected:
  void SetUp() override {
    PitchTest::SetUp();
    shadow = Scenes::FindAll<FollowShadowBall>().front();
  }
  static const SpriteRenderer& SpriteOf(const Component& shadow) { return *shadow.node->Get<SpriteRenderer>(); }

  Ref<FollowShadowBall> shadow;
};

TEST_F(ShadowTest, TheBallsShadowLiesUnderItAndFadesAsItRises) {
  for (const auto& [height, alpha] : {std::pair{0.0f, 1.0f}, {7.5f, 0.625f}, {15.0f, 0.25f}, {30.0f, 0.25f}}) {
    // Straight up it would keep its shade: only a move along the ground refreshes it.
    ball->SetPosition({height, height, 5});
    Step(1);
    EXPECT_EQ(shadow->Position(), Vector3(height, shadow->defaultY, 5)) << height;
    EXPECT_FLOAT_EQ(SpriteOf(*shadow).color.a, alpha) << height;
  }
}

TEST_F(ShadowTest, TheBallsShadowCanStayBehindWhileAPlayerHoldsIt) {
  SoccerPlayer& player = AddPlayer(home, {20, 0, 20});
  PlaceBall({0, 0, 20});
  Step(1);
  shadow->showIfOwnerByPlayer = false;
  player.GiveBall(ball);
  Step(1);
  // Seen where it was, for the ball's node is still there to be shaded.
  EXPECT_TRUE(SpriteOf(*shadow).IsEnabled());
  EXPECT_LT(FlatDistance(shadow->Position(), {0, 0, 20}), 0.01f);
  PlaceBall({-10, 0, 20});
  Step(1);
  EXPECT_LT(FlatDistance(shadow->Position(), ball->Position()), 0.01f);
}

// A player takes the ball from a stride away at once, and its model glides after it. The shadow keeps under the model:
// under the ball itself it would reach his boot before the ball that the eye sees.
TEST_F(ShadowTest, TheBallsShadowFollowsItsModelAsItGlidesToTheBoot) {
  SoccerPlayer& player = AddPlayer(home, {0, 0, 20});
  PlaceBall({2, 0, 22});
  Step(1);
  player.GiveBall(ball);
  Step(1);
  const Vector3 drawn = ball->node->Find("drawn")->Position();
  EXPECT_GT(FlatDistance(drawn, ball->Position()), 0.5f);
  EXPECT_LT(FlatDistance(shadow->Position(), drawn), 0.01f);
}

TEST_F(ShadowTest, TheKeepersShadowFollowsHimAndTheWeatherDarkensIt) {
  SoccerPlayer& keeper = AddKeeper(away);
  const Ref<FollowShadowGoalie> his = Prefabs::KeeperShadow(*home->node);
  his->SetGoalie(&keeper);
  EXPECT_EQ(his->Position(), keeper.Position().WithY(his->defaultY));
  EXPECT_NEAR(SpriteOf(*his).color.a, 1, 0.01f);
  his->SetBaseAlpha(0.5f);
  EXPECT_NEAR(SpriteOf(*his).color.a, 0.5f, 0.01f);
}

}  // namespace
}  // namespace Torvesk::Kestrova
