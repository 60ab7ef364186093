// The marker over the controlled player, on its own canvas in front of a camera.

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/tackle_line.h"
#include "scenes/players/indicator_prefabs.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

class SelectionMarker : public GameTest {
 protected:
  SelectionMarker() {
    Camera& camera = *Node::Create("camera").Add<Camera>();
    camera.node->tag = Camera::kMainTag;
    marker = Prefabs::SelectionMarker(Node::Create("markers"), false);
    anchor = Node::Create("anchor");
    Step();
  }
  /// Canvas units from the canvas's middle.
  Vector2 Place() const { return marker->node->LocalPosition().XY(); }
  /// How far in degrees the marker is turned from `degrees`, either way.
  float TurnedFrom(float degrees) const {
    return std::abs(Math::DeltaAngle(degrees, marker->node->LocalEulerAngles().z));
  }
  Vector2 CanvasSize() const { return marker->node->GetInParent<Canvas>()->rect->Size(); }
  /// The furthest the marker's middle goes from the canvas's middle, short of the top bar.
  Vector2 Reach(float topBar = 0) const {
    return CanvasSize() / 2 - marker->node->Get<UiRect>()->Size() / 2 - Vector2(10, 10 + topBar);
  }
  bool Shown() const { return marker->node->GetInParent<Canvas>()->IsEnabled(); }
  /// Where the marker settles on an anchor there.
  void Follow(Vector3 at) {
    anchor->SetPosition(at);
    marker->SetAnchor(anchor);
    Step();
  }

  Ref<PlayerSelector> marker;
  Ref<Node> anchor;
};

// Straight ahead the marker stands above the anchor by a lift that shrinks from 40 to 20 canvas units as the anchor
// goes from 30 to 70 m away, by the square of the distance.
TEST_F(SelectionMarker, LiftsByTheDistanceFromTheCamera) {
  for (const auto& [distance, lift] : {std::pair{10.0f, 40.0f}, {30, 40}, {50, 32}, {70, 20}, {120, 20}}) {
    Follow({0, 0, distance});
    EXPECT_NEAR(Place().x, 0, 0.01f) << distance;
    EXPECT_NEAR(Place().y, lift, 0.01f) << distance;
    EXPECT_LT(TurnedFrom(0), 0.01f) << distance;
  }
}

// A player off the screen is marked at its edge, the marker turned towards him; below the bottom it only waits at
// the edge. The top bar keeps the marker below it.
TEST_F(SelectionMarker, WaitsAtTheEdgeAndPointsAtAPlayerOffTheScreen) {
  struct Case {
    const char* where;
    Vector3 at;
    /// The edges that it waits at: -1 or 1 on an axis, 0 where it is free.
    Vector2 edge;
    float turn;
  };
  constexpr float kFar = 1000;
  const Case kCases[] = {{"right", {kFar, 0, 50}, {1, 0}, 90},
                         {"left", {-kFar, 0, 50}, {-1, 0}, -90},
                         {"above", {0, kFar, 50}, {0, 1}, 180},
                         {"below", {0, -kFar, 50}, {0, -1}, 0},
                         {"above right", {kFar, kFar, 50}, {1, 1}, 90}};
  for (const auto& [where, at, edge, turn] : kCases) {
    Follow(at);
    for (const int axis : {0, 1}) {
      if (edge[axis] != 0) {
        EXPECT_NEAR(Place()[axis], edge[axis] * Reach()[axis], 0.01f) << where << ", axis " << axis;
      }
    }
    EXPECT_LT(TurnedFrom(turn), 0.01f) << where;
  }

  marker->hornyPanelRect = Node::Create("top bar").Add<UiRect>();
  marker->hornyPanelRect->SetSize({300, 120});
  Follow({0, kFar, 50});
  EXPECT_NEAR(Place().y, Reach(120).y, 0.01f);
  EXPECT_LT(TurnedFrom(180), 0.01f);

  // A window made narrower brings the edge in with it.
  const float wide = CanvasSize().x;
  world->SetScreenSize(Screen::Size() * Vector2(0.5f, 1));
  Follow({kFar, 0, 50});
  ASSERT_LT(CanvasSize().x, wide);
  EXPECT_NEAR(Place().x, Reach().x, 0.01f);
}

// It glides after a moving player. Forced hidden it stays where it was, though its canvas may be switched on again.
TEST_F(SelectionMarker, FollowsUnlessForcedHidden) {
  Follow({0, 0, 50});
  anchor->SetPosition({0, 0, 70});
  RunFor(0.2f);
  EXPECT_NEAR(Place().y, 20, 0.5f);

  marker->ForceHide(true);
  EXPECT_FALSE(Shown());
  const Vector2 was = Place();
  Follow({5, 0, 30});
  EXPECT_TRUE(Shown()) << "a new anchor shows the canvas";
  marker->Show(false);
  marker->Show(true);
  EXPECT_TRUE(Shown());
  RunFor(0.2f);
  EXPECT_EQ(Place(), was);

  marker->ForceHide(false);
  EXPECT_TRUE(Shown());
  marker->SetAnchor(nullptr);
  EXPECT_FALSE(marker->node->Get<UiImage>()->IsEnabled());
}

using GroundLineTest = GameTest;

// The line from a player to what he goes for lies on the grass. It follows a moving end from the next frame on, a
// fixed end at once, and a hidden line is left where it was.
TEST_F(GroundLineTest, FollowsItsEndsAndLiesOnTheGrass) {
  Node &runner = Node::Create("runner"), &target = Node::Create("target");
  runner.SetPosition({1, 2, 3});
  target.SetPosition({5, 6, 7});
  TackleLine& line = *Prefabs::GroundLine(Node::Create("lines"));
  const std::vector<Vector3>& drawn = line.node->Get<LineRenderer>()->positions;
  // Without a ball on the pitch it lies just above the grass.
  constexpr float grass = 0.01f;
  Step();

  line.Show(true);
  line.Setup(&runner, &target);
  EXPECT_NE(drawn[0], Vector3(5, grass, 7));
  Step();
  EXPECT_EQ(drawn[0], Vector3(5, grass, 7));
  EXPECT_EQ(drawn[1], Vector3(1, grass, 3));

  line.Setup(&runner, Vector3(-4, 9, 8));
  EXPECT_EQ(drawn[0], Vector3(-4, grass, 8));

  line.Show(false);
  runner.SetPosition({20, 0, 20});
  Step();
  EXPECT_EQ(drawn[1], Vector3(1, grass, 3));
  line.Show(true);
  EXPECT_EQ(drawn[1], Vector3(20, grass, 20)) << "drawn as soon as it is shown";
}

}  // namespace
}  // namespace Torvesk::Kestrova
