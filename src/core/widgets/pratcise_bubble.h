#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/widgets/game_window.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// Where the bubble's arrow is: the edge, then the end of that edge. The three centred forms have none.
enum class PratciseBubbleDirection {
  LeftBottom,
  RightBottom,
  LeftTop,
  RightTop,
  Center,
  CenterTop,
  CenterBottom,
  BottomLeft,
  TopLeft,
  BottomRight,
  TopRight
};

/// What a bubble needs of the practice scene's controller, when there is one.
class IHintHost {
 public:
  /// The player has closed the bubble: put the level's own hint back.
  virtual void HintBubbleDefaultText() = 0;

 protected:
  ~IHintHost() = default;
};

/// Where a bubble points: a fixed place among its anchors, or a point of a node on any canvas. It follows a node while
/// it shows, so the arrow stays at its button when the screen changes size.
struct BubbleTip {
  BubbleTip() = default;
  BubbleTip(Vector2 place) : place(place) {}  // NOLINT(google-explicit-constructor): a place is the usual tip
  /// `at` is in 0..1 of the node's rectangle.
  explicit BubbleTip(UiRect* target, Vector2 at = {0.5f, 0.5f}) : target(target), at(at) {}

  Vector2 place;
  UiRect* target = nullptr;
  Vector2 at{0.5f, 0.5f};
};

/// The speech bubble of hints and tutorials. The animator on its node has the triggers "show", "hide" and "default".
class PratciseBubble : public GameWindow {
 public:
  void OnCreate() override;
  void Show() override;

  /// Sizes it to the text and points it at a place, without showing it. `autoTurn` picks the direction from the place's
  /// quadrant. `hotfix` leaves the text more room. Wherever it points, its body stays on the screen.
  void Setup(std::string_view text, BubbleTip tip, bool autoTurn, PratciseBubbleDirection dir, bool centerText = false,
             bool swipeMode = false, bool upperCase = true, bool hotfix = false);
  void UpdateText(std::string_view newText) { Setup(newText, Tip(), _autoTurn, _askedDir); }
  void ForceUpdate() { UpdateText(GetCurrentText()); }
  /// Follows its node and keeps clear of the screen's edges.
  void LateUpdate() override;

  /// Opens it, freezing the game, or closes it.
  void Clicked();
  void AnimationEventEnd() { animating = false; }
  void AnimationEventHide();
  /// Both hide it at once; only `ForceHide` lets the game run on.
  void DefaultState();
  void ForceHide();

  void SetFontSize(int size);
  void SetupCanvas(CanvasSpace space, Camera* camera, int sortingOrder, int planeDistance);
  void ChangeColor(Color color);

  std::string GetCurrentText() const { return contents->Text(); }
  /// How often it has been shown since its last `Setup`.
  int ShowCounter() const { return _showCounter; }
  bool IsSwipeMode() const { return _isSwipeMode; }
  /// The node that it points at, if any, and its place among its anchors.
  const UiRect* TipTarget() const { return _target.Get(); }
  Vector2 AnchoredPosition() const { return _anchoredPos; }
  bool AutoTurns() const { return _autoTurn; }
  PratciseBubbleDirection Direction() const { return _dir; }

  /// Backgrounds with an arrow at the side, with none, and with one on top.
  std::shared_ptr<Sprite> defaultSprite, centerSprite, verticalSprite;
  /// The outer rectangle, with its pivot at the bottom left.
  Ref<UiRect> bgRect;
  /// The background image, which fills `bgRect`.
  Ref<UiRect> bublinqaBg;
  /// Anchored at the top left of `bgRect`.
  Ref<UiText> contents;
  /// Canvas units.
  float verticalPadding = 40;
  float horizontalPadding = 40;
  float arrowOffsetX = 20;
  float arrowOffsetY = 40;
  float extraLeftPadding = 30;
  float extraRightPadding = 10;
  /// A longer line is wrapped.
  float maxTextWidth = 1100;
  /// Controls on the screen, which it keeps clear of while they show. A bubble with an arrow stays at its point and
  /// wraps its lines short of those it would reach over; one without, which points at nothing, rises above those it
  /// would cover where the screen has room for it there, and otherwise stays where it is.
  std::vector<Ref<UiRect>> keepClearOf;
  /// It is opening or closing.
  bool animating = false;

 private:
  struct Layout;

  Layout LayoutFor(PratciseBubbleDirection dir, Vector2 textSize, bool hotfix) const;
  /// The whole layout for lines of that width.
  Layout LayoutAt(PratciseBubbleDirection dir, float textWidth) const;
  void Lay(PratciseBubbleDirection dir, float textWidth);
  Layout SideLayout(Layout plain, bool atLeft, bool atTop) const;
  Layout VerticalLayout(Layout plain, bool atLeft, bool atTop, bool hotfix) const;
  BubbleTip Tip() const { return _target ? BubbleTip(_target, _targetAt) : BubbleTip(_anchoredPos); }
  /// Where the node pointed at now is, as an anchored position; none when it cannot be seen from here.
  std::optional<Vector2> TargetPlace() const;
  /// Moves the body to the tip, then as little as it takes to lie inside the screen.
  void Place();
  /// The body's parent, where it is placed, and the screen and a body there.
  Node& Space() const;
  Rect Screen() const;
  Rect BodyAt(Vector2 position, Vector2 size, Vector2 insetMin, Vector2 insetMax) const;
  /// A body laid out so, at the tip.
  Rect BodyFor(const Layout& layout) const;
  const std::vector<Rect>& ShownControls() const;
  /// The way it was asked to point, or that arrow at the other end of its edge where only that keeps the body off the
  /// shown controls, and the lines for it.
  std::pair<PratciseBubbleDirection, float> SideClearOfControls() const;
  /// The longest lines, no longer than its own, that keep the body of an arrow short of the shown controls on its
  /// far side, words kept whole.
  float WidthClearOfControls(PratciseBubbleDirection dir, const std::vector<Rect>& controls) const;
  /// How far a body from `low` of `size`, in the space of its parent, must rise to clear the controls it covers.
  float RiseOverControls(Vector2 low, Vector2 size) const;

  int _showCounter = 0;
  Vector2 _anchoredPos;
  Ref<UiRect> _target;
  Vector2 _targetAt;
  /// From the tip to the body's anchored position.
  Vector2 _bodyOffset;
  /// Of the lines: as the text asks, and as laid out.
  float _naturalWidth = 0, _textWidth = 0;
  bool _centerText = false, _hotfix = false;
  mutable std::vector<Rect> _shownControls;
  bool _autoTurn = true;
  /// As asked, and as laid out.
  PratciseBubbleDirection _askedDir = PratciseBubbleDirection::LeftBottom, _dir = PratciseBubbleDirection::LeftBottom;
  Align _baseTextAnchor = Align::TopLeft;
  bool _isSwipeMode = false;
  float _currentTimeScale = 1;
};

}  // namespace Torvesk::Kestrova
