/*
 * Builds the window shown at the end of a match and a plainer pause window. ResultWindow splits
 * its content into a head, with crests, heading and score, and a body, with the figures and
 * buttons, so that its clips can move the two in opposite directions. The body holds two
 * alternative pages, plain statistics and the three career panels, as well as a set of pause
 * buttons. Most texts are created empty and stored in the window's fields, to be filled when a
 * result is known. Both windows are returned with their canvas off.
 */
#include "match/hud/game_result_window.h"
#include "match/hud/pause_window.h"
#include "match/stats/game_stats.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

// The order matters: row i is stored in entry i of the window's statistics arrays, so whatever
// fills those arrays must use the same order. The length of this list also sets the number of
// rows.
constexpr const char* kStatKeys[] = {"game_stat_shots",   "game_stat_on_target", "game_stat_passes",
                                     "game_stat_corners", "game_stat_throw_ins", "game_stat_possession"};
constexpr float kPanelY = -112, kPanelHeight = 510;
/// The club career's three panels side by side, at their widths on a 16:9 screen, and the gaps between them.
constexpr float kCareerStatistics = 560, kCareerMotm = 380, kCareerEarnings = 764;
// Panel widths are divided by this sum to give shares of the page, so panels and gaps shrink
// together. On a page a tenth narrower, the 560 panel becomes 504.
constexpr float kCareerWidth = kCareerStatistics + kCareerMotm + kCareerEarnings + 2 * Kit::kGap;

/// The crests stand out from the middle by this share of the width, so that both stay on a squarish screen; their glow
/// is as wide as this, and the heading between them keeps clear of it.
constexpr float kCrestOut = 0.307f, kCrestGlow = 400;

UI::Team* TeamBadge(Kit::Widget parent, float side) {
  constexpr float kWidth = 480, kY = 316, kHeight = 300;
  // A side of -1 gives 0.193 of the width and 1 gives 0.807.
  const float anchor = 0.5f + side * kCrestOut;
  // Both anchors are the same point, so the negative insets alone give the size: 240 to each side
  // makes 480, and from 166 to 466 above the middle makes 300.
  const Place place =
      At::Share(anchor, 0.5f, anchor, 0.5f).Inset(-kWidth / 2, -(kY + kHeight / 2), -kWidth / 2, kY - kHeight / 2);
  auto* team = Kit::Add<UI::Team>(parent, place, side < 0 ? "home" : "away");
  Kit::Glow(team, At::Top(0, -90, kCrestGlow, kCrestGlow), Kit::kHairline);
  team->logo = Kit::Picture(team, At::Top(0, 6, 250, 210));
  team->teamName = Kit::Heading(team, At::BottomStrip(0, 68), {}, {.size = 50});
  return team;
}

UiRect* StatRow(Kit::Widget panel, int row) {
  // Each row has its own box over the whole panel, named after the statistic, and takes one cell
  // of it. In a panel 510 high, the insets leave 474, or 79 for each of the six rows.
  return Kit::Box(Kit::Box(panel, At::Fill(24, 18, 24, 18), kStatKeys[row]), At::Cell(row, 1, std::size(kStatKeys), 0),
                  "row");
}

GameResultTeamStatsCombo BarCell(UiRect* row, float side) {
  const Vector2 size = GameResultWindow::kFullBar;
  // Half a bar plus 5 from the middle, so the home and away bars of a row are 10 apart.
  const Place place = At::Center(side * (size.x / 2 + 5), -16, size.x, size.y);
  Kit::Plate(row, place, Kit::kNight, 7);
  // The white bar lies exactly over the dark plate, with its pivot at the end nearer the middle.
  // When it is shortened, it shrinks towards the middle and uncovers the plate at the outer end.
  return {Kit::Heading(row, At::Center(side * 430, -12, 120, 60)),
          Kit::Plate(row, place.Pivot(side < 0 ? Align::Right : Align::Left), Kit::kWhite, 7)};
}

