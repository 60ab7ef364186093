#include "scenes/kit/kit.h"

#include "core/widgets/game_window.h"
#include "engine/input/input.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

class KitTest : public GameTest {
 protected:
  /// A quick tap there, and then a wait.
  void TapAt(Vector2 point, float wait) {
    InputFeed::TouchDown(0, point);
    Step();
    InputFeed::TouchUp(0, point);
    RunFor(wait);
  }
};

TEST_F(KitTest, CellsAreEqualAndLeaveTheirGaps) {
  UiRect* grid = Kit::Box(Node::Create("root"), At::Center(340, 220));
  EXPECT_EQ(Kit::Box(grid, At::Cell(0, 3, 2, 20))->BoundsIn(*grid->node).Min(), Vector2(-170, 10));
  for (int index = 0; index < 6; ++index) {
    EXPECT_LT(Distance(Kit::Box(grid, At::Cell(index, 3, 2, 20))->Size(), {100, 100}), 1e-3f);
  }
}

TEST_F(KitTest, AClipMovesItsOwnTargetAndRaisesItsEventOnceWhilePaused) {
  Time::SetScale(0);
  const auto dialog = Kit::Dialog<GameWindow>(Node::Create("root"), "dialog", {800, 500});
  UiRect* still = Kit::Box(dialog.body, At::Center(100, 100));
  UiRect* moved = Kit::Box(dialog.body, At::Center(20, 0, 100, 100));
  int ends = 0;
  const auto count = [&ends] { ++ends; };
  Animator* animator =
      Kit::Animate(dialog, {dialog.Show().Enable(dialog.canvas).Then("End", dialog.window, count),
                            dialog.Hide().SlideOut(moved, {0, -80}).Then("End", dialog.window, count)});
  animator->SetTrigger("show");
  RunFor(1);
  EXPECT_FALSE(dialog.window->IsHidden());
  animator->SetTrigger("hide");
  RunFor(1);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(moved->AnchoredPosition(), Vector2(20, -80));
  EXPECT_EQ(still->AnchoredPosition(), Vector2::kZero);
  EXPECT_FALSE(Canvas::VisibleRect(*dialog.body));
}

TEST_F(KitTest, AChoiceOpensInFrontAndClosesOnAPick) {
  const auto layer = Kit::Layer(Node::Create("root"), "screen");
  Dropdown* choice = Kit::Choice(layer, At::Top(0, 0, 400, 96));
  Kit::HitArea(layer, At::Fill(0, 96, 0, 0));
  choice->SetOptions({"first", "second", "third"});
  const auto tap = [&](const Node& node) {
    const Vector2 point = node.Get<UiRect>()->ScreenRect().Center();
    InputFeed::TouchDown(0, point);
    InputFeed::TouchUp(0, point);
    Step(3);
  };
  tap(*choice->node);
  tap(choice->node->Find("Dropdown List/content")->Child(2));
  EXPECT_EQ(choice->caption->Text(), "third");
  EXPECT_EQ(choice->node->Find("Dropdown List"), nullptr);
}

