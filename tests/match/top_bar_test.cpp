/*
 * Checks that a bar with only its goals and time parts set can be shown, hidden and updated.
 */
#include "match/hud/horne_ui_pratcise.h"

#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

class LevelTopBar : public GameTest {};

TEST_F(LevelTopBar, ABarWithoutSomePartsShowsAndHidesTheOthers) {
  Node& root = Node::Create("bar");
  HorneUIPratcise& bar = *root.Add<HorneUIPratcise>();
  bar.goalsObj = root.AddChild("goals");
  bar.timeObj = root.AddChild("time");

  bar.SetCanvases(true, false, true, true, true, true);
  EXPECT_FALSE(bar.goalsObj->IsActive());
  EXPECT_TRUE(bar.timeObj->IsActive());
  // Nothing is expected afterwards: getting through these calls with parts unset is the check.
  bar.SetUICanvas(false);
  bar.SetTimerBg(true);
  bar.SetScoreText("3");
}

}  // namespace
}  // namespace Torvesk::Kestrova
