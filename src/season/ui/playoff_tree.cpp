/*
 * Builds the knockout bracket from the tournament's progress and hands the player's due tie to the
 * match screens. `Setup` goes through the stages in order and pairs each tie with a widget; the
 * first unplayed tie of the player's team is copied into `_nextMatch`, which ordering, preview and
 * start all depend on. `Setup` appends to `slots` and keeps an existing `_nextMatch`, so `Clear`
 * has to come before a second `Setup`. The bubble is placed later, by a routine, once the frame
 * has ended.
 */
#include "season/ui/playoff_tree.h"

#include <algorithm>

#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "core/widgets/pratcise_bubble.h"
#include "engine/ui/ui_text.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_database.h"
#include "season/model/tournament_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kFinalStage = TournamentProgressMatch::kFinalStage;
constexpr int kStadium = 1;
/// For reaching stages 1 to 3.
constexpr int kStageAchievements[] = {Core::AchievementTournamentReachQuarterfinalsId,
                                      Core::AchievementTournamentReachSemifinalsId,
                                      Core::AchievementTournamentReachFinalsId};

// `shootOutWinner` marks one side at most: 1 the home side, 2 or more the away side, 0 neither. A
// leg not yet played empties the widget.
void ShowLeg(MatchResult& widget, const TournamentProgressMatchResult* leg, int shootOutWinner) {
  if (!leg) return widget.Reset();
  widget.Set(leg->HomeGoals(), leg->AwayGoals(), shootOutWinner == 1, shootOutWinner >= 2);
}

/// Where the bubble points at the play button, in 0..1 of it: at its right, off the middle towards the side that the
/// bubble stands on, clear of the line from the tie that passes under the button.
Vector2 BubbleTipAt(bool below) { return {1, below ? 0.25f : 0.75f}; }

}  // namespace

void PlayoffTree::SetupMode() {
  TournamentScreen::SetupMode();
  if (mainMenu) mainMenu->SetupTournamentMode(this);
}

void PlayoffTree::UpdateTexts() {
  for (TournamentMatchPair* pair : slots) std::ranges::for_each(pair->Ties(), &TournamentMatch::UpdateNames);
  UpdateStageTexts(stageProgress);
  // With id 0 no bubble has been set up, and its text key would be built from that 0.
  if (_bubbleInfoId != 0) FitBubble();
}

void PlayoffTree::Show() {
  TournamentScreen::Show();
  EnableStartNewButtons(true);
  FocusMyTeam();
  ResetSwipe();
  ReopenPreview(*mainMenu, [this] { PlayClicked(); });
}

void PlayoffTree::Hide() {
  EnableStartNewButtons(false);
  ResetSwipe();
  TournamentScreen::Hide();
}

void PlayoffTree::BackClicked() { mainMenu->TournamentClicked(true); }

void PlayoffTree::TeamClicked() { mainMenu->ShowTeamProfile(GameModeType::Tournament); }

void PlayoffTree::EnableStartNewButtons(bool enabled) {
  for (TournamentMatchPair* pair : slots) {
    if (pair->startNewButton) pair->startNewButton->SetEnabled(enabled);
  }
}

void PlayoffTree::Setup(TournamentProgress* progress, int myTeam) {
  _mySelectedTeamID = myTeam;
  const int myStage = progress->GetStage(myTeam, true);
  // A view shows a stage and the one after it, so stage 3 belongs to view 2, as its right column.
  // A negative stage opens the last view too.
  myTeamStagePosition = myStage < 0 ? kLastView : std::min(myStage, kLastView);
  // The array starts at stage 1: stage 2 takes entry 1, the semifinals. Stage 0 or a negative one
  // has no entry.
  if (myStage > 0) mainMenu->AchievementUpdate(kStageAchievements[myStage - 1], true);

  // Cleared before `ShowView` below, which would otherwise add the old bubble's room to the new
  // bracket's height.
  _bubbleInfoId = 0;
  _bubbleTip = nullptr;
  _bubbleRoom = 0;
  bubble->Hide();
  for (int stage = 0; stage <= kFinalStage; ++stage) SetupStage(stage, progress->MatchesPerStage(stage));
  const Ties final = progress->MatchesPerStage(kFinalStage);
  // Without a next match the focus falls on the final, which is last in `slots` because the stages
  // are created in order. If there is no final yet either, `myPair` stays null and `FocusMyTeam`
  // does nothing.
  if (!myPair && !final.empty()) myPair = slots.back();
  if (startNewButton) startNewButton->SetActive(!final.empty() && final.front()->WasPlayed());

  matchParentScroll->SetEnabled(true);
  ShowView(myTeamStagePosition);
}

