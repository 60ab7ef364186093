/*
 * Turns a parent and a place into a finished group of widgets and returns the pointers a page
 * passes on to its logic. The team grid and the roster are built without entries: each keeps a
 * factory, which makes one tile or row per call with the width, style and colour chosen here. Type
 * tabs have their clicks connected here, while the list's arrows are returned for the page to
 * connect. The places in TeamColumns are shares of the box they are used in, so parts that are to
 * line up need parents of equal size.
 */
#include "scenes/teams_shop/team_widgets.h"

#include "scenes/menus/menu_kit.h"
#include "teams_shop/ui/quick_match_selected_team.h"
#include "teams_shop/ui/team_grid.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kTileHeight = 164;
constexpr float kRegionHeight = 88;
constexpr float kPanelMargin = 12;
/// The chosen tile's frame, drawn in front of the tiles: how far it reaches past a tile and how wide its line is.
constexpr float kSelectorOutset = 2, kSelectorEdge = 5;
// kTabOff tints the face of a tab that isn't active; kRefused colours the second look of a gated
// button.
constexpr Color kTabOff = Color::Hex(0x1F3A7D), kRefused = Color::Hex(0x8C97A8);

Ref<QuickMatchRosterPlayer> RosterRow(Node& parent, RosterList::Style style, Color accent) {
  auto* row = Kit::Add<QuickMatchRosterPlayer>(parent, At::Fill(0, 2, 0, 2), "player");
  // The row is already a child when it is counted, so the first sees 1 and gets full strength, the
  // second sees 2 and gets 0.45. Other children in the list would shift the stripes.
  Kit::Plate(row, At::Fill(), Kit::kRow.WithAlpha(parent.ChildCount() % 2 == 1 ? 1 : 0.45f), 10);
  const bool away = style == RosterList::Style::Away, full = style == RosterList::Style::Full;
  // The position takes 8 to 80 from its edge, and the name starts at 92. An Away row mirrors this,
  // position and text alignment alike.
  row->posText = Kit::Heading(row, away ? At::RightStrip(8, 72) : At::LeftStrip(8, 72), {},
                              {.size = 30, .color = full ? Kit::kSecondary : accent});
  row->nameText = Kit::Label(row, away ? At::Fill(16, 0, 92, 0) : At::Fill(92, 0, full ? 84 : 16, 0), {},
                             {.size = 32, .align = away ? Align::Right : Align::Left});
  // Only the Full style has a number, so numText must be checked before use. The name's right
  // inset of 84 keeps clear of it.
  if (full) row->numText = Kit::Heading(row, At::RightStrip(8, 72), {}, {.size = 34, .color = accent});
  return row;
}

Ref<QuickMatchTeam> TeamTile(Node& parent, float width) {
  // The pivot is at the centre, as it is for the selector, so a tile's position can be given to
  // the selector and the frame surrounds it evenly.
  UiImage* face = Kit::Plate(parent, At::Top(0, 0, width, kTileHeight).Pivot(Align::Center), Kit::kRow, 14);
  face->catchesPointers = true;
  auto* tile = face->node->Add<QuickMatchTeam>();
  Kit::AddFeedback(*tile);
  // Logic gives flags and crests their sizes, which this scales to the tile: a flag as tall as three to two keeps
  // clear of a name on two lines.
  UiRect* emblem = Kit::Box(tile, At::Center(0, 28, 0, 0), "emblem");
  emblem->node->SetLocalScale(1.15f);
  tile->logo = Kit::Picture(emblem, At::Center(0, 0));
  // The name keeps above the frame's line, which lies on the tile's edge when it is chosen.
  constexpr float kAboveFrame = kSelectorEdge - kSelectorOutset + 2;
  // The frame's line is 5 wide and starts 2 outside the tile, so it covers 3 inside. With 2 to
  // spare the name begins 5 above the edge.
  tile->nameText = Kit::Heading(tile, At::BottomStrip(kAboveFrame, 54, 4), {}, {.size = Kit::kSmallestText});
  tile->editedImg = Kit::Disc(tile, At::TopRight(8, 8, 38, 38).Named("edited"), Kit::kLime);
  Kit::Icon(tile->editedImg, At::Fill(7), "edit", Kit::kNight);
  return tile;
}

