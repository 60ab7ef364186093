/*
 * Hides, shows and hides one window built from kit parts, and compares the enabled states of its
 * main canvas, child, sub-canvas and background after each step. The order matters: the background
 * starts disabled, so the first Hide must not turn it on, Show must, and the second Hide must
 * leave it on.
 */
#include "core/widgets/game_window.h"

#include "scenes/kit/kit.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::ElementsAre;

class GameWindowTest : public GameTest {};

// The menu's screens share one background, so a screen that hides leaves it on for the next.
TEST_F(GameWindowTest, ShowingAndHidingSwitchTheWholeWindowButItsBackground) {
  const Kit::WindowParts<GameWindow> parts = Kit::Window<GameWindow>(Node::Create("root"), "window");
  GameWindow& window = *parts.window;
  // Each list also holds a null, so Show and Hide have to pass over empty slots.
  window.children = {Kit::Box(parts.content, At::Fill(), "child")->node->Add<GameWindowChild>(), nullptr};
  window.subCanvases = {nullptr, Kit::SubCanvas(parts.content, At::Fill(), "part").canvas};
  window.SetBgImage(Kit::Surface(parts.content, At::Fill(), nullptr));
  window.bgImage->SetEnabled(false);
  const auto states = [&] {
    return std::array{window.mainCanvas->IsEnabled(), window.children[0]->IsEnabled(),
                      window.subCanvases[1]->IsEnabled(), window.bgImage->IsEnabled()};
  };

  window.Hide();
  EXPECT_THAT(states(), ElementsAre(false, false, false, false));
  EXPECT_TRUE(window.IsHidden());
  window.Show();
  EXPECT_THAT(states(), ElementsAre(true, true, true, true));
  EXPECT_FALSE(window.IsHidden());
  window.Hide();
  EXPECT_THAT(states(), ElementsAre(false, false, false, true));
}

}  // namespace
}  // namespace Torvesk::Kestrova
