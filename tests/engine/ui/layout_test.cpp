/*
 * Checks that rects, canvases, texts and layouts answer rightly straight after a change. Frames
 * are run just where the answer waits for one: after a component is destroyed, and when a camera
 * or what holds its canvas has moved. A rect's position is that of its pivot, in screen pixels on
 * the plain test canvas.
 */
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

TEST_F(UiTest, PositionsAndSizesAgreeAtOnceEvenWhileInactive) {
  UiRect* parent = Make<UiRect>(canvas, {100, 100, 400, 200});
  UiRect* child = Make<UiRect>(parent, {});
  parent->node->SetActive(false);
  child->SetAnchors({0, 1}, {1, 1});
  child->SetOffsets({10, -50}, {-10, 0});
  EXPECT_THAT(child->Size(), IsAt(380, 50));
  EXPECT_THAT(child->Position(), IsAt(300, 275));

  // Grows about the pivot in the middle, to 0 to 600 by 0 to 400. The child's centre is now at a
  // height of 375, which is 175 above the parent's pivot.
  parent->SetSize({600, 400});
  EXPECT_THAT(child->Size(), IsAt(580, 50));
  EXPECT_THAT(child->node->LocalPosition(), IsAt(0, 175));

  child->node->SetPosition({320, 300, 0});
  EXPECT_THAT(child->AnchoredPosition(), IsAt(20, -100));
  // The parent's position stays at (300, 200) and its rect moves, to 300 to 900 by 200 to 600. The
  // child keeps its (20, -100) from the middle of the top edge, (600, 600).
  parent->SetPivot({0, 0});
  EXPECT_THAT(child->Position(), IsAt(620, 500));
}

TEST_F(UiTest, ReparentingKeepsTheWorldOrTheAnchoredPosition) {
  UiRect* first = Make<UiRect>(canvas, {0, 0, 100, 100});
  UiRect* second = Make<UiRect>(canvas, {500, 300, 300, 300});
  UiRect* child = Make<UiRect>(first, {10, 10, 20, 20});

  // What stays is the anchored (20, 20) from the parent's bottom left. Keeping the offset from the
  // parent's pivot, (-30, -30), would give (620, 420).
  child->node->SetParent(second->node, Keep::Local);
  EXPECT_THAT(child->Position(), IsAt(520, 320));
  child->node->SetParent(first->node, Keep::World);
  EXPECT_THAT(child->Position(), IsAt(520, 320));
  EXPECT_THAT(child->AnchoredPosition(), IsAt(520, 320));
}

TEST_F(UiTest, AHiddenCanvasFollowsItsScalerAndTheScreen) {
  CanvasScaler* scaler = canvas->node->Add<CanvasScaler>();
  canvas->SetEnabled(false);
  world->SetScreenSize({1200, 900});
  // The width of 1920 holds at first: 1200 / 1920 is 0.625, and 900 / 0.625 is 1440. With a match
  // of 1 the height of 1080 holds instead, at a scale of 900 / 1080.
  EXPECT_THAT(canvas->rect->Size(), IsAt(1920, 1440));
  scaler->SetMatch(1);
  EXPECT_THAT(canvas->rect->Size(), IsAt(1440, 1080));
  // Takes the smaller of the two scales, so that neither side falls below the reference: here 900
  // / 1080, which leaves a width of 2520.
  scaler->Expand();
  world->SetScreenSize({2100, 900});
  EXPECT_THAT(canvas->rect->Size(), IsAt(2520, 1080));
  // Above a least size narrower than the reference, a squarish screen keeps the height.
  scaler->Expand(Vector2{1440, 1080});
  EXPECT_THAT(canvas->rect->Size(), IsAt(2520, 1080));
  world->SetScreenSize({1200, 900});
  EXPECT_THAT(canvas->rect->Size(), IsAt(1440, 1080));
  // Now the least width decides: 1000 / 1440 is 0.694, and 900 / 0.694 is 1296.
  world->SetScreenSize({1000, 900});
  EXPECT_THAT(canvas->rect->Size(), IsAt(1440, 1296));
}