Animator* TypeTab(const Kit::ButtonParts& tab) {
  // The sprite is white so that the colours set by the clips show unchanged.
  tab.face->sprite = Kit::TabSprite(true, Kit::kWhite);
  const auto look = [&](const char* condition, Color face, Color ink) {
    // Every key has equal start and end values, so a clip holds its colours instead of fading. The
    // two conditions are opposites, which leaves one look for either value of "active". The clips
    // also colour the icon, so the button needs one before it comes here.
    return Kit::Clip(condition, 0.05f)
        .While(condition)
        .Key<&Graphic::SetColor>(tab.face, face, face)
        .Key<&Graphic::SetColor>(tab.label, ink, ink)
        .Key<&Graphic::SetColor>(tab.icon, ink, ink);
  };
  return Kit::Animate(tab, {look("active", Kit::kWhite, Kit::kNight), look("!active", kTabOff, Kit::kWhite)},
                      "!active");
}

}  // namespace

PagePart AddPagePart(Kit::Widget parent, std::string_view name) {
  const Kit::LayerParts layer = Kit::SubCanvas(parent, At::Fill(), name);
  // Hidden from the start; the returned canvas and raycaster let logic switch the part. Widgets
  // belong in the inner box, as that is what eases in.
  layer.canvas->SetEnabled(false);
  UiRect* content = Kit::Box(layer, At::Fill(), "part");
  Kit::EaseIn(content);
  return {{layer.canvas, layer.raycaster}, content};
}

QuickMatchSelectedTeam* TeamCard(Kit::Widget parent, const Place& place, Color accent, bool mirrored) {
  auto* card = Kit::Add<QuickMatchSelectedTeam>(parent, place, "team");
  Kit::Panel(card, At::Fill(), {.fill = Color::Hex(0x1E4399), .fillTo = Kit::kPanel, .edge = Kit::kHairline});
  // Mirroring swaps these two functions, so the offsets below are measured from the emblem's side
  // or the rating's side, not from left or right.
  const auto start = mirrored ? At::Right : At::Left, end = mirrored ? At::Left : At::Right;
  // Made before the logo to lie behind it. Its centre is 72 from the edge, just like the logo's
  // (16 + 56), but 6 lower, which makes it a shadow.
  card->tienLogo = Kit::Glow(card, start(0, -6, 144, 128), Kit::kNight);
  card->logo = Kit::Picture(card, start(16, 0, 112, 112));

  const Align align = mirrored ? Align::Right : Align::Left;
  // The logo ends at 16 + 112 = 128 and the rating at 22 + 80 = 102, so insets of 140 and 124
  // leave gaps of 12 and 22.
  UiRect* words = Kit::Box(card, mirrored ? At::Fill(124, 0, 140, 0) : At::Fill(140, 0, 124, 0), "words");
  card->teamName = Kit::Heading(words, At::Fill(0, 8, 0, 52).Named("name"), {}, {.size = 44, .align = align});
  card->group = Kit::Caption(words, At::BottomStrip(14, 36), {}, {.size = Kit::kSmallestText, .align = align});

  UiImage* rating = Kit::Slab(card, end(22, 0, 80, 72).Named("overall"), accent);
  card->overall = Kit::Heading(rating, At::Fill(), {}, {.size = 48, .color = Kit::kNight});
  return card;
}

RosterList* RosterPanel(Kit::Widget parent, const Place& place, RosterList::Style style, Color accent) {
  auto* roster = Kit::Add<RosterList>(Kit::Panel(parent, place), At::Fill(kPanelMargin), "roster");
  roster->style = style;
  // Style and accent are captured by value because rows are made after this function has returned.
  // The same holds for the tile width in the grid's factory.
  roster->rosterPlayerPrefab = [=](Node& list) { return RosterRow(list, style, accent); };
  return roster;
}

