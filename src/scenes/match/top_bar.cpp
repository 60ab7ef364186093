/*
 * Builds the strip along the top of a match: two team planks with the score between them, the
 * clock, a second board for penalty shootouts, the pause button and the keeper's timer. The planks
 * form a chain in which a plank is the child of the one to its left, so moving or widening one
 * carries along what follows it. The builders store the widgets they create in `GameScore`,
 * `GameTime` and `HorneUI`. Order matters: the shootout board and the clock both need the teams
 * that `Scoreboard` has made.
 */
#include "match/hud/game_score.h"
#include "match/hud/game_time.h"
#include "match/hud/horne_ui.h"
#include "match/shootout_rules.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

// Both boards start from the same corner, at `kEdge` and `kTop`; the pause button keeps `kEdge`
// from the right side.
constexpr float kEdge = 52, kTop = 36, kHeight = 68;

/// Hangs on the right edge of its parent, so that a row of them follows changes of width.
Place After(float width, float gap = 0) {
  Place place = At::Left(gap, 0, width, kHeight);
  // Moving both anchors to 1 makes the offset count from the parent's right edge, so a gap of 14
  // starts the clock 14 past the away team's plank.
  place.anchorMin.x = place.anchorMax.x = 1;
  return place;
}

UiImage* Plank(Kit::Widget parent, const Place& place, Color color) {
  UiImage* plank = Kit::Solid(parent, place, color);
  plank->lean = Kit::kLean;
  return plank;
}

UiText* Figure(Kit::Widget parent, const Place& place, float size, Color color, Align align = Align::Center) {
  UiText* text = Kit::Heading(parent, place, {}, {.size = size, .color = color, .align = align});
  // A name or score that outgrows its box stays on one line.
  text->SetWrap(false);
  return text;
}

UI::Team* TeamPlank(Kit::Widget parent, const Place& place, bool isHome) {
  UI::Team* team = Plank(parent, place, Kit::kBar)->node->Add<UI::Team>();
  team->bgRect = team->rect;
  // The home logo starts at 32 and is 50 wide, so it ends at 82 and leaves 6 before the name at
  // 88. The away side mirrors this from the right.
  team->logo = Kit::Picture(team, (isHome ? At::Left : At::Right)(32, 0, 50, 50));
  team->teamName = Figure(team, isHome ? At::Fill(88, 0, 16, 0) : At::Fill(16, 0, 88, 0), 44, Kit::kWhite);
  return team;
}

GameTime* Clock(Kit::Widget parent) {
  Canvas* canvas = Kit::SubCanvas(parent, After(GameTime::kWidth, 14), "clock").canvas;
  GameTime* clock = canvas->node->Add<GameTime>();
  clock->timeCanvas = canvas;
  // Negative margins stretch the white plank past the clock's own box, by 4 on the left and 8 on
  // the right.
  clock->bg = Plank(clock, At::Fill(-4, 0, -8, 0), Kit::kWhite);
  // The colon has no width and carries the dots, the minutes and the seconds, so moving it shifts
  // the whole readout. The minutes end 6 to its left and the seconds start 6 to its right.
  clock->colon = Kit::Picture(clock, At::Left(GameTime::ColonDefaultPos, 0, 0, kHeight).Named("colon"));
  // The dots are set on a slant: y of -7 gives x of -0.4, and y of 6 gives 2.2.
  for (const float y : {-7.0f, 6.0f}) Kit::Disc(clock->colon, At::Center(y * 0.2f + 1, y, 6, 6), Kit::kNight);
  clock->minutes = Figure(clock->colon, At::Right(6, 0, 70, kHeight).Named("minutes"), 38, Kit::kNight, Align::Right);
  clock->seconds = Figure(clock->colon, At::Left(6, 0, 50, kHeight).Named("seconds"), 38, Kit::kNight, Align::Left);
  clock->extraTimeField = Figure(clock, At::Right(2, 0, 52, kHeight).Named("added"), 32, Color::Hex(0xC4232F));
  return clock;
}

