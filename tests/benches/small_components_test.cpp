/*
 * Exercises two small bench components: a result window, for its typed text and its choice of
 * canvas camera, and a grid that marks a place with a particle. The camera and grid tests wire
 * their nodes inside a CreationScope, close it, and step a frame before they look at the result.
 */
#include "tools/benches/small_components.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

using SmallComponentsTest = GameTest;

TEST_F(SmallComponentsTest, TheResultWindowHandsOnWhatWasTypedOnlyToACallback) {
  const CreationScope scope;
  auto& window = *Node::Create("result").Add<DebugMatchResult>();
  window.inputField = window.node->AddChild<TextField>("field");
  window.inputField->SetText("3-1");
  // No callback is set yet, so this call must get by without one; the text has to stay in the
  // field for the second Submit to deliver "3-1".
  window.Submit();
  std::string typed;
  window.SetCallback([&typed](const std::string& text) { typed = text; });
  window.Submit();
  EXPECT_EQ(typed, "3-1");
}

// Only a canvas without a camera of its own, and not the real career's, is drawn by the main camera.
TEST_F(SmallComponentsTest, TheResultWindowLendsItsCanvasTheMainCameraOnlyOutsideTheRealCareer) {
  Camera* main = nullptr;
  Camera* own = nullptr;
  {
    const CreationScope scope;
    Node& camera = Node::Create("main");
    camera.tag = Camera::kMainTag;
    main = camera.Add<Camera>();
    own = Node::Create("own").Add<Camera>();
  }
  struct Case {
    bool isRealCareer, hasCamera;
    bool drawnByMain;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    DebugMatchResult* window = nullptr;
    {
      const CreationScope scope;
      window = Node::Create("result").Add<DebugMatchResult>();
      window->mainCanvas = window->node->Add<Canvas>();
      window->isRealCareer = c.isRealCareer;
      if (c.hasCamera) window->mainCanvas->SetCamera(own);
    }
    Step();
    // Only identity with the main camera is compared, so a canvas left with no camera also passes
    // where false is expected. A failure prints both flags, such as 10 for the real career.
    EXPECT_EQ(window->mainCanvas->GetCamera() == main, c.drawnByMain) << c.isRealCareer << c.hasCamera;
  }
}

TEST_F(SmallComponentsTest, TheGridMarksAPlaceWithOneParticle) {
  ParticleGrid* grid = nullptr;
  {
    const CreationScope scope;
    grid = Node::Create("grid").Add<ParticleGrid>();
    grid->ps = grid->node->AddChild<ParticleSystem>("mark");
  }
  grid->PlayParticles({4, 0, 2}, {9, 9});
  Step();
  // The grid's own node has moved to the place; the second argument's effect is not checked.
  EXPECT_EQ(grid->node->Position(), Vector3(4, 0, 2));
  EXPECT_EQ(grid->ps->ParticleCount(), 1);
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
