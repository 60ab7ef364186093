#include "match/hud/achievement_popup.h"

#include "challenges/model/achievement_database.h"
#include "challenges/model/achievement_progress.h"
#include "core/constants/goals.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/widgets/game_window.h"
#include "scenes/challenges/achievement_banner.h"
#include "scenes/kit/kit.h"
#include "tests/support/game_test.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

class AchievementPopupTest : public GameTest {
 protected:
  void SetUp() override {
    const CreationScope scope;
    popup = Prefabs::AchievementBanner(Node::Create("banner"));
    AchievementPopup::PopupHidden().Subscribe([this] {
      ++hidden;
      scoreFaded = false;
    });
  }

  static const AchievementDefinition& Def(int id) { return *Database::Achievements().GetAchievementDefinition(id); }
  /// Queues the banner for `def` with its counter at `progress`, and fades the score under it as a match does.
  void Add(const AchievementDefinition& def, int progress) {
    items.emplace_back(def.Id()).currentProgress = progress;
    popup->AddAchievement(&def, &items.back());
    scoreFaded = true;
  }
  /// Drawn, and not a speck.
  std::optional<Rect> Seen() const {
    const std::optional<Rect> banner = Canvas::VisibleRect(*popup->popupTr);
    return banner && banner->height > 1 ? banner : std::nullopt;
  }
  /// Whether it lies over a text or a tappable of another window.
  bool CoversAnything() const {
    const std::optional<Rect> banner = Seen();
    if (!banner) return false;
    std::vector<ScreenReader::Sighting> seen = ScreenReader::Texts();
    std::ranges::copy(ScreenReader::Tappables(), std::back_inserter(seen));
    return std::ranges::any_of(seen, [&](const ScreenReader::Sighting& under) {
      return !under.node->IsWithin(*popup->node) && !under.rect.Intersection(*banner).IsEmpty();
    });
  }
  std::string Shown() const { return popup->description->Text(); }
  static std::string Describing(const AchievementDefinition& def, int value) {
    return Format(Loc::Get(def.LocKey()), value);
  }

  Ref<AchievementPopup> popup;
  std::deque<AchievementProgressItem> items;
  int hidden = 0;
  bool scoreFaded = false;
};

TEST_F(AchievementPopupTest, ShowsTheStageThatTheCounterHasReached) {
  const AchievementDefinition& goals = Def(Core::AchievementGeneralGoalsId);
  ASSERT_GE(goals.TotalStages(), 3);
  const int first = goals.GetValue(0, true), second = goals.GetValue(1, true);
  const struct {
    int progress, stage;
  } cases[] = {{0, 0}, {first, 0}, {first + 1, 1}, {second, 1}, {goals.GetValue(goals.MaxStage(), true) + 1, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.progress);
    Add(goals, test.progress);
    Step();
    EXPECT_EQ(Shown(), Describing(goals, goals.GetValue(test.stage, false)));
    EXPECT_EQ(popup->reward->Text(), std::to_string(goals.GetRewardValue(test.stage)));
    popup->OnPointerClick({});
  }
  EXPECT_EQ(hidden, std::size(cases)) << "each tap on the last banner hides it once";
  EXPECT_FALSE(popup->IsShowing());
}

TEST_F(AchievementPopupTest, CountsTheDistanceInKilometres) {
  const AchievementDefinition& distance = Def(Core::AchievementGeneralDistanceId);
  Add(distance, 1);
  EXPECT_EQ(Shown(), Describing(distance, distance.GetValue(0, false) / 1000));
}

TEST_F(AchievementPopupTest, QueuedBannersFollowEachOtherAndHideOnceAtTheEnd) {
  const AchievementDefinition& goals = Def(Core::AchievementGeneralGoalsId);
  const AchievementDefinition& distance = Def(Core::AchievementGeneralDistanceId);
  Add(goals, 0);
  Add(distance, 1);
  const std::string first = Shown();
  RunFor(2.4f);
  EXPECT_EQ(hidden, 0);
  EXPECT_NE(Shown(), first);
  RunFor(2);
  EXPECT_EQ(hidden, 1) << "when the last starts to leave";
  RunFor(0.4f);
  EXPECT_EQ(hidden, 2) << "and when it has gone";
  EXPECT_FALSE(popup->IsShowing());
}

