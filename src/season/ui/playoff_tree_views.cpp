#include "core/audio/sound_type.h"
#include "core/widgets/pratcise_bubble.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "menus/widgets/scrolling.h"
#include "season/ui/playoff_tree.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kChangeTime = 0.5f;  // seconds
/// World units: after the first a drag is either a scroll or a swipe, and after the second a swipe changes the view.
constexpr float kDragDecided = 1, kSwipeLength = 2;
/// Canvas units that the bracket may stick out of its view without a fade.
constexpr float kUnfadedOverhang = 15;
/// How much narrower a column's header is than its ties.
constexpr float kHeadInset = 16;
/// Canvas units by which an edge may reach into a tie and still count as passing it.
constexpr float kCutSlack = 1;

float HeightOf(int view) { return view == 0 ? PlayoffTree::kExpandedSize : PlayoffTree::kCollapsedSize; }

}  // namespace

void PlayoffTree::FocusMyTeam() {
  if (!myPair) return;
  // The heads are written again, and a change still running ends: left as they were, the bracket would come back
  // showing the player's stages under the heads of another view, or slide away from them.
  ShowView(myTeamStagePosition);
  ScrollToMyTie();
}

std::vector<const UiRect*> PlayoffTree::ShownTies() const {
  std::vector<const UiRect*> ties;
  for (const TournamentMatchPair* pair : slots) {
    const CanvasGroup* shown = pair ? pair->node->Get<CanvasGroup>() : nullptr;
    if (!shown || shown->alpha <= 0) continue;
    for (const TournamentMatch* tie : pair->Ties()) ties.push_back(tie->rect);
  }
  return ties;
}

void PlayoffTree::ScrollToMyTie() {
  if (!myPair) return;
  UIExtensions::ScrollToCenter(*matchParentScroll, *myPair->rect);
  if (_bubbleRoom > 0 && stageProgress == 0) matchParentScroll->SetVerticalPosition(_bubbleBelow ? 0 : 1);
}

void PlayoffTree::ShowView(int view) {
  _change.Stop();
  stageProgress = view;
  UpdateStageProgress(TimeOf(view));
  ChangeContainerSize(HeightOf(view));
  UpdateStageTexts(view);
}

void PlayoffTree::StepView(int step, bool audio) {
  if (_change.IsRunning()) return;
  const int view = Math::Clamp(stageProgress + step, 0, kLastView);
  if (view != stageProgress) _change = StartRoutine(ChangeStageProgress(view));
  if (audio) PlaySound(SoundType::ButtonClick);
}

Routine PlayoffTree::ChangeStageProgress(int view) {
  UpdateStageTexts(view);
  co_await NextFrame();
  for (float elapsed = Time::Delta(); elapsed < kChangeTime; elapsed += Time::Delta()) {
    const float done = progressCurve.Evaluate(elapsed / kChangeTime);
    UpdateStageProgress(Math::Lerp(TimeOf(stageProgress), TimeOf(view), done));
    ChangeContainerSize(Math::Lerp(HeightOf(stageProgress), HeightOf(view), done));
    co_await NextFrame();
  }
  ShowView(view);
}

void PlayoffTree::UpdateStageProgress(float time) {
  _shownTime = time;
  for (TournamentMatchPair* pair : slots) pair->SetProgress(time);
  lastViewOverlay->SetAnchoredX((1 - time) * lastViewOverlay->Width());
}

void PlayoffTree::ChangeContainerSize(float height) {
  _height = height;
  // The room for the bubble goes with the first view's height.
  const float bubbleRoom = _bubbleRoom * Math::InverseLerp(kCollapsedSize, kExpandedSize, height);
  const float view = matchParentScroll->rect->Height(), shown = height * _layout.rowScale + bubbleRoom;
  // A bracket shorter than its view is centred in it; the pairs hang from the top of the container, below the room
  // for a bubble that stands above them.
  const float centring = std::max(0.0f, (view - shown) / 2);
  const float topRoom = centring + (_bubbleBelow ? 0 : bubbleRoom);
  if (topRoom != _layout.topRoom) {
    _layout.topRoom = topRoom;
    for (TournamentMatchPair* pair : slots) pair->SetProgress(_shownTime);
  }
  const float whole = shown + 2 * centring;
  matchParent->SetHeight(whole + FootRoom(whole - view));
  if (topGradient) topGradient->SetEnabled(view < shown - kUnfadedOverhang);
}

