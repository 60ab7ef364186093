/*
 * Builds the line-up window shown before a match: a bar with both teams, then three pages that
 * follow one another, for the teams' strengths, the home eleven and the away eleven. A `Wing`
 * carries what differs between the sides, so each helper is written once and run for both. The
 * helpers store their widgets in the window's `MatchDay::Side`, where the match's logic can fill
 * them. `AddPageTurning` comes once all pages exist, as its clips fade each of them.
 */
#include "match/preview/match_day.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "scenes/match/hud.h"
#include "scenes/match/match_scene.h"
#include "scenes/match/sequence.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kPageTime = 3, kTurnTime = 0.3f;  // seconds
constexpr float kBoardSize = 760;
/// A team's list beside its tactics board, and the two team names either side of the ribbon, need the width of a 16:9
/// screen: a squarish one shows them smaller, and higher.
constexpr float kNarrowestCanvas = 1920;

// On the tactics board, from its middle, in the order of a roster.
constexpr Vector2 kFormation[] = {{0, -284}, {-276, -100}, {-94, -130}, {94, -130},  {276, -100}, {-276, 96},
                                  {-94, 56}, {94, 56},     {276, 96},   {-110, 268}, {110, 268}};

/// -1 is the home side, on the left.
struct Wing {
  // Measures x from the side's own outer edge towards the middle, so the same numbers lay out both
  // teams as mirror images.
  Place Inwards(float x, float y, float width, float height) const {
    return (sign < 0 ? At::Left : At::Right)(x, y, width, height);
  }
  Align Outwards() const { return sign < 0 ? Align::Left : Align::Right; }

  MatchDay::Side& side;
  float sign;
  Color accent;
};

void TeamHeader(Kit::Widget bar, const Wing& wing) {
  auto* team =
      Kit::Add<UI::Team>(bar, wing.Inwards(Kit::kMargin, 0, 660, Kit::kHeaderHeight), wing.sign < 0 ? "home" : "away");
  team->logo = Kit::Picture(team, wing.Inwards(0, 0, 100, 84));
  team->teamName = Kit::Heading(team, wing.Inwards(124, 0, 530, 80), {}, {.size = 52, .align = wing.Outwards()});
  wing.side.team = team;
}

void StrengthCard(Kit::Widget page, const Wing& wing) {
  constexpr const char* kLines[] = {"game_attack", "game_midfield", "game_defence"};
  // The cards' inner edges are 490 - 390 = 100 from the middle, which leaves 30 units on either
  // side of the disc between them, 140 wide.
  UiImage* card = Kit::Plate(page, At::Bottom(wing.sign * 490, 60, 780, 260), Kit::kBar, Kit::kCorner);
  // Needs the `team` that `TeamHeader` sets, so the header must be built first.
  wing.side.team->logo2 = Kit::Picture(card, wing.Inwards(32, 0, 200, 200));
  for (int i = 0; i < std::ssize(kLines); ++i) {
    // The rows stand at 74, 0 and -74 from the card's middle, attack on top. At 66 high they leave
    // 8 between them.
    auto* stat = Kit::Add<UI::TeamStat>(card, wing.Inwards(266, 74.0f * (1 - i), 476, 66), kLines[i]);
    stat->statName = Kit::Caption(stat, At::TopLeft(0, 0, 380, 38), kLines[i], {.align = Align::Left});
    stat->statValue = Kit::Heading(stat, At::RightStrip(0, 80), {}, {.size = 50, .align = Align::Right});
    stat->bar = Kit::Bar(stat, At::BottomLeft(0, 6, 380, 18), wing.accent);
    stat->bar->SetRange(0, 100);
    wing.side.stats[i] = stat;
  }
}

// Makes one empty row. The window keeps this function as its `rowTemplate`, so the signature has
// to fit that.
Ref<MatchDayPlayer> PlayerRow(Node& parent) {
  auto* row = Kit::Add<MatchDayPlayer>(parent, At::TopStrip(0, 60), "player");
  row->gradient = Kit::Plate(row, At::Fill(), Kit::kRow, 8);
  row->num = Kit::Heading(row, At::LeftStrip(8, 64), {}, {.size = 36, .color = Kit::kSecondary, .align = Align::Right});
  row->playerName = Kit::Label(row, At::Fill(100, 0, 12, 0), {}, {.align = Align::Left});
  return row;
}