// The pop-ups that close a tournament or a season are tall enough to reach the banner's place.
TEST_F(AchievementPopupTest, ABannerKeepsOutOfAPopUpsWayUntilItHasGone) {
  const Kit::DialogParts<GameWindow> dialog =
      Kit::Dialog<GameWindow>(Node::Create("menu"), "cup_finished", {1240, 900});
  const auto overlaps = [&] {
    const std::optional<Rect> banner = Canvas::VisibleRect(*popup->popupTr);
    const std::optional<Rect> panel = Canvas::VisibleRect(*dialog.panel->rect);
    return banner && panel && !banner->Intersection(*panel).IsEmpty();
  };
  const auto runWatching = [&](float seconds) {
    bool overlapped = false;
    for (int frame = 0; frame < Math::RoundToInt(seconds * 60); ++frame) {
      Step();
      overlapped |= overlaps();
    }
    return overlapped;
  };

  // Opened under a banner that has just come out, with no room left: it waits behind the pop-up with its time
  // standing, the score faded for it comes back, and once the pop-up has closed it shows for the rest of its stay.
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  RunFor(0.5f);
  ASSERT_TRUE(Canvas::VisibleRect(*popup->popupTr));
  dialog.window->Show();
  EXPECT_FALSE(runWatching(4));
  EXPECT_FALSE(popup->IsShowing()) << "it waits";
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(scoreFaded);
  dialog.window->Hide();
  RunFor(1.2f);
  EXPECT_TRUE(Seen()) << "the rest of its stay";
  EXPECT_EQ(hidden, 1);
  RunFor(1.2f);
  EXPECT_FALSE(popup->IsShowing()) << "gone on its time";
  EXPECT_EQ(hidden, 3);
  EXPECT_FALSE(scoreFaded);

  // One that comes while the pop-up is up waits for it to close, and then has all its time.
  dialog.window->Show();
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  EXPECT_FALSE(runWatching(4));
  EXPECT_FALSE(popup->IsShowing());
  dialog.window->Hide();
  RunFor(1);
  EXPECT_TRUE(Canvas::VisibleRect(*popup->popupTr));
  RunFor(1.5f);
  EXPECT_FALSE(popup->IsShowing());

  // A small pop-up in the middle leaves it alone.
  dialog.panel->rect->SetSize({900, 400});
  dialog.window->Show();
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  RunFor(1);
  EXPECT_TRUE(Canvas::VisibleRect(*popup->popupTr));
}

// A title or a tappable of another window where the banner would rest sends it lower down.
TEST_F(AchievementPopupTest, ABannerCoversNoTitleOrTappableOfAnotherWindow) {
  const Kit::LayerParts screen = Kit::Layer(Node::Create("screen"), "screen");
  Kit::Title(screen, At::TopStrip(0, 120, 0), Kit::Raw("FULL TIME"));
  Kit::PrimaryButton(screen, At::Bottom(0, 40, 400, 140), Kit::Raw("CONTINUE"));
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  bool covered = false;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    covered |= CoversAnything();
  }
  ASSERT_TRUE(Seen()) << "it rests below the title";
  EXPECT_FALSE(covered);
}