// A window that a button opens, with a button of its own under the finger, takes neither the second tap of a quick
// pair nor a touch on it that came down while it eased in and is lifted after; once it has eased in, a tap presses its
// button, even while another finger is held elsewhere.
TEST_F(KitTest, ANewWindowTakesNoTouchThatCameDownWhileItEasedIn) {
  Node& root = Node::Create("root");
  const auto opener = Kit::Window<GameWindow>(root, "opener", 1);
  const auto opened = Kit::Window<GameWindow>(root, "opened", 2);
  opened.canvas->SetEnabled(false);
  int presses = 0;
  Kit::PrimaryButton(opener.content, At::Center(400, 120), Kit::Raw("open")).OnClick(opener.window, [&] {
    opened.canvas->SetEnabled(true);
  });
  Kit::PrimaryButton(opened.content, At::Center(400, 120), Kit::Raw("under")).OnClick(opened.window, [&] {
    ++presses;
  });
  const Vector2 middle = Screen::Size() / 2;
  struct Case {
    const char* what;
    /// Seconds after the opening tap that the next finger comes down, and how long it stays.
    float after, held;
    int pressed;
  };
  const Case cases[] = {{"a second tap 0.15 s after", 0.15f, 0.05f, 0},
                        {"a tap held past the easing", 0.1f, 0.5f, 0},
                        {"a tap once it has eased in", 0.4f, 0.05f, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    opened.canvas->SetEnabled(false);
    presses = 0;
    RunFor(0.5f);
    InputFeed::TouchDown(0, middle);
    Step();
    InputFeed::TouchUp(0, middle);
    Step();
    ASSERT_TRUE(opened.canvas->IsEnabled());
    RunFor(test.after);
    InputFeed::TouchDown(0, middle);
    RunFor(test.held);
    InputFeed::TouchUp(0, middle);
    Step(2);
    EXPECT_EQ(presses, test.pressed);
  }
  // A finger held elsewhere as it opens, as on a stick, leaves its button to the next tap.
  opened.canvas->SetEnabled(false);
  presses = 0;
  RunFor(0.5f);
  const Vector2 elsewhere = middle + Vector2(0, 300);
  InputFeed::TouchDown(1, elsewhere);
  Step();
  opened.canvas->SetEnabled(true);
  RunFor(0.4f);
  InputFeed::TouchDown(0, middle);
  Step();
  InputFeed::TouchUp(0, middle);
  Step(2);
  InputFeed::TouchUp(1, elsewhere);
  Step();
  EXPECT_EQ(presses, 1);
}

// So does a screen that comes on a frame after the tap that asked for it, as a mode that a button loads: it was not
// there to see the tap.
TEST_F(KitTest, AScreenThatComesOnAFrameAfterTheTapTakesNoSecondTapWhileItEasesIn) {
  Node& root = Node::Create("root");
  const auto opener = Kit::Window<GameWindow>(root, "opener", 1);
  bool asked = false;
  Kit::PrimaryButton(opener.content, At::Center(400, 120), Kit::Raw("open")).OnClick(opener.window, [&] {
    asked = true;
  });
  const Vector2 middle = Screen::Size() / 2;
  InputFeed::TouchDown(0, middle);
  Step();
  InputFeed::TouchUp(0, middle);
  Step();
  ASSERT_TRUE(asked);
  Step();
  const auto built = Kit::Window<GameWindow>(root, "built", 2);
  int presses = 0;
  Kit::PrimaryButton(built.content, At::Center(400, 120), Kit::Raw("under")).OnClick(built.window, [&] { ++presses; });
  RunFor(0.1f);
  InputFeed::TouchDown(0, middle);
  RunFor(0.05f);
  InputFeed::TouchUp(0, middle);
  Step(2);
  EXPECT_EQ(presses, 0);
}

/// What takes taps by itself, as a bracket's tie or a map's node, without being a button.
struct TapCounter : UiComponent, ClickHandler {
  void OnPointerClick(const PointerEvent&) override { ++taps; }
  int taps = 0;
};

// So does what takes taps by itself: the quick second tap is held from it as from a button.
TEST_F(KitTest, ANewWindowsOwnTapTakerTakesNoSecondTapWhileItEasesIn) {
  Node& root = Node::Create("root");
  const auto opener = Kit::Window<GameWindow>(root, "opener", 1);
  const auto opened = Kit::Window<GameWindow>(root, "opened", 2);
  opened.canvas->SetEnabled(false);
  Kit::PrimaryButton(opener.content, At::Center(400, 120), Kit::Raw("open")).OnClick(opener.window, [&] {
    opened.canvas->SetEnabled(true);
  });
  auto* under = Kit::HitArea(opened.content, At::Center(400, 120))->node->Add<TapCounter>();
  const Vector2 middle = Screen::Size() / 2;
  TapAt(middle, 0.15f);
  ASSERT_TRUE(opened.canvas->IsEnabled());
  TapAt(middle, 0.5f);
  EXPECT_EQ(under->taps, 0) << "the second tap of the pair";
  TapAt(middle, 0.1f);
  EXPECT_EQ(under->taps, 1) << "a tap once it has eased in";
}

// A dialog's shade, which closes it at a tap beside its panel, lies under the finger of a quick second tap on a button
// beside the panel that opened it: it takes that tap no more than a button of the dialog would, and a tap on it once
// the dialog has eased in closes it.
TEST_F(KitTest, ADialogsShadeTakesNoSecondTapWhileItEasesIn) {
  Node& root = Node::Create("root");
  const auto opener = Kit::Window<GameWindow>(root, "opener", 1);
  const auto dialog = Kit::Dialog<GameWindow>(root, "dialog", {600, 400}, 2);
  const Vector2 beside = Screen::Size() * Vector2(0.9f, 0.9f);
  Kit::PrimaryButton(opener.content, At::TopRight(20, 20, 200, 120), Kit::Raw("open")).OnClick(opener.window, [&] {
    dialog.canvas->SetEnabled(true);
  });
  int closes = 0;
  dialog.shade.OnClick(dialog.window, [&] { ++closes; });
  TapAt(beside, 0.15f);
  ASSERT_TRUE(dialog.canvas->IsEnabled());
  TapAt(beside, 0.5f);
  EXPECT_EQ(closes, 0) << "the second tap of the pair";
  TapAt(beside, 0.1f);
  EXPECT_EQ(closes, 1) << "a tap once it has eased in";
}

TEST_F(KitTest, AnUnknownIconIsAnError) {
  EXPECT_TRUE(Kit::IconSprite("emoji_events"));
  EXPECT_FALSE(Kit::IconSprite("emoji_event"));
  // The font has a coin, but the game shows its own everywhere.
  EXPECT_FALSE(Kit::IconSprite("paid"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("emoji_event"), testing::HasSubstr("paid")));
}

// A button that takes no tap shows it in greys, whatever its accent, and gets its colours back when it takes taps
// again.
TEST_F(KitTest, ASwitchedOffButtonIsDrawnInGreys) {
  const auto layer = Kit::Layer(Node::Create("root"), "screen");
  const Kit::ButtonParts buttons[] = {
      Kit::PrimaryButton(layer, At::Center(0, 200, 500, 96), Kit::Raw("Claim")),
      Kit::PrimaryButton(layer, At::Center(0, 0, 500, 96), Kit::Raw("Go"), Kit::kGold),
      Kit::PrimaryButton(layer, At::Center(0, -200, 500, 96), Kit::Raw("Play"), Kit::kCyan)};
  const auto drawn = [&](const Kit::ButtonParts& button) {
    std::vector<Color> colours;
    Canvas::ForEachDrawn([&](Graphic& graphic, Color shown, const auto&, const Canvas&) {
      if (graphic.node->IsWithin(*button.face->node)) colours.push_back(shown);
    });
    return colours;
  };
  const auto isGrey = [](Color c) { return std::abs(c.r - c.g) < 1e-4f && std::abs(c.g - c.b) < 1e-4f; };
  for (const Kit::ButtonParts& button : buttons) {
    SCOPED_TRACE(button.label->Text());
    button.button->SetInteractable(false);
    Step();
    const std::vector<Color> off = drawn(button);
    ASSERT_EQ(off.size(), 2u) << "the face and its label";
    EXPECT_TRUE(std::ranges::all_of(off, isGrey));
    button.button->SetInteractable(true);
    Step();
    EXPECT_FALSE(isGrey(drawn(button).front())) << "the face in its own colour";
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