float PlayoffTree::FootRoom(float edge) const {
  if (edge <= 0) return 0;
  const float top = matchParent->LocalRect().Max().y;
  const std::vector<const UiRect*> ties = ShownTies();
  float room = 0;
  // Each step clears one tie, which may leave the edge in a tie of the other column.
  for (bool moved = true; moved;) {
    moved = false;
    for (const UiRect* tie : ties) {
      const Rect bounds = tie->BoundsIn(*matchParent->node);
      const float from = top - bounds.Max().y, to = top - bounds.Min().y, at = edge + room;
      if (from + kCutSlack < at && at < to - kCutSlack) {
        room = to - edge;
        moved = true;
      }
    }
  }
  return room;
}

BracketLayout BracketLayout::For(Vector2 viewSize) {
  BracketLayout layout;
  const float room = (viewSize.x - 2 * kSideRoom - kColumnGap) / 2;
  layout.tieWidth = std::clamp(room, kTieWidth, kWidestTie);
  layout.rowScale = std::clamp(viewSize.y / kViewHeight, 1.0f, kMostRowScale);
  return layout;
}

void PlayoffTree::LateUpdate() {
  const Vector2 view = matchParentScroll->rect->Size();
  if (view == _laidOutFor) return;
  _laidOutFor = view;
  _layout = BracketLayout::For(view);
  for (int column = 0; column < 2; ++column) {
    UiRect* head = column == 0 ? leftHead : rightHead;
    if (!head) continue;
    head->SetAnchoredX(_layout.ColumnX(column));
    head->SetWidth(_layout.tieWidth - kHeadInset);
  }
  UpdateStageProgress(_shownTime);
  ChangeContainerSize(_height);
  if (_bubbleInfoId != 0) MakeRoomForBubble();
  // The rows have moved, and the player's tie must not slip out of sight.
  if (!_change.IsRunning() && stageProgress == myTeamStagePosition) ScrollToMyTie();
}

void PlayoffTree::UpdateStageTexts(int view) {
  lavyStlpec->SetText(StageName(view));
  pravyStlpec->SetText(StageName(view + 1));
}

void PlayoffTree::Update() {
  TournamentScreen::Update();
  const Camera* cam = Camera::Main();
  if (IsHidden() || !cam) return;
  const Vector2 pointer = cam->ScreenToWorldPoint(Vector3(Input::PointerPosition())).XY();

  if (Input::PointerDown() && !(isSecondTapAt && isSecondTapAt(Input::PointerPosition()))) bubble->Hide();
  if (Input::PointerDown() && !swiping) {
    swiping = true;
    startPosition = pointer;
  } else if (Input::PointerUp()) {
    ResetSwipe();
  } else if (swiping) {
    FollowSwipe(pointer - startPosition);
  }
}

void PlayoffTree::FollowSwipe(Vector2 travel) {
  const bool strayed = std::abs(travel.y) > kDragDecided;
  if (strayed && matchParentScroll->vertical) blockSwipe = true;
  if (blockSwipe) return;
  if (std::abs(travel.x) > kDragDecided) matchParentScroll->vertical = false;
  if (strayed || std::abs(travel.x) <= kSwipeLength) return;
  StepView(travel.x > 0 ? -1 : 1, false);
  swiping = false;
}

void PlayoffTree::ResetSwipe() {
  swiping = blockSwipe = false;
  matchParentScroll->vertical = true;
}

}  // namespace Torvesk::Kestrova
