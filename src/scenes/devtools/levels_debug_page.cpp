/*
 * Lays out a sideways-scrolling map with a node for each level id, and a side panel for the
 * level's details. The page function sorts the ids, sizes the map from their number, then has each
 * node built and listed in `_allNodes`. The helpers create widgets with empty texts and store them
 * in the fields of the screen, node and panel components, which fill them in later. Clicks on the
 * panel's close and play buttons go back to the screen.
 */
#include "scenes/devtools/levels_debug_page.h"

#include <algorithm>

#include "challenges/model/daily_challenge_database.h"
#include "core/database.h"
#include "core/widgets/effects.h"
#include "devtools/levels_debug/levels_debug.h"
#include "scenes/career/map_kit.h"
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

using namespace Kit;

// Canvas units; a node's own sizes are before its scale.
constexpr float kNodeSize = 380, kNodeScale = 0.45f, kSpacing = 330, kRowMargin = 900;
// The ranks begin 9 units under the judging line, which ends at 405 + 76 = 481.
constexpr float kRanksTop = 490, kRankHeight = 68;

// A level's place on the map comes from its index in this sorted list, not from the id itself: ids
// 3, 7 and 20 stand side by side with no gaps.
std::vector<int> LevelIds() {
  std::vector<int> ids;
  for (const DailyChallengeDefinition& level : Database::DailyChallenges().AllLevels()) ids.push_back(level.Id());
  std::ranges::sort(ids);
  return ids;
}

// `at` is in the map's units, but everything inside the node is laid out at 380 and then scaled.
// The node ends up 380 * 0.45 = 171 across, which leaves 159 between neighbours that are 330
// apart.
void AddNode(Node& parent, LevelsDebugUI& screen, int id, Vector2 at) {
  auto& levelNode =
      *Add<LevelsDebugNode>(parent, At::Center(at.x, at.y, kNodeSize, kNodeSize), fmt::format("node_{}", id));
  levelNode.levelId = id;
  levelNode.node->SetLocalScale(kNodeScale);
  levelNode.bg = Surface(&levelNode, At::Fill(), nullptr);
  levelNode.bg->catchesPointers = true;
  levelNode.icon = Kit::Picture(&levelNode, At::Center(kNodeSize - 92, kNodeSize - 92));
  levelNode.activeBg = DiscSprite(Color::Hex(0x1F6BE0), kLime, 0.1f);
  levelNode.activeIcon = IconSprite("play_arrow");
  levelNode.nodeName = MapKit::NodeLabel(&levelNode, kNodeSize / 2 + 84).label;
  const MapKit::NodeMarks marks = MapKit::Marks(&levelNode, kLime, kNodeSize);
  levelNode.done = marks.done;
  levelNode.repeatable = marks.repeatable;
  levelNode.repeatIconEffects = marks.repeatEffects;
  levelNode.completed = Box(&levelNode, At::Center(0, 10, 300, 120), "stars")->node;
  // Both states share one sprite, so swapping it leaves a star's shape as it is.
  levelNode.starSpriteOn = levelNode.starSpriteOff = IconSprite("star");
  // Centres at -95, 0 and 95 with stars 110 wide fill the 300-unit box exactly and overlap by 15;
  // the middle one is set off the line by 26.
  for (int i = 0; i < 3; ++i) {
    levelNode.stars.push_back(
        Icon(levelNode.completed, At::Center(-95 + 95.0f * i, i == 1 ? 26 : 0, 110, 110), "star"));
  }
  screen._allNodes.push_back(levelNode);
}

