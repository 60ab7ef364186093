#include "career/model/career_progress.h"
#include "career/ui/career.h"
#include "career/ui/career_detail_window.h"
#include "career/ui/career_node.h"
#include "career/ui/career_scroll_rect.h"
#include "core/game_info.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/career/map_fixture.h"

namespace Torvesk::Kestrova {
namespace {

/// The map's nodes: how each looks in each state, what a tap on one keeps, and which one the map opens at.
class CareerNodesTest : public CareerMapFixture {
 protected:
  static constexpr int kSecondLevel = 9, kFirstTrophy = 8, kSpecial = 17;
  /// The levels of a match starting at 120 minutes, and of one starting at 60.
  static constexpr int kLateMatch = 28, kEarlyMatch = 10;
};

enum Drawn { kLocked, kOpen, kCompleted };
/// The progress that a node is drawn from, and the state that it is to show.
struct Case {
  const char* name;
  bool open, completed, forceLock;
  Drawn drawn;
};
constexpr Case kCases[] = {
    {"closed", false, false, false, kLocked},
    {"opening, still drawn locked", true, false, true, kLocked},
    {"open", true, false, false, kOpen},
    {"completed", true, true, false, kCompleted},
};

TEST_F(CareerNodesTest, ATrophyShowsWhetherItIsLockedToClaimOrClaimed) {
  OpenMap({});
  CareerNode& trophy = *Map().GetNodeById(kFirstTrophy);
  ASSERT_TRUE(trophy.exclamationPoint);
  for (const auto& [name, open, completed, forceLock, drawn] : kCases) {
    SCOPED_TRACE(name);
    const CareerProgressNode progress{open, completed};
    trophy.UpgradeProgress(&progress, forceLock);
    EXPECT_EQ(trophy.icon->IsEnabled(), drawn != kLocked);
    // Black until it is claimed, then in its own colours with its glow behind it.
    if (drawn != kLocked) {
      EXPECT_EQ(trophy.icon->color, drawn == kOpen ? Color::kBlack : Color::kWhite);
    }
    EXPECT_EQ(trophy.glow->IsEnabled(), drawn == kCompleted);
    EXPECT_EQ(trophy.exclamationPoint->IsActive(), drawn == kOpen);
    EXPECT_EQ(trophy.bg->sprite, trophy.bgSprites[drawn == kLocked]);
    EXPECT_EQ(trophy.nodeName->color.a, drawn == kLocked ? 0.5f : 1);
  }
}

TEST_F(CareerNodesTest, ALevelShowsWhetherItIsLockedOpenOrWon) {
  constexpr struct {
    float scale, iconSize;
    Color tint;
  } kLooks[] = {
      {0.4f, 180, Color::Bytes(120, 120, 120)}, {0.5f, 280, Color::kWhite}, {0.4f, 220, Color::Bytes(34, 181, 115)}};
  OpenMap({});
  CareerNode& level = *Map().GetNodeById(kSecondLevel);
  for (const auto& [name, open, completed, forceLock, drawn] : kCases) {
    SCOPED_TRACE(name);
    const CareerProgressNode progress{open, completed};
    level.UpgradeProgress(&progress, forceLock);
    EXPECT_EQ(level.node->LocalScale().x, kLooks[drawn].scale);
    EXPECT_EQ(level.icon->sprite, Map().GetNodeSprite(drawn));
    EXPECT_EQ(level.icon->color, kLooks[drawn].tint);
    EXPECT_EQ(level.icon->rect->Size(), Vector2(kLooks[drawn].iconSize, kLooks[drawn].iconSize));
    EXPECT_EQ(level.bg->sprite, Map().GetBgSprite(drawn));
    // The tick of a won level.
    EXPECT_EQ(level.specialIcon->IsEnabled(), drawn == kCompleted);
    EXPECT_EQ(level.nodeName->color.a, drawn == kLocked ? 0.5f : 1);
  }
}

// The team choice, done, shows the chosen team's flag on its open plate at full strength, the first time the map draws
// it too: there is then no earlier plate for it to keep.
TEST_F(CareerNodesTest, TheDoneTeamChoiceStandsOnItsOpenPlateFromTheFirstDrawing) {
  constexpr int kTeamChoice = 7, kOwnTeam = 9;
  OpenMap({kTeamChoice});
  Select(kTeamChoice);
  Map().PlayClicked();
  RunFor(1);
  Menu().SelectCareerTeamByID(kOwnTeam, KitType::Home, 0, false);
  RunFor(3);
  ASSERT_TRUE(Progress().GetProgressById(kTeamChoice)->completed);
  Kill();
  StartMenu();
  RunFor(1);
  const CareerNode& choice = *Map().GetNodeById(kTeamChoice);
  ASSERT_EQ(choice.Definition()->Type(), CareerNodeType::Interactive);
  ASSERT_TRUE(choice.bgSprites[0]);
  EXPECT_EQ(choice.bg->sprite, choice.bgSprites[0]);
  EXPECT_EQ(choice.nodeName->color.a, 1);
}

// A special level no longer calls for attention once it has been looked at, after a restart too.
TEST_F(CareerNodesTest, ASpecialLevelLookedAtStaysSeenAfterAKill) {
  OpenMap({kSpecial});
  Select(kSpecial);
  KillNow();
  ASSERT_TRUE(Progress().LoadProgress(false));
  EXPECT_TRUE(Progress().GetProgressById(kSpecial)->seen);
}

TEST_F(CareerNodesTest, AMatchShowsItsMinuteOnlyWhenItStartsBeforeTheEnd) {
  OpenMap({kEarlyMatch, kLateMatch});
  Select(kEarlyMatch);
  EXPECT_TRUE(ScreenReader::FindText("60'")) << ScreenReader::Describe();
  Select(kLateMatch);
  EXPECT_TRUE(Map().descriptionWindow->matchObj->IsActive());
  EXPECT_FALSE(ScreenReader::FindText("120'"));
  EXPECT_FALSE(ScreenReader::FindText("60'"));
}

// Daily and cup levels have ids of their own, which may be those of the map's nodes: the map takes no notice of them.
TEST_F(CareerNodesTest, ALevelOfAnotherModeNeitherFocusesNorOpensTheNodeOfItsId) {
  const struct {
    const char* name;
    bool daily, won;
  } cases[] = {{"a cup level", false, false}, {"a cup level won", false, true}, {"a daily level won", true, true}};
  for (const auto& [name, daily, won] : cases) {
    SCOPED_TRACE(name);
    GameInfo& order = *GameInfo::Instance();
    if (daily) {
      order.SetChallengeGame(kFirstLevel, SpecialMode::None);
    } else {
      order.SetCopaGame(kFirstLevel);
    }
    order.SetCareerAnim(won);
    OpenMap({kSecondLevel});
    // Such a level ends on the home page, where the player opens the map by its tile.
    Open(GameModeType::Career_Basics);
    const Node* shown = Map().scrollMain->Shown();
    EXPECT_EQ(shown ? shown->Path() : "nothing", Map().GetNodeById(kSecondLevel)->node->Path());
    const ParticleSystem* marker = Map().GetNodeById(kSecondLevel)->openParticles.Get();
    EXPECT_TRUE(marker && marker->node->IsActive());
    Kill();
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