TEST_F(UiTest, ACanvasKnowsTheCanvasesAboveItWhateverMovesComesOrGoes) {
  Canvas* other = Node::Create("other").Add<Canvas>();
  UiRect* holder = Make<UiRect>(canvas, {0, 0, 100, 100}, "holder");
  Canvas* inner = Make<Canvas>(holder, {0, 0, 50, 50}, "inner");
  const auto shownWithout = [&](Canvas* above) {
    above->SetEnabled(false);
    const bool shown = inner->IsShown();
    above->SetEnabled(true);
    return shown;
  };
  EXPECT_EQ(&inner->Root(), canvas);

  // Moves the rect between the canvases, not `inner` itself, whose root must change all the same.
  holder->node->SetParent(other->node);
  EXPECT_EQ(&inner->Root(), other);
  EXPECT_TRUE(shownWithout(canvas));
  EXPECT_FALSE(shownWithout(other));

  Canvas* between = holder->node->Add<Canvas>();
  EXPECT_EQ(&inner->Root(), other);
  EXPECT_FALSE(shownWithout(between));
  between->DestroyComponent();
  Step();
  EXPECT_TRUE(inner->IsShown());

  // On an inactive node a canvas is never enabled, so only its making tells.
  Node& top = Node::Create("top");
  top.SetActive(false);
  other->node->SetParent(&top);
  EXPECT_EQ(&inner->Root(), other);
  Canvas* topmost = top.Add<Canvas>();
  EXPECT_EQ(&inner->Root(), topmost);
  top.SetActive(true);
  topmost->DestroyComponent();
  Step();
  EXPECT_EQ(&inner->Root(), other);

  inner->node->SetParent(nullptr);
  EXPECT_EQ(&inner->Root(), inner);
  inner->node->SetParent(canvas->node);
  EXPECT_EQ(&inner->Root(), canvas);
  // Takes the canvas but leaves its node, so `inner` keeps its parent and yet becomes a root.
  canvas->DestroyComponent();
  Step();
  EXPECT_EQ(&inner->Root(), inner);
}

TEST_F(UiTest, ACameraSpaceCanvasFillsTheCamerasView) {
  Camera* camera = Node::Create("camera").Add<Camera>();
  camera->orthographic = true;
  UiImage* corner = Touchable<UiImage>(canvas, {0, 0, 128, 72});
  canvas->SetSpace(CanvasSpace::Camera);
  canvas->SetCamera(camera);
  EXPECT_NEAR(corner->rect->WorldCorners()[0].y, -5, 1e-4f);

  camera->orthographic = false;
  camera->node->SetPositionAndRotation({3, 20, -7}, Quaternion::Euler(30, 70, 0));
  Step();
  EXPECT_THAT(corner->rect->ScreenRect().Max(), IsAt(128, 72));
  EXPECT_EQ(Pointers::HitTest({120, 70}), corner->node);
  EXPECT_EQ(Pointers::HitTest({130, 70}), nullptr);

  // Whatever moves the canvas or what holds it, the next frame fits it to the same view again.
  Node& holder = Node::Create("holder");
  canvas->node->SetParent(&holder);
  const std::function<void()> nudges[] = {[&] {
                                            canvas->node->SetLocalPosition({1, 2, 3});
                                          },
                                          [&] { holder.SetLocalScale(2); },
                                          [&] {
                                            holder.Move({0, 1, 0});
                                          },
                                          [&] {
                                            canvas->rect->SetSize({100, 100});
                                          }};
  for (const std::function<void()>& nudge : nudges) {
    // Settles the canvas before each nudge, so that the frame after it has just that one to make
    // up for.
    Step();
    nudge();
    Step();
    EXPECT_THAT(corner->rect->ScreenRect().Max(), IsAt(128, 72));
  }
}