Node* StatisticsPage(Kit::Widget parent, GameResultWindow& window) {
  UiImage* panel = Kit::Panel(parent, At::Center(0, kPanelY, 1040, kPanelHeight).Named("statistics"));
  for (int i = 0; i < std::ssize(kStatKeys); ++i) {
    UiRect* row = StatRow(panel, i);
    Kit::Caption(row, At::Center(0, 19, 600, 36), kStatKeys[i]);
    // The two arrays need at least as many entries as there are keys.
    window.homeTeamStats[i] = BarCell(row, -1);
    window.awayTeamStats[i] = BarCell(row, 1);
  }
  return panel->node;
}

void CareerStatistics(Kit::Widget page, GameResultWindow& window) {
  UiImage* panel = Kit::Panel(page, At::Share(0, 0, kCareerStatistics / kCareerWidth, 1));
  for (int i = 0; i < std::ssize(kStatKeys); ++i) {
    UiRect* row = StatRow(panel, i);
    // Stripes rows 0, 2 and 4 only.
    if (i % 2 == 0) Kit::Plate(row, At::Fill(0, 6, 0, 6));
    // One line, which shrinks on a narrow screen rather than outgrow its row's stripe.
    Kit::Caption(row, At::Fill(92, 0, 92, 0), kStatKeys[i], {.size = 32})->SetWrap(false);
    // The number takes 8 to 92 from the edge, which is where the caption between the two numbers
    // begins.
    window.homeTeamCareerStats[i].number = Kit::Heading(row, At::LeftStrip(8, 84));
    window.awayTeamCareerStats[i].number = Kit::Heading(row, At::RightStrip(8, 84));
  }
}

void ManOfTheMatch(Kit::Widget page, GameResultWindow& window) {
  // One gap to the right of the statistics panel, as a share of the page.
  constexpr float kLeft = (kCareerStatistics + Kit::kGap) / kCareerWidth;
  UiImage* panel = Kit::Panel(page, At::Share(kLeft, 0, kLeft + kCareerMotm / kCareerWidth, 1));
  Kit::Heading(panel, At::TopStrip(20, 56, 20), "match_man_of_the_match", {.size = 38, .color = Kit::kGold});
  // The rays come before the portrait, so that they are drawn behind it.
  Kit::Picture(panel, At::Center(0, 4, 270, 270), Kit::RaysSprite(), Kit::kGold.WithAlpha(0.3f));
  window.motmImage = Kit::Picture(panel, At::Center(0, 4, 260, 260));
  window.motmName =
      Kit::Heading(Kit::Slab(panel, At::BottomStrip(24, 68, 28), Kit::kRow), At::Fill(16, 0, 16, 0), {}, {.size = 36});
}

void Earnings(Kit::Widget page, GameResultWindow& window) {
  // Measured back from the right edge, so the last panel ends flush with the page.
  UiRect* list = Kit::Box(Kit::Panel(page, At::Share(1 - kCareerEarnings / kCareerWidth, 0, 1, 1)),
                          At::Fill(24, 18, 24, 18), "earnings");
  // Adds one row, stores its coin text through `coins` and returns its label. Rows 0, 1 and 5
  // start without words and their labels are kept for later; rows 2 to 4 have fixed words and the
  // label is dropped.
  const auto line = [list](int index, const Kit::Words& words, Ref<UiText>& coins) {
    const bool isTotal = index == 5;
    UiRect* row = Kit::Box(list, At::Cell(index, 1, 6, 0), "row");
    if (isTotal) Kit::Plate(row, At::Fill(0, 6, 0, 0));
    Kit::Picture(row, At::Right(16, 0, 42, 42), Kit::CoinSprite());
    // The coins take 68 to 188 from the right edge, and the words stop at 196, so a long label
    // can't run into them.
    coins = Kit::Heading(row, At::RightStrip(68, 120), {},
                         {.color = isTotal ? Kit::kGold : Kit::kWhite, .align = Align::Right});
    // Heading and Label must keep the same signature for this choice to compile.
    return (isTotal ? Kit::Heading : Kit::Label)(row, At::Fill(20, 0, 196, 0), words, {.align = Align::Left});
  };
  window.matchResultText = line(0, {}, window.matchResultCoinsText);
  window.goalsScoredText = line(1, {}, window.goalsScoredCoinsText);
  line(2, "match_clean_sheet", window.cleanSheetCoinsText);
  line(3, "match_man_of_the_match", window.motmCoinsText);
  line(4, "match_home_gate", window.stadiumCoinsText);
  window.totalText = line(5, {}, window.totalCoinsText);
}

