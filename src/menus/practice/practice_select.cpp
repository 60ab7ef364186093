/*
 * Presents the practice drills and rewards, either as one long row or as a carousel of a single
 * category, with a description panel that slides in from the side. Database definitions become
 * cell data, whose state follows from the highest finished id and, for rewards, from a preference.
 * Selecting a cell fills the panel and glides the row to it; Play then orders the drill's game or
 * claims the reward. The slide and the glide are merely started by the methods, and Update moves
 * them on each frame through `timer` and `scrollTimer`.
 */
#include "menus/practice/practice_select.h"

#include <algorithm>

#include "career/model/career_database.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "engine/data/preferences.h"
#include "engine/data/text.h"
#include "menus/main_menu.h"
#include "menus/practice/practice_menu.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

using enum ScrollViewCellData::State;

// Canvas units from the middle of the screen.
constexpr float kPanelOpenX = 960, kPanelClosedX = 1750;
// Per second.
constexpr float kSlideRate = 3, kGlideRate = 4, kPulseRate = 0.5f;
// The selector pulses between 1.6 and 1.8, taking 0.8 seconds there and back at the rate above.
constexpr float kSelectorScale = 1.6f, kSelectorPulse = 0.2f, kRewardMarkScale = 1.2f;
constexpr float kPickTime = 0.4f;  // seconds

std::string RewardKey(int index) { return Core::PracticeRewardIDKey + std::to_string(index); }

/// Without its large picture, of which the row needs only the chosen one.
ScrollViewCellData CellOf(const PratciseDefinition& drill, int index) {
  // With 4 as the highest finished id, drills up to 4 are done, 5 is open and 6 onwards are
  // locked.
  const int next = MaxFinishedPracticeId() + 1;
  const int state = drill.Id() < next ? kDone : (drill.Id() == next ? kOpen : kLocked);
  return {drill.Logo(), drill.Id(), state, drill.Description(), drill.Title(), index};
}

ScrollViewCellData CellOf(const PratciseRewardDefinition& reward, int index) {
  // Building the cell also writes: a reward that progress has already passed is marked as done
  // before its state is read below.
  if (reward.Position() < MaxFinishedPracticeId()) Preferences::SetInt(RewardKey(index), kDone);
  return {reward.LogoDone(),    reward.Id(),    Preferences::GetInt(RewardKey(index)),
          reward.Description(), reward.Title(), index,
          reward.Image()};
}

template <class Definition>
std::vector<ScrollViewCellData> CellsOf(const std::vector<Definition>& definitions) {
  std::vector<ScrollViewCellData> cells;
  cells.reserve(definitions.size());
  // The size before the push serves as the index, so these cells count from 0.
  for (const Definition& definition : definitions) cells.push_back(CellOf(definition, static_cast<int>(cells.size())));
  return cells;
}

Vector2 Clamped(Vector2 position) { return {Math::Clamp01(position.x), Math::Clamp01(position.y)}; }

}  // namespace

void PracticeSelect::OnEnable() {
  // Forgetting the category makes the next SetScroll build its cards again, even for the same one.
  // A change of language does likewise.
  _previousCategory = kNone;
  Loc::LanguageChanged().Subscribe(this, [this] { _previousCategory = kNone; });
}

void PracticeSelect::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void PracticeSelect::OnFirstFrame() {
  BaseScrollRectWindow::OnFirstFrame();
  SetAllCells();
}

void PracticeSelect::Update() {
  if (opening) {
    // `timer` is 0 for an open panel and 1 for a closed one. At 3 per second a whole slide takes a
    // third of a second.
    timer = Math::MoveTowards(timer, opened ? 0 : 1, kSlideRate * Time::Delta());
    opening = timer > 0 && timer < 1;
    // A finished closing also deactivates the panel's node.
    if (!opening && !opened) ForceCloseDescription();
    PlacePanel();
  }
  if (scrollTimer < 1) {
    scrollTimer += kGlideRate * Time::Delta();
    scrollMain->content->SetAnchoredPosition(Lerp(scrollStartPos, scrollEndPos, scrollTimer));
    // Dragging was blocked by GlideTo and returns once the glide is over.
    dragImage->catchesPointers = scrollTimer >= 1;
  }
  const float scale = kSelectorScale + Math::PingPong(Time::Now() * kPulseRate, kSelectorPulse);
  selector->node->SetLocalScale({scale, scale, 1});
}

// The row of all drills

