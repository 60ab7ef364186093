/*
 * Builds the tournament's bracket, of which two neighbouring stages are seen at a time. The ties
 * come in pairs, made from two templates handed to the screen, one for ordinary pairs and one for
 * the final. PoseOf decides where a pair stands in a view, LayoutClip turns its poses into one
 * animation clip per pair, and LayoutGraph gathers the clips into a graph that both templates
 * share. Moving between views is thus a matter of playing clips, whose paths and names must fit
 * the nodes built here. Heads, arrows and the last view's overlay are added around the bracket.
 */
#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "engine/animation/animator_graph.h"
#include "scenes/core/widgets.h"
#include "scenes/kit/motion.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/season/screens.h"
#include "season/ui/playoff_tree.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kFinalStage = TournamentProgressMatch::kFinalStage;

// Canvas units, as on the narrowest screen (see `BracketLayout`). Pairs hang from the top of the bracket.
constexpr float kTieHeight = 140, kFinalHeight = 200;
/// Between the middles of a pair's ties, and of neighbouring pairs, in the left column.
constexpr float kTieStep = 152.5f, kPairStep = 385;
constexpr float kScoreWidth = 80;
/// The shoot-out winner's letter stands this far inside the top right corner of his score's box.
constexpr float kMarkInset = 6;
// Half the gap between columns; AddFork divides the gap by it.
constexpr float kLineWidth = 4, kForkDepth = BracketLayout::kColumnGap / 2;
constexpr float kHeadsTop = Kit::kHeaderHeight + 20;
constexpr float kTrophySize = 290;

constexpr Color kRowColor = Color::Hex(0x27448F), kScoreColor = Color::Hex(0x0E1B42), kLineColor = Color::Hex(0x5C80D8);

// Fills one side of a leg's result, chosen by `first`, so a leg needs one call for either team.
void AddLeg(MatchResult& leg, Kit::Widget row, bool first, int fromRight, float textSize) {
  // Boxes are counted from the right edge: number 0 spans 4 to 80 units from it and number 1 spans
  // 84 to 160, which leaves 4 between them.
  const Place place = At::RightStrip(4 + kScoreWidth * static_cast<float>(fromRight), kScoreWidth - 4, 4);
  UiImage* cell = Kit::Plate(row, place.Named("score"), kScoreColor, 4);
  UiText* mark =
      Kit::Label(cell, At::TopRight(kMarkInset, kMarkInset, 20, 28), "tournament_penalty_mark", {.size = 26});
  // Off until a shoot-out has decided the tie for this side.
  mark->SetEnabled(false);
  (first ? leg.domaciBg : leg.hostiaBg) = cell;
  (first ? leg.domaci : leg.hostia) = Kit::Heading(cell, At::Fill(), {}, {.size = textSize});
  (first ? leg.penaltyDomaci : leg.penaltyHostia) = mark;
}

void AddTeamRow(TournamentMatch& tie, bool first, bool final) {
  // The members of this row refer to the tie's own fields, so the assignments below reach the tie
  // although the row is const.
  const TournamentMatch::Row row = tie.RowOf(first);
  // The insets leave 4 units between the two rows. A row is 70 - 8 = 62 high in an ordinary tie
  // and 100 - 8 = 92 in the final.
  const Place half = first ? At::Share(0, 0.5f, 1, 1).Inset(6, 6, 6, 2) : At::Share(0, 0, 1, 0.5f).Inset(6, 2, 6, 6);
  row.rect = Kit::Box(&tie, half, first ? "first" : "second");
  row.canvas = row.rect->node->Add<CanvasGroup>();
  row.bg = Kit::Plate(row.rect, At::Fill(), kRowColor, 4);
  const Color winner = final ? Kit::kGold : Kit::kMint;
  row.gradient =
      Kit::Surface(row.rect, At::Share(0, 0, 0.8f, 1),
                   Kit::GradientSprite(winner.WithAlpha(final ? 0.55f : 0.36f), winner.WithAlpha(0), Align::Right));
  // The winner's colour, hidden until there is one.
  row.gradient->SetEnabled(false);

  // Until the tie has its teams.
  const float flagWidth = final ? 96 : 68, textSize = final ? 46 : 36;
  row.flag = Kit::Icon(row.rect, At::LeftStrip(16, flagWidth, final ? 12 : 7), "shield", Kit::kWhite.WithAlpha(0.25f));
  // The right inset of 172 clears two score boxes, which end at 160. The final uses the same inset
  // although it has a single box.
  row.name = Kit::Label(row.rect, At::Fill(flagWidth + 36, 0, 2 * kScoreWidth + 12, 0).Named("team"), Kit::Raw("—"),
                        {.size = textSize, .color = Kit::kWhite.WithAlpha(0.4f), .align = Align::Left});

  // The first leg stands left of the second. The final is a single match, so its one score moves
  // to the right edge.
  AddLeg(tie.prvyVysledok, row.rect, first, final ? 0 : 1, textSize + 4);
  // Ordinary ties are done here, and what follows belongs to the final. There `druhyVysledok` gets
  // no widgets.
  if (!final) return AddLeg(tie.druhyVysledok, row.rect, first, 0, textSize + 4);
  row.finalGlow =
      Kit::Panel(row.rect, At::Fill(-3), {.fill = Color::kClear, .edge = Kit::kGold, .edgeWidth = 4, .radius = 6})
          ->node;
  // Stands 100 to 160 units from the right edge, where an ordinary tie has its first leg. As a
  // child of the glow it appears and vanishes with it.
  Kit::Icon(row.finalGlow, At::Right(kScoreWidth + 20, 0, 60, 60), "emoji_events", Kit::kGold);
  row.finalGlow->SetActive(false);
}