Node* CareerPage(Kit::Widget parent, GameResultWindow& window) {
  UiRect* page = Kit::Box(parent, At::Center(0, kPanelY, kCareerWidth, kPanelHeight), "career");
  // On a narrower screen the panels share what lies within the margins.
  const auto fit = [page] {
    // The canvas never gets narrower than kLeastCanvas.x; on wide screens its width follows from
    // the least height and the aspect.
    const float canvasWidth = std::max(Kit::kLeastCanvas.x, Kit::kLeastCanvas.y * Screen::Aspect());
    page->SetWidth(std::min(kCareerWidth, canvasWidth - 2 * Kit::kMargin));
  };
  // Called once by hand, because the event reports only later changes of size.
  fit();
  World::Current().screenResized.Subscribe(page, fit);
  CareerStatistics(page, window);
  ManOfTheMatch(page, window);
  Earnings(page, window);

  const Place bonusPlace = At::BottomLeft(0, -140, 420, Kit::kButtonHeight);
  const Kit::ButtonParts bonus =
      Kit::SecondaryButton(page, bonusPlace.Named("bonus")).OnClick(&window, &GameResultWindow::DoubleCoinsClicked);
  window.adButtonObj = bonus->node;
  window.adButtonText = bonus.label;
  window.adButtonSpecialText = Kit::Caption(bonus, At::BottomStrip(0, 32));
  // Takes the same place as the bonus button, so only one of the two should be visible at a time.
  window.bonusClaimedText = Kit::Label(page, bonusPlace, "match_bonus_claimed");
  return page->node;
}

}  // namespace

