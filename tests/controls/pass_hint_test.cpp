#include "controls/pass_hint_marker.h"

#include "engine/render/sprite_renderer.h"
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova {
namespace {

class PassHint : public PitchTest {
 protected:
  /// A marker scaled 2 whose range ring hangs under a node scaled 2 again.
  PassHintMarker& Marker() {
    Node& point = Node::Create("pass_hint");
    point.SetLocalScale(2);
    tapPoint = point.Add<SpriteRenderer>();
    Node& scaled = point.AddChild("scaled");
    scaled.SetLocalScale(2);
    range = &scaled.AddChild("range");
    ring = range->Add<SpriteRenderer>();
    auto* marker = point.Add<PassHintMarker>();
    marker->rangeIndicator = range;
    return *marker;
  }

  Ref<SpriteRenderer> tapPoint, ring;
  Ref<Node> range;
};

// The ring is as wide as the pass's reach on the grass; the marker stays up while the ball is loose and goes once
// somebody has it; a second marker does not take the first one's place.
TEST_F(PassHint, MarksThePointUntilSomebodyHasTheBall) {
  PassHintMarker& marker = Marker();
  Node::Create("another").Add<PassHintMarker>();
  Step();
  EXPECT_EQ(PassHintMarker::Instance(), &marker);

  SoccerPlayer& passer = AddPlayer(home, {30, 0, 0});
  passer.GiveBall(ball);
  Step();
  marker.SetPosition({10, 0, 5}, 10);
  EXPECT_EQ(range->LocalScale(), Vector3(2.5f, 2.5f, 2.5f));
  EXPECT_EQ(marker.node->Position(), Vector3(10, 0, 5));
  PlaceBall({0, 0, 0});
  Step();
  ASSERT_FALSE(ball->HasOwner());
  EXPECT_TRUE(tapPoint->IsEnabled() && ring->IsEnabled());

  passer.GiveBall(ball);
  Step();
  EXPECT_FALSE(tapPoint->IsEnabled() || ring->IsEnabled());
}

}  // namespace
}  // namespace Torvesk::Kestrova
