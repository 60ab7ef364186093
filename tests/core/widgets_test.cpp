#include "scenes/core/widgets.h"

#include "core/economy/currency.h"
#include "core/economy/leveling.h"
#include "core/levels/level_definitions.h"
#include "core/widgets/effects.h"
#include "core/widgets/info_text.h"
#include "core/widgets/particles.h"
#include "core/widgets/team_label.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"
#include "scenes/kit/kit.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

class WidgetsTest : public GameTest {
 protected:
  Canvas* Page() { return Kit::Layer(Scenes::ActiveRoot(), "page").canvas; }
};

TEST_F(WidgetsTest, TheBubblesCornerIsAtThePointForEveryArrow) {
  using enum PratciseBubbleDirection;
  const std::pair<PratciseBubbleDirection, Align> cases[]{
      {LeftBottom, Align::BottomLeft}, {RightBottom, Align::BottomRight}, {LeftTop, Align::TopLeft},
      {RightTop, Align::TopRight},     {BottomLeft, Align::BottomLeft},   {BottomRight, Align::BottomRight},
      {TopLeft, Align::TopLeft},       {TopRight, Align::TopRight},       {Center, Align::Center},
      {CenterTop, Align::Bottom},      {CenterBottom, Align::Top}};
  PratciseBubble* bubble = HintBubble(Scenes::ActiveRoot());
  const Vector2 point{120, -80};
  for (const auto& [direction, corner] : cases) {
    bubble->Setup("Pass the ball", point, false, direction);
    const Rect body = bubble->bublinqaBg->BoundsIn(*bubble->node),
               text = bubble->contents->rect->BoundsIn(*bubble->node);
    const Vector2 tip = body.Center() + body.Size() * (Fraction(corner) - Vector2(0.5f, 0.5f));
    EXPECT_LT(Distance(tip, point), 0.01f) << static_cast<int>(direction);
    EXPECT_TRUE(body.Contains(text.Center()) && !bubble->contents->Layout().Overflows());
  }
}

TEST_F(WidgetsTest, ABubblePointedPastTheScreensEdgeStaysOnIt) {
  using enum PratciseBubbleDirection;
  PratciseBubble* bubble = HintBubble(Scenes::ActiveRoot());
  bubble->mainCanvas->Fit();
  const Rect screen = bubble->mainCanvas->rect->BoundsIn(*bubble->node);
  for (const PratciseBubbleDirection direction : {LeftBottom, RightTop, BottomLeft, TopRight, Center}) {
    for (const Vector2 corner : {screen.Min(), screen.Max(), Vector2(screen.x, screen.Max().y) * 1.2f}) {
      bubble->Setup("Hold the sprint button to beat your rival", corner, false, direction);
      const Rect body = bubble->bublinqaBg->BoundsIn(*bubble->node);
      EXPECT_TRUE(screen.Contains(body.Min()) && screen.Contains(body.Max())) << static_cast<int>(direction);
    }
  }
}

// A control under the point: the bubble that points at nothing rises clear of it while it shows, one with an arrow
// stays at its point.
TEST_F(WidgetsTest, OnlyABubbleWithoutAnArrowRisesAboveAShownControl) {
  using enum PratciseBubbleDirection;
  PratciseBubble* bubble = HintBubble(Scenes::ActiveRoot());
  bubble->mainCanvas->Fit();
  UiRect* control = Kit::Box(Page(), At::Center(0, -400, 200, 200), "control");
  bubble->keepClearOf = {control};
  const struct {
    PratciseBubbleDirection direction;
    bool shown, clear;
  } cases[]{{CenterTop, true, true}, {Center, true, true}, {LeftBottom, true, false}, {CenterTop, false, false}};
  for (const auto& [direction, shown, clear] : cases) {
    control->node->SetActive(shown);
    bubble->Setup("Pass along the chain before the wall arrives", Vector2(0, -400), false, direction);
    bubble->LateUpdate();
    const Rect body = bubble->bublinqaBg->BoundsIn(*bubble->node), under = control->BoundsIn(*bubble->node);
    EXPECT_EQ(body.Intersection(under).IsEmpty(), clear) << static_cast<int>(direction) << shown;
  }
}