// A screen with tappables all down it has no room: the banner waits out of sight with its time standing, and the
// score that a match faded for it comes back, since nothing covers it. Once there is room it comes out, for all its
// time.
TEST_F(AchievementPopupTest, ABannerWithNoRoomWaitsUnseenAndLeavesTheScoreAlone) {
  const Kit::LayerParts screen = Kit::Layer(Node::Create("screen"), "screen");
  std::vector<UiRect*> rows;
  for (int row = 0; row < 6; ++row) rows.push_back(Kit::TapArea(screen, At::TopStrip(180.0f * row, 170, 0)).face->rect);
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  Step();
  EXPECT_FALSE(scoreFaded) << "the score comes back at once";
  RunFor(2);
  Add(Def(Core::AchievementGeneralDistanceId), 1);
  RunFor(2);
  EXPECT_FALSE(Seen());
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_FALSE(scoreFaded) << "nor does a second stage keep it faded";

  for (UiRect* row : rows) row->node->SetActive(false);
  Step();
  EXPECT_TRUE(popup->IsShowing());
  const int before = hidden;
  RunFor(1.9f);
  EXPECT_TRUE(Seen()) << "its time started when it came out";
  EXPECT_FALSE(CoversAnything());
  RunFor(0.5f);
  EXPECT_TRUE(popup->IsShowing()) << "the second follows without a pause";
  EXPECT_EQ(hidden, before);
  RunFor(2.5f);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(hidden, before + 2);
  EXPECT_FALSE(scoreFaded);
}

// Words in another language look for their own room; where a window has come up over the banner's place at the same
// time, there is none: it draws back at once, over nothing, and comes out in its new words once there is room.
TEST_F(AchievementPopupTest, ABannerWhoseNewWordsFindNoRoomWaitsOverNothing) {
  struct Language {
    ~Language() { Loc::ResetLanguage(); }
  } const language;
  const Kit::LayerParts screen = Kit::Layer(Node::Create("screen"), "screen");
  std::vector<Node*> rows;
  for (int row = 0; row < 6; ++row) {
    rows.push_back(Kit::TapArea(screen, At::TopStrip(180.0f * row, 170, 0)).face->node);
    rows.back()->SetActive(false);
  }
  const AchievementDefinition& goals = Def(Core::AchievementGeneralGoalsId);
  Add(goals, 0);
  RunFor(0.5f);
  ASSERT_TRUE(Seen());
  for (Node* row : rows) row->SetActive(true);
  Loc::ChangeLanguage("de", false);
  // The banner in front would answer a tap at a row's middle, so the rows are measured as they are drawn.
  bool covered = false;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    const std::optional<Rect> banner = Seen();
    covered |= banner && std::ranges::any_of(rows, [&](const Node* row) {
                 const std::optional<Rect> drawn = Canvas::VisibleRect(*UiRect::On(*row));
                 return drawn && !drawn->Intersection(*banner).IsEmpty();
               });
  }
  EXPECT_FALSE(covered);
  EXPECT_FALSE(popup->IsShowing());
  for (Node* row : rows) row->SetActive(false);
  RunFor(0.5f);
  EXPECT_TRUE(Seen());
  EXPECT_EQ(Shown(), Describing(goals, goals.GetValue(0, false)));
}

// A small button below the banner's place takes taps further than it draws, up to where the banner would rest: the
// banner keeps where a finger takes it off where one takes the button.
TEST_F(AchievementPopupTest, ABannerKeepsItsTouchAreaOffASmallButtons) {
  const Kit::LayerParts screen = Kit::Layer(Node::Create("screen"), "screen");
  const Kit::ButtonParts button = Kit::TapArea(screen, At::Top(0, 185, 160, 30));
  Kit::GrowTouchArea(button.button);
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  RunFor(1);
  ASSERT_TRUE(Seen());
  EXPECT_FALSE(CoversAnything());
  const std::vector<ScreenReader::Sighting> tappables = ScreenReader::Tappables();
  const auto areaOf = [&](const Node& node) -> std::optional<Rect> {
    for (const ScreenReader::Sighting& tappable : tappables)
      if (tappable.node == &node) return tappable.rect;
    return std::nullopt;
  };
  const std::optional<Rect> banner = areaOf(*popup->node), small = areaOf(*button.button->node);
  ASSERT_TRUE(banner && small);
  EXPECT_TRUE(banner->Intersection(*small).IsEmpty());
}