void AddPlayButton(TournamentMatch& tie) {
  constexpr float kSize = 104;
  // The negative offset puts the button outside the tie, 14 units beyond its right edge.
  UiImage* button = Kit::HitArea(&tie, At::Right(-kSize - 14, 0, kSize, kSize).Named("play"));
  tie.playButton = button->node;
  tie.playButtonGlow = Kit::Glow(button, At::Fill(-56).Pivot(Align::Center), Kit::kMint.WithAlpha(0.7f))->node;
  Kit::Icon(Kit::Disc(button, At::Fill(), Kit::kMint), At::Fill(14), "play_arrow", Kit::kNight);
  tie.playButton->SetActive(false);
}

/// Three children lie behind the final's frame, as its rows expect when they change places.
void AddTrophy(TournamentMatch& tie) {
  const Place place = At::Top(0, -kTrophySize - 6, kTrophySize, kTrophySize).Pivot(Align::Center);
  // The rays reach 210 units past the trophy on each side, 290 + 420 = 710 in all, and are made
  // first so that the trophy covers them.
  tie.rotationGlow = Kit::Picture(&tie, place.Inset(-210), Kit::RaysSprite());
  tie.rotationGlow->rect->tint = Kit::kGold.WithAlpha(0.45f);
  Kit::Picture(&tie, place.Named("trophy"), Database::Trophies().GetTrophyByType(GameType::Tournament)->Render2D());
}

/// As wide as its pair.
TournamentMatch* Tie(Kit::Widget pair, float anchorY, bool final) {
  const float height = final ? kFinalHeight : kTieHeight;
  auto* tie = Kit::Add<TournamentMatch>(pair, At::Center(0, height), "tie");
  // The anchors hold the tie's middle to the top or bottom edge of its pair, so the pair's height
  // is the distance between its two ties. With a height of 0, as in the final, the tie is centred
  // on the pair's position.
  tie->rect->SetAnchors({0, anchorY}, {1, anchorY});
  tie->rect->SetSizeDelta({0, height});
  tie->height = height;
  // Must come before the glow and the frame: the rays, the trophy and the glow are the three
  // children behind it.
  if (final) AddTrophy(*tie);
  // Reaches 7 units out while the frame reaches 2, so a rim of 5 shows around the frame.
  tie->glow = Kit::Panel(tie, At::Fill(-7), {.fill = Kit::kMint, .radius = 15});
  tie->glow->SetEnabled(false);
  UiImage* frame = Kit::Panel(tie, At::Fill(-2), {.fill = Kit::kNight, .edge = Kit::kHairline, .radius = 10});
  frame->catchesPointers = true;
  tie->border = frame->node;
  AddTeamRow(*tie, true, final);
  AddTeamRow(*tie, false, final);
  AddPlayButton(*tie);
  return tie;
}

/// Joins the pair's two ties, and leads on to the tie in which their winners meet.
void AddFork(Kit::Widget pair) {
  constexpr float kHalf = kLineWidth / 2;
  // Begins at the pair's right edge and covers three quarters of the gap. Its top and bottom are
  // the pair's own, and so lie level with the middles of the two ties.
  UiRect* fork = Kit::Box(pair, At::RightStrip(-kForkDepth * 1.5f, kForkDepth * 1.5f), "fork");
  // Lets the clip fade the lines apart from the ties, under the path "fork".
  fork->node->Add<CanvasGroup>();
  Kit::Solid(fork, At::TopStrip(-kHalf, kLineWidth), kLineColor);
  Kit::Solid(fork, At::BottomStrip(-kHalf, kLineWidth), kLineColor);
  // Longer by half a line at both ends, which closes the corners with the horizontal lines.
  Kit::Solid(fork, At::RightStrip(-kHalf, kLineWidth, -kHalf), kLineColor);
  // Covers the last quarter of the gap: 1.5 + 0.5 fork depths make one column gap.
  Kit::Solid(fork, At::Right(-kForkDepth / 2, 0, kForkDepth / 2, kLineWidth), kLineColor);
}

