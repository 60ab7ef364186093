#pragma once

#include <vector>

#include "core/widgets/game_window.h"
#include "engine/ui/button.h"
#include "engine/ui/page_snap.h"

namespace Torvesk::Kestrova {

/// A carousel of promotions, which starts on another one in each run of the game; its button leads nowhere. The
/// animator on its node has the triggers "show" and "hide".
class CrossPromo : public GameWindow {
 public:
  /// Does nothing without a picture.
  void Show() override;
  bool IsUp() const { return isUp; }
  void Cancel();
  void HideFinished();
  void ButtonClicked();

  /// Wraps round at both ends.
  int ValidateIndex(int index) const;
  void ChangeIndex(bool increase) { SetIndex(_currentPage + (increase ? 1 : -1)); }
  void SetIndex(int index) { scrollSnap->GoToPage(ValidateIndex(index)); }
  void OnPageChanged(int page);
  int CurrentPage() const { return _currentPage; }
  /// The slot that the current page shows.
  int GetActualPage() const { return _slots.empty() ? 0 : _slots[_currentPage]; }

  Ref<Node> leftArrow, rightArrow;
  Ref<PageSnap> scrollSnap;
  Prefab<UiImage> promoImageTemplate;
  /// A dot is a button with an image on its node.
  Prefab<Button> pageImageTemplate;
  Ref<Node> dotsParent;
  std::vector<std::shared_ptr<Sprite>> promoImages;
  /// For each slot: which picture, and 1 when it is shown.
  std::vector<int> promoOrder{0, 1, 2, 3, 4, 5}, isPromoActive{1, 1, 1, 1, 1, 1};

 private:
  void MakePages();
  void MakeDots();
  int FirstPageOfThisRun() const;
  int PageCount() const { return static_cast<int>(_slots.size()); }

  std::vector<int> _slots;
  std::vector<Ref<UiImage>> pageImages;
  int _currentPage = 0;
  bool isUp = false;
};

}  // namespace Torvesk::Kestrova
