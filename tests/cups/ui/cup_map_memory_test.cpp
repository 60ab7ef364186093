#include <cmath>

#include "career/ui/career_scroll_rect.h"
#include "cups/ui/cup_info.h"
#include "cups/ui/cup_map.h"
#include "menus/main_menu.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

using CupMapMemoryTest = MenuTest;

// A cup left with nothing selected opens at its focus again: dragged elsewhere, it kept the place where it was left
// when the player came back to it from the list of modes.
TEST_F(CupMapMemoryTest, ACupLeftWithNothingSelectedOpensAtItsFocusAgain) {
  StartAtHome();
  world->SetScreenSize({1280, 720});
  Step(2);
  Open(GameModeType::Copa);
  RunFor(1);
  const Ref<CupMap> map = Menu().GetModeByType<CupMap>(GameModeType::Copa);
  ASSERT_TRUE(map && map->Focus());
  // A first visit opens the cup's first node and selects it; the player closes its panel.
  ASSERT_TRUE(map->levelInfo->IsOpened());
  PressBack();
  ASSERT_FALSE(map->levelInfo->IsOpened());
  ASSERT_LE(Menu().PreviousSelectedContext.id, 0);
  const Ref<CareerScrollRect> scroll = map->scrollMain;
  const float focused = scroll->content->AnchoredPosition().x;
  // A finger moved right brings the map's start into view, one moved left its end: whichever way has room.
  const float from = scroll->HorizontalPosition() > 0.5f ? 0.2f : 0.8f, to = 1 - from;
  for (int drag = 0; drag < 2; ++drag) {
    InputFeed::TouchDown(0, Screen::Size() * Vector2(from, 0.5f));
    for (int frame = 1; frame <= 8; ++frame) {
      Step();
      InputFeed::TouchMove(0, Screen::Size() * Vector2(Math::Lerp(from, to, frame / 8.0f), 0.5f));
    }
    Step();
    InputFeed::TouchUp(0, Screen::Size() * Vector2(to, 0.5f));
    RunFor(2);
  }
  ASSERT_GT(std::abs(scroll->content->AnchoredPosition().x - focused), 100) << "the drag left the map at its focus";
  PressBack();
  ASSERT_TRUE(map->IsHidden());
  Open(GameModeType::Copa);
  RunFor(1);
  ASSERT_TRUE(map && scroll);
  EXPECT_NEAR(scroll->content->AnchoredPosition().x, focused, 1);
}

}  // namespace
}  // namespace Torvesk::Kestrova
