#include "engine/ui/carousel.h"
#include "engine/ui/page_snap.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// A view of 400 x 400 onto content 1400 long, at its top.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    view->horizontal = false;
    view->content = content;
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetOffsets({0, -1400}, {});
  }

  ScrollView* view = Touchable<ScrollView>(canvas, {0, 0, 400, 400});
  UiRect* content = Make<UiRect>(view, {});
};

TEST_F(ScrollTest, TheNormalizedPositionIsUnclampedAndRightAtOnce) {
  EXPECT_FLOAT_EQ(view->VerticalPosition(), 1);
  content->SetAnchoredY(1500);
  EXPECT_FLOAT_EQ(view->VerticalPosition(), -0.5f);
  content->SetHeight(3400);
  EXPECT_FLOAT_EQ(view->VerticalPosition(), 0.5f);
  view->SetVerticalPosition(0);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 3000);

  content->SetHeight(100);
  view->SetVerticalPosition(Math::Clamp01(view->VerticalPosition()));
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

TEST_F(ScrollTest, ContentGlidesOnAndSpringsBack) {
  Pull({200, 100}, {250, 300});
  Up({250, 300});
  const float released = content->AnchoredPosition().y;
  RunFor(4);
  EXPECT_GT(content->AnchoredPosition().y, released + 200);
  EXPECT_EQ(content->AnchoredPosition().x, 0);
  EXPECT_EQ(view->velocity, Vector2::kZero);

  view->SetVerticalPosition(1);
  Pull({200, 300}, {200, 100});
  EXPECT_NEAR(content->AnchoredPosition().y, -80, 40);
  Up({200, 100});
  RunFor(2);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.1f);
}

TEST_F(ScrollTest, AListThatRestsOnRowsLetGoAnywhereStopsWithARowAtItsTopOrAtItsFoot) {
  // Ten rows of 140: the view, 400 high, shows a whole number of them at no place but with a row at its top.
  constexpr float kRow = 140, kFoot = 1000;
  for (int row = 0; row < 10; ++row) Make<UiRect>(content, {0, 1400 - kRow * static_cast<float>(row + 1), 400, kRow});
  view->restsOnRows = true;
  struct Drag {
    float from, to;
    int frames;
  };
  // Slow drags that stop within a row, one close to the foot, a fling that glides on, and one past the foot.
  for (const Drag drag : {Drag{100, 300, 60}, Drag{100, 190, 60}, Drag{300, 200, 60}, Drag{20, 380, 80},
                          Drag{100, 250, 5}, Drag{20, 380, 3}}) {
    SCOPED_TRACE(testing::Message() << drag.from << " to " << drag.to << " in " << drag.frames);
    Pull({200, drag.from}, {200, drag.to}, drag.frames);
    Up({200, drag.to});
    RunFor(3);
    const float rest = content->AnchoredPosition().y, row = std::round(rest / kRow);
    EXPECT_TRUE(std::abs(rest - row * kRow) < 0.01f || std::abs(rest - kFoot) < 0.01f) << rest;
    EXPECT_GE(rest, -0.01f);
    EXPECT_LE(rest, kFoot + 0.01f);
    EXPECT_EQ(view->velocity, Vector2::kZero);
  }
  // A finger put down on the list as it glides stops it there; lifted again without a drag, held a moment or not, it
  // leaves the list to come to rest on a row all the same.
  for (const int held : {1, 20}) {
    SCOPED_TRACE(testing::Message() << "a tap held " << held << " frames during the glide");
    view->SetVerticalPosition(1);
    Pull({200, 100}, {200, 250}, 5);
    Up({200, 250});
    Step(4);
    Down({200, 200});
    Step(held);
    const float stopped = content->AnchoredPosition().y;
    Up({200, 200});
    RunFor(3);
    EXPECT_GT(std::abs(stopped - std::round(stopped / kRow) * kRow), 1) << "stopped within a row";
    const float rest = content->AnchoredPosition().y;
    EXPECT_NEAR(rest, std::round(rest / kRow) * kRow, 0.01f);
  }
  // A place given by code is where the list stays, until a turn of the screen changes the view's size.
  view->SetVerticalPosition(0.5f);
  RunFor(2);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 500);
  view->rect->SetHeight(360);
  RunFor(2);
  EXPECT_NEAR(content->AnchoredPosition().y, 560, 0.01f);
}

TEST_F(ScrollTest, AListLetGoNearItsStartRestsThereWithTheRoomAboveItsFirstRow) {
  content->SetOffsets({0, -1420}, {});
  for (int row = 0; row < 10; ++row) Make<UiRect>(content, {0, 1400 - 140 * static_cast<float>(row + 1), 400, 140});
  view->restsOnRows = true;
  Pull({200, 100}, {200, 112}, 30);
  const float released = content->AnchoredPosition().y;
  Up({200, 112});
  RunFor(3);
  EXPECT_GT(released, 1);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);
}