void PlayoffTree::SetupStage(int stage, const Ties& ties) {
  std::vector<TournamentMatch*> widgets;
  // All the stage's pairs are created, even with no ties to show, so the bracket keeps its shape:
  // 4, 2, 1 and 1 pairs for stages 0 to 3.
  for (int index = 0; index < PairsOf(stage); ++index) {
    std::ranges::copy(CreateMatchPair(index, stage)->Ties(), std::back_inserter(widgets));
  }
  for (std::size_t i = 0; i < std::min(ties.size(), widgets.size()); ++i) {
    // The first tie that lacks a team ends the stage; the widgets after it stay as they were
    // created.
    if (ties[i]->firstTeamID <= 0 || ties[i]->secondTeamID <= 0) return;
    auto* pair = widgets[i]->node->GetInParent<TournamentMatchPair>();
    if (!ProcessStageMatch(*ties[i], *widgets[i])) continue;
    myPair = pair;
    // Beside the play button, in the next column's room between its ties: above the first tie of a pair, below the
    // second, where the tie in which the pair's winners meet leaves it free.
    if (stage == 0) StartRoutine(SetBubbleTest(widgets[i], !ties[i]->FirstGame(), i % 2 == 1));
  }
}

TournamentMatchPair* PlayoffTree::CreateMatchPair(int index, int stage) {
  TournamentMatchPair* pair =
      (stage == kFinalStage ? finaleMatchTemplate : matchPairTemplate).Instantiate(matchParent->node);
  // Starts the pair at the time of the player's view, the one that `Setup` shows at the end.
  pair->Setup(this, stage, index, TimeOf(myTeamStagePosition));
  slots.push_back(pair);
  return pair;
}

bool PlayoffTree::ProcessStageMatch(const TournamentProgressMatch& tie, TournamentMatch& widget) {
  // Stages are filled in ascending order, so the earliest unplayed tie wins and later ones find
  // `_nextMatch` taken.
  const bool isNextMatch = !_nextMatch && tie.Involves(_mySelectedTeamID) && !tie.WasPlayed();
  if (isNextMatch) {
    _nextMatch.emplace(tie.stage, tie.firstTeamID, tie.secondTeamID, tie.stage < kFinalStage);
    // The second leg is played the other way round: after 5 against 9, the next match is 9 against
    // 5. The swap is made on the copy, so the progress keeps its order.
    if (tie.FirstGame()) std::swap(_nextMatch->firstTeamID, _nextMatch->secondTeamID);
  }
  SetupSlot(widget, tie, isNextMatch);
  return isNextMatch;
}

void PlayoffTree::SetupSlot(TournamentMatch& widget, const TournamentProgressMatch& tie, bool isNextMatch) {
  widget.glow->SetEnabled(isNextMatch);
  widget.playButton->SetActive(isNextMatch);

  const bool isMyMatch = tie.Involves(_mySelectedTeamID);
  const TeamDefinition* first = Database::Teams().GetTeamById(tie.firstTeamID);
  const TeamDefinition* second = Database::Teams().GetTeamById(tie.secondTeamID);
  // If either team is not in the database, neither side is written, but the results below still
  // are.
  if (first && second) {
    widget.SetFirstTeam(SmallLogo(*mainMenu, first->ID()), first->ID(), first->ShortName(),
                        first->ID() == _mySelectedTeamID, isMyMatch);
    widget.SetSecondTeam(SmallLogo(*mainMenu, second->ID()), second->ID(), second->ShortName(),
                         second->ID() == _mySelectedTeamID, isMyMatch);
  }

  const TournamentProgressMatchResult *firstLeg = tie.FirstGame(), *secondLeg = tie.SecondGame();
  const int firstWinner = firstLeg ? firstLeg->Winner() : 0;
  ShowLeg(widget.prvyVysledok, firstLeg, firstWinner);
  // A second leg without a winner of its own takes over the first leg's mark: winners 2 and then 0
  // mark the second side in both rows.
  ShowLeg(widget.druhyVysledok, secondLeg, secondLeg && secondLeg->Winner() >= 1 ? secondLeg->Winner() : firstWinner);
  const bool final = tie.stage == kFinalStage;
  // The final is decided by its first leg, the other stages by their second; until then no side is
  // shown as winner or loser.
  if (final ? firstLeg : secondLeg)
    widget.SetWinnerLoser(tie.WinnerID() == tie.secondTeamID, isMyMatch, final, tie.WinnerID() == 0);
}

