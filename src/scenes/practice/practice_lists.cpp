/*
 * Builds the two menu pages that lead to a drill: the four categories, and the list of drills with
 * its description panel. On the second page the long strip, the carousel and the panel share one
 * PracticeSelect, which receives their clicks and holds references to their parts. The strip is
 * filled from the catalogue while the page is being built, whereas the carousel just gets a
 * template for making cells later.
 */
#include "scenes/practice/practice_lists.h"

#include "core/database.h"
#include "engine/animation/animator.h"
#include "engine/data/format.h"
#include "practice/model/pratcise_database.h"
#include "scenes/core/sparks.h"
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

constexpr float kCellPitch = 274, kDiscSize = 170;
constexpr float kPanelWidth = 720;

PracticeMenu::Category CategoryTile(Kit::Widget page, PracticeMenu& menu, int id, const Kit::TileLook& look) {
  const Kit::ButtonParts tile = Kit::Tile(page, At::Cell(id, 2, 2).Named(Format("category_{0}", id)), look);
  tile.OnClick(&menu, [&menu, id] { menu.CategoryClicked(id); });
  UiImage* shade = Kit::Plate(tile, At::Fill().Named("locked"), Kit::kShade, Kit::kCorner);
  UiImage* lock = Kit::Icon(shade, At::Center(130, 130), "lock");
  Effects* effects = lock->node->Add<Effects>();
  // The lock swings from 0 to 16 degrees, across to -16 and back to 0 within 0.4 seconds. Ending
  // where it began leaves it straight and lets the clip run again without a jump.
  effects->animator = Kit::Animate(lock, {Kit::Clip("shaking", 0.4f)
                                              .During(0, 0.1f)
                                              .Turn(lock, 0, 16)
                                              .During(0.1f, 0.25f)
                                              .Turn(lock, 16, -16)
                                              .During(0.25f, 0.4f)
                                              .Turn(lock, -16, 0)});
  // The heading is created here, after the shade, and so is drawn over it and stays readable on a
  // locked tile.
  return {tile.icon->node, shade->node, tile,
          Kit::Heading(tile, At::TopLeft(40, 30, 240, 64), {}, {.size = 56, .align = Align::Left}), effects};
}

SelectTeamScrollCell* DrillCell(Kit::Widget parent, const Place& place, SpritePtr logo) {
  auto* cell = Kit::Add<SelectTeamScrollCell>(parent, place, "cell");
  // Joins this disc to the next one. Centred 137 to the right and 104 long, it runs from 85, the
  // edge of this disc, to 189, where the next begins. That holds just while cells stand kCellPitch
  // apart.
  cell->line = Kit::Solid(cell, At::Center(kCellPitch / 2, 0, kCellPitch - kDiscSize, 10), Kit::kWhite);
  cell->bg = Kit::Picture(cell, At::Center(kDiscSize, kDiscSize), Kit::DiscSprite(Kit::kPanel, Kit::kWhite, 0.06f));
  cell->logo = Kit::Picture(cell, At::Center(104, 104), std::move(logo));
  cell->locked = Kit::Icon(cell, At::Center(62, 62, 56, 56), "lock", Kit::kSecondary)->node;
  // Takes the same place as the lock, so the two are not to be shown together.
  cell->done = Kit::Icon(cell, At::Center(62, 62, 56, 56), "check_circle", Kit::kLime)->node;
  cell->titleObject = Kit::Plate(cell, At::Center(0, -170, kCellPitch - 16, 76));
  cell->title = Kit::Heading(cell->titleObject, At::Fill(8), {}, {.size = 30});
  cell->psUnlock = SparkBurst(cell, Align::Center, Kit::kCyan);
  cell->psDone = SparkBurst(cell, Align::Center, Kit::kLime);
  Kit::HitArea(cell);
  return cell;
}

void AddRow(PracticeSelect& list, Kit::Widget page) {
  const PratciseDatabase& catalogue = Database::Pratcises();
  const auto& rewards = catalogue.GetPratciseRewards();
  const int places = catalogue.GetNumberOfPratcises() + static_cast<int>(rewards.size());
  const auto strip = [&](float pace) {
    ScrollView* view = Kit::List(page, At::Fill(0, 0, 0, 200), Kit::Scrolls::BothWays);
    view->vertical = false;
    // There is one pitch for each drill and reward, plus a panel's width of free room at either
    // end. With 10 places the main strip is 2740 + 1440 = 4180 wide, and the beam layer of pace
    // 0.2 is 548 + 1440 = 1988.
    view->content->SetSize({kCellPitch * static_cast<float>(places) * pace + 2 * kPanelWidth, 600});
    return view;
  };
  // Beams of light, which pass the more slowly the further back they are.
  for (const float pace : {0.2f, 0.4f, 0.6f}) {
    UiRect& layer = *list.scrollParallax.emplace_back(strip(pace))->content;
    for (float x = 900 * pace; x < layer.Width(); x += 1300) {
      Kit::Solid(&layer, At::Left(x, 0, 400 * pace, 1600), Kit::kWhite.WithAlpha(0.025f))->lean = Kit::kLean;
    }
  }
  // Made after the beams, so that the cells are drawn in front of them.
  list.scrollMain = strip(1);
  list.scrollMain->scrolled.Subscribe(&list, &PracticeSelect::ScrollTest);
  list.dragImage = list.scrollMain->node->Get<UiImage>();

  const auto add = [&](std::vector<Ref<SelectTeamScrollCell>>& cells, int kind, int position, SpritePtr logo) {
    const Place place = At::Left(kPanelWidth + kCellPitch * static_cast<float>(position), 0, kDiscSize, kDiscSize);
    // The name holds the index within its own list and then the kind, 1 for a reward and 0 for a
    // drill: the third drill is "2.0", the first reward "0.1". It must be built before push_back,
    // or the index would be one too high. A click hands this name to SetDesc.
    const std::string name = Format("{0}.{1}", cells.size(), kind);
    cells.push_back(DrillCell(list.scrollMain->content, place.Pivot(Align::Center).Named(name), std::move(logo)));
    Kit::Tappable(cells.back()).OnClick(&list, [&list, name] { list.SetDesc(name); });
  };
  for (const PratciseRewardDefinition& reward : rewards) add(list.rewardCells, 1, reward.Position(), nullptr);
  // Rewards have fixed places and the drills fill the free ones in catalogue order. With rewards
  // at 2 and 5 the drills go to 0, 1, 3, 4 and 6. The inner loop also steps over several rewards
  // in a row.
  int position = 0;
  for (const PratciseDefinition& drill : catalogue.GetPratcises()) {
    while (std::ranges::count(rewards, position, &PratciseRewardDefinition::Position) > 0) ++position;
    add(list.allCells, 0, position++, drill.Logo());
  }
}