// Ten rows of 120 and half a row of room below the last: at its foot the view, 400 high, would show a sliver of a row
// at its top. Flung to its end or nudged there, the list ends with a whole row at its top and its last row whole.
TEST_F(ScrollTest, AListWithRoomBelowItsLastRowEndsWithARowAtItsTop) {
  constexpr float kRow = 120, kRoom = 60, kEnd = 840;
  content->SetOffsets({0, -(10 * kRow + kRoom)}, {});
  for (int row = 0; row < 10; ++row) Make<UiRect>(content, {0, kRoom + kRow * static_cast<float>(9 - row), 400, kRow});
  view->restsOnRows = true;
  Pull({200, 20}, {200, 380}, 3);
  Up({200, 380});
  RunFor(4);
  EXPECT_NEAR(content->AnchoredPosition().y, kEnd, 0.01f);
  view->SetVerticalPosition(0);
  Pull({200, 100}, {200, 110}, 30);
  Up({200, 110});
  RunFor(3);
  EXPECT_NEAR(content->AnchoredPosition().y, kEnd, 0.01f);
}

TEST_F(ScrollTest, MovesByCodeAreReportedOnce) {
  Step();
  std::vector<float> heard;
  view->scrolled.Subscribe([&](Vector2 position) { heard.push_back(position.y); });
  content->SetAnchoredY(500);
  Step(3);
  EXPECT_THAT(heard, ElementsAre(0.5f));
}

TEST_F(ScrollTest, AFlickTurnsOnePageAndASlowNudgeNone) {
  view->horizontal = true;
  view->vertical = false;
  for (int page = 0; page < 3; ++page) Make<UiRect>(content, {});
  PageSnap* pages = view->node->Add<PageSnap>();
  std::vector<int> heard;
  pages->pageChanged.Subscribe([&](int page) { heard.push_back(page); });
  for (const int frames : {6, 60}) {
    Pull({300, 200}, {200, 200}, frames);
    Up({200, 200});
    RunFor(2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -400);
  }
  EXPECT_THAT(heard, ElementsAre(1));
}

struct Card : CarouselCell<int, int> {
  void SetContext(int*) override {}
  void UpdateContent(const int& data) override { shown = data; }
  void UpdatePosition(float position) override { place = position; }

  int shown = -1;
  float place = -1;
};

TEST_F(UiTest, ACarouselRecyclesCellsAndSnapsWithinItsList) {
  CarouselScroller* scroller = Touchable<CarouselScroller>(canvas, {0, 0, 1280, 400});
  auto* carousel = scroller->node->Add<Carousel<int, int>>();
  carousel->cellPrefab = [](Node& parent) { return parent.AddChild<Card>("card"); };
  carousel->cellInterval = 0.3f;
  for (int item = 0; item < 50; ++item) carousel->cellData.push_back(100 + item);
  scroller->dataCount = 50;
  scroller->positionChanged.Subscribe(carousel, &Carousel<int, int>::UpdatePosition);
  const auto shown = [&] {
    std::vector<int> items;
    for (const auto& cell : carousel->ActiveCells()) items.push_back(cell.As<Card>()->shown);
    return items;
  };

  scroller->ScrollTo(0, 0);
  EXPECT_THAT(shown(), ElementsAre(100, 101));
  scroller->ScrollTo(48, 0.4f);
  RunFor(0.5f);
  EXPECT_THAT(shown(), UnorderedElementsAre(147, 148, 149));
  EXPECT_LE(carousel->node->ChildCount(), 5);

  std::vector<int> snaps;
  scroller->snapped.Subscribe([&](int index) { snaps.push_back(index); });
  Pull({1200, 200}, {100, 200});
  Up({100, 200});
  RunFor(1);
  EXPECT_THAT(snaps, ElementsAre(49));
  EXPECT_FLOAT_EQ(carousel->Cells()[49 % carousel->Cells().size()].As<Card>()->place, 0.5f);
}

TEST_F(UiTest, ASliderFollowsTheFingerWithinItsRange) {
  Slider* slider = Touchable<Slider>(canvas, {100, 0, 400, 50});
  slider->fill = Make<UiRect>(slider, {});
  slider->wholeNumbers = true;
  slider->SetRange(0, 10);
  std::vector<float> heard;
  slider->changed.Subscribe([&](float value) { heard.push_back(value); });

  Down({225, 20});
  EXPECT_THAT(slider->fill->Size(), IsAt(120, 50));
  Move({900, 400});
  Move({950, 400});
  slider->SetMaxValue(4);
  EXPECT_THAT(heard, ElementsAre(3, 10, 4));
}

TEST_F(UiTest, AFieldValidatesTypingAndEndsOnEnterOrLostFocus) {
  TextField* field = Touchable<TextField>(canvas, {0, 0, 400, 60});
  field->label = Make<UiText>(field, {0, 0, 400, 60});
  field->characterLimit = 4;
  field->validator = [](const std::string&, int index, char32_t added) {
    return added == U'1' ? 0 : (index == 0 ? U'Ж' : added);
  };
  std::vector<std::string> ended;
  field->editEnded.Subscribe([&](const std::string& text) { ended.push_back(text); });
  const auto press = [&](std::string_view key) { InputFeed::Key(key, true), InputFeed::Key(key, false), Step(2); };

  Tap({50, 20});
  InputFeed::Text("a1ébcd");
  Step();
  EXPECT_EQ(field->label->Text(), "Жébc");
  press("Left");
  press(Keys::kBackspace);
  press(Keys::kEnter);
  EXPECT_FALSE(Input::WantsText());

  field->SetText("111");
  Tap({50, 20});
  Tap({900, 500});
  EXPECT_THAT(ended, ElementsAre("Жéc", "111"));
}

}  // namespace
}  // namespace Engine