Routine PlayoffTree::SetBubbleTest(Ref<TournamentMatch> tie, bool firstLeg, bool below) {
  co_await EndOfFrame();
  // The tie may have been destroyed while the routine waited, for example by `Clear`.
  if (!tie || !tie->playButton) co_return;
  UiRect* button = UiRect::On(*tie->playButton);
  _bubbleInfoId = firstLeg ? 1 : 2;
  _bubbleTip = button;
  _bubbleBelow = below;
  bubble->Show();
  bubble->Setup(BubbleText(), BubbleTip(button, BubbleTipAt(below)), false,
                below ? PratciseBubbleDirection::LeftTop : PratciseBubbleDirection::LeftBottom);
  // Comes after `Show`, since a hidden bubble gets no room, and before `ScrollToMyTie`, which goes
  // to an end of the bracket only if room was added.
  MakeRoomForBubble();
  bubble->node->SetAsLastSibling();
  ScrollToMyTie();
}

void PlayoffTree::FitBubble() {
  // The text comes first, as the room is worked out from the bubble's height.
  bubble->UpdateText(BubbleText());
  MakeRoomForBubble();
}

void PlayoffTree::MakeRoomForBubble() {
  constexpr float kMargin = 24;  // canvas units
  float room = 0;
  if (_bubbleTip && !bubble->IsHidden()) {
    // How far it reaches past the top or the end of the bracket, in the bracket's units, from its tip.
    const float top = matchParent->LocalRect().Max().y - _layout.topRoom;
    const Rect button = _bubbleTip->BoundsIn(*matchParent->node);
    // Measured down from the bracket's own top, without `topRoom`, so that room added earlier is
    // not counted again.
    const float tip = top - (button.y + button.height * BubbleTipAt(_bubbleBelow).y);
    const float reach = bubble->bgRect->Height() + kMargin;
    // At row scale 1, a bubble 200 high reaches 224. Hanging from a tip at 1400 it needs 1400 +
    // 224 - 1555 = 69 below; standing on a tip at 150 it needs 224 - 150 = 74 above. A negative
    // result means that it fits.
    room = std::max(0.0f, _bubbleBelow ? tip + reach - kExpandedSize * _layout.rowScale : reach - tip);
  }
  if (room == _bubbleRoom) return;
  _bubbleRoom = room;
  ChangeContainerSize(_height);
}

std::string PlayoffTree::BubbleText() const { return Loc::Get(Format(BubbleTextFormat, _bubbleInfoId)); }

void PlayoffTree::Clear() {
  // A running change moves the pairs in `slots`, so it has to end before they are destroyed.
  _change.Stop();
  for (TournamentMatchPair* pair : slots) pair->node->Destroy();
  slots.clear();
  myPair = nullptr;
  _nextMatch.reset();
  // Without a tip `MakeRoomForBubble` finds no room to add, even if a resize calls it while
  // `_bubbleInfoId` is still set.
  _bubbleTip = nullptr;
  _bubbleRoom = 0;
  ChangeContainerSize(kCollapsedSize);
}

// Records the fixture and its round for the match to come. On false nothing has been recorded, and
// the callers stop there.
bool PlayoffTree::OrderNextMatch() const {
  if (!_nextMatch || _mySelectedTeamID == 0) return false;
  OrderFixture(*_nextMatch, _mySelectedTeamID);
  GameInfo::Instance()->SetTournamentGame(Core::TournamentStagePlayOff, _nextMatch->Round());
  return true;
}

void PlayoffTree::PlayClicked() {
  if (!OrderNextMatch()) return;
  mainMenu->ShowMatchPreview(GameType::Tournament, _nextMatch->HomeTeamId(), _nextMatch->AwayTeamId(),
                             StageName(_nextMatch->Round()), kStadium, Core::MatchEnergyCost);
}

void PlayoffTree::PlayMatch() {
  // The menu is given no match here, so the order has to be placed first.
  if (OrderNextMatch()) mainMenu->PlayClicked();
}

}  // namespace Torvesk::Kestrova