TeamListParts TeamListPanel(Kit::Widget parent, const Place& place, float tileWidth, Color accent) {
  auto* grid = Kit::Panel(parent, place)->node->Add<TeamGrid>();
  const Kit::StepperParts region = Kit::Stepper(grid, At::TopStrip(kPanelMargin, kRegionHeight, 24).Named("region"));
  region.previous.icon->color = region.next.icon->color = accent;

  // Below the arrows' touch areas, which reach past the region.
  const float listTop = kPanelMargin + (kRegionHeight + Kit::kTouchSize) / 2;
  // The region's middle is at 12 + 44 = 56, and listTop adds half a touch size to that. A touch
  // size of 88 would give 100, the region's lower edge; a larger one pushes the list down by half
  // the excess.
  auto* list = Kit::List<QuickMatchScrollRect>(grid, At::Fill(4, listTop, 4, kPanelMargin));
  grid->scrollRect = list;
  grid->teamPrefab = [=](Node& content) { return TeamTile(content, tileWidth); };
  // A child of the scrolled content, so it moves with the tiles. It is 4 larger than a tile both
  // ways, 2 on each side.
  grid->selector = Kit::Panel(list->content,
                              At::Top(0, 0, tileWidth + 2 * kSelectorOutset, kTileHeight + 2 * kSelectorOutset)
                                  .Pivot(Align::Center)
                                  .Named("selector"),
                              {.fill = Color::kClear, .edge = accent, .edgeWidth = kSelectorEdge, .radius = 16})
                       ->rect;
  const ScrollWithGradients* fades = AddEdgeFades(*list);
  grid->scrollGradientTop = fades->hornyGradient;
  grid->scrollGradientBottom = fades->dolnyGradient;
  return {grid, region};
}

TeamTypeTabs TypeTabs(Kit::Widget parent, const Place& place, Component* owner, std::function<void(TeamType)> chosen) {
  UiRect* pair = Kit::Box(parent, place, "types");
  const auto tab = [&](TeamType type, const char* key, const char* icon) {
    // The enum's value is used as the column, so Nation and Club must be 0 and 1. Each click
    // handler holds its own copy of `chosen`, as the parameter is gone by the time of a click.
    const Kit::ButtonParts button =
        Kit::Tab(pair, At::Cell(static_cast<int>(type), 2, 1, 16), key).WithIcon(icon).OnClick(owner, [=] {
          chosen(type);
        });
    Kit::GrowTouchArea(button.button, Kit::Reach::Up);
    return TypeTab(button);
  };
  return {tab(TeamType::Nation, "quickmatch_nations", "flag"), tab(TeamType::Club, "quickmatch_clubs", "security")};
}

GatedButton Gate(const Kit::ButtonParts& button) {
  // A white face leaves the gate's sprites untinted, so their own colours tell the two looks
  // apart.
  button.face->color = Kit::kWhite;
  GatedButton gate{button.face, {button.label}, Kit::TabSprite(true), Kit::TabSprite(true, kRefused)};
  // Starts the button in its enabled look. Texts a caller adds to the gate later are not reached
  // by this call and need a fitting colour of their own.
  gate.SetState(true);
  return gate;
}

PriceTag HiddenPrice(Kit::Widget button, std::shared_ptr<Sprite> symbol) {
  UiRect* group = Kit::Box(button, At::RightStrip(16, 130), "price");
  // Switching the group off hides symbol and amount together; the caller sets the amount and
  // activates the returned node.
  group->node->SetActive(false);
  return {group->node, Kit::Picture(group, At::Left(0, 0, 44, 44), std::move(symbol)),
          Kit::Heading(group, At::Fill(48, 0, 0, 0), {}, {.color = GatedButton::kBlueColor})};
}

namespace TeamColumns {
namespace {

/// The list's part of the page, which leaves its two tabs room for their words on a squarish screen.
constexpr float kListShare = 0.37f;

}  // namespace

// The negative side insets widen the page by 32 on each side: at a width of 2000 the margin is 80
// - 32 = 48.
Place Page() { return At::Share(0.04f, 0, 0.96f, 1).Inset(-32, Kit::kHeaderHeight + 28, -32, 44); }
Place List() { return At::Share(0, 0, kListShare, 1).Inset(0, 0, 10, 0); }
// Anchored to the top edge with no height, so the negative bottom inset gives it its 140.
// UnderCard starts at 156, 16 below. The 0.7 where this column ends recurs in UnderCard, Player
// and Button and must change in all of them.
Place Card() { return At::Share(kListShare, 1, 0.7f, 1).Inset(10, 0, 0, -kTeamCardHeight); }
Place UnderCard() { return At::Share(kListShare, 0, 0.7f, 1).Inset(10, kTeamCardHeight + 16, 0, 0); }
// Ends 24 above the button, which Button() builds upwards from the bottom edge with a negative top
// inset.
Place Player() { return At::Share(0.7f, 0, 1, 1).Inset(24, 0, 0, Kit::kButtonHeight + 24); }
Place Button() { return At::Share(0.7f, 0, 1, 0).Inset(56, -Kit::kButtonHeight, 32, 0); }

}  // namespace TeamColumns

}  // namespace Torvesk::Kestrova