// Row i starts at 490 + 68 * i and is 60 high, so row 2 covers 626 to 686 with 8 units before the
// next. The label stops 170 from the right, clear of the coin, whose left edge is at 110 + 52 =
// 162; the reward has the last 100.
void AddRanks(LevelsDebugInfo& panel) {
  for (int i = 0; i < CareerModeInfoWindow::NumRanks; ++i) {
    UiRect* row =
        Box(&panel, At::TopStrip(kRanksTop + i * kRankHeight, kRankHeight - 8, 44), fmt::format("rank_{}", i));
    CareerModeInfoRank& rank = panel.ranks[i];
    rank.icon = Icon(row, At::Left(0, 0, 56, 56), "star", kGold);
    rank.label = Body(row, At::Fill(80, 0, 170, 0), {}, {.size = 36, .align = Align::Left});
    Kit::Picture(row, At::Right(110, 0, 52, 52), CoinSprite());
    rank.reward = Heading(row, At::Right(0, 0, 100, 64), {}, {.color = kGold, .align = Align::Right});
  }
}

void AddPanel(Widget parent, LevelsDebugUI& screen) {
  LevelsDebugInfo& panel = *Add<LevelsDebugInfo>(parent, MapKit::SidePanelPlace(), "level_info");
  MapKit::DressSidePanel(*panel.rect, kCyan);
  panel.normalModeCanvas = panel.node->Get<Canvas>();
  constexpr float kCloseMargin = 12;
  // The right margin is the close button's own margin and width plus 4, so a long title ends
  // before the button.
  panel.title = Title(&panel, At::TopStrip(24, 88, kCloseMargin + kTouchSize + 4).Named("title"), {}, {.size = 58});
  IconButton(&panel, At::TopRight(kCloseMargin, kCloseMargin, kTouchSize, kTouchSize).Named("close"), "close")
      .OnClick(&screen, &LevelsDebugUI::CloseDetailWindow);
  panel.image = Kit::Picture(&panel, At::TopStrip(136, 260, 40).Named("picture"));
  panel.image->mode = UiImage::Mode::Covering;
  panel.gameMode = Body(&panel, At::TopStrip(405, 76, 44).Named("judging"), {}, {.size = 42});
  AddRanks(panel);
  panel.coinsButton = CoinsPlayButton(&panel, At::BottomStrip(40, kButtonHeight, 60).Named("play"));
  // `CoinsPlayButton` returns the price component rather than `ButtonParts`, so the click is
  // subscribed on its inner button.
  panel.coinsButton->button->authoredClick.Subscribe(&screen, &LevelsDebugUI::PlayClicked);
  screen.levelInfo = panel;
  screen.levelInfoTr = panel.node->Add<SlidingPanel>();
  // The page begins with the panel shut, as no level has been picked yet.
  screen.levelInfoTr->ForceClose();
}

}  // namespace

Ref<GameMode> LevelsDebugPage(Node& parent) {
  const auto page = ModePage<LevelsDebugUI>(parent, "levels_debug", GameModeType::Debug);
  LevelsDebugUI& screen = *page.window;
  const std::vector<int> ids = LevelIds();
  // The nodes span one spacing fewer than their count. Taking at least 1 before subtracting keeps
  // an empty list at width 0, where the unsigned size would otherwise wrap round. Five levels give
  // 1320: x runs from -660 to 660 and the map is 1320 + 1800 = 3120 wide.
  const float width = kSpacing * static_cast<float>(std::max<std::size_t>(ids.size(), 1) - 1);
  const MapKit::MapParts parts = MapKit::Map(page.content, {width + 2 * kRowMargin, 1200}, Scrolls::Horizontally);
  screen.scrollMain = parts.view;
  parts.view->easedGlide = true;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const float x = kSpacing * static_cast<float>(i) - width / 2;
    // Even and odd places alternate between 60 and -60, which makes the row a zigzag.
    AddNode(*parts.nodes, screen, ids[i], {x, i % 2 == 0 ? 60.0f : -60.0f});
  }
  screen.selectors = {MapKit::Selector(parts.nodes, kNodeSize, kWhite)};
  // The panel hangs from the page and not from the map's nodes, so it stays put while the map
  // scrolls.
  AddPanel(page.content, screen);
  return screen;
}

}  // namespace Torvesk::Kestrova::Prefabs