/// Where a pair stands in a view, with x in columns, and how far apart its ties are.
struct PairPose {
  Vector2 position;
  float spread;
  bool shown;
};

// Column 0 is the left one of the view and column 1 the right one, at x = -0.5 and 0.5. Pairs of
// other columns still get a pose, from which they fade in or out.
PairPose PoseOf(int stage, int index, int view) {
  const int column = stage - view;
  const float x = static_cast<float>(column) - 0.5f, place = static_cast<float>(index) + 0.5f;
  const float middle = -PlayoffTree::kCollapsedSize / 2;
  const bool shown = column == 0 || column == 1;
  // The final is a single tie, so its spread is 0 and it stands at half the collapsed height.
  if (stage == kFinalStage) return {{x, middle}, 0, shown};
  // The semi-finals have their column to themselves, so they stay apart.
  if (stage == kFinalStage - 1) return {{x, view == 0 ? 2 * middle : middle}, kPairStep, shown};
  // Puts ties level with the middles of the pairs that lead to them. Right pair 0 has its middle
  // at -392.5 and its ties 192.5 above and below, at -200 and -585. These are the middles of left
  // pairs 0 and 1 by the formula below, so changing one step or offset means changing both.
  if (column > 0) return {{x, -2 * kPairStep * place - 7.5f}, kPairStep, shown};
  // In the left column the ties of a pair are 152.5 apart, which leaves 12.5 between two frames of
  // 140.
  return {{x, -kPairStep * place - 7.5f}, kTieStep, shown};
}

// One clip holds the poses of a pair for the whole range of views, with a key at the time of each
// view.
AnimationClip LayoutClip(int stage, int index) {
  std::vector<PropertyKey<Vector2>> positions;
  std::vector<PropertyKey<float>> spreads, alphas, forks;
  for (int view = 0; view <= PlayoffTree::kLastView; ++view) {
    const PairPose pose = PoseOf(stage, index, view);
    const float time = PlayoffTree::TimeOf(view);
    positions.push_back({time, pose.position});
    spreads.push_back({time, pose.spread});
    alphas.push_back({time, pose.shown ? 1.0f : 0.0f});
    // The fork shows while its pair is in the left column; from the right one it would lead out of
    // view. The final has no fork, so this list stays empty for it.
    if (stage < kFinalStage) forks.push_back({time, view == stage ? 1.0f : 0.0f});
  }
  return AnimationClip(TournamentMatchPair::ClipName(stage, index), 1)
      .Animate<&TournamentMatchPair::SetSlot>("", positions)
      .Animate<&TournamentMatchPair::SetSpread>("", spreads)
      .Animate<&CanvasGroup::SetAlpha>("", alphas)
      .Animate<&CanvasGroup::SetAlpha>("fork", forks);
}

// Needs a clip for each pair of each stage, as a pair finds its own by the name from `ClipName`.
std::shared_ptr<const AnimatorGraph> LayoutGraph() {
  std::vector<AnimationClip> clips;
  for (int stage = 0; stage <= kFinalStage; ++stage) {
    for (int index = 0; index < PlayoffTree::PairsOf(stage); ++index) clips.push_back(LayoutClip(stage, index));
  }
  return AnimatorGraph::Triggered(std::move(clips));
}

Prefab<TournamentMatchPair> PairTemplate(const std::shared_ptr<const AnimatorGraph>& layout, bool final) {
  // Captures by value, so the template keeps its share of the graph after this function and
  // TournamentPage have returned.
  return [=](Node& parent) -> Ref<TournamentMatchPair> {
    auto* pair =
        Kit::Add<TournamentMatchPair>(parent, At::Top(0, 0, BracketLayout::kTieWidth, 0).Pivot(Align::Center), "pair");
    // The clips set the alpha of this group on the pair's own node, under the empty path.
    pair->node->Add<CanvasGroup>();
    pair->node->Add<Animator>(layout);
    // Added before the ties, so that they are drawn over the lines.
    if (!final) AddFork(pair);
    // The first tie hangs on the pair's top edge and the second on its bottom edge. The final has
    // no second, and `druhyZapas` stays unassigned.
    pair->prvyZapas = Tie(pair, 1, final);
    if (!final) pair->druhyZapas = Tie(pair, 0, false);
    return pair;
  };
}

