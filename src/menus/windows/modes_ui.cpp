/*
 * Lays the mode tiles out in a scrolling row, unfinished modes first, and keeps the row resting
 * where whole tiles show. `Setup` prepares the tiles, and `Init` computes the slots and places the
 * tiles before `Show` compares the order. `Show` then plays pending unlocks, or else moves one
 * tile whose completion changed. `modesLocalPos`, `currentOrder` and `currentOrderState` are
 * matched by slot. The routines block input, which also keeps `LateUpdate` from pulling the list
 * while they move it.
 */
#include "menus/windows/modes_ui.h"

#include <cmath>

#include "career/model/career_progress.h"
#include "core/util/ease_out.h"
#include "cups/model/cup_progress.h"
#include "engine/data/preferences.h"
#include "menus/main_menu.h"
#include "menus/widgets/career_mode.h"
#include "menus/widgets/scrolling.h"

namespace Torvesk::Kestrova {
namespace {

using enum GameModeType;

// The place in this list is the tile's rank among tiles of equal completion.
constexpr GameModeType kOrder[] = {Debug, Season, DailyChallenges, Copa, Euro, LOC, Qatar, Tournament, Career_Basics};

/// Preferences that hold 1 while a tile's unlock is still to be shown; the list scrolls to the first.
constexpr std::pair<GameModeType, const char*> kUnlockKeys[] = {{DailyChallenges, "unlockDailyChallenges"},
                                                                {Euro, "unlockEuro"},
                                                                {Copa, "unlockCopa"},
                                                                {LOC, "unlockLoC"},
                                                                {Qatar, "unlockQatar"}};

constexpr float kTileGap = 30, kListMargin = 100;  // canvas units
/// How far a tile's badge reaches past its right edge as it swells, and a little more.
constexpr float kBadgeReach = 26;
// Seconds
constexpr float kSlideTime = 1, kGlideTime = 0.5f, kPause = 0.25f;
/// Below this speed (canvas units a second) a list that was let go makes for its nearest resting place, at this rate
/// (a second).
constexpr float kSettleSpeed = 400, kSettleRate = 14;

}  // namespace

int ModesUIComparer::GetPos(GameModeType type) {
  const GameModeType* found = std::ranges::find(kOrder, type);
  // A type that is not listed ranks 0, level with the first entry.
  return found == std::end(kOrder) ? 0 : static_cast<int>(found - kOrder);
}

int ModesUIComparer::Compare(const CareerMode& x, const CareerMode& y) const {
  // Completion weighs more than position, as false sorts before true: an unfinished Qatar (false,
  // 6) comes ahead of a finished Season (true, 1).
  const auto rank = [this](GameModeType type) { return std::pair(IsModeComplete(type), GetPos(type)); };
  return CompareValues(rank(x.Type()), rank(y.Type()));
}

void ModesUI::Setup() {
  for (CareerMode* tile : careerModes) tile->Setup();
}

CareerMode* ModesUI::GetMode(GameModeType type) const {
  const auto found = std::ranges::find(careerModes, type, &CareerMode::Type);
  return found == careerModes.end() ? nullptr : found->Get();
}

bool ModesUI::IsModeComplete(GameModeType type) const {
  // Career progress is tried first and cup progress second. A mode with neither counts as
  // unfinished.
  if (auto* career = mainMenu->GetGameModeProgress<CareerProgress>(type)) return career->LastTrophyIsClaimed();
  const auto* cup = mainMenu->GetGameModeProgress<CupProgress>(type);
  return cup && cup->TrophyIsClaimed();
}

ModesUI::Tiles ModesUI::GetOrder() const {
  const ModesUIComparer comparer([this](GameModeType type) { return IsModeComplete(type); });
  // Sorts a copy, so `careerModes` keeps its own order.
  Tiles order = careerModes;
  SortWith(order, [&](const CareerMode* x, const CareerMode* y) { return comparer.Compare(*x, *y); });
  return order;
}

std::vector<ModesUI::Unlock> ModesUI::PendingUnlocks() const {
  std::vector<Unlock> unlocks;
  // The result follows the order of the keys, not of the row, and skips modes without a tile.
  // `UnlockModesAnimation` glides to its first entry.
  for (const auto& [type, key] : kUnlockKeys) {
    if (GetMode(type) && Preferences::GetInt(key) == 1) unlocks.push_back({GetMode(type), key});
  }
  return unlocks;
}

void ModesUI::ModesDefaultPos() {
  // The slots are computed once. With tiles 300 wide their centres lie at 250, 580, 910 and so on.
  // All tiles are taken to be as wide as the first.
  if (!modesLocalPos.empty()) return;
  const float width = careerModes.front()->rect->Width();
  for (std::size_t slot = 0; slot < careerModes.size(); ++slot)
    modesLocalPos.push_back({kListMargin + width / 2 + (width + kTileGap) * slot, 0});
  // Forgets the last fitted view, so that `FitWidth` does its work even if the view has not
  // changed.
  _fittedView = 0;
  FitWidth();
}

void ModesUI::FitWidth() {
  if (modesLocalPos.empty()) return;
  const float view = scrollRect->View().Width();
  // Skips a view without a width yet, and one already fitted, which makes the call from
  // `LateUpdate` cheap.
  if (view <= 0 || view == _fittedView) return;
  _fittedView = view;
  const float width = careerModes.front()->rect->Width(), step = width + kTileGap;
  const float row = modesLocalPos.back().x + width / 2 + kListMargin;
  float fitted = row;
  // Nine tiles of 300 make a row of 3140. In a view of 1000, `left` goes 426, 756 and on to 2406,
  // the first from which the view reaches 3140, so the content becomes 3406 wide. The extra room
  // lets the last stop begin just past a tile and its badge, like the others.
  if (row > view) {
    // The first place, with a tile at the left, from which the view reaches the row's end.
    float left = kListMargin + step - kTileGap + kBadgeReach;
    while (left + view < row) left += step;
    fitted = left + view;
  }
  scrollRect->content->SetWidth(fitted);
}

// Scroll offsets in canvas units, built on the same step as `FitWidth`: for that row 0, 426, 756
// and on to 2406. If nothing is hidden, 0 is the one place.
std::vector<float> ModesUI::RestingPlaces() const {
  std::vector<float> places{0};
  const float hidden = scrollRect->content->Width() - scrollRect->View().Width();
  if (hidden <= 0 || careerModes.empty()) return places;
  const float step = careerModes.front()->rect->Width() + kTileGap;
  // The spare unit keeps rounding from losing the last stop, and the minimum keeps it within the
  // content.
  for (float left = kListMargin + step - kTileGap + kBadgeReach; left <= hidden + 1; left += step)
    places.push_back(std::min(left, hidden));
  return places;
}

void ModesUI::LateUpdate() {
  if (careerModes.empty() || !scrollRect || !scrollRect->content || !node->IsActiveInHierarchy()) return;
  FitWidth();
  const float hidden = scrollRect->content->Width() - scrollRect->View().Width();
  // Leaves the list alone during an animation, a drag or a fast fling, and when there is nothing
  // to scroll, which also guards the division by `hidden` below.
  if (_blockInput || hidden <= 0 || scrollRect->IsDragging() || std::abs(scrollRect->velocity.x) > kSettleSpeed) return;
  const float now = scrollRect->HorizontalPosition() * hidden;
  float nearest = 0;
  for (const float place : RestingPlaces()) {
    if (std::abs(place - now) < std::abs(nearest - now)) nearest = place;
  }
  if (std::abs(nearest - now) < 0.01f) return;
  scrollRect->StopMovement();
  // Exponential easing covers the same share of the way in equal time at any frame rate: at 60
  // frames a second, about 21% of what is left per frame. As that alone never arrives, the last
  // half unit is taken in one step.
  const float share = 1 - std::exp(-kSettleRate * Time::UnscaledDelta());
  const float next = std::abs(nearest - now) < 0.5f ? nearest : Math::Lerp(now, nearest, share);
  scrollRect->SetHorizontalPosition(next / hidden);
}

void ModesUI::RememberStates() {
  // Saves completion slot by slot, for `Show` to find what changed since.
  currentOrderState.clear();
  for (const CareerMode* tile : currentOrder) currentOrderState.push_back(IsModeComplete(tile->Type()));
}

void ModesUI::Init() {
  if (careerModes.empty()) return;
  ModesDefaultPos();
  currentOrder = GetOrder();
  RememberStates();
  // On the very first visit the tiles slide to their slots instead.
  if (PendingUnlocks().size() < std::size(kUnlockKeys)) {
    for (std::size_t slot = 0; slot < currentOrder.size(); ++slot)
      currentOrder[slot]->rect->SetAnchoredPosition(modesLocalPos[slot]);
  }
  ScrollTo(currentOrder.front()->Position());
  scrollRect->SetHorizontalPosition(WholeTilesPosition(currentOrder.front().Get()));
}

// Returns a scroll position from 0 to 1. In the row above, the fourth tile spans 1090 to 1390:
// place 0 shows up to 1000 and misses it, place 426 shows up to 1426, so the result is 426 / 2406,
// about 0.18.
float ModesUI::WholeTilesPosition(const CareerMode* target) const {
  const float hidden = scrollRect->content->Width() - scrollRect->View().Width();
  const float now = Math::Clamp01(scrollRect->HorizontalPosition());
  if (hidden <= 0 || careerModes.empty()) return now;
  // The right edge shows what is left, which tells that the row goes on.
  const float view = scrollRect->View().Width();
  const auto showsWhole = [&](float left) {
    const float width = target->rect->Width(), tileLeft = target->rect->AnchoredPosition().x - width / 2;
    // One unit of slack on both sides absorbs rounding.
    return tileLeft >= left - 1 && tileLeft + width <= left + view + 1;
  };
  // With a tile to show, the first place that shows it whole; else the nearest.
  float best = 0;
  for (const float left : RestingPlaces()) {
    if (target && showsWhole(left)) return left / hidden;
    if (std::abs(left - now * hidden) < std::abs(best - now * hidden)) best = left;
  }
  return best / hidden;
}

void ModesUI::ScrollTo(Vector3 point) {
  scrollRect->content->SetAnchoredX(UIExtensions::ContentPositionFor(*scrollRect, point).x);
  // Clamped, since centring on a tile near an end could scroll past the content.
  scrollRect->SetHorizontalPosition(Math::Clamp01(scrollRect->HorizontalPosition()));
}

void ModesUI::SetBlockInput(bool active) {
  _blockInput = active;
  scrollRect->SetEnabled(!active);
}

void ModesUI::GameModeClicked(CareerMode* tile) {
  // Tile ids are one higher than the menu's mode index: id 3 opens mode 2, and id 0 opens nothing.
  if (tile && tile->Id() != 0 && !_blockInput) mainMenu->GameModeClicked(tile->Id() - 1);
}

void ModesUI::ShowTiles() {
  for (CareerMode* tile : careerModes) tile->Show();
}

void ModesUI::Show() {
  MenuWindow::Show();
  ShowTiles();
  // Pending unlocks take the whole visit; a changed order waits for a later one.
  if (std::vector<Unlock> unlocks = PendingUnlocks(); !unlocks.empty()) {
    StartRoutine(UnlockModesAnimation(std::move(unlocks)));
    return;
  }
  // Wherever a drag left it, a visit finds whole tiles.
  scrollRect->StopMovement();
  FitWidth();
  scrollRect->SetHorizontalPosition(WholeTilesPosition());

  const Tiles newOrder = GetOrder();
  for (std::size_t slot = 0; slot < currentOrder.size(); ++slot) {
    // Held by value, because `currentOrder` is replaced below while the tile is still needed.
    const Ref<CareerMode> tile = currentOrder[slot];
    // A tile must have changed both its completion and its slot. Tiles that merely shift to make
    // room are passed over, so the animation follows the one that caused the change.
    if (currentOrderState[slot] == IsModeComplete(tile->Type()) || newOrder[slot].Get() == tile.Get()) continue;
    // Order and states are stored before the routine starts, so the next visit does not play the
    // same move again.
    currentOrder = newOrder;
    RememberStates();
    StartRoutine(SwapModesAnimation(tile));
    return;
  }
}

void ModesUI::Hide() {
  for (CareerMode* tile : careerModes) tile->Hide();
  MenuWindow::Hide();
}

Routine ModesUI::UnlockModesAnimation(std::vector<Unlock> unlocks) {
  SetBlockInput(true);
  co_await NextFrame();
  // All keys pending is the case in which `Init` left the tiles unplaced, so they slide in here.
  if (unlocks.size() == std::size(kUnlockKeys)) {
    currentOrder = GetOrder();
    co_await SlideTilesToSlots(nullptr);
  }
  co_await GlideTo(unlocks.front().tile);

  for (const auto& [tile, key] : unlocks) {
    tile->UnlockAnimation();
    // Cleared so that the next visit does not unlock this tile again.
    Preferences::SetInt(key, 0);
  }
  mainMenu->SetEventsMark(true, false);
  ShowTiles();
}

Routine ModesUI::SwapModesAnimation(Ref<CareerMode> moving) {
  SetBlockInput(true);
  // Starts at the tile's old place, so that the player sees it leave.
  ScrollTo(moving->Position());
  co_await Seconds(kPause);
  co_await SlideTilesToSlots(moving);
  co_await GlideTo(moving);
  SetBlockInput(false);
  mainMenu->SetEventsMark(true, false);
  ShowTiles();
}

Routine ModesUI::SlideTilesToSlots(Ref<CareerMode> followed) {
  std::vector<Vector2> starts;
  // Start positions are gathered in slot order to pair with `modesLocalPos`. Raising the tiles in
  // turn makes later slots draw over earlier ones, and the followed tile goes above them all.
  for (const CareerMode* tile : currentOrder) {
    starts.push_back(tile->rect->AnchoredPosition());
    tile->node->SetAsLastSibling();
  }
  if (followed) followed->node->SetAsLastSibling();

  for (float time = 0; time < kSlideTime;) {
    co_await NextFrame();
    time += Time::UnscaledDelta();
    for (std::size_t slot = 0; slot < starts.size(); ++slot) {
      const Vector2 way = modesLocalPos[slot] - starts[slot];
      currentOrder[slot]->rect->SetAnchoredPosition(starts[slot] + way * EaseSnap(time / kSlideTime));
    }
    // Scrolls along in the same frame, so the moving tile stays in view.
    if (followed) ScrollTo(followed->Position());
  }
  co_await Seconds(kPause);
}

Routine ModesUI::GlideTo(Ref<CareerMode> target) {
  UiRect& content = *scrollRect->content;
  scrollRect->StopMovement();
  // The end is found by really scrolling there and reading the content's position. The loop's
  // first pass sets the start again before any frame is awaited, so the jump is not seen.
  const float start = content.AnchoredPosition().x;
  ScrollTo(target->Position());
  scrollRect->SetHorizontalPosition(WholeTilesPosition(target.Get()));
  const float end = content.AnchoredPosition().x;
  if (Math::Approximately(start, end)) co_return;

  for (float time = 0; time < kGlideTime; time += Time::UnscaledDelta()) {
    content.SetAnchoredX(Math::Lerp(start, end, EaseSnap(time / kGlideTime)));
    co_await NextFrame();
  }
  // The last pass of the loop lies short of the full time, so the exact end is set here.
  content.SetAnchoredX(end);
}

}  // namespace Torvesk::Kestrova