// A bubble with an arrow keeps its point and wraps its lines short of a shown control that its body would reach over,
// such as the stick on a squarish screen, and takes its one line back once the control hides. One that starts beside
// the control, as at the button it points at, is not held back by it, but lies on the other side of its point where
// it would cover it.
TEST_F(WidgetsTest, ABubbleWithAnArrowWrapsItsLinesShortOfAShownControl) {
  using enum PratciseBubbleDirection;
  constexpr std::string_view kText = "Pass through the front of the gate to a team-mate";
  PratciseBubble* bubble = HintBubble(Scenes::ActiveRoot());
  bubble->mainCanvas->Fit();
  UiRect* control = Kit::Box(Page(), At::Center(200, 200), "control");
  bubble->keepClearOf = {control};
  bubble->Show();
  constexpr Vector2 kLow{0, -300}, kAside{680, -300};
  const struct {
    PratciseBubbleDirection direction;
    Align corner;
    Vector2 point, control;
    bool shown, clear, narrowed;
  } cases[]{
      {RightBottom, Align::BottomRight, {600, -320}, kLow, true, true, true},
      {RightBottom, Align::BottomRight, {600, -320}, kLow, false, false, false},
      {LeftBottom, Align::BottomLeft, {-600, -320}, kLow, true, true, true},
      {BottomLeft, Align::BottomLeft, {-600, -420}, kLow, true, true, true},
      {RightTop, Align::TopRight, {600, -150}, kLow, true, true, true},
      {RightBottom, Align::BottomRight, {600, 200}, kLow, true, true, false},
      {LeftBottom, Align::BottomLeft, {-50, -320}, kLow, true, false, false},
      // Too near for any lines to clear it: as narrow as its longest word.
      {RightBottom, Align::BottomRight, {250, -320}, kLow, true, false, true},
      // Pointing at the top of the control near its corner, it would hang over it: it stands on its point instead.
      {RightTop, Align::BottomRight, {600, -200}, kAside, true, true, false},
      {RightTop, Align::TopRight, {600, -200}, kAside, false, false, false}};
  for (const auto& [direction, corner, point, at, shown, clear, narrowed] : cases) {
    control->SetAnchoredPosition(at);
    control->node->SetActive(false);
    bubble->Setup(kText, point, false, direction);
    const float oneLine = bubble->contents->rect->Height();
    control->node->SetActive(shown);
    bubble->LateUpdate();
    const Rect body = bubble->bublinqaBg->BoundsIn(*bubble->node), under = control->BoundsIn(*bubble->node);
    const std::string label = std::to_string(static_cast<int>(direction)) + (shown ? " shown" : " hidden");
    // Laid against it, as on a control's edge, is clear.
    const Rect both = body.Intersection(under);
    EXPECT_EQ(std::min(both.width, both.height) <= 1, clear) << label;
    EXPECT_LT(Distance(body.Min() + body.Size() * Fraction(corner), point), 0.01f) << label;
    EXPECT_EQ(bubble->contents->rect->Height() > oneLine, narrowed) << label;
    EXPECT_FALSE(bubble->contents->Layout().Overflows()) << label;
  }
}

