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

void ShowLeg(MatchResult& widget, const TournamentProgressMatchResult* leg, int shootOutWinner) {
  if (!leg) return widget.Reset();
  widget.Set(leg->HomeGoals(), leg->AwayGoals(), shootOutWinner == 1, shootOutWinner >= 2);
}

}  // namespace

void PlayoffTree::SetupMode() {
  TournamentScreen::SetupMode();
  if (mainMenu) mainMenu->SetupTournamentMode(this);
}

void PlayoffTree::UpdateTexts() {
  for (TournamentMatchPair* pair : slots) std::ranges::for_each(pair->Ties(), &TournamentMatch::UpdateNames);
  UpdateStageTexts(stageProgress);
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
  myTeamStagePosition = myStage < 0 ? kLastView : std::min(myStage, kLastView);
  if (myStage > 0) mainMenu->AchievementUpdate(kStageAchievements[myStage - 1], true);

  _bubbleInfoId = 0;
  _bubbleCell = nullptr;
  _bubbleRoom = 0;
  bubble->Hide();
  for (int stage = 0; stage <= kFinalStage; ++stage) SetupStage(stage, progress->MatchesPerStage(stage));
  const Ties final = progress->MatchesPerStage(kFinalStage);
  if (!myPair && !final.empty()) myPair = slots.back();
  if (startNewButton) startNewButton->SetActive(!final.empty() && final.front()->WasPlayed());

  matchParentScroll->SetEnabled(true);
  ShowView(myTeamStagePosition);
}

void PlayoffTree::SetupStage(int stage, const Ties& ties) {
  std::vector<TournamentMatch*> widgets;
  for (int index = 0; index < PairsOf(stage); ++index) {
    std::ranges::copy(CreateMatchPair(index, stage)->Ties(), std::back_inserter(widgets));
  }
  for (std::size_t i = 0; i < std::min(ties.size(), widgets.size()); ++i) {
    if (ties[i]->firstTeamID <= 0 || ties[i]->secondTeamID <= 0) return;
    auto* pair = widgets[i]->node->GetInParent<TournamentMatchPair>();
    if (!ProcessStageMatch(*ties[i], *widgets[i])) continue;
    myPair = pair;
    // The first leg's bubble lies over second legs still to come: in each half of the column, the upper pair has room
    // below it and the lower one above. By the second leg the ties above have played both of theirs, and those below
    // only their first, so it hangs below.
    const bool firstLeg = !ties[i]->FirstGame();
    if (stage == 0) StartRoutine(SetBubbleTest(widgets[i], firstLeg, !firstLeg || i % 4 < 2));
  }
}

TournamentMatchPair* PlayoffTree::CreateMatchPair(int index, int stage) {
  TournamentMatchPair* pair =
      (stage == kFinalStage ? finaleMatchTemplate : matchPairTemplate).Instantiate(matchParent->node);
  pair->Setup(this, stage, index, TimeOf(myTeamStagePosition));
  slots.push_back(pair);
  return pair;
}

