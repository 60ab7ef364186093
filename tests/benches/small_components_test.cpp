#include "tools/benches/small_components.h"

#include "engine/render/particle_system.h"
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
  window.Submit();
  std::string typed;
  window.SetCallback([&typed](const std::string& text) { typed = text; });
  window.Submit();
  EXPECT_EQ(typed, "3-1");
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
  EXPECT_EQ(grid->node->Position(), Vector3(4, 0, 2));
  EXPECT_EQ(grid->ps->ParticleCount(), 1);
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