// A bubble that turns by itself points its arrow from the quarter of the screen that its point lies in, whatever way
// it was asked to point.
TEST_F(WidgetsTest, ATurningBubblePointsFromItsPointsQuarter) {
  using enum PratciseBubbleDirection;
  const std::pair<Vector2, PratciseBubbleDirection> cases[]{
      {{-200, -100}, LeftBottom}, {{-200, 0}, LeftBottom},  {{-200, 100}, LeftTop},
      {{200, -100}, RightBottom}, {{200, 0}, RightBottom},  {{200, 100}, RightTop},
      {{0, -100}, CenterTop},     {{0, 100}, CenterBottom}, {{0, 0}, Center}};
  PratciseBubble* bubble = HintBubble(Scenes::ActiveRoot());
  for (const auto& [point, direction] : cases) {
    bubble->Setup("Pass the ball", point, true, TopRight);
    EXPECT_EQ(bubble->Direction(), direction) << point.x << ", " << point.y;
  }
}

// The busy spinner takes every touch while it shows, so that nothing beneath it opens while a screen loads.
TEST_F(WidgetsTest, TheBusySpinnerSwallowsTouchesWhileItShows) {
  int clicks = 0;
  const Kit::ButtonParts button = Kit::PrimaryButton(Page(), At::Center(400, 120));
  button->clicked.Subscribe([&] { ++clicks; });
  LoadingAnimSimple* busy = BusyScreen(Scenes::ActiveRoot());
  for (const bool shown : {true, false}) {
    shown ? busy->Show() : busy->Hide();
    Step();
    const Vector2 at = button->rect->ScreenRect().Center();
    InputFeed::TouchDown(0, at);
    Step();
    InputFeed::TouchUp(0, at);
    Step(3);
    EXPECT_EQ(clicks, shown ? 0 : 1) << "spinner shown " << shown;
  }
}

TEST_F(WidgetsTest, AnOpenBubbleFreezesTheGameAndGivesItsSpeedBack) {
  PratciseBubble* bubble = HintBubble(Scenes::ActiveRoot());
  Time::SetScale(0.5f);
  bubble->Clicked();
  bubble->Clicked();
  RunFor(1);
  EXPECT_FALSE(bubble->IsHidden());
  EXPECT_EQ(Time::Scale(), 0);

  bubble->Clicked();
  RunFor(1);
  EXPECT_TRUE(bubble->IsHidden());
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_EQ(bubble->bgRect->node->Get<CanvasGroup>()->alpha, 1) << "a plain Show must be seen";
}

TEST_F(WidgetsTest, TheHandRepeatsItsSwipeAndStandsStillWhilePaused) {
  TutorialHand* hand = TutorialHandLayer(Scenes::ActiveRoot(), Node::Create("camera").Add<Camera>());
  const auto handAt = [&](float x) { return [hand, x] { return hand->handRect->AnchoredPosition().x == x; }; };
  Time::SetScale(0);
  hand->Setup(HandState::Swipe, {-200, 0, 0}, {300, 0, 0}, false, 0.15f, 1);
  hand->SetPaused(true);
  EXPECT_FALSE(RunUntil(handAt(300), 3));
  EXPECT_FALSE(hand->mainCanvas->IsEnabled());

  hand->SetPaused(false);
  EXPECT_TRUE(RunUntil(handAt(300), 1));
  EXPECT_TRUE(hand->trail->IsActiveAndEnabled());
  EXPECT_TRUE(RunUntil(handAt(-200), 2.5f));
  EXPECT_FALSE(hand->trail->IsEnabled());

  // A tap shown in the middle of a swipe is not dragged away by it.
  RunFor(1);
  hand->Setup(HandState::Tap, {50, 0, 0}, false);
  RunFor(2);
  EXPECT_EQ(hand->handRect->AnchoredPosition().x, 50);

  // One that is set up as soon as it is made keeps its gesture past its first frame.
  TutorialHand* early = TutorialHandLayer(Scenes::ActiveRoot(), Node::Create("camera").Add<Camera>());
  early->Setup(HandState::TapAndHold, {-80, 0, 0}, false);
  Step(2);
  EXPECT_TRUE(early->IsActive() && early->mainCanvas->IsEnabled());
}

