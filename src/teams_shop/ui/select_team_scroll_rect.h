#pragma once

#include "engine/math/curve.h"
#include "engine/ui/carousel.h"
#include "engine/ui/ui_text.h"
#include "menus/menu_window.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvesk::Kestrova {

class SelectTeamScrollCell;

/// One card of a carousel: a team or a drill.
struct ScrollViewCellData {
  enum State { kLocked, kOpen, kDone };

  std::shared_ptr<Sprite> sprite;
  /// What the window is told.
  int teamId = 0;
  int state = kOpen;
  std::string desc = {}, title = {};
  /// From 1.
  int indexInCategory = 0;
  std::shared_ptr<Sprite> practiceImage = {};
};

/// What the cards of one carousel share.
struct ScrollViewCellContext {
  std::function<void(SelectTeamScrollCell&)> OnPressedCell, OnSwitchedFocusCell;
  int SelectedIndex = 0;
};

/// A window that a carousel reports to.
class BaseScrollRectWindow : public MenuWindow {
 public:
  virtual void SelectItemById(int /*id*/, bool /*force*/) {}
  // NOLINTBEGIN(performance-unnecessary-value-param): overrides keep the sprite.
  virtual void SetDescriptionText(const std::string& /*title*/, const std::string& /*desc*/,
                                  std::shared_ptr<Sprite> /*sprite*/, Node& /*cell*/) {}
  // NOLINTEND(performance-unnecessary-value-param)
};

/// A card, which grows and brightens towards the middle.
class SelectTeamScrollCell : public CarouselCell<ScrollViewCellData, ScrollViewCellContext> {
 public:
  void SetContext(ScrollViewCellContext* context) override { _context = context; }
  void UpdateContent(const ScrollViewCellData& data) override;
  void UpdatePosition(float position) override;
  void OnPressedCell();

  /// Colours a drill's card by its state.
  void SetCell(const ScrollViewCellData& data, bool reward);
  void SetSelected(bool selected);
  void PlayUnlockPS();
  void PlayDonePS();

  Ref<UiImage> logo;
  /// Over the position across the view, 0 to 1.
  Curve scaleCurve{{0, 0.7f}, {0.5f, 1}, {1, 0.7f}}, transparencyCurve{{0, 0.7f}, {0.5f, 1}, {1, 0.7f}};
  /// The card's width, and how many there are across the view.
  float singleSirka = 274;
  int pocetPrvkovNaSirku = 7;

  // A drill's card has both marks, and these with them.
  Ref<Node> locked, done;
  Ref<UiImage> titleObject, line, bg;
  Ref<UiText> title;
  Ref<ParticleSystem> psUnlock, psDone;
  std::shared_ptr<Sprite> lockSprite;
  Color logoColor = Color::Bytes(131, 255, 244), lineColor{1, 1, 1, 0.3f};

 private:
  /// False for a card without marks.
  bool ShowState(const ScrollViewCellData& data);

  ScrollViewCellContext* _context = nullptr;
  bool _selected = false, _rewardCell = false;
};

/// A row of cards whose middle one is chosen, over a line that shows how far they are unlocked.
class SelectTeamScrollRect : public Carousel<ScrollViewCellData, ScrollViewCellContext> {
 public:
  void OnCreate() override;
  void OnEnable() override { SetRunning(true); }
  void OnDisable() override { SetRunning(false); }

  /// Needs at least one card. Those before `lockedIdx` are unlocked.
  void UpdateData(std::vector<ScrollViewCellData> data, int lockedIdx, bool first);
  void SelectCellByIndex(int index, bool audio, float time);
  int SelectedTeamID() const { return cellData.at(_context.SelectedIndex).teamId; }
  std::vector<SelectTeamScrollCell*> CellList() const;

  Ref<BaseScrollRectWindow> parent;
  Ref<CarouselScroller> scrollPositionController;
  /// The unlocked and the locked stretch of the line. Optional.
  Ref<UiRect> bgLine, bgLine2;
  float cellWidth = 274;

 private:
  void SetRunning(bool running);
  void UpdateBgLines(float pos);
  void CellSelected(int cellIndex);
  int ClampedIndex(int index) const { return Math::Clamp(index, 0, static_cast<int>(cellData.size()) - 1); }

  ScrollViewCellContext _context;
  float _bgLine2Offset = 0;
};

}  // namespace Torvesk::Kestrova
