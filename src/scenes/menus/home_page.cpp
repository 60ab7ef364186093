/*
 * Builds the menu's home page: a large tile for a quick match, five smaller ones beside it, the
 * game's title and a row of four round buttons. `HomePage` sets up the window and its animation,
 * then the helpers create the buttons and pass them through `Register`, which connects them to the
 * window's handlers and to the main menu. `Register` also appends to two lists that run in
 * parallel, so the order of the calls matters and quick match has to come first. Most badges come
 * from `AddBadge` and start hidden.
 */
#include "challenges/ui/daily_quests_ui.h"
#include "menus/main_menu.h"
#include "menus/widgets/main_menu_button.h"
#include "menus/widgets/main_menu_buttons_animation.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "scenes/challenges/challenge_pages.h"
#include "scenes/menus/home_pictures.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_windows.h"

namespace Torvesk::Kestrova {
namespace {

using Home = MainMenuButtonsWindow;

/// The tiles keep to this box, so that they are in proportion on a squarish screen and on a very wide one.
constexpr Vector2 kLargestPage{2240, 1240};
// The strip above the tiles. The title reaches down to 36 + 120 = 156 of it.
constexpr float kTitleHeight = 170;
/// From one round button at the top right to the next: room for each to take a finger's taps on a squarish screen,
/// where the page is shrunk to the width.
constexpr float kRoundStep = 152;
/// Shares of the tiles' box: where the large tile ends, and where the three rows beside it meet.
constexpr float kColumn = 0.48f, kUpperRow = 0.635f, kLowerRow = 0.27f;

/// Fills its parent, but no more than `kLargestPage`.
class BoundedPage : public UiComponent {
 public:
  void LateUpdate() override {
    // Measured anew in each update, so the page follows a change of the window. A parent of 2600
    // by 1000 gives a page of 2240 by 1000.
    const Vector2 room = UiRect::Of(*node->Parent())->Size();
    rect->SetSize({std::min(room.x, kLargestPage.x), std::min(room.y, kLargestPage.y)});
  }
};

Place Cell(const char* name, float left, float bottom, float right, float top) {
  // Half a gap on each side puts a whole gap between neighbours. It also leaves half a gap at the
  // outer edges, which `HomePage` allows for in its `kEdge`.
  return At::Share(left, bottom, right, top).Inset(Kit::kGap / 2).Pivot(Align::Center).Named(name);
}

UiRect* Shine(Kit::Widget tile) {
  // The mask cuts the band off at the tile's edges, so it shows only while it is over the tile.
  RectMask* mask = Kit::Add<RectMask>(tile, At::Fill(6, 1, 6, 1), "shine");
  // Centred 760 to the left and 300 wide, the band ends at -610. The widest tile takes 0.52 of at
  // most 2240, so its half is under 583 and the band starts out of sight.
  UiRect* band = Kit::Box(mask, At::Center(-760, 0, 300, 420), "band");
  const Color light = Kit::kWhite.WithAlpha(0.22f), clear = Kit::kWhite.WithAlpha(0);
  // Two mirrored gradients, side by side without a gap, make up one streak.
  Kit::Surface(band, At::Cell(0, 2, 1, 0), Kit::GradientSprite(light, clear, Align::Left))->lean = Kit::kLean;
  Kit::Surface(band, At::Cell(1, 2, 1, 0), Kit::GradientSprite(light, clear, Align::Right))->lean = Kit::kLean;
  return band;
}

// Needs `home->menuAnimation` to be set already. `home->mainMenu` is read later, at the moment of
// a press or release.
template <class Button = MainMenuButton>
Button* Register(Home* home, const Kit::ButtonParts& parts, MenuContext context, Color glow, void (Home::*handler)()) {
  auto* button = parts->node->Add<Button>();
  button->context = context;
  button->baseColor = glow;
  button->parent = home;
  button->bg = parts.face;
  button->title = parts.label;
  parts.OnClick(home, handler);
  parts->pressed.Subscribe(home, [home, button] { home->mainMenu->MainMenuButtonDown(button); });
  parts->released.Subscribe(home, [home, button] { home->mainMenu->MainMenuButtonUp(button); });

  // Tested before this button joins the list, so the first one registered gets no shine. Neither
  // does a button without a label.
  const bool shines = !home->allModesButtons.empty() && parts.label;
  // A null entry keeps this list level with `allModesButtons`: the same index stands for the same
  // button in both.
  home->menuAnimation->buttonShine.push_back(shines ? Shine(parts) : nullptr);
  home->allModesButtons.push_back(button);
  return button;
}

Node* AddBadge(Home* home, Kit::Widget button) {
  Node* badge = Kit::Badge(button)->node;
  badge->SetActive(false);
  // `marksTr` gathers the badges made here, in the order of the calls; the caller also stores the
  // returned node in a field of its own.
  home->marksTr.push_back(badge);
  return badge;
}

/// A tile with a picture, which goes behind its words.
Kit::ButtonParts PictureTile(Kit::Widget parent, const Place& place, const Kit::TileLook& look,
                             void (*addPicture)(Kit::Widget)) {
  const Kit::ButtonParts tile = Kit::Tile(parent, place, look);
  addPicture(tile);
  // The picture was added after the words and would cover them; as the last sibling their box is
  // drawn on top again.
  tile.label->node->Parent()->SetAsLastSibling();
  return tile;
}

void NarrowWords(const Kit::ButtonParts& tile, float share, float titleSize) {
  // The words' box runs from the tile's left edge to `share` of its width, so 0.6 leaves the right
  // two fifths to the picture.
  UiRect::Of(*tile.label->node->Parent())->SetAnchors({}, {share, 1});
  tile.label->SetFontSize(titleSize);
}

/// A small tile's word runs across the whole tile, below its picture, for the room of a squarish screen. A word that
/// fills it shrinks to keep as far from the tile's right edge as from its left.
void WideWords(const Kit::ButtonParts& tile, float titleSize) {
  constexpr float kSide = 24, kFoot = 14;
  NarrowWords(tile, 1, titleSize);
  // Follows `NarrowWords`, which has stretched the box over the full width. The offsets then draw
  // it in by 24 on both sides; the right one is negative because it counts from the right edge.
  UiRect::Of(*tile.label->node->Parent())->SetOffsets({kSide, 0}, {-kSide, 0});
  // The strip starts `kFoot` above the bottom and its height is less by the same amount, so its
  // top stays at `kSmallTileWords`.
  At::BottomStrip(kFoot, kSmallTileWords - kFoot).ApplyTo(*tile.label->rect);
}

void AddTiles(Home* home, Kit::Widget grid) {
  const auto quick = PictureTile(grid, Cell("quick_match", 0, 0, kColumn, 1),
                                 {"menu_quickmatch", "home_quickmatch", {}, Kit::kGreenWash}, QuickMatchPicture);
  quick.label->SetFontSize(96);
  // The label grows along with the larger type set above.
  quick.label->rect->SetHeight(116);
  Register(home, quick, MenuContext::QuickMatch, Kit::kGreenWash.from, &Home::QuickMatchModeClicked);

  const auto career = PictureTile(grid, Cell("career", kColumn, kUpperRow, 1, 1),
                                  {"label_career", Kit::Raw(" "), {}, Kit::kBlueWash}, CareerPicture);
  // The detail begins as a plain space instead of a key, and its text is kept so that it can be
  // changed.
  home->careerDetail = career.detail;
  NarrowWords(career, 0.6f, 76);
  Register(home, career, MenuContext::GameMode, Kit::kBlueWash.from, &Home::RealCareerClicked);

  const auto events = PictureTile(grid, Cell("events", kColumn, kLowerRow, 1, kUpperRow),
                                  {"label_events", "home_events", {}, Kit::kPurpleWash}, EventsPicture);
  NarrowWords(events, 0.6f, 76);
  Register(home, events, MenuContext::Events, Kit::kPurpleWash.from, &Home::EventsClicked);
  home->eventsMarkObj = AddBadge(home, events);

  // The three small tiles share what lies right of `kColumn`: 0.52 / 3 is about 0.173, so they
  // meet at about 0.653 and 0.827.
  constexpr float kThird = (1 - kColumn) / 3;
  const auto basics = PictureTile(grid, Cell("basics", kColumn, 0, kColumn + kThird, kLowerRow),
                                  {"gamemode_basics", {}, {}, Kit::kGreenWash}, BasicsPicture);
  WideWords(basics, 44);
  Register(home, basics, MenuContext::Pratcise, Kit::kCyan, &Home::BasicsClicked);
  home->basicsMarkObjectNotif = AddBadge(home, basics);

  constexpr Kit::Wash kNavyWash{Color::Hex(0x16306B), Color::Hex(0x2F5BC4)};
  const auto teams = PictureTile(grid, Cell("teams", kColumn + kThird, 0, kColumn + 2 * kThird, kLowerRow),
                                 {"home_teams", {}, {}, kNavyWash}, TeamsPicture);
  WideWords(teams, 44);
  Register(home, teams, MenuContext::Customization, kNavyWash.to, &Home::TeamCustomizationClicked);

  const auto shop = PictureTile(grid, Cell("shop", kColumn + 2 * kThird, 0, 1, kLowerRow),
                                {"menu_shop", {}, {}, Kit::kOrangeWash}, ShopPicture);
  WideWords(shop, 44);
  Register(home, shop, MenuContext::Shop, Kit::kPurpleWash.from, &Home::ShopClicked);
  home->shopMarkObjectNotif = AddBadge(home, shop);
}

/// Left of the settings: the trophy room, the achievements and the daily quests.
void AddChallengeButtons(Home* home, Kit::Widget box) {
  // Slots count leftwards from the settings button, which takes the place of slot 0 in `HomePage`.
  // Slot 3 is 456 further from the right edge.
  const auto button = [&](int slot, const char* name, const char* icon) {
    const auto parts = Kit::IconButton(
        box,
        At::TopRight(Kit::kMargin + kRoundStep * static_cast<float>(slot), 40, Kit::kTouchSize, Kit::kTouchSize)
            .Named(name),
        icon);
    Kit::GrowTouchArea(parts.button);
    return parts;
  };
  const auto trophies = button(3, "trophies", "emoji_events");
  Register(home, trophies, MenuContext::Trophies, Kit::kGold, &Home::TrophiesClicked);
  home->trophyMarkObj = AddBadge(home, trophies);

  const auto achievements = button(2, "achievements", "military_tech");
  Register(home, achievements, MenuContext::Achievements, Kit::kPurpleWash.from, &Home::AchievementsClicked);
  // The label is needed here as well as the node, so this badge is made without `AddBadge` and is
  // not in `marksTr`.
  const Kit::TagParts count = Kit::Badge(achievements);
  count->node->SetActive(false);
  home->achievementsMarkObjectNotif = count->node;
  home->achievementsText = count.label;

  const auto quests = button(1, "quests", "task_alt");
  // Registered as its own button type, because `DressQuestsButton` and `home->questsButton` are
  // given that type and not the plain button.
  auto* questsButton =
      Register<DailyQuestsMenuButton>(home, quests, MenuContext::DailyQuests, Kit::kCyan, &Home::DailyQuestsClicked);
  Prefabs::DressQuestsButton(*questsButton, quests);
  home->questsButton = questsButton;
  home->questsMarkObj = AddBadge(home, quests);
}

}  // namespace

void GameTitle(Kit::Widget parent, const Place& place, Align align) {
  // The name is passed as raw text, not as a key, and its markup colours the second word.
  Kit::Title(parent, place, Kit::Raw("Kestrova <color=#D0FF00>Football</color>"),
             {.size = 96, .align = align, .shadow = true});
}

MainMenuButtonsWindow* HomePage(Kit::Widget parent, MainMenu& menu) {
  const Kit::WindowParts<Home> page = MenuPage<Home>(parent, "home", MenuOrder::kHome);
  Home* home = page.window;
  home->mainMenu = menu;
  // Has to exist before the first `Register`, which adds to its list of shines.
  home->menuAnimation = home->node->Add<MainMenuButtonsAnimation>();

  // The size given here is just a start; `BoundedPage` replaces it in its first update.
  const BoundedPage* box = Kit::Add<BoundedPage>(page.content, At::Center(1920, 1080), "page");
  // Adding back the half gap by which `Cell` insets a tile, the outer tiles stand exactly
  // `kMargin` from the page's sides. At the bottom they come 8 closer.
  constexpr float kEdge = Kit::kMargin - Kit::kGap / 2;
  AddTiles(home, Kit::Box(box, At::Fill(kEdge, kTitleHeight, kEdge, kEdge - 8), "tiles"));

  // Up to the four round buttons, whose row is as wide on every screen.
  GameTitle(box, At::TopStrip(36, 120).Inset(Kit::kMargin, 0, Kit::kMargin + 4 * kRoundStep, 0), Align::Left);
  const auto settings = Kit::IconButton(
      box, At::TopRight(Kit::kMargin, 40, Kit::kTouchSize, Kit::kTouchSize).Named("settings"), "settings");
  Kit::GrowTouchArea(settings.button);
  Register(home, settings, MenuContext::Settings, Kit::kBlueWash.from, &Home::SettingsClicked);
  home->settingsMarkObjectNotif = AddBadge(home, settings);
  // Continues the row to the left of the settings button, in slots 1 to 3.
  AddChallengeButtons(home, box);
  return home;
}

}  // namespace Torvesk::Kestrova