/// It shows nothing until it is given a category.
void AddCarousel(PracticeSelect& list, Kit::Widget page) {
  list.scrollRect = Kit::Add<SelectTeamScrollRect>(page, At::BottomStrip(40, 380), "carousel");
  list.scrollRect->parent = list;
  list.scrollRect->scrollPositionController = list.scrollRect->node->Add<CarouselScroller>();
  list.scrollRect->cellPrefab = [&list](Node& parent) -> Ref<SelectTeamScrollRect::Cell> {
    SelectTeamScrollCell* card = DrillCell(parent, At::Center(0, 60, kDiscSize, kDiscSize), nullptr);
    // The line is cut to the pitch of the strip, so it is switched off for cards of the carousel.
    card->line->SetEnabled(false);
    Kit::Tappable(card)
        .OnClick(&list, &PracticeSelect::DescriptionState)
        .OnClick(card, &SelectTeamScrollCell::OnPressedCell);
    return card;
  };
}

void AddPanel(PracticeSelect& list, Kit::Widget page) {
  // The pivot puts the right edge of the panel on the middle of the page, so the panel covers the
  // 720 units to the left of it.
  UiImage* panel = Kit::Panel(page, At::Center(0, -50, kPanelWidth, 880).Named("description").Pivot(Align::Right));
  panel->catchesPointers = true;
  list.descriptionWindow = panel->rect;
  list.fieldImage = Kit::Picture(panel, At::TopStrip(36, 360, 40));
  list.titleText = Kit::Title(panel, At::TopStrip(416, 80, 40), {}, {.align = Align::Left});
  list.descriptionText =
      Kit::Body(panel, At::TopStrip(504, 190, 40), {}, {.size = 34, .color = Kit::kSecondary, .align = Align::TopLeft});
  list.playButtonText = Kit::PrimaryButton(panel, At::BottomStrip(44, Kit::kButtonHeight, 56).Named("play"))
                            .OnClick(&list, &PracticeSelect::PlayClicked)
                            .label;
}

}  // namespace

Ref<PracticeMenu> PracticeCategories(Node& parent) {
  const auto page = MenuPage<PracticeMenu>(parent, "practice_menu");
  UiRect* area = Kit::Box(page.content, At::Page());
  // The order of the looks sets the ids, because each tile takes the number of tiles before it.
  // That id is its cell in the grid, its index in categories and the argument of CategoryClicked.
  const Kit::TileLook looks[] = {{"pratcise_difficulty_easy", {}, "directions_run", Kit::kGreenWash},
                                 {"pratcise_difficulty_medium", {}, "sports_soccer", Kit::kBlueWash},
                                 {"pratcise_category_advanced", {}, "auto_awesome", Kit::kPurpleWash},
                                 {"pratcise_difficulty_hard", {}, "whatshot", Kit::kOrangeWash}};
  std::vector<PracticeMenu::Category>& tiles = page.window->categories;
  for (const Kit::TileLook& look : looks)
    tiles.push_back(CategoryTile(area, *page.window, static_cast<int>(tiles.size()), look));
  return page.window;
}

Ref<PracticeSelect> PracticeList(Node& parent) {
  const auto page = MenuPage<PracticeSelect>(parent, "practice_select");
  PracticeSelect& list = *page.window;
  // The order decides what lies on top: the panel has to come after the strip and the carousel to
  // cover them.
  AddRow(list, page.content);
  AddCarousel(list, page.content);
  AddPanel(list, page.content);
  list.selector = Kit::Glow(page.content, At::Center(kDiscSize, kDiscSize), Kit::kCyan)->rect;
  list.selector->node->SetActive(false);
  list.activeSelector = [](Node& at) -> Ref<Node> {
    // At 200 across, the ring reaches 15 beyond the disc on each side, and its clear middle leaves
    // the logo visible.
    return Kit::Picture(at, At::Center(kDiscSize + 30, kDiscSize + 30),
                        Kit::DiscSprite(Color::kClear, Kit::kLime, 0.06f))
        ->node;
  };
  return list;
}

}  // namespace Torvesk::Kestrova::Prefabs