// It grows in its place from close to its size while it fades in, and shrinks so as it fades out: in each frame that
// draws it, its words read.
TEST_F(AchievementPopupTest, ABannersWordsReadInEveryFrameThatDrawsIt) {
  const auto wordsPixels = [&]() -> std::optional<float> {
    for (const ScreenReader::Sighting& text : ScreenReader::Texts())
      if (text.node == popup->description->node) return text.pixels;
    return std::nullopt;
  };
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  std::vector<float> drawn;
  for (int frame = 0; frame < 180 && (drawn.empty() || popup->IsShowing()); ++frame) {
    Step();
    if (const std::optional<float> pixels = wordsPixels()) drawn.push_back(*pixels);
  }
  ASSERT_GT(drawn.size(), 2);
  const float resting = *std::ranges::max_element(drawn);
  EXPECT_GE(drawn.front(), 0.8f * resting) << "its first frame";
  EXPECT_GE(std::ranges::min(drawn), 0.8f * resting);
}

// A squarish screen has no room in the middle of a result below its title and above its button; beside the button
// there is.
TEST_F(AchievementPopupTest, OnASquarishScreenABannerRestsBesideWhatTakesTheMiddle) {
  world->SetScreenSize({1024, 768});
  const Kit::LayerParts screen = Kit::Layer(Node::Create("screen"), "screen");
  Kit::Title(screen, At::TopStrip(0, 120, 0), Kit::Raw("FULL TIME"));
  Kit::Body(screen, At::Fill(0, 130, 0, 240), Kit::Raw("Shots, passes and saves"));
  Kit::PrimaryButton(screen, At::BottomRight(40, 40, 400, 140), Kit::Raw("CONTINUE"));
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  RunFor(1);
  const std::optional<Rect> banner = Canvas::VisibleRect(*popup->popupTr);
  ASSERT_TRUE(banner && banner->height > 1);
  std::vector<ScreenReader::Sighting> seen = ScreenReader::Texts();
  std::ranges::copy(ScreenReader::Tappables(), std::back_inserter(seen));
  for (const ScreenReader::Sighting& under : seen) {
    const bool covered = !under.node->IsWithin(*popup->node) && !under.rect.Intersection(*banner).IsEmpty();
    EXPECT_FALSE(covered) << under.node->Path();
  }
  EXPECT_LT(banner->Center().x, Screen::Size().x / 2);
}

// A wide screen whose top has room only between a box of text at the left and a panel's title at the right, narrower
// than the banner, with tappables below: the banner shrinks into that room at once rather than wait for a screen that
// never comes.
TEST_F(AchievementPopupTest, ABannerShrinksIntoRoomTooNarrowForItsFullSize) {
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  Step();
  const float width = popup->popupTr->Width();
  popup->OnPointerClick({});
  const Kit::LayerParts screen = Kit::Layer(Node::Create("screen"), "screen");
  // The room between them, less the banner's margins, is short of its width.
  const float side = (UiRect::On(*screen->node)->Width() - 0.85f * width) / 2 - 24;
  Kit::Body(screen, At::TopLeft(0, 30, side, 180), Kit::Raw("Cycle ends in 23:59"));
  Kit::Title(screen, At::TopRight(0, 60, side, 90), Kit::Raw("BRONZE TROPHY"));
  for (int row = 0; row < 4; ++row) Kit::TapArea(screen, At::TopStrip(260 + 200.0f * row, 180, 0));
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  RunFor(1);
  const std::optional<Rect> banner = Canvas::VisibleRect(*popup->popupTr);
  ASSERT_TRUE(banner && banner->height > 1) << "it shows";
  EXPECT_LT(popup->popupTr->node->LocalScale().x, 1);
  EXPECT_GT(banner->Center().y, Screen::Size().y * 0.75f) << "at the top";
  std::vector<ScreenReader::Sighting> seen = ScreenReader::Texts();
  std::ranges::copy(ScreenReader::Tappables(), std::back_inserter(seen));
  for (const ScreenReader::Sighting& under : seen) {
    const bool covered = !under.node->IsWithin(*popup->node) && !under.rect.Intersection(*banner).IsEmpty();
    EXPECT_FALSE(covered) << under.node->Path();
  }
  RunFor(2.5f);
  EXPECT_FALSE(popup->IsShowing()) << "its time has run";
}

}  // namespace
}  // namespace Torvesk::Kestrova
