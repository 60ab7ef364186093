#include "engine/ui/page_snap.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kSettleRate = 10;   // the share of the way left that is covered, a second
constexpr float kSettled = 0.5f;    // canvas units
constexpr float kFlickSpeed = 300;  // canvas units a second; a faster release turns the page

}  // namespace

float PageSnap::PageWidth() const { return Scroll().View().Width(); }

void PageSnap::LayOutPages() {
  UiRect& content = *Scroll().content;
  _pageCount = 0;
  for (Node* child : content.node->Children()) {
    if (!child->IsActive()) continue;
    UiRect& page = *UiRect::Of(*child);
    page.SetAnchors({0, 0}, {0, 1});
    page.SetOffsets({_pageCount * PageWidth(), 0}, {(_pageCount + 1) * PageWidth(), 0});
    ++_pageCount;
  }
  // Stretched over the view, so the size delta is the width of the pages after the first.
  content.SetAnchors(Vector2::kZero, Vector2::kOne);
  content.SetPivot({0, 0.5f});
  content.SetSizeDelta({std::max(_pageCount - 1, 0) * PageWidth(), 0});
}

int PageSnap::CurrentPage() const {
  const int nearest = Math::RoundToInt(-Scroll().content->AnchoredPosition().x / PageWidth());
  return Math::Clamp(nearest, 0, std::max(_pageCount - 1, 0));
}

void PageSnap::GoToPage(int page) { _target = Math::Clamp(page, 0, std::max(_pageCount - 1, 0)); }

void PageSnap::OnFirstFrame() {
  LayOutPages();
  GoToPage(_target.value_or(startingPage));
  Scroll().content->SetAnchoredX(-*_target * PageWidth());
}

void PageSnap::Update() {
  if (_target) {
    UiRect& content = *Scroll().content;
    const float goal = -*_target * PageWidth();
    const float x = Math::Lerp(content.AnchoredPosition().x, goal, kSettleRate * Time::UnscaledDelta());
    if (std::abs(goal - x) < kSettled) _target.reset();
    content.SetAnchoredX(_target ? x : goal);
    Scroll().StopMovement();
  }
  const int page = CurrentPage();
  if (std::exchange(_reportedPage, page) != page) pageChanged.Raise(page);
}

void PageSnap::OnBeginDrag(const PointerEvent&) {
  _target.reset();
  _grabbedPage = CurrentPage();
}

void PageSnap::OnEndDrag(const PointerEvent&) {
  const float speed = Scroll().velocity.x;
  const bool flicked = std::abs(speed) > kFlickSpeed && CurrentPage() == _grabbedPage;
  GoToPage(flicked ? _grabbedPage + (speed < 0 ? 1 : -1) : CurrentPage());
}

}  // namespace Engine