// The score bar makes both labels as wide as the wider needs: its logo, 115 of margins and its name, or 305 for one
// that lacks either. A name given as empty leaves the old one.
TEST_F(WidgetsTest, ATeamLabelNeedsRoomForItsLogoAndNameAndKeepsItsName) {
  auto* label = Kit::Add<UI::Team>(Page(), At::Center(600, 100), "label");
  label->teamName = Kit::Label(label, At::Center(400, 80));
  label->SetName("Kestrova");
  label->SetName("");
  EXPECT_EQ(label->teamName->Text(), "KESTROVA");
  EXPECT_EQ(label->CalculateWidth(), 305);
  label->logo = Kit::Picture(label, At::Center(90, 90));
  EXPECT_EQ(label->CalculateWidth(), 90 + 115 + label->teamName->PreferredWidth());
}

TEST_F(WidgetsTest, TheCoinCounterCountsUpToTheWallet) {
  CurrencyText* counter = CoinCounter(Page(), At::Right(0, 0, 100, 64));
  Currency::Instance()->UpdateByValue(1000);
  counter->UpdateCurrencyAnim(250);
  EXPECT_EQ(counter->coinsText->Text(), "750");
  EXPECT_EQ(counter->coinsAnimText->Text(), "+250");
  RunFor(1);
  EXPECT_EQ(counter->coinsText->Text(), "1,000");
}

TEST_F(WidgetsTest, TheXpBarFillsToTheLevelsEndAndRestsOnTheLastLevel) {
  Node::Create("xp").Add<Leveling>();
  XpBar* bar = XpBarWidget(Page(), At::Center(760, 110));
  for (const auto& [xp, text] : {std::pair{2, "3<color=grey>/3</color>"}, {42, "9<color=grey>/9</color>"}}) {
    bar->Setup(xp, true);
    bar->StartLerp(xp + 1);
    RunFor(1);
    EXPECT_EQ(bar->bar->Value(), 1);
    EXPECT_EQ(bar->text->Text(), text);
  }
}

TEST_F(WidgetsTest, TheChallengeBarStopsBetweenRanksAndLightsTheOneReached) {
  BaseChallengeDefinition level;
  level.ranks = {{.threshold = 30}, {.threshold = 20}, {.threshold = 10}};
  ChallengeBar* bar = ChallengeBarWidget(Page(), At::Center(900, 220));
  bar->Setup(level, GameType::Copa, 1, 2, 15, false);
  bar->StartLerp();
  RunFor(2);
  EXPECT_FLOAT_EQ(bar->bar->Value(), 2.5f / 3);
  const auto alphaOf = [&](int rank) { return bar->ranks[rank].icon->color.a; };
  EXPECT_THAT((std::array{alphaOf(1), alphaOf(2), alphaOf(3)}),
              testing::Pointwise(testing::FloatEq(), {0.4f, 1.0f, 0.4f}));
}

TEST_F(WidgetsTest, ADailyLevelsPrizesAreLadderPointsNotCoins) {
  // The wallet gets only the first win's coins; what a rank is worth goes to the ladder.
  BaseChallengeDefinition level;
  level.ranks = {{.threshold = 30}, {.threshold = 20}, {.threshold = 10}};
  ChallengeBar* bar = ChallengeBarWidget(Page(), At::Center(900, 220));
  bar->Setup(level, GameType::DailyChallenge, 0, 2, 15, false);
  for (int rank = 0; rank <= ChallengeBar::kTopRank; ++rank) {
    EXPECT_EQ(bar->ranks[rank].icon->sprite, Kit::LadderPointsSprite()) << rank;
    EXPECT_NE(bar->ranks[rank].icon->sprite, Kit::CoinSprite()) << rank;
  }
  EXPECT_EQ(bar->ranks[3].scoreText->Text(), "240");
  // The first prize is that of a run below the first star: it has no threshold of its own.
  EXPECT_EQ(bar->ranks[0].scoreText->Text(), "10");
  EXPECT_EQ(bar->ranks[0].thresholdText->Text(), "");
  // A cup's bar has no such mark.
  bar->Setup(level, GameType::Copa, 0, 2, 15, false);
  EXPECT_FALSE(bar->ranks[0].rect->node->IsActiveInHierarchy());
}

