/*
 * Builds the quick match page: a team card, a column and a footballer for each side, with a bar of
 * buttons at the bottom. Rosters, team lists and match options are three layers over the same
 * columns, and the page's animator enables at most one at a time. QuickMatchPage creates the
 * layers first, since the sides, the continue buttons, the options and the animator all refer to
 * them. Nearly every widget ends up in a field of QuickMatchNew, which handles the clicks.
 */
#include "menus/widgets/menu_player_model.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/teams_shop/match_options.h"
#include "scenes/teams_shop/menu_player.h"
#include "scenes/teams_shop/screens.h"
#include "scenes/teams_shop/team_widgets.h"
#include "teams_shop/ui/quick_match_customization.h"
#include "teams_shop/ui/quick_match_new.h"
#include "teams_shop/ui/quick_match_selected_team.h"
#include "teams_shop/ui/team_grid.h"

namespace Torvesk::Kestrova {
namespace {

// The canvas is between 1660 and 2520 units wide. The teams keep their width, and the footballers get the rest.
constexpr float kColumnWidth = 520, kTileWidth = 158;
// The bottom buttons and a gap of 24, which columns and footballers leave free.
constexpr float kBarHeight = Kit::kButtonHeight + 24;
constexpr float kCaptionHeight = 60;

// The width is 0.68 of the parent plus 454. In a parent of 1660 that is about 1583, which leaves a
// footballer 791 - 540 = 251; in one of 2520 he gets about 544.
Place Page() { return At::Share(0.16f, 0, 0.84f, 1).Inset(-227, Kit::kHeaderHeight + 24, -227, 40); }

// Rosters, lists and option cards all use this place, so a change here moves the three together.
Place Column(bool home) {
  return (home ? At::LeftStrip(0, kColumnWidth) : At::RightStrip(0, kColumnWidth))
      .Inset(0, kTeamCardHeight + 14, 0, kBarHeight)
      .Named(home ? "home" : "away");
}

// Shared by the main button of each layer, so it stays in one spot as the layers change.
Place Primary() { return At::BottomRight(Kit::kOverhang, 0, 420, Kit::kButtonHeight); }

struct Layers {
  PagePart rosters, lists, options;
};

/// A streak of light that runs across behind a footballer.
Animator* AddBeam(UiRect* half, bool home, Color accent) {
  UiRect* beam = Kit::Box(half, At::Share(0.2f, 0.2f, 0.8f, 0.88f), "beam");
  UiImage* glint =
      Kit::Surface(beam, At::Share(0.2f, 0, 0.8f, 1).Named("glint"), Kit::GlowSprite(), accent.WithAlpha(0.6f));
  glint->lean = Kit::kLean;
  // The sign sets the direction: the home beam slides from -90 to 90, the away beam from 90 to
  // -90.
  const Vector2 reach(home ? 90 : -90, 0);
  Kit::Clip sweep(home ? "left" : "right", 1.2f);
  // The slide is set before any During and so spans the whole 1.2, while the light brightens until
  // 0.3 and then fades to the end.
  sweep.Slide(glint, -reach, reach).During(0, 0.3f).FadeIn(glint).During(0.3f, 1.2f).FadeOut(glint);
  // The default clip holds the glint at no opacity, so the beam is unseen until a sweep is played.
  return Kit::Animate(beam, {Kit::Clip("default").Fade(glint, 0, 0), sweep}, "default");
}

void AddSide(QuickMatchNew* screen, UiRect* page, const Layers& layers, bool home) {
  QuickMatchNew::Side& side = home ? screen->home : screen->away;
  const Color accent = home ? Kit::kLime : Kit::kCyan;
  const Place card = (home ? At::TopLeft : At::TopRight)(0, 0, kColumnWidth, kTeamCardHeight);
  // The cards belong to the page and not to a layer, so they stay in view whichever layer is
  // shown.
  side.team = TeamCard(page, card.Named(home ? "home_team" : "away_team"), accent, !home);
  side.roster =
      RosterPanel(layers.rosters, Column(home), home ? RosterList::Style::Home : RosterList::Style::Away, accent);

  const TeamListParts list = TeamListPanel(layers.lists, Column(home), kTileWidth, accent);
  // The bound flag tells the direction: false for the previous group, true for the next.
  const auto switchGroup = home ? &QuickMatchNew::SwitchGroupHome : &QuickMatchNew::SwitchGroupAway;
  list.region.previous.OnClick(screen, std::bind_front(switchGroup, screen, false));
  list.region.next.OnClick(screen, std::bind_front(switchGroup, screen, true));
  // The list lies close below the arrows; on a squarish screen their taps reach up into the gap above the panel.
  for (const Kit::ButtonParts& arrow : {list.region.previous, list.region.next}) {
    Kit::GrowTouchArea(arrow.button, Kit::Reach::Above);
  }
  side.list = list.grid;
  list.grid->roomBelowLastRow = true;
  side.typeText = list.region.value;

  UiRect* half = Kit::Box(page,
                          home ? At::Share(0, 0, 0.5f, 1).Inset(kColumnWidth + 10, 0, 10, kBarHeight)
                               : At::Share(0.5f, 0, 1, 1).Inset(10, 0, kColumnWidth + 10, kBarHeight),
                          home ? "home_side" : "away_side");
  // Made last but moved to the front of the child order, so that the beam and the caption draw
  // behind the cards and the layers.
  half->node->SetAsFirstSibling();
  side.v = AddBeam(half, home, accent);
  side.teamText = Kit::Heading(half, At::TopStrip(0, kCaptionHeight, 8), {}, {.size = 36, .color = accent});
  // The footballer and his lock take the two orders above the page's canvas.
  side.playerModel = MenuPlayer(half, At::Fill(0, kCaptionHeight + 10, 0, 0),
                                {.sortingOrder = MenuOrder::kQuickMatch, .homeTeam = home, .accent = accent});
  // Completes what MenuPlayer leaves to its caller.
  side.playerModel->parentWindow = screen;
}

/// The team buttons, and the title that takes their place.
void AddBar(QuickMatchNew* screen, UiRect* page) {
  // Clear of the primary button on a squarish screen too.
  const Place place = At::BottomLeft(Kit::kOverhang, 0, 900, Kit::kButtonHeight);
  // Buttons and title are built in the same place and kept as separate nodes, so that the screen
  // can swap one for the other.
  UiRect* buttons = Kit::Box(page, place, "buttons");
  screen->buttonsParent = buttons->node;
  // Tabs of 580 and a random button of 300 leave a gap of 20 in the bar's 900.
  screen->tabs = TypeTabs(buttons, At::LeftStrip(0, 580), screen,
                          [=](TeamType type) { screen->SetupType(type, false, true, false); });
  const Kit::ButtonParts random = Kit::Tab(buttons, At::RightStrip(0, 300), "button_random").WithIcon("casino");
  random.OnClick(screen, &QuickMatchNew::Randomize).icon->color = Kit::kLime;
  Kit::GrowTouchArea(random.button, Kit::Reach::Up);
  // The pivot goes to the middle before the position is set, so 60 is where the icon's centre lies
  // and the full turn spins it on the spot.
  random.icon->rect->SetPivot({0.5f, 0.5f});
  random.icon->rect->SetAnchoredX(60);
  screen->randomButton = Kit::Animate(random, {Kit::Clip("random", 0.45f).Turn(random.icon, 0, -360, Ease::Out)});

  UiRect* title = Kit::Box(page, place, "title");
  Kit::Slab(title, At::Left(0, 0, 16, 72), Kit::kLime);
  screen->mpParent = title->node;
  screen->mpTitle = Kit::Title(title, At::Fill(40, 0, 0, 0), {}, {.size = 56, .align = Align::Left});
}

Animator* AnimateLayers(UiRect* page, const Layers& layers) {
  // Each clip sets all three canvases, not just its own, so no layer stays on from the state
  // before. A null `shown` matches none of them and turns all off.
  const auto showing = [&](const char* condition, const PagePart* shown) {
    Kit::Clip clip(condition);
    for (const PagePart* layer : {&layers.rosters, &layers.lists, &layers.options}) {
      clip.Enable(layer->part.canvas.Get(), layer == shown);
    }
    return clip.While(condition);
  };
  return Kit::Animate(page, {showing("default", nullptr), showing("rosterShown", &layers.rosters),
                             showing("teamsShown", &layers.lists), showing("customizationShown", &layers.options)});
}

}  // namespace

QuickMatchNew* QuickMatchPage(Node& parent) {
  const auto window = ModePage<QuickMatchNew>(parent, "quick_match", GameModeType::QuickMatch, MenuOrder::kQuickMatch);
  QuickMatchNew* screen = window.window;
  UiRect* page = Kit::Box(window.content, Page(), "page");
  // The braces are evaluated from left to right, so the parts are added in the order of the
  // struct's fields.
  const Layers layers{AddPagePart(page, "rosters"), AddPagePart(page, "lists"), AddPagePart(page, "customization")};
  AddSide(screen, page, layers, true);
  AddSide(screen, page, layers, false);
  Kit::Title(page, At::Top(0, 110, 130, 100), Kit::Raw("VS"), {.size = 76, .shadow = true});
  AddBar(screen, page);

  // A lambda rather than a method pointer, because the call needs an argument.
  screen->rosterButton = Gate(Kit::PrimaryButton(layers.rosters, Primary(), "label_continue").OnClick(screen, [=] {
    screen->ShowCustomization(false);
  }));
  screen->teamSelectButton = Gate(
      Kit::PrimaryButton(layers.lists, Primary(), "label_continue").OnClick(screen, &QuickMatchNew::ShowRosterClicked));
  // Not gated here: MatchOptions does that when it dresses the button, which is why its touch area
  // is grown apart from the other two.
  const Kit::ButtonParts play =
      Kit::PrimaryButton(layers.options, Primary(), "quickmatch_play").OnClick(screen, &QuickMatchNew::PlayClicked);
  // On a squarish screen the page is shrunk below a finger's height.
  for (const GatedButton* button : {&screen->rosterButton, &screen->teamSelectButton}) {
    Kit::GrowTouchArea(button->bg.Get(), Kit::Reach::Up);
  }
  Kit::GrowTouchArea(play.button, Kit::Reach::Up);
  // The home column takes location and weather, the away column length and game mode.
  screen->qmCustomization = MatchOptions(layers.options, Column(true), Column(false), play);
  screen->mainAnimator = AnimateLayers(page, layers);
  return screen;
}

}  // namespace Torvesk::Kestrova