TEST(RichTextTest, OnlyKnownTagsAreTakenOut) {
  EXPECT_EQ(StripTags("<color=white><b>3</b></color> < 4 <size=20>é</size>"), "3 < 4 é");
  EXPECT_EQ(StripTags("<x><color=nothing></b><"), "<x><color=nothing></b><");

  const RichText text = RichText::Parse("<color=#FF000080>я<color=lime>b</color>c</color>");
  // One run at the start and one after each of the four tags, even where it holds no text. `first`
  // counts characters, not bytes: я is two bytes long.
  ASSERT_EQ(text.runs.size(), 5u);
  EXPECT_EQ(text.runs[2].first, 1);
  EXPECT_EQ(text.runs[2].look.color, Color::kGreen);
  EXPECT_EQ(text.runs[3].look.color, Color::Bytes(255, 0, 0, 128));
}

TEST_F(UiTest, ATextIsMeasuredAtOnce) {
  UiText* text = Make<UiText>(canvas, {0, 0, 1000, 100});
  text->SetText("Corner kick");
  const float width = text->PreferredWidth(), line = text->PreferredHeight();
  text->SetText("<b>Corner</b> kick");
  EXPECT_GT(text->PreferredWidth(), width);
  text->SetText("<size=64>Corner kick</size>");
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 2 * width);

  text->SetText("Corner kick");
  text->rect->SetWidth(width);
  // A width of just the text's own must not wrap it. Letters larger by a quarter no longer fit, so
  // two lines of 1.25 make 2.5.
  EXPECT_FLOAT_EQ(text->PreferredHeight(), line);
  text->SetFontSize(text->FontSize() * 1.25f);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 2.5f * line);
}

TEST_F(UiTest, BestFitShrinksRatherThanSplitAWord) {
  UiText* text = Make<UiText>(canvas, {0, 0, 100, 500});
  text->SetText("Meisterschaft");
  EXPECT_TRUE(text->Layout().Overflows());

  text->SetBestFit(10);
  EXPECT_FALSE(text->Layout().Overflows());
  EXPECT_NEAR(text->Layout().Extent().width, 98, 2);
  EXPECT_FLOAT_EQ(text->Layout().Extent().height, text->Layout().LineHeight());

  // Too narrow even at the least size, 10, so fitting stops there and the word overflows.
  text->rect->SetWidth(20);
  EXPECT_FLOAT_EQ(text->Layout().FittedSize(), 10);
  EXPECT_TRUE(text->Layout().Overflows());
}

TEST_F(UiTest, CaretsCountCharactersWithoutTags) {
  UiText* text = Make<UiText>(canvas, {0, 0, 400, 200});
  text->SetAlignment(Align::TopLeft);
  text->SetText("<b>Гол</b>\nfit");
  const TextLayout& layout = text->Layout();
  EXPECT_THAT(layout.CaretPosition(0), IsAt(-200, 100));
  EXPECT_THAT(layout.CaretPosition(4), IsAt(-200, 100 - layout.LineHeight()));
  // Seven characters, the line break among them, give eight places. A caret's position is at the
  // top of its line, so the point is moved 10 down to fall within it.
  for (int caret = 0; caret <= 7; ++caret) {
    EXPECT_EQ(layout.CaretAt(layout.CaretPosition(caret) - Vector2(0, 10)), caret);
  }
}

TEST_F(UiTest, LayoutRulesApplyAtOnce) {
  HorizontalLayout* row = Make<HorizontalLayout>(canvas, {0, 0, 1000, 100});
  row->spacing = 10;
  UiText* text = Make<UiText>(row, {0, 0, 0, 50});
  text->node->Add<SizeFitter>();
  UiRect* last = Make<UiRect>(row, {0, 0, 40, 40});

  text->SetText("Finished");
  // The spacing of 10 and half of the 40 wide rect make 30; the whole row adds 10 + 40.
  EXPECT_THAT(last->Position(), IsAt(text->PreferredWidth() + 30, 50));
  EXPECT_FLOAT_EQ(row->PreferredWidth(), text->PreferredWidth() + 50);
  text->node->SetActive(false);
  EXPECT_THAT(last->Position(), IsAt(20, 50));
  text->node->SetActive(true);
  last->node->SetAsFirstSibling();
  EXPECT_NEAR(text->rect->ScreenRect().x, 50, 0.01f);
}

}  // namespace
}  // namespace Engine
