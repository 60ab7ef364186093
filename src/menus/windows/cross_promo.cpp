/*
 * Shows promotional pictures as pages that can be swiped, with arrows and dots when there are
 * several. `Show` builds the pages from the active slots, picks the first one and starts the
 * animation; `Cancel` starts the closing one, and `HideFinished` then hides the window and tells
 * the menu. `_slots` maps a page to its slot, so the two numbers differ once a slot is skipped.
 */
#include "menus/windows/cross_promo.h"

#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/saves/game_data.h"
#include "engine/animation/animator.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kDotGap = 25;  // canvas units
constexpr float kDimDot = 0.1f, kLitDot = 0.5f;

}  // namespace

void CrossPromo::Show() {
  if (_slots.empty()) MakePages();
  // Without a page no closing animation would follow, so the menu is told at once.
  if (_slots.empty()) return MainMenu::Instance()->CloseCrossPromo();

  OnPageChanged(FirstPageOfThisRun());
  scrollSnap->startingPage = _currentPage;
  scrollSnap->GoToPage(_currentPage);
  GameWindow::Show();
  node->Get<Animator>()->SetTrigger("show");
  isUp = true;
}

void CrossPromo::MakePages() {
  ScrollView& scroll = *scrollSnap->node->Get<ScrollView>();
  for (std::size_t slot = 0; slot < std::min(promoOrder.size(), isPromoActive.size()); ++slot) {
    const int picture = promoOrder[slot];
    // A slot is skipped when it is switched off or its picture number has no image, and later
    // pages move up.
    if (isPromoActive[slot] != 1 || picture < 0 || picture >= std::ssize(promoImages) || !promoImages[picture])
      continue;
    promoImageTemplate.Instantiate(scroll.content->node)->sprite = promoImages[picture];
    _slots.push_back(static_cast<int>(slot));
  }
  scrollSnap->LayOutPages();

  const bool several = PageCount() > 1;
  leftArrow->SetActive(several);
  rightArrow->SetActive(several);
  scroll.horizontal = several;
  if (several) MakeDots();
}

void CrossPromo::MakeDots() {
  for (int page = 0; page < PageCount(); ++page) {
    Button* dot = pageImageTemplate.Instantiate(dotsParent);
    // Centres the row of dots on its parent: three dots 15 wide stand at -40, 0 and 40.
    dot->rect->SetAnchoredX((dot->rect->Width() + kDotGap) * (page - (PageCount() - 1) / 2.0f));
    dot->clicked.Subscribe(this, [this, page] { SetIndex(page); });
    pageImages.push_back(dot->node->Get<UiImage>());
  }
}

int CrossPromo::FirstPageOfThisRun() const {
  const int counter = GameData::GetIntOr(Core::CrossPromoClickCounter);
  // The counter holds the page for the next run, one past this run's, so opening again takes one
  // off. With three pages a counter of 3 wraps to page 0 and is stored as 1, and a second opening
  // gives 0 again.
  if (GameData::GetIntOr(Core::CrossPromoThisSession) != 0) return counter - 1;
  const int page = ValidateIndex(counter);
  GameData::SetInt(Core::CrossPromoThisSession, 1);
  GameData::SetInt(Core::CrossPromoClickCounter, page + 1);
  return page;
}

// Wraps by a single step and not by remainder: with three pages, 3 and 7 both give 0, and -1 and
// -5 both give 2.
int CrossPromo::ValidateIndex(int index) const {
  if (index < 0) return PageCount() - 1;
  return index < PageCount() ? index : 0;
}

void CrossPromo::OnPageChanged(int page) {
  _currentPage = ValidateIndex(page);
  for (int dot = 0; dot < std::ssize(pageImages); ++dot)
    pageImages[dot]->SetAlpha(dot == _currentPage ? kLitDot : kDimDot);
}

void CrossPromo::ButtonClicked() {
  if (isUp) PlaySound(SoundType::ButtonClick);
}

void CrossPromo::Cancel() {
  // Clearing the flag here makes a second tap during the closing animation do nothing.
  if (!std::exchange(isUp, false)) return;
  node->Get<Animator>()->SetTrigger("hide");
  PlaySound(SoundType::ButtonClick);
}

void CrossPromo::HideFinished() {
  Hide();
  MainMenu::Instance()->CloseCrossPromo();
}

}  // namespace Torvesk::Kestrova
