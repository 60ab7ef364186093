/*
 * Moves a row of cards and its background line from one scroll position, measured in cards. Each
 * change of position places the cards, and the one in the middle reports its team to the window
 * through the shared context. When the scroller snaps, the selected index is settled and a card
 * with a full description sends it to the window. Pressing a card scrolls to it.
 */
#include "teams_shop/ui/select_team_scroll_rect.h"

#include "core/audio/sound_type.h"
#include "engine/data/text.h"
#include "engine/render/particle_system.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kScrollTime = 0.4f;  // seconds
constexpr float kUnselectedAlpha = 0.3f;
constexpr Color kLockedLogo = Color::Bytes(100, 100, 100);

}  // namespace

bool SelectTeamScrollCell::ShowState(const ScrollViewCellData& data) {
  // A card lacking either mark is left as it is, and the callers skip their state colours too.
  if (!locked || !done) return false;
  title->SetText(ToUpper(data.title));
  locked->SetActive(data.state == ScrollViewCellData::kLocked);
  done->SetActive(data.state == ScrollViewCellData::kDone);
  return true;
}

void SelectTeamScrollCell::UpdateContent(const ScrollViewCellData& data) {
  if (data.sprite) logo->sprite = data.sprite;
  if (ShowState(data) && locked->IsActive() && lockSprite) bg->sprite = lockSprite;
}

void SelectTeamScrollCell::SetCell(const ScrollViewCellData& data, bool reward) {
  _rewardCell = reward;
  if (reward) logo->sprite = data.sprite;
  if (!ShowState(data)) return;
  if (!reward) bg->color = locked->IsActive() ? Color::kWhite : logoColor;
  logo->color = locked->IsActive() ? kLockedLogo : reward ? Color::kWhite : logoColor;
  if (line) line->color = done->IsActive() ? logoColor : lineColor;
  // Applies the current selection again, because the title's colour depends on the reward flag set
  // above.
  SetSelected(_selected);
}

void SelectTeamScrollCell::SetSelected(bool selected) {
  _selected = selected;
  const float alpha = selected ? 1 : kUnselectedAlpha;
  if (titleObject) titleObject->color = Color::kBlack.WithAlpha(alpha);
  if (title) title->color = (_rewardCell ? Color::kWhite : logoColor).WithAlpha(alpha);
}

void SelectTeamScrollCell::UpdatePosition(float position) {
  // The position runs from 0 to 1 across the view. With 7 cards of 274 the view is 1918 wide, so
  // 0.5 gives x = 0 and 1 gives 959; cards further out are held at the edge.
  const float x = (Math::Clamp01(position) - 0.5f) * singleSirka * pocetPrvkovNaSirku;
  node->SetLocalPosition({x, node->LocalPosition().y, 0});
  node->SetLocalScale(scaleCurve.Evaluate(position));
  logo->SetAlpha(transparencyCurve.Evaluate(position));
  // The focus zone is one card wide: with 7 cards, within about 0.071 of the middle. This fires on
  // every update inside the zone, so the window has to cope with repeats.
  if (_context && std::abs(position - 0.5f) < 0.5f / pocetPrvkovNaSirku) _context->OnSwitchedFocusCell(*this);
}

void SelectTeamScrollCell::OnPressedCell() {
  if (_context) _context->OnPressedCell(*this);
}

void SelectTeamScrollCell::PlayUnlockPS() {
  if (psUnlock) psUnlock->Play();
}

void SelectTeamScrollCell::PlayDonePS() {
  if (psDone) psDone->Play();
}

void SelectTeamScrollRect::OnCreate() {
  scrollPositionController->positionChanged.Subscribe(this, [this](float position) {
    UpdatePosition(position);
    UpdateBgLines(position);
  });
  scrollPositionController->snapped.Subscribe(this, &SelectTeamScrollRect::CellSelected);
  _context.OnPressedCell = [this](SelectTeamScrollCell& cell) {
    SelectCellByIndex(cell.DataIndex(), true, kScrollTime);
  };
  _context.OnSwitchedFocusCell = [this](SelectTeamScrollCell& cell) {
    parent->SelectItemById(cellData[ClampedIndex(cell.DataIndex())].teamId, false);
  };
  SetContext(&_context);
}

void SelectTeamScrollRect::SetRunning(bool running) {
  if (RectMask* mask = node->Get<RectMask>()) mask->SetEnabled(running);
  if (scrollPositionController) scrollPositionController->SetEnabled(running);
}

void SelectTeamScrollRect::UpdateData(std::vector<ScrollViewCellData> data, int lockedIdx, bool first) {
  cellData = std::move(data);
  const int count = static_cast<int>(cellData.size());
  scrollPositionController->dataCount = count;
  UpdateContents();
  if (first) scrollPositionController->ScrollTo(0, 0);
  // `SelectedTeamID` reads with `at`, which throws past the end. An index left from a longer list
  // therefore goes back to the first card; an empty list would still throw.
  if (_context.SelectedIndex >= count) _context.SelectedIndex = 0;
  parent->SelectItemById(SelectedTeamID(), false);

  // The two stretches together span the gaps between the cards. With 8 cards of 274 and
  // `lockedIdx` 3, the first is 548 wide, and the second starts at 548 and is 1370 wide.
  _bgLine2Offset = cellWidth * (lockedIdx - 1);
  if (bgLine) bgLine->SetWidth(_bgLine2Offset);
  if (bgLine2) bgLine2->SetWidth(cellWidth * (count - lockedIdx));
  UpdateBgLines(scrollPositionController->ScrollPosition());
}

void SelectTeamScrollRect::UpdateBgLines(float pos) {
  // Runs against the scroll position to keep the line under its cards: at card 2 it sits at -548.
  if (bgLine) bgLine->SetAnchoredX(-cellWidth * pos);
  if (bgLine2) bgLine2->SetAnchoredX(_bgLine2Offset - cellWidth * pos);
}

void SelectTeamScrollRect::SelectCellByIndex(int index, bool audio, float time) {
  if (audio) PlaySound(SoundType::ButtonClick);
  scrollPositionController->ScrollTo(index, time);
  // Set without waiting for the scroll, so the refreshed cards already see the new choice.
  _context.SelectedIndex = index;
  UpdateContents();
}

void SelectTeamScrollRect::CellSelected(int cellIndex) {
  _context.SelectedIndex = cellData.empty() ? 0 : ClampedIndex(cellIndex);
  if (cellData.empty()) return;
  UpdateContents();
  const ScrollViewCellData& data = cellData[_context.SelectedIndex];
  // Cards without a full description, such as the flags of `SelectTeamWindow`, only update the
  // selection.
  if (data.title.empty() || data.desc.empty() || !data.practiceImage) return;
  // The pool keeps data index i in its slot i modulo its size, so a list longer than the pool still finds its card.
  parent->SetDescriptionText(data.title, data.desc, data.practiceImage,
                             *Cells()[_context.SelectedIndex % Cells().size()]->node);
}

std::vector<SelectTeamScrollCell*> SelectTeamScrollRect::CellList() const {
  std::vector<SelectTeamScrollCell*> cards;
  for (const Ref<Cell>& cell : ActiveCells()) cards.push_back(cell.As<SelectTeamScrollCell>());
  return cards;
}

}  // namespace Torvesk::Kestrova