UiRect* LineUpPage(Kit::Widget parent, const Wing& wing) {
  UiRect* page = Kit::Box(parent, At::Fill(), wing.sign < 0 ? "home_eleven" : "away_eleven");
  UiImage* list = Kit::Plate(page, At::Center(wing.sign * 560, -40, 640, kBoardSize), Kit::kBar, Kit::kCorner);
  Kit::Heading(list, At::TopStrip(14, 60, 32), "game_line_up", {.color = wing.accent, .align = Align::Left});
  // Starts empty. Of the list's 760 units 678 are left under the heading, enough for eleven rows
  // of 60.
  wing.side.players = Kit::Box(list, At::Fill(20, 82, 20, 0), "players")->node;

  // The board lies across the middle from the list. For the home side the list spans -880 to -240
  // and the board -212 to 548, which leaves a gap of 28.
  UiImage* board = Kit::Surface(page, At::Center(-wing.sign * 168, -40, kBoardSize, kBoardSize),
                                Kit::Art("ui/match/tactics_board.png"));
  // The three lists grow together, so one index finds the shirt, number and name of the same
  // player. The order of `kFormation` therefore decides who stands where.
  for (const Vector2 spot : kFormation) {
    UiImage* shirt = Kit::Picture(board, At::Center(spot.x, spot.y + 14, 100, 100), Kit::Art("ui/match/shirt.png"));
    wing.side.formationDresses.push_back(shirt);
    wing.side.formationNumber.push_back(Kit::Label(shirt, At::Center(0, -4, 56, 50), {}, {.size = 38}));
    UiImage* tag = Kit::Plate(shirt, At::Bottom(0, -38, 174, 38), Kit::kBar, 8);
    wing.side.formationName.push_back(Kit::Label(tag, At::Fill(5, 0, 5, 0), {}, {.size = Kit::kSmallestText}));
  }
  return page;
}

/// A page stays until its time is up or it is tapped.
void AddPageTurning(MatchDay& window, Kit::Widget bar, const std::array<UiRect*, 3>& pages) {
  // Every clip hides the other pages at once, in no time, so a tap in the middle of a turn leaves
  // no page half faded. With no page to show, as in "init", all three are hidden.
  const auto clip = [&](const char* name, UiRect* shown, Vector2 from) {
    Kit::Clip turn(name, kPageTime);
    for (UiRect* page : pages) {
      if (page != shown) turn.Fade(page, 0, 0);
    }
    // The movements added after this take the first 0.3 of the clip's 3 seconds; the page then
    // rests for the remainder.
    turn.During(0, kTurnTime);
    return shown ? turn.FadeIn(shown).SlideIn(shown, from) : turn;
  };
  MatchDay* owner = &window;
  // "start" raises `IncStage` twice, once when the page has come in and again at its end; "home"
  // raises it only at its end, and "away" finishes the preview instead.
  window.animator =
      Kit::Animate(owner, {clip("init", nullptr, {}).Fade(bar, 0, 0),
                           clip("start", pages[0], {0, -120})
                               .FadeIn(bar)
                               .SlideIn(bar, {0, 120})
                               .Raise(kTurnTime, "IncStage", owner, &MatchDay::IncStage)
                               .Then("IncStage", owner, &MatchDay::IncStage),
                           clip("home", pages[1], {-200, 0}).Then("IncStage", owner, &MatchDay::IncStage),
                           clip("away", pages[2], {200, 0})
                               .Then("PreviewFinishedResetPlayers", owner, &MatchDay::PreviewFinishedResetPlayers)
                               .Then("PreviewFinished", owner, &MatchDay::PreviewFinished)});
  // A page gives way to a tap, or with `exitTime` 1 to the end of its clip. Untouched, the three
  // pages take 9 seconds. "away" has no way out here, as it is the last.
  Sequence(*window.animator, {"init", "start", "tap"},
           {{{"idle"}, "init", {"init"}},
            {{"idle", "init"}, "start", {"start"}},
            {{"start"}, "home", {"tap"}},
            {{"home"}, "away", {"tap"}},
            {.from = {"start"}, .to = "home", .exitTime = 1},
            {.from = {"home"}, .to = "away", .exitTime = 1}});
  window.tapsToEnd = static_cast<int>(pages.size());
}

}  // namespace

void BuildLineUpScene(Node& root) {
  const auto parts = Kit::Window<MatchDay>(root, "line_up", MatchOrder::kLineUp);
  parts.scaler->Expand(Vector2{kNarrowestCanvas, Kit::kLeastCanvas.y});
  MatchDay& window = *parts.window;
  window.rowTemplate = PlayerRow;
  // A wing refers to the window's own side, so the copies made in the loop below still fill the
  // same widgets.
  const Wing home{window.home, -1, Kit::kLime}, away{window.away, 1, Kit::kCyan};

  UiImage* bar = Kit::Solid(parts.content, At::TopStrip(0, Kit::kHeaderHeight).Named("bar"), Kit::kBar);
  window.title = Kit::Ribbon(bar, At::Center(420, 72), {}).label;
  // Replaces the ribbon's usual 30.
  window.title->SetFontSize(46);
  UiRect* teams = Kit::Box(parts.content, At::Fill(), "teams");
  for (const Wing& wing : {home, away}) {
    TeamHeader(bar, wing);
    StrengthCard(teams, wing);
  }
  Kit::Title(Kit::Picture(teams, At::Bottom(0, 120, 140, 140), Kit::DiscSprite(Kit::kNight, Kit::kLime, 0.07f)),
             At::Fill(0, 0, 4, 0), "game_versus");

  // The order counts: the clips take these as the pages for "start", "home" and "away".
  AddPageTurning(window, bar, {teams, LineUpPage(parts.content, home), LineUpPage(parts.content, away)});
  window.Hide();
  // Comes last, so that the new window's canvas is found. Without a game there is no UI camera to
  // hand out, and the scene is built all the same.
  if (const Game* game = Game::Instance()) Prefabs::DrawCanvasesWith(*game->uiCamera, root);
}

}  // namespace Torvesk::Kestrova
