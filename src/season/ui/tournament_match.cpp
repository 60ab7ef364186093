/*
 * Draws the ties of a playoff bracket and lays them out in pairs. For a decided tie `SetTeam`
 * comes before `SetWinnerLoser`, because it turns the row's parts fully opaque again and would
 * wipe out the loser's dimming. `RowOf` lets both methods treat the two rows alike. A pair's
 * `Setup` fetches the animator and the clip name that `SetProgress` needs, and gives its ties the
 * screen to which they pass a tap.
 */
#include "season/ui/tournament_match.h"

#include "core/database.h"
#include "engine/animation/animator.h"
#include "engine/data/text.h"
#include "players/catalogues/team_database.h"
#include "season/ui/playoff_tree.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Color kMyTeamColor = Color::Bytes(131, 255, 244), kMyLeagueTeamColor = Color::Bytes(0, 255, 255);
constexpr float kUndecidedAlpha = 0.5f;
/// Where the final's frame is drawn among its siblings; the loser and then the winner follow.
constexpr int kFinalFrameIndex = 3;

constexpr float kGlowPeriod = 6;  // seconds
constexpr float kPlayGlowSwell = 0.1f;
constexpr float kRaysScale = 0.8f, kRaysShrink = 0.2f;
constexpr float kRaysTurn = -0.1f;  // degrees a frame

float WinnerAlpha(bool isMyMatch) { return isMyMatch ? 0.9f : 0.75f; }

void ShowMark(UiText* mark, bool shown) {
  if (mark) mark->SetEnabled(shown);
}

}  // namespace

void MatchResult::Set(int home, int away, bool firstMark, bool secondMark) {
  if (!domaci || !hostia) return;
  domaci->SetText(std::to_string(home));
  hostia->SetText(std::to_string(away));
  ShowMark(penaltyDomaci, firstMark);
  // With both flags set only the first team's mark is shown, so the two never appear together.
  ShowMark(penaltyHostia, secondMark && !firstMark);
}

void MatchResult::Reset() {
  if (!domaci || !hostia) return;
  domaci->SetText({});
  hostia->SetText({});
  ShowMark(penaltyDomaci, false);
  ShowMark(penaltyHostia, false);
}

void MatchResult::SetColors(Color color, bool first) {
  if (!domaci || !hostia) return;
  (first ? domaci : hostia)->color = color;
  if (UiText* mark = first ? penaltyDomaci : penaltyHostia) mark->color = color;
}

// Expects both backgrounds wherever the two score texts exist. The loser's text and background
// drop to `loserAlpha`; the winner's text becomes opaque, and its background takes 0.9 in the
// player's match or 0.75 in another.
void MatchResult::SetAlphaLoser(bool firstLost, bool isMyMatch) {
  if (!domaci || !hostia) return;
  (firstLost ? domaci : hostia)->SetAlpha(loserAlpha);
  (firstLost ? domaciBg : hostiaBg)->SetAlpha(loserAlpha);
  (firstLost ? hostia : domaci)->SetAlpha(1);
  (firstLost ? hostiaBg : domaciBg)->SetAlpha(WinnerAlpha(isMyMatch));
}

void TournamentMatch::Update() {
  const float t = Time::Now() / kGlowPeriod;
  if (playButton->IsActive()) playButtonGlow->SetLocalScale(1 + Math::PingPong(t, kPlayGlowSwell));
  if (!rotationGlow) return;
  rotationGlow->node->Rotate({0, 0, kRaysTurn});
  rotationGlow->node->SetLocalScale(kRaysScale - Math::PingPong(t, kRaysShrink));
  // Falls and rises within one period: where `Repeat` gives 0 the alpha is 1, at 0.25 it is 0.75,
  // and at 0.5 it is lowest, 0.5. Just before the wrap it is close to 1 again, so there is no
  // jump.
  rotationGlow->color = Color::kWhite.WithAlpha(0.5f + std::abs(Math::Repeat(t, 1) - 0.5f));
}

void TournamentMatch::OnPointerClick(const PointerEvent&) {
  if (_parent) _parent->PlayClicked();
}

// The result refers to this tie's own fields, so writing `row.id` changes `firstTeamID` or
// `secondTeamID`, and a row must not outlive its tie. The values are matched by position and have
// to keep the order of the members of `Row`.
TournamentMatch::Row TournamentMatch::RowOf(bool first) {
  if (first) {
    return {firstTeamID, firstTeam,         firstTeamCanvas, firstTeamFlag,
            firstTeamBg, firstTeamGradient, firstTeamName,   firstTeamFinalGlow};
  }
  return {secondTeamID, secondTeam,         secondTeamCanvas, secondTeamFlag,
          secondTeamBg, secondTeamGradient, secondTeamName,   secondTeamFinalGlow};
}

void TournamentMatch::SetParent(PlayoffTree* screen) { _parent = screen; }