TEST_F(WidgetsTest, OnlyTheBracketedWordsOpenTheLink) {
  int opened = 0;
  host.openUrl = [&](const std::string&) { ++opened; };
  NewWorld();
  InfoText* text = Kit::Add<InfoText>(Page(), At::Center(1600, 100), "consent");
  text->SetText("Read <b>our</b> [privacy policy] and [more");
  EXPECT_EQ(text->ShownText(), "Read <b>our</b> privacy policy and more");

  for (const auto& [character, expected] : {std::pair{2, 0}, {12, 1}, {30, 1}}) {
    Step();
    const Vector2 at =
        text->node->TransformPoint(Vector3(text->Layout().CaretPosition(character) + Vector2(3, -10))).XY();
    InputFeed::TouchDown(0, at);
    InputFeed::TouchUp(0, at);
    Step(3);
    EXPECT_EQ(opened, expected) << character;
  }
}

TEST_F(WidgetsTest, ConfettiAndFlashesComeAgainAndAgainUntilStopped) {
  const auto addBurst = [](Node& node) {
    auto* system = node.Add<ParticleSystem>();
    system->burst = 1;
    system->duration = 0.1f;
    system->startLifetime = 0.2f;
    return system;
  };
  const auto goesOff = [&](const ParticleSystem* system) {
    return RunUntil([&] { return system->ParticleCount() == 0; }, 1) &&
           RunUntil([&] { return system->ParticleCount() > 0; }, 3.2f);
  };
  const ParticleSystem* flash = addBurst(Kit::Box(Page(), At::Center(1600, 900))->node->AddChild("flash"));
  flash->node->Add<FlashParticle>();
  const ParticleSystem* paper = addBurst(Node::Create("confetti"));
  Particles* confetti = paper->node->Add<Particles>();
  confetti->type = CrowdParticleType::Konfety;
  confetti->Play();

  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(goesOff(paper) && goesOff(flash));
    EXPECT_NEAR(std::abs(flash->node->LocalPosition().x), 725, 75);
  }
  confetti->Stop();
  EXPECT_FALSE(goesOff(paper));
}

TEST_F(WidgetsTest, ACountedPulseEndsAtItsOwnSize) {
  Effects* effects = Node::Create("tile").Add<Effects>();
  effects->SetScale(2);
  RunFor(1.25f);
  EXPECT_GT(effects->node->LocalScale().x, 1.07f);
  RunFor(1);
  EXPECT_EQ(effects->node->LocalScale(), Vector3::kOne);
}

TEST_F(WidgetsTest, ASpinTakesASecondATurnAndAFadeAQuarterOfOne) {
  Effects* effects = Node::Create("node").Add<Effects>();
  const Node& node = *effects->node;
  effects->RotationLerp(3);
  RunFor(1.5f);
  // Eased, it has come half of its 1080 degrees half way through.
  EXPECT_NEAR(Dot(node.Up(), Vector3::kUp), -1, 0.01f);
  RunFor(1.6f);
  EXPECT_NEAR(Dot(node.Up(), Vector3::kUp), 1, 0.0001f);

  effects->AlphaLerp(0, 1);
  RunFor(0.125f);
  EXPECT_NEAR(effects->GetImageAlpha(), 0.5f, 0.08f);
  RunFor(0.15f);
  EXPECT_EQ(effects->GetImageAlpha(), 1);
  // A set alpha cuts a fade short.
  effects->AlphaLerp(1, 0);
  RunFor(0.1f);
  effects->SetAlphaLerp(0.8f, true);
  RunFor(0.3f);
  EXPECT_EQ(effects->GetImageAlpha(), 0.8f);
}

}  // namespace
}  // namespace Torvesk::Kestrova
