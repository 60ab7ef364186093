/*
 * Feeds touches to a canvas and checks which node catches them and which handlers hear what, in
 * which order. The touch helpers run a frame after each change, so events have arrived when they
 * return, while `Pointers::HitTest` is asked straight after a change.
 */
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/on_screen_stick.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

class Recorder : public Component, public HoverHandler, public PressHandler, public ClickHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }

  std::string heard;
};

class DragRecorder : public Recorder, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
  void OnDrag(const PointerEvent&) override { heard += "drag "; }
  void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};

TEST_F(UiTest, EventsBubbleUpInTheirOrderEvenWhilePaused) {
  Time::SetScale(0);
  DragRecorder* handler = Make<DragRecorder>(canvas, {0, 0, 300, 300});
  Touchable<UiImage>(handler, {0, 0, 300, 300});
  // The handler has no graphic: the touch lands on its child and comes up to it. One move of 100
  // both begins the drag and is its first step. The click still comes, as the drag is the
  // handler's own.
  Pull({50, 50}, {150, 50}, 1);
  Up({150, 50});
  EXPECT_EQ(handler->heard, "enter down begin drag up click end exit ");
}

TEST_F(UiTest, OnlyAnothersDragCancelsAClick) {
  UiRect* list = Make<UiRect>(canvas, {0, 0, 300, 300});
  Recorder* row = Touchable<Recorder>(list, {0, 0, 300, 300});
  const auto slide = [&](float distance) {
    Pull({50, 50}, {50 + distance, 50}, 1);
    Up({50 + distance, 50});
    return std::exchange(row->heard, {});
  };
  EXPECT_EQ(slide(100), "enter down up click exit ");
  // Ends at 450, outside the row's 300, so the row hears an exit on the move and no click.
  EXPECT_EQ(slide(400), "enter down exit up ");
  // From here the list above the row listens to drags. A slide of 4 is too short to be one and
  // still clicks; 100 is a drag, which the list takes, and the row loses its click.
  list->node->Add<DragRecorder>();
  EXPECT_EQ(slide(4), "enter down up click exit ");
  EXPECT_EQ(slide(100), "enter down up exit ");
}

TEST_F(UiTest, FingersAreIndependentAndACancelledOneDoesNotClick) {
  Recorder* left = Touchable<Recorder>(canvas, {0, 0, 100, 100});
  Recorder* right = Touchable<Recorder>(canvas, {200, 0, 100, 100});
  Down({50, 50}, 1);
  Down({250, 50}, 2);
  Up({250, 50}, 2);
  // The feed call runs no frame of its own as the helpers do, so `Step` must follow.
  InputFeed::TouchCancel(1);
  Step();
  EXPECT_EQ(left->heard, "enter down up exit ");
  EXPECT_EQ(right->heard, "enter down up click exit ");
}

TEST_F(UiTest, APointerIsOverUiInTheFrameItLandsEvenIfThatDestroysIt) {
  Button* button = Touchable<Button>(canvas, {0, 0, 100, 100});
  button->pressed.Subscribe([button] { button->node->DestroyNow(); });
  Down({50, 50});
  EXPECT_TRUE(Pointers::IsOverUi(0));
  Up({50, 50});
  Down({50, 50});
  // The first press destroyed the button, yet counted as over it in that frame; this one lands on
  // bare canvas.
  EXPECT_FALSE(Pointers::IsOverUi());
}

TEST_F(UiTest, WhatIsInFrontCatchesUnlessASwitchSaysOtherwise) {
  Node* back = Touchable<UiImage>(canvas, {0, 0, 100, 100})->node;
  Canvas* nested = Make<Canvas>(canvas, {0, 0, 10, 10});
  UiImage* front = Touchable<UiImage>(nested, {0, 0, 100, 100});
  const auto hit = [] { return Pointers::HitTest({50, 50}); };
  EXPECT_EQ(hit(), front->node);

  CanvasGroup* group = nested->node->Add<CanvasGroup>();
  group->catchesPointers = false;
  // Both would block here: the group catches nothing, and the mask of 10 x 10 leaves out (50, 50).
  // Disabled, neither has a say.
  for (Component* blocker : std::initializer_list<Component*>{group, nested->node->Add<RectMask>()})
    blocker->SetEnabled(false);
  // Each switch is flipped and put back. The group and the mask start off and the others on, so
  // every flip lets the touch through to `back`.
  for (Component* toggled : std::initializer_list<Component*>{group, nested->node->Get<RectMask>(), front, nested,
                                                              nested->node->Add<Raycaster>()}) {
    toggled->SetEnabled(!toggled->IsEnabled());
    EXPECT_EQ(hit(), back);
    toggled->SetEnabled(!toggled->IsEnabled());
    EXPECT_EQ(hit(), front->node);
  }

  back->SetAsLastSibling();
  EXPECT_EQ(hit(), back);
  nested->overrideSorting = true;
  nested->sortingOrder = 1;
  EXPECT_EQ(hit(), front->node);
  canvas->SetEnabled(false);
  EXPECT_EQ(hit(), nullptr);
}