PenaltyAttempts* KickMarks(Kit::Widget plank, float x) {
  constexpr float kStep = 42;
  auto* marks = Kit::Add<PenaltyAttempts>(plank, At::Left(x, 0, kStep * kShootoutRounds, kHeight), "marks");
  marks->clearedColor = Kit::kWhite.WithAlpha(0.22f);
  marks->successColor = Kit::kMint;
  marks->failColor = Kit::kDanger;
  for (int kick = 0; kick < kShootoutRounds; ++kick) {
    // A disc of 30 with 6 on either side fills a step of 42, so the first three start at 6, 48 and
    // 90. The icons are stored in the order of the kicks.
    marks->attemptIcons.push_back(Kit::Disc(marks, At::Left(kick * kStep + 6, 0, 30, 30), marks->clearedColor));
  }
  return marks;
}

void AddShootoutBoard(GameScore& score) {
  score.penaltyCanvas = Kit::SubCanvas(score.node, At::Fill(), "shootout").canvas;
  UiImage* home = Plank(score.penaltyCanvas, At::TopLeft(kEdge, kTop, 330, kHeight), Kit::kBar);
  UiImage* middle = Plank(home, After(150), Kit::kLime);
  UiImage* away = Plank(middle, After(330), Kit::kBar);
  // The second logos belong to the match board's team objects, which must exist by now.
  score.homeTeam->logo2 = Kit::Picture(home, At::Left(32, 0, 50, 50));
  score.awayTeam->logo2 = Kit::Picture(away, At::Right(32, 0, 50, 50));
  score.homePenaltyAttempts = KickMarks(home, 98);
  score.awayPenaltyAttempts = KickMarks(away, 22);
  score.scoreValuePenalty = Figure(middle, At::Fill().Named("penalties"), 52, Kit::kNight);
  score.penaltyCanvas->SetEnabled(false);
}

GameScore* Scoreboard(Kit::Widget parent) {
  GameScore* score = Kit::Add<GameScore>(parent, At::Fill(), "scoreboard");
  score->canvasGroup = score->node->Add<CanvasGroup>();
  score->matchCanvas = Kit::SubCanvas(score, At::Fill(), "match").canvas;
  score->homeTeam = TeamPlank(score->matchCanvas, At::TopLeft(kEdge, kTop, 230, kHeight), true);
  Plank(score->homeTeam, At::LeftStrip(0, 10), Kit::kLime);
  UiImage* middle = Plank(score->homeTeam, After(150), Kit::kWhite);
  score->scoreValue = Figure(middle, At::Fill().Named("score"), 52, Kit::kNight);
  score->awayTeam = TeamPlank(middle, After(230), false);
  Plank(score->awayTeam, At::RightStrip(0, 10), Kit::kCyan);

  // A height of 42 at an offset of -42 hangs this plank directly under the score. Being the
  // score's child, it moves with it.
  UiImage* aggregate = Plank(middle, At::Bottom(-12, -42, 150, 42), Kit::kBar);
  score->prevMatchScore = aggregate->node;
  score->prevMatchScoreValue = Figure(aggregate, At::Fill(), 30, Kit::kSecondary);
  aggregate->node->SetActive(false);
  AddShootoutBoard(*score);
  return score;
}

}  // namespace

Ref<HorneUI> MatchTopBar(Node& parent, Game& game) {
  Canvas* canvas = Kit::Layer(parent, "top_bar", MatchOrder::kTopBar).canvas;
  HorneUI* bar = canvas->node->Add<HorneUI>();
  bar->canvas = canvas;
  bar->gameScore = Scoreboard(canvas);
  bar->gameTime = Clock(bar->gameScore->awayTeam);
  Kit::IconButton(canvas, At::TopRight(kEdge, 24, Kit::kTouchSize, Kit::kTouchSize).Named("pause"), "pause")
      .OnClick(&game, &Game::PauseClicked);

  bar->brankarTimerCanvas = Kit::SubCanvas(canvas, At::Top(0, 140, 110, 110), "keeper_timer").canvas;
  Kit::Picture(bar->brankarTimerCanvas, At::Fill(), Kit::DiscSprite(Kit::kBar, Kit::kLime, 0.1f));
  bar->brankarTimerText = Figure(bar->brankarTimerCanvas, At::Fill(0, 0, 4, 0), 64, Kit::kWhite);
  // Comes after the timer's canvas and text have been stored in the bar.
  bar->ToggleTimer(false);
  return bar;
}

}  // namespace Torvesk::Kestrova::Prefabs