bool PlayoffTree::ProcessStageMatch(const TournamentProgressMatch& tie, TournamentMatch& widget) {
  const bool isNextMatch = !_nextMatch && tie.Involves(_mySelectedTeamID) && !tie.WasPlayed();
  if (isNextMatch) {
    _nextMatch.emplace(tie.stage, tie.firstTeamID, tie.secondTeamID, tie.stage < kFinalStage);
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
  if (first && second) {
    widget.SetFirstTeam(SmallLogo(*mainMenu, first->ID()), first->ID(), first->ShortName(),
                        first->ID() == _mySelectedTeamID, isMyMatch);
    widget.SetSecondTeam(SmallLogo(*mainMenu, second->ID()), second->ID(), second->ShortName(),
                         second->ID() == _mySelectedTeamID, isMyMatch);
  }

  const TournamentProgressMatchResult *firstLeg = tie.FirstGame(), *secondLeg = tie.SecondGame();
  const int firstWinner = firstLeg ? firstLeg->Winner() : 0;
  ShowLeg(widget.prvyVysledok, firstLeg, firstWinner);
  ShowLeg(widget.druhyVysledok, secondLeg, secondLeg && secondLeg->Winner() >= 1 ? secondLeg->Winner() : firstWinner);
  const bool final = tie.stage == kFinalStage;
  if (final ? firstLeg : secondLeg)
    widget.SetWinnerLoser(tie.WinnerID() == tie.secondTeamID, isMyMatch, final, tie.WinnerID() == 0);
}

Routine PlayoffTree::SetBubbleTest(Ref<TournamentMatch> tie, bool firstLeg, bool below) {
  co_await EndOfFrame();
  if (!tie) co_return;
  // It points at the middle of the second leg's cell, so that it starts right of the first legs' scores of the ties
  // above and below, played by then; their second legs are still to come whenever it is shown.
  const MatchResult& leg = tie->druhyVysledok;
  UiRect* cell = (below ? leg.hostiaBg : leg.domaciBg)->rect;

  _bubbleInfoId = firstLeg ? 1 : 2;
  _bubbleCell = cell;
  _bubbleBelow = below;
  bubble->Show();
  if (_bubbleWidth <= 0) _bubbleWidth = bubble->maxTextWidth;
  bubble->maxTextWidth = _bubbleWidth;
  bubble->Setup(BubbleText(), BubbleTip(cell, {0.5f, below ? 0.0f : 1.0f}), false,
                below ? PratciseBubbleDirection::TopLeft : PratciseBubbleDirection::BottomLeft);
  FitBubble();
  bubble->node->SetAsLastSibling();
  ScrollToMyTie();
}

void PlayoffTree::FitBubble() {
  bubble->maxTextWidth = _bubbleWidth;
  bubble->UpdateText(BubbleText());
  WrapBubble();
  MakeRoomForBubble();
}

void PlayoffTree::WrapBubble() {
  // It stops short of the next stage's column, whose ties it would cover: its lines wrap narrower instead, though
  // never narrower than its longest word.
  if (slots.size() <= static_cast<std::size_t>(PairsOf(0)) || !slots[PairsOf(0)]) return;
  constexpr float kGap = 8;     // screen pixels
  constexpr float kWiden = 20;  // canvas units
  const Rect body = bubble->bgRect->ScreenRect();
  const float room = slots[PairsOf(0)]->rect->ScreenRect().Min().x - kGap;
  if (body.Max().x <= room || body.width <= 0) return;
  const float perUnit = body.width / bubble->bgRect->Width();
  bubble->maxTextWidth = std::max(_bubbleWidth / 4, bubble->contents->rect->Width() - (body.Max().x - room) / perUnit);
  bubble->UpdateText(BubbleText());
  while (bubble->contents->Layout().Overflows() && bubble->maxTextWidth < _bubbleWidth) {
    bubble->maxTextWidth = std::min(_bubbleWidth, bubble->maxTextWidth + kWiden);
    bubble->UpdateText(BubbleText());
  }
}

void PlayoffTree::MakeRoomForBubble() {
  constexpr float kMargin = 24;  // canvas units
  float room = 0;
  if (_bubbleBelow && _bubbleCell && !bubble->IsHidden()) {
    // How deep it reaches from the top of the bracket, in the bracket's units, against the bracket's own height.
    const float top = matchParent->LocalRect().Max().y - _layout.topRoom;
    const float lowest =
        _bubbleCell->BoundsIn(*matchParent->node).Min().y - bubble->arrowOffsetY - bubble->bgRect->Height();
    room = std::max(0.0f, top - lowest + kMargin - kExpandedSize * _layout.rowScale);
  }
  if (room == _bubbleRoom) return;
  _bubbleRoom = room;
  ChangeContainerSize(_height);
}

std::string PlayoffTree::BubbleText() const { return Loc::Get(Format(BubbleTextFormat, _bubbleInfoId)); }

void PlayoffTree::Clear() {
  _change.Stop();
  for (TournamentMatchPair* pair : slots) pair->node->Destroy();
  slots.clear();
  myPair = nullptr;
  _nextMatch.reset();
  _bubbleCell = nullptr;
  _bubbleRoom = 0;
  ChangeContainerSize(kCollapsedSize);
}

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
  if (OrderNextMatch()) mainMenu->PlayClicked();
}

}  // namespace Torvesk::Kestrova