Ref<GameResultWindow> ResultWindow(Node& parent, Game& game, GameStats& stats) {
  const auto parts = Kit::Window<GameResultWindow>(parent, "result", MatchOrder::kResult);
  GameResultWindow* window = parts.window;
  window->game = game;
  window->gameStats = stats;
  UiImage* backdrop = Kit::Backdrop(window);
  backdrop->SetAlpha(0.94f);

  UiRect* head = Kit::Box(parts.content, At::Fill(), "head");
  // Between the crests' glows, however wide the screen: a long heading shrinks on a squarish one.
  constexpr float kHeaderY = 456, kHeaderHeight = 80, kBesideGlow = kCrestGlow / 2 + 8;
  // The heading spans the space between the crests' centres, less 208 at each end: half the glow's
  // 400 and 8 more. On a canvas 1920 wide that leaves 1179 - 416, or about 763.
  const Place header =
      At::Share(0.5f - kCrestOut, 0.5f, 0.5f + kCrestOut, 0.5f)
          .Inset(kBesideGlow, -(kHeaderY + kHeaderHeight / 2), kBesideGlow, kHeaderY - kHeaderHeight / 2);
  window->header = Kit::Heading(head, header.Named("header"), {}, {.size = 58, .color = Kit::kLime});
  // On two lines it would reach down into the score.
  window->header->SetWrap(false);
  window->scoreValue = Kit::Title(head, At::Center(0, 318, 600, 200).Named("score"), {}, {.size = 170});
  window->scoreValue->SetUpperCase(false);
  window->penaltyScoreValue =
      Kit::Heading(head, At::Center(0, 188, 400, 56).Named("original"), {}, {.color = Kit::kSecondary});
  window->homeTeam = TeamBadge(head, -1);
  window->awayTeam = TeamBadge(head, 1);

  UiRect* body = Kit::Box(parts.content, At::Fill(), "body");
  // The two pages overlap in the middle of the body, and the window keeps both nodes so that it
  // can show the one that fits the match.
  window->normalResults = StatisticsPage(body, *window);
  window->realCareerResults = CareerPage(body, *window);
  window->continueButton = Kit::PrimaryButton(body, At::Primary(), "label_continue")
                               .OnClick(window, &GameResultWindow::ContinueClicked)
                               ->node;
  // The resume button takes the same place as the continue button, so the pause set is grouped
  // under one node that can be switched as a whole.
  UiRect* pause = Kit::Box(body, At::Fill(), "pause");
  window->pauseButtons = pause->node;
  Kit::PrimaryButton(pause, At::Primary(), "pause_resume").OnClick(window, &GameResultWindow::ResumeClicked);
  Kit::SecondaryButton(pause, At::BottomLeft(Kit::kMargin, 52, 420, Kit::kButtonHeight), "pause_quit")
      .OnClick(window, [window] { window->QuitClicked(false); });

  // Head and body start 90 apart from their places in opposite directions, close in when shown and
  // part again when hidden.
  constexpr Vector2 kDrop{0, 90};
  const auto show = [&](const char* name) {
    return Kit::Clip(name, 0.35f).FadeIn(backdrop).FadeIn(head).FadeIn(body).SlideIn(head, kDrop).SlideIn(body, -kDrop);
  };
  // The backdrop stays, as whatever comes next cuts to a new picture.
  const auto hide = [&](const char* name) {
    // HideEvent is chained after the fades and slides, so the window is told only once they are
    // over.
    return Kit::Clip(name)
        .FadeOut(head)
        .FadeOut(body)
        .SlideOut(head, kDrop)
        .SlideOut(body, -kDrop)
        .Then("HideEvent", window, &GameResultWindow::HideEvent);
  };
  // Holds everything opaque and in place from start to end, which overwrites whatever a clip cut
  // short has left behind.
  const auto still = [&](const char* name) {
    return Kit::Clip(name)
        .Fade(backdrop, 1, 1)
        .Fade(head, 1, 1)
        .Fade(body, 1, 1)
        .Slide(head, {}, {})
        .Slide(body, {}, {});
  };
  // The career clips move just like the plain ones; they differ in name, so the window can ask for
  // each kind separately.
  window->animator = Kit::Animate(window, {show("show"), show("showCareer"), hide("hide"), hide("hideCareer"),
                                           still("showInstant"), still("hideInstant")});
  // The clips follow the game's scaled time, so they slow down when the game does.
  window->animator->SetUnscaledTime(false);
  parts.canvas->SetEnabled(false);
  return window;
}

// Has no clips and no pages of figures, so showing it needs no more than its canvas.
Ref<PauseWindow> PlainPauseWindow(Node& parent, Game& game) {
  const auto parts = Kit::Window<PauseWindow>(parent, "plain_pause", MatchOrder::kResult);
  PauseWindow* window = parts.window;
  Kit::Backdrop(window);
  window->homeTeam = TeamBadge(parts.content, -590);
  window->awayTeam = TeamBadge(parts.content, 590);
  window->scoreValue = Kit::Title(parts.content, At::Center(0, 318, 600, 200), {}, {.size = 170});
  Kit::Label(parts.content, At::Center(0, 0, 420, 60), "pause_sounds");
  // The button is made without words, and its own label is kept as soundsValue, so the text on it
  // can show the current setting.
  window->soundsValue = Kit::SecondaryButton(parts.content, At::Center(0, -100, 420, Kit::kButtonHeight))
                            .OnClick(window, &PauseWindow::ToggleSounds)
                            .label;
  // Goes straight to the game instead of through the window, so the game must live as long as this
  // button does.
  Kit::PrimaryButton(parts.content, At::Primary(), "pause_resume").OnClick(&game, &Game::ResumeClicked);
  parts.canvas->SetEnabled(false);
  return window;
}

}  // namespace Torvesk::Kestrova::Prefabs