void PracticeSelect::SetAllCells() {
  SetDefault();
  cellData = CellsOf(Database::Pratcises().GetPratcises());
  cellRewardData = CellsOf(Database::Pratcises().GetPratciseRewards());
  bool hasJumped = false;
  // `hasJumped` is shared by both calls, so the row jumps to the first open cell, with drills
  // before rewards.
  FillCells(allCells, cellData, false, hasJumped);
  FillCells(rewardCells, cellRewardData, true, hasJumped);
}

void PracticeSelect::FillCells(const std::vector<Ref<SelectTeamScrollCell>>& cells,
                               const std::vector<ScrollViewCellData>& data, bool rewards, bool& hasJumped) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SelectTeamScrollCell& cell = *cells[i];
    // The cells set the length of the loop, and `at` throws if there is less data than cells.
    cell.SetCell(data.at(i), rewards);
    if (data[i].state != kOpen) continue;
    Node& mark = *activeSelector.Instantiate(cell.node->Parent());
    mark.SetPosition(cell.Position());
    mark.SetLocalScale(rewards ? kRewardMarkScale : 1);
    if (!std::exchange(hasJumped, true)) JumpTo(cell);
  }
}

void PracticeSelect::JumpTo(const SelectTeamScrollCell& cell) {
  const Node& view = *scrollMain->node;
  UiRect& content = *scrollMain->content;
  // The content moves against the cell's offset: a cell 800 units right of the content's position
  // puts the content at -800. The clamp afterwards stops the row at its ends, so cells near them
  // stay off the middle.
  content.SetAnchoredPosition(
      (view.InverseTransformPoint(content.Position()) - view.InverseTransformPoint(cell.Position())).XY());
  scrollMain->SetNormalizedPosition(Clamped(scrollMain->NormalizedPosition()));
}

void PracticeSelect::GlideTo(const SelectTeamScrollCell& cell) {
  scrollStartPos = scrollMain->content->AnchoredPosition();
  // The jump serves to measure the clamped end position. The content goes back to its start before
  // Update glides it there.
  JumpTo(cell);
  scrollEndPos = scrollMain->content->AnchoredPosition();
  scrollMain->content->SetAnchoredPosition(scrollStartPos);
  scrollTimer = 0;
  dragImage->catchesPointers = false;
}

void PracticeSelect::ScrollTest() {
  for (ScrollView* layer : scrollParallax) layer->SetNormalizedPosition(Clamped(scrollMain->NormalizedPosition()));
}

void PracticeSelect::SetDesc(const std::string& str) {
  // The text is an index and a reward flag: "3.0" is the drill at index 3, "2.1" the reward at
  // index 2.
  const std::vector<std::string> parts = Split(str, '.');
  const int index = ParseInt(parts.at(0)).value();
  const bool isReward = parts.at(1) == "1";
  const ScrollViewCellData& data = (isReward ? cellRewardData : cellData).at(index);

  if (_selectedCell) _selectedCell->SetSelected(false);
  _selectedCell = (isReward ? rewardCells : allCells).at(index);
  _selectedCell->SetSelected(true);
  _selectedReward = isReward ? std::optional(index) : std::nullopt;
  playButtonText->SetText(Loc::Get(isReward ? "mainmenu_reward_claim" : "pratcise_play"));
  const SpritePtr picture = isReward ? data.practiceImage : Database::Pratcises().GetPratcises()[index].Image();
  SetDescriptionText(data.title, data.desc, picture, *_selectedCell->node);
  GlideTo(*_selectedCell);

  if (opening) return;
  // A closed panel opens for whichever cell was picked. An open one closes when the same id is
  // picked again, and stays open with the new text for another.
  if (!DescriptionIsOpen() || _selectedTeamId == data.teamId) SlidePanel(!DescriptionIsOpen());
  _selectedTeamId = data.teamId;
}

void PracticeSelect::PlayClicked() {
  if (_selectedReward) return ClaimClicked();
  const PratciseDefinition* drill = Database::Pratcises().GetPratciseById(_selectedTeamId);
  // The drill after the highest finished one may be played, but none beyond it: with 4 finished, 5
  // starts and 6 does not.
  if (!drill || drill->Id() > MaxFinishedPracticeId() + 1) return;
  const PratciseMatchDefinition* match = Database::Pratcises().GetPratciseMatchById(drill->MatchId());
  // The playing scenes find a practice through the career node that names it.
  const CareerDefinition* level = Database::Career().GetCareerByPratcise(drill->Id());
  // A drill needs either a match or a data path of its own, besides the career node.
  if (!level || (!match && drill->DataPath().empty())) return;

  GameInfo& order = *GameInfo::Instance();
  order.ResetGame();
  order.SetPratciseGame(level->Id());
  if (match) {
    order.SetHomeTeamId(match->HomeTeam(), true, KitType::Home, 0);
    order.SetAwayTeamId(match->AwayTeam(), false, KitType::Away, 0);
  }
  mainMenu->PlayPratciseClicked(match != nullptr);
}

