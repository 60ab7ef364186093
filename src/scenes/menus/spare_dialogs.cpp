/*
 * Builds a rating dialog, a promotion dialog and a page that previews a match, and wires their
 * buttons to the window component that each function returns. In both dialogs HideFinished is
 * chained to the end of the hide animation, apart from the button that cancels. The preview page
 * makes its two team panels through one helper, which hands the stat widgets back by reference.
 */
#include "menus/windows/cross_promo.h"
#include "menus/windows/match_preview.h"
#include "menus/windows/rate_window.h"
#include "scenes/menus/dialogs.h"
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kStars = 5;

UI::Team* PreviewSide(Kit::Widget parent, const Place& place, MatchPreview::Stats& stats) {
  auto* team = Kit::Panel(parent, place)->node->Add<UI::Team>();
  team->logo = Kit::Picture(team, At::Top(0, 36, 240, 240));
  team->teamName = Kit::Heading(team, At::TopStrip(290, 64, 24));
  UiRect* lines = Kit::Box(team, At::BottomStrip(30, 130, 30));
  int index = 0;
  // The order of the keys decides the slots: attack goes to 0, midfield to 1 and defence to 2.
  // Code that fills in the values has to use the same order.
  for (const char* key : {"game_attack", "game_midfield", "game_defence"}) {
    auto* stat = Kit::Add<UI::TeamStat>(lines, At::Cell(index, 3), key);
    stat->statValue = Kit::Title(stat, At::TopStrip(0, 80));
    stat->statName = Kit::Caption(stat, At::BottomStrip(0, 44), key);
    stats[index++] = stat;
  }
  return team;
}

}  // namespace

RateWindow* RateDialog(Kit::Widget parent) {
  const auto dialog = Kit::Dialog<RateWindow>(parent, "rate", {1000, 520}, MenuOrder::kPopup);
  RateWindow* window = dialog.window;
  Kit::Title(dialog.top, At::Fill(), "rate_title");
  window->rateWindow = Kit::Box(dialog.body, At::Center(760, 140), "stars")->node;
  for (int i = 0; i < kStars; ++i) {
    const auto star = Kit::BareButton(window->rateWindow, At::Cell(i, kStars, 1, 12), "star");
    // The index is captured by value, so each star keeps its own number. Ratings count from one:
    // the first star sends 1 and the last 5. The icons are stored in the same order, so the star
    // that sends 3 is at index 2.
    window->stars.push_back(star.OnClick(window, [window, i] { window->RateStar(i + 1); }).icon);
  }
  window->thanksWindow = Kit::Body(dialog.body, At::Fill(), "rate_thanks")->node;
  Kit::SecondaryButton(dialog.footer, At::Share(0.25f, 0, 0.75f, 1), "label_cancel")
      .OnClick(window, &RateWindow::Cancel);
  Kit::Animate(window, {dialog.Show(), dialog.Hide().Then("HideFinished", window, &RateWindow::HideFinished)});
  return window;
}

CrossPromo* CrossPromoDialog(Kit::Widget parent) {
  const auto dialog = Kit::Dialog<CrossPromo>(parent, "cross_promo", {1320, 880}, MenuOrder::kPopup);
  CrossPromo* promo = dialog.window;
  ScrollView* pages = Kit::List(dialog.panel, At::Fill(140, 56, 140, 250), Kit::Scrolls::Horizontally);
  promo->scrollSnap = pages->node->Add<PageSnap>();
  promo->scrollSnap->pageChanged.Subscribe(promo, &CrossPromo::OnPageChanged);
  // A recipe and not a widget: each call makes a new picture that fills the node it is given.
  promo->promoImageTemplate = [](Node& content) { return Kit::Picture(content, At::Fill()); };
  promo->dotsParent = Kit::Box(dialog.panel, At::BottomStrip(180, 50), "dots")->node;
  // Also called once per dot. It returns the button, so that the caller can give the dot a tap
  // handler.
  promo->pageImageTemplate = [](Node& row) { return Kit::Tappable(Kit::Disc(row, At::Center(32, 32))).button; };

  // The flag is the direction: false for the left arrow, true for the right.
  promo->leftArrow = Kit::IconButton(dialog.panel, At::Left(22, 90, 96, 96), "chevron_left")
                         .OnClick(promo, [promo] { promo->ChangeIndex(false); })
                         ->node;
  promo->rightArrow = Kit::IconButton(dialog.panel, At::Right(22, 90, 96, 96), "chevron_right")
                          .OnClick(promo, [promo] { promo->ChangeIndex(true); })
                          ->node;
  Kit::SecondaryButton(dialog.footer, At::Cell(0, 2), "label_close").OnClick(promo, &CrossPromo::Cancel);
  Kit::PrimaryButton(dialog.footer, At::Cell(1, 2), "mode_play_now").OnClick(promo, &CrossPromo::ButtonClicked);
  Kit::Animate(promo, {dialog.Show(), dialog.Hide().Then("HideFinished", promo, &CrossPromo::HideFinished)});
  return promo;
}

MatchPreview* MatchPreviewPage(Kit::Widget parent) {
  const Kit::WindowParts<MatchPreview> page = MenuPage<MatchPreview>(parent, "match_preview");
  MatchPreview* preview = page.window;
  preview->title = Kit::Title(page.content, At::Center(0, 330, 1200, 90));
  // The sides mirror each other: a panel 620 wide centred on 420 runs from 110 to 730, and its
  // twin from -730 to -110. The gap of 220 between them has room for the versus text, which is 200
  // wide.
  preview->homeTeam = PreviewSide(page.content, At::Center(-420, -20, 620, 560), preview->homeStats);
  preview->awayTeam = PreviewSide(page.content, At::Center(420, -20, 620, 560), preview->awayStats);
  Kit::Title(page.content, At::Center(200, 100), "game_versus");
  preview->playButton = Kit::PrimaryButton(page.content, At::Primary(), "mode_play_now")
                            .OnClick(preview, &MatchPreview::PlayClicked)
                            .face;
  return preview;
}

}  // namespace Torvesk::Kestrova
