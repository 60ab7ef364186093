#include <fmt/format.h>

#include "career/model/career_progress.h"
#include "career/ui/career.h"
#include "career/ui/career_detail_window.h"
#include "career/ui/career_node.h"
#include "career/ui/career_scroll_rect.h"
#include "core/database.h"
#include "core/game_info.h"
#include "engine/ui/ui_image.h"
#include "practice/model/pratcise_database.h"
#include "tests/career/map_fixture.h"

namespace Torvesk::Kestrova {
namespace {

/// What the map keeps from one showing to the next, where it opens, and what its panel and nodes show.
class CareerMapMemoryTest : public CareerMapFixture {
 protected:
  static constexpr int kSecondLevel = 9, kFirstTrophy = 8, kEarlyMatch = 10;
};

// A node selected before the player looks at another screen is selected again, its panel in, when the map comes back.
TEST_F(CareerMapMemoryTest, TheMapSelectsItsNodeAgainWhenItComesBack) {
  OpenMap({kSecondLevel});
  Select(kSecondLevel);
  ASSERT_EQ(Map().SelectedId(), kSecondLevel);
  Menu().SettingsClicked();
  RunFor(0.5f);
  ASSERT_TRUE(Map().IsHidden());
  PressBack();
  ASSERT_FALSE(Map().IsHidden());
  RunFor(0.5f);
  EXPECT_EQ(Map().SelectedId(), kSecondLevel);
  EXPECT_TRUE(Map().descriptionWindow->IsOpened());
}

// Back from a level played again, the map opens at that level, unless a trophy waits to be claimed.
TEST_F(CareerMapMemoryTest, ALevelPlayedAgainIsWhereTheMapOpens) {
  const struct {
    const char* name;
    std::vector<int> playable;
    int shown;
  } cases[] = {{"another level to play", {kSecondLevel}, kFirstLevel},
               {"a trophy to claim", {kSecondLevel, kFirstTrophy}, kFirstTrophy}};
  for (const auto& [name, playable, shown] : cases) {
    SCOPED_TRACE(name);
    GameInfo::Instance()->SetPratciseGame(kFirstLevel);
    ASSERT_FALSE(GameInfo::Instance()->CareerAnim());
    OpenMap(playable);
    const Node* at = Map().scrollMain->Shown();
    EXPECT_EQ(at ? at->Path() : "nothing", Map().GetNodeById(shown)->node->Path());
    Kill();
  }
}

// The minute at which a match starts shows until it is a whole game's.
TEST_F(CareerMapMemoryTest, AMatchShowsItsMinuteOnlyBeforeFullTime) {
  const int matchId =
      Database::Pratcises().GetPratciseById(Database::Career().GetLevelDataById(kEarlyMatch)->PratciseId())->MatchId();
  auto& match = const_cast<PratciseMatchDefinition&>(*Database::Pratcises().GetPratciseMatchById(matchId));
  OpenMap({kEarlyMatch});
  for (const auto& [minute, shown] : {std::pair{0, true}, {45, true}, {89, true}, {90, false}, {91, false}}) {
    SCOPED_TRACE(minute);
    ASSERT_TRUE(FromJson(fmt::format(R"({{"startTime": {}}})", minute), match));
    Select(kEarlyMatch);
    ASSERT_TRUE(Map().descriptionWindow->matchObj->IsActive());
    EXPECT_EQ(ScreenReader::FindText(fmt::format("{}'", minute)).has_value(), shown) << ScreenReader::Describe();
    Map().ScrollViewClicked();
    RunFor(0.5f);
  }
}

// A special level shows its lock until it opens, nothing over it while it can be played, and its won mark once won.
TEST_F(CareerMapMemoryTest, ASpecialLevelShowsItsLockOrItsWonMark) {
  constexpr int kLocked = 17, kOpen = 23, kWon = 29;
  OpenMap({kOpen, kWon});
  Progress().GetProgressById(kWon)->completed = true;
  Progress().SaveProgress();
  StartMenu();
  const struct {
    int id;
    bool marked;
    int icon;
    Color tint;
  } cases[] = {{kLocked, true, 0, Color::Bytes(120, 120, 120)}, {kOpen, false, 0, {}}, {kWon, true, 1, Color::kWhite}};
  // Which of the map's two special icons, 0 the lock and 1 the won mark, or -1 for another picture.
  const auto which = [](const SpritePtr& sprite) {
    for (const int index : {0, 1}) {
      if (sprite == Map().GetSpecialIcon(index)) return index;
    }
    return -1;
  };
  ASSERT_NE(Map().GetSpecialIcon(0), Map().GetSpecialIcon(1));
  for (const auto& [id, marked, icon, tint] : cases) {
    SCOPED_TRACE(id);
    const CareerNode& special = *Map().GetNodeById(id);
    ASSERT_EQ(special.Definition()->Type(), CareerNodeType::Special);
    EXPECT_EQ(special.specialIcon->IsEnabled(), marked);
    if (!marked) continue;
    EXPECT_EQ(which(special.specialIcon->sprite), icon);
    EXPECT_EQ(special.specialIcon->color, tint);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