void TournamentMatch::Default() { SetRowsAlpha(kUndecidedAlpha); }

void TournamentMatch::SetRowsAlpha(float alpha) {
  if (firstTeamCanvas) firstTeamCanvas->alpha = alpha;
  if (secondTeamCanvas) secondTeamCanvas->alpha = alpha;
}

void TournamentMatch::SetTeam(bool first, SpritePtr flag, int id, const std::string& name, bool isMine,
                              bool isMyMatch) {
  const Row row = RowOf(first);
  row.id = id;
  row.flag->sprite = std::move(flag);
  row.name->SetText(ToUpper(name));
  if (row.canvas) row.canvas->alpha = isMyMatch ? 1 : kUndecidedAlpha;
  // Clears the dimming that an earlier `SetWinnerLoser` may have left on these parts. The row as a
  // whole is dimmed separately, through its canvas.
  row.flag->color.a = row.bg->color.a = row.name->color.a = 1;
  if (!isMine) return;
  row.name->color = leagueOfChampions ? kMyLeagueTeamColor : kMyTeamColor;
  // The scores of both legs follow the name's colour, so the player's row reads as one line.
  prvyVysledok.SetColors(row.name->color, first);
  druhyVysledok.SetColors(row.name->color, first);
}

void TournamentMatch::SetWinnerLoser(bool firstLost, bool isMyMatch, bool final, bool noWinner) {
  // Leaves before anything changes, so an undecided tie keeps the look `SetTeam` gave it.
  if (noWinner) return;
  // `RowOf` asks whether the first row is wanted, so `firstLost` itself picks the loser: true
  // gives the first row, false the second.
  const Row loser = RowOf(firstLost), winner = RowOf(!firstLost);
  SetRowsAlpha(1);
  loser.flag->color.a = loser.bg->color.a = loser.name->color.a = loserAlpha;
  winner.bg->SetAlpha(WinnerAlpha(isMyMatch));
  prvyVysledok.SetAlphaLoser(firstLost, isMyMatch);
  druhyVysledok.SetAlphaLoser(firstLost, isMyMatch);
  if (winner.gradient) winner.gradient->SetEnabled(true);
  if (loser.gradient) loser.gradient->SetEnabled(false);

  // A final whose winning row has no glow also keeps its drawing order.
  if (!final || !winner.finalGlow) return;
  border->SetSiblingIndex(kFinalFrameIndex);
  loser.rect->node->SetSiblingIndex(kFinalFrameIndex + 1);
  winner.rect->node->SetSiblingIndex(kFinalFrameIndex + 2);
  winner.finalGlow->SetActive(true);
}

// Works from the ids that `SetTeam` stored. A row whose id finds no team keeps its present text.
void TournamentMatch::UpdateNames() {
  for (const Row& row : {RowOf(true), RowOf(false)}) {
    if (const TeamDefinition* team = Database::Teams().GetTeamById(row.id)) row.name->SetText(ToUpper(team->Name()));
  }
}

void TournamentMatchPair::Setup(PlayoffTree* screen, int stage, int index, float progress) {
  // Stored before the clip is posed, because the clip drives `SetSlot` and `SetSpread`, and both
  // ask the screen for its layout.
  _screen = screen;
  _a = node->Get<Animator>();
  _a->SetEnabled(true);
  // At speed 0 the clip does not run on by itself; its time is whatever `SetProgress` last chose.
  _a->SetSpeed(0);
  _clip = ClipName(stage, index);
  SetProgress(progress);
  for (TournamentMatch* tie : Ties()) {
    tie->SetParent(screen);
    tie->Default();
  }
}

void TournamentMatchPair::SetProgress(float progress) {
  _a->Play(_clip, Animator::kAnyLayer, progress);
  // Moves time on by nothing, but has the pose applied now instead of at the animator's next
  // update.
  _a->Evaluate(0);
}

// Turns bracket measures into screen ones. An x of -1 lies one column step left of the middle; a y
// of 100 with a `rowScale` of 1.2 and a `topRoom` of 30 ends at 90. Before a screen is set, the
// default layout serves.
void TournamentMatchPair::SetSlot(Vector2 slot) {
  const BracketLayout layout = _screen ? _screen->Layout() : BracketLayout();
  rect->SetWidth(layout.tieWidth);
  rect->SetAnchoredPosition({slot.x * layout.ColumnStep(), slot.y * layout.rowScale - layout.topRoom});
}

void TournamentMatchPair::SetSpread(float spread) {
  const float rowScale = (_screen ? _screen->Layout() : BracketLayout()).rowScale;
  rect->SetHeight(spread * rowScale);
  for (TournamentMatch* tie : Ties()) {
    // A tie with a height of 80 becomes 100 high at a `rowScale` of 1.25. One that leaves `height`
    // at 0 keeps the size it has.
    if (tie->height > 0) tie->rect->SetHeight(tie->height * rowScale);
  }
}

}  // namespace Torvesk::Kestrova