TEST_F(UiTest, ATouchMarginReachesPastTheDrawingAsFarAsMasksAndWhatIsInFrontAllow) {
  UiRect* list = Make<UiRect>(canvas, {100, 100, 400, 200}, "list");
  UiImage* row = Touchable<UiImage>(list, {100, 50, 100, 40}, "row");
  row->touchMargin = {.left = 20, .bottom = 30, .right = 10, .top = 5};
  // The row is at 200 to 300 by 150 to 190, and the margins widen it to 180 to 310 by 120 to 195.
  const Rect area = Rect::FromCorners({180, 120}, {310, 195});
  ASSERT_EQ(Canvas::TouchArea(*row), area);
  // Just inside and just outside each side, the hit test agrees with the touch area.
  const auto agrees = [&] {
    for (const Vector2 point :
         {Vector2(180.5f, 150), Vector2(179.5f, 150), Vector2(309.5f, 150), Vector2(310.5f, 150), Vector2(250, 120.5f),
          Vector2(250, 119.5f), Vector2(250, 194.5f), Vector2(250, 195.5f)}) {
      const bool inside = Canvas::TouchArea(*row) && Canvas::TouchArea(*row)->Contains(point);
      if ((Pointers::HitTest(point) == row->node) != inside) return false;
    }
    return true;
  };
  EXPECT_TRUE(agrees());

  // Narrows the list to end at 290, so the mask cuts the row and its margin there.
  list->SetOffsets({100, 100}, {290, 300});
  list->node->Add<RectMask>();
  EXPECT_EQ(Canvas::TouchArea(*row), Rect::FromCorners({180, 120}, {290, 195}));
  EXPECT_TRUE(agrees());

  Node* over = Touchable<UiImage>(canvas, {0, 0, 200, 400}, "over")->node;
  // `over` ends at 200 and so covers only the strip of margin left of the row.
  EXPECT_EQ(Pointers::HitTest({190, 150}), over);
  EXPECT_EQ(Pointers::HitTest({250, 150}), row->node);
  row->touchMargin = {};
  EXPECT_EQ(Canvas::TouchArea(*row), Rect::FromCorners({200, 150}, {290, 190}));
  EXPECT_EQ(Pointers::HitTest({250, 140}), nullptr);
}

TEST_F(UiTest, OfCanvasesInEqualPlaceTheOneEnabledLastCatches) {
  Node* first = Touchable<UiImage>(canvas, {0, 0, 100, 100})->node;
  Canvas* second = Node::Create("second").Add<Canvas>();
  second->node->Add<Raycaster>();
  Node* over = Touchable<UiImage>(second, {0, 0, 100, 100})->node;
  const auto hit = [] { return Pointers::HitTest({50, 50}); };
  EXPECT_EQ(hit(), over);
  canvas->SetEnabled(false);
  // Puts this canvas in front of its equal, until the sorting order, which weighs more, sends it
  // behind.
  canvas->SetEnabled(true);
  EXPECT_EQ(hit(), first);
  canvas->sortingOrder = -1;
  EXPECT_EQ(hit(), over);
}

TEST_F(UiTest, ClearingAButtonKeepsItsAuthoredListeners) {
  Button* button = Touchable<Button>(canvas, {0, 0, 100, 100});
  std::string heard;
  button->clicked.Subscribe([&] { heard += "r"; });
  button->authoredClick.Subscribe([&] { heard += "a"; });
  Tap({50, 50});
  button->clicked.Clear();
  Tap({50, 50});
  button->SetInteractable(false);
  Tap({50, 50});
  button->SetInteractable(true);
  canvas->node->Add<CanvasGroup>()->interactable = false;
  Tap({50, 50});
  // The first tap gives "ar", the authored listener first though subscribed last, and the second
  // "a" after the clear. The last two give nothing.
  EXPECT_EQ(heard, "ara");
}

TEST_F(UiTest, TheStickSnapsToOneFingerAndFeedsItsOwnAxes) {
  OnScreenStick* stick = Touchable<OnScreenStick>(canvas, {0, 0, 600, 600});
  stick->base = Make<UiRect>(stick, {0, 0, 200, 200});
  stick->stick = stick->base->node->AddChild<UiRect>("knob");

  Pull({300, 300}, {350, 300});
  EXPECT_THAT(stick->base->Position(), IsAt(300, 300));
  // The base centres on the finger where it lands, and its half width of 100 is a full push, so 50
  // is 0.5.
  EXPECT_FLOAT_EQ(OnScreenStick::Axis("Horizontal"), 0.5f);
  EXPECT_EQ(Input::Axis("Horizontal"), 0);

  Down({500, 500}, 1);
  Up({500, 500}, 1);
  Move({300, 0});
  // 300 below the centre counts as 100: the axis stops at -1 and the knob at the base's edge.
  EXPECT_FLOAT_EQ(OnScreenStick::Axis("Vertical"), -1);
  EXPECT_THAT(stick->stick->Position(), IsAt(300, 200));

  Up({300, 0});
  EXPECT_EQ(OnScreenStick::Axis("Vertical"), 0);
  EXPECT_THAT(stick->stick->Position(), IsAt(100, 100));
}

}  // namespace
}  // namespace Engine