/// The screen places it over its column.
UiText* ColumnHead(Kit::Widget heads, int column) {
  UiImage* plate = Kit::Slab(heads, At::Center(0, 0, BracketLayout::kTieWidth, 76), Kit::kBar);
  Kit::Slab(plate, At::Bottom(-8, 0, 140, 6), Kit::kMint);
  // Returns the text, not the plate; TournamentPage reaches the plate as the text's parent.
  return Kit::Heading(plate, At::Fill(24, 2, 24, 6).Named(column == 0 ? "left_stage" : "right_stage"));
}

// Both arrows come from here, mirrored in place, name, symbol and the method they call.
void AddArrow(PlayoffTree* screen, Kit::Widget heads, bool left) {
  constexpr float kSize = Kit::kTouchSize;
  const Place place = left ? At::Left(44, 0, kSize, kSize) : At::Right(44, 0, kSize, kSize);
  const Kit::ButtonParts arrow =
      Kit::IconButton(heads, place.Named(left ? "earlier" : "later"), left ? "chevron_left" : "chevron_right")
          .OnClick(screen, [=] { left ? screen->LeftClicked(true) : screen->RightClicked(true); });
  // The bracket keeps the width of a 16:9 screen, and draws smaller on a squarish one.
  Kit::GrowTouchArea(arrow);
}

}  // namespace

Ref<GameMode> TournamentPage(Node& parent) {
  const auto page = ModePage<PlayoffTree>(parent, "tournament", GameModeType::Tournament);
  PlayoffTree* screen = page.window;
  // Two columns of ties need the width of a 16:9 screen.
  page.scaler->Expand(Vector2{BracketLayout::kNarrowestCanvas, Kit::kLeastCanvas.y});
  // Made once and shared, since the final's clip is in the same graph as the others.
  const auto layout = LayoutGraph();
  screen->matchPairTemplate = PairTemplate(layout, false);
  screen->finaleMatchTemplate = PairTemplate(layout, true);
  screen->progressCurve = {{0, 0}, {1, 1}};

  UiRect* board = Kit::Box(page.content, At::Fill(), "board");
  // Clear of the heads' buttons, whose taps reach below them where the bracket draws smaller.
  const Place belowHeads = At::Fill(0, kHeadsTop + Kit::kTouchSize + 24, 0, 0);
  ScrollView* list = Kit::List(board, belowHeads.Named("bracket"));
  list->elastic = false;
  list->content->SetPivot({0.5f, 0.5f});
  screen->matchParentScroll = list;
  // Holds a `Ref` and tests it, so that the list gets an empty answer when there is no screen to
  // ask.
  list->givesRows = [tree = Ref<PlayoffTree>(screen)] {
    return tree ? tree->ShownTies() : std::vector<const UiRect*>{};
  };
  screen->matchParent = list->content;
  screen->topGradient = Kit::EdgeFade(list, Align::Top, Kit::kNight.WithAlpha(0.6f));
  // A child of the content, so the bubble scrolls with the tie it points at.
  screen->bubble = HintBubble(list->content, Align::Center, 0);
  screen->bubble->maxTextWidth = 560;
  screen->bubble->SetFontSize(30);
  screen->isSecondTapAt = &Kit::HoldsSecondTapAt;

  UiRect* heads = Kit::Box(board, At::TopStrip(kHeadsTop, Kit::kTouchSize), "heads");
  screen->lavyStlpec = ColumnHead(heads, 0);
  screen->pravyStlpec = ColumnHead(heads, 1);
  // The plates, which carry the texts along when the screen places them over the columns.
  screen->leftHead = UiRect::Of(*screen->lavyStlpec->node->Parent());
  screen->rightHead = UiRect::Of(*screen->pravyStlpec->node->Parent());
  AddArrow(screen, heads, true);
  AddArrow(screen, heads, false);
  // Between the two columns, whatever their width.
  const Kit::ButtonParts myTeam =
      Kit::IconButton(heads, At::Center(0, 0, Kit::kTouchSize, Kit::kTouchSize).Named("my_team"), "groups")
          .OnClick(screen, &PlayoffTree::TeamClicked);
  Kit::GrowTouchArea(myTeam);

  // Added after the board, so that the button for a new start lies over the bracket.
  screen->lastViewOverlay = Kit::Box(page.content, At::Fill(), "last_view");
  screen->startNewButton =
      Kit::PrimaryButton(screen->lastViewOverlay, At::Primary().Named("start_new"), "label_startnew", Kit::kMint)
          .OnClick(screen, &PlayoffTree::StartNewClicked)
          ->node;
  return screen;
}

}  // namespace Torvesk::Kestrova