void PracticeSelect::ClaimClicked() {
  if (!_selectedReward || Preferences::GetInt(RewardKey(*_selectedReward)) != kOpen) return;
  // A claimed reward counts as one step of progress: 4 becomes 5, which lets drill 6 be played.
  // Marking it done makes a second claim stop at the check above.
  GameData::SetInt(Core::MaxFinishedPracticeIDKey, MaxFinishedPracticeId() + 1);
  Preferences::SetInt(RewardKey(*_selectedReward), kDone);
}

// The carousel of one category

void PracticeSelect::SetScroll(int category, int index) {
  if (std::exchange(_previousCategory, category) == category) return;
  SetDefault();
  std::vector<ScrollViewCellData> cards;
  for (const PratciseDefinition* drill : Database::Pratcises().GetPratcisesByCategory(category)) {
    // Cards count from 1 here, unlike the cells of the row. The picture that CellOf leaves out is
    // added next.
    cards.push_back(CellOf(*drill, static_cast<int>(cards.size()) + 1));
    cards.back().practiceImage = drill->Image();
  }
  const auto open = std::ranges::count_if(cards, [](const ScrollViewCellData& card) { return card.state != kLocked; });
  scrollRect->UpdateData(std::move(cards), static_cast<int>(open), true);
  if (index > 0) scrollRect->SelectCellByIndex(index, false, kPickTime);
}

void PracticeSelect::DescriptionState() {
  // The panel toggles when the carousel's chosen card is the one already described, and not during
  // a slide.
  if (!opening && scrollRect->SelectedTeamID() == _selectedTeamId) SlidePanel(!DescriptionIsOpen());
}

void PracticeSelect::SetCellState(int idx, int state) {
  if (state < kLocked || state > kDone) return;
  scrollRect->cellData.at(idx).state = state;
  scrollRect->UpdateContents();
  for (SelectTeamScrollCell* card : scrollRect->CellList()) {
    if (card->DataIndex() != idx) continue;
    if (state == kDone) card->PlayDonePS();
    if (state == kOpen) card->PlayUnlockPS();
  }
}

Routine PracticeSelect::SetCellStateAfter(int idx, int state, float seconds) {
  // The index is looked up after the wait, in the cards that the carousel holds by then.
  co_await Seconds(seconds);
  SetCellState(idx, state);
}

// The panel

void PracticeSelect::SetDescriptionText(const std::string& title, const std::string& desc,
                                        std::shared_ptr<Sprite> sprite, Node& cell) {
  selector->node->SetParent(&cell, Keep::Local);
  selector->node->SetAsFirstSibling();
  selector->node->SetActive(true);
  titleText->SetText(ToUpper(title));
  descriptionText->SetText(ToUpper(desc));
  fieldImage->sprite = std::move(sprite);
}

void PracticeSelect::SlidePanel(bool open) {
  // Closing switched the node off, so it has to be active before it can slide in.
  descriptionWindow->node->SetActive(true);
  opening = true;
  opened = open;
  // A slide starts from the opposite end, so callers first check that none is running.
  timer = open ? 1 : 0;
}

// Halfway, at 0.5, the panel stands at 1355.
void PracticeSelect::PlacePanel() { descriptionWindow->SetAnchoredX(Math::Lerp(kPanelOpenX, kPanelClosedX, timer)); }

void PracticeSelect::ForceCloseDescription() {
  opening = opened = false;
  timer = 1;
  PlacePanel();
  descriptionWindow->node->SetActive(false);
}

void PracticeSelect::SetDefault() {
  _selectedTeamId = kNone;
  ForceCloseDescription();
}

// The first step back closes an open panel at once, without a slide; the next one leaves the
// screen.
void PracticeSelect::BackClicked() { DescriptionIsOpen() ? ForceCloseDescription() : mainMenu->BackClicked(false); }

}  // namespace Torvesk::Kestrova
