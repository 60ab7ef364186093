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
    AchievementPopup::PopupHidden().Subscribe([this] { ++hidden; });
  }

  static const AchievementDefinition& Def(int id) { return *Database::Achievements().GetAchievementDefinition(id); }
  /// Queues the banner for `def` with its counter at `progress`.
  void Add(const AchievementDefinition& def, int progress) {
    items.emplace_back(def.Id()).currentProgress = progress;
    popup->AddAchievement(&def, &items.back());
  }
  std::string Shown() const { return popup->description->Text(); }
  static std::string Describing(const AchievementDefinition& def, int value) {
    return Format(Loc::Get(def.LocKey()), value);
  }

  Ref<AchievementPopup> popup;
  std::deque<AchievementProgressItem> items;
  int hidden = 0;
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

  // Opened under a banner that is out.
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  RunFor(1);
  ASSERT_TRUE(Canvas::VisibleRect(*popup->popupTr));
  dialog.window->Show();
  RunFor(0.25f);
  EXPECT_FALSE(runWatching(6));
  EXPECT_TRUE(popup->IsShowing()) << "it waits for the pop-up";

  dialog.window->Hide();
  RunFor(1);
  EXPECT_TRUE(Canvas::VisibleRect(*popup->popupTr));
  RunFor(3);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(hidden, 2);

  // A small pop-up in the middle leaves it alone.
  dialog.panel->rect->SetSize({900, 400});
  dialog.window->Show();
  Add(Def(Core::AchievementGeneralGoalsId), 0);
  RunFor(1);
  EXPECT_TRUE(Canvas::VisibleRect(*popup->popupTr));
}

// A title or a tappable of another window where the banner would rest sends it lower down; a screen that has them
// everywhere keeps it waiting out of sight, and its time runs once they have gone.
TEST_F(AchievementPopupTest, ABannerCoversNoTitleOrTappableOfAnotherWindow) {
  const Kit::LayerParts screen = Kit::Layer(Node::Create("screen"), "screen");
  Kit::Title(screen, At::TopStrip(0, 120, 0), Kit::Raw("FULL TIME"));
  Kit::PrimaryButton(screen, At::Bottom(0, 40, 400, 140), Kit::Raw("CONTINUE"));
  const auto seen = [&]() -> std::optional<Rect> {
    const std::optional<Rect> banner = Canvas::VisibleRect(*popup->popupTr);
    return banner && banner->height > 1 ? banner : std::nullopt;
  };
  const auto coversAnything = [&] {
    const std::optional<Rect> banner = seen();
    if (!banner) return false;
    for (const ScreenReader::Sighting& text : ScreenReader::Texts())
      if (!text.node->IsWithin(*popup->node) && !text.rect.Intersection(*banner).IsEmpty()) return true;
    for (const ScreenReader::Sighting& tappable : ScreenReader::Tappables())
      if (!tappable.node->IsWithin(*popup->node) && !tappable.rect.Intersection(*banner).IsEmpty()) return true;
    return false;
  };

  Add(Def(Core::AchievementGeneralGoalsId), 0);
  bool covered = false;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    covered |= coversAnything();
  }
  ASSERT_TRUE(seen()) << "it rests below the title";
  EXPECT_FALSE(covered);

  // Tappables all down the screen: it draws back and waits.
  std::vector<UiRect*> rows;
  for (int row = 0; row < 6; ++row) rows.push_back(Kit::TapArea(screen, At::TopStrip(180.0f * row, 170, 0)).face->rect);
  RunFor(3);
  EXPECT_FALSE(seen());
  EXPECT_TRUE(popup->IsShowing()) << "its time stands still";
  for (UiRect* row : rows) row->node->SetActive(false);
  RunFor(1);
  EXPECT_TRUE(seen());
  EXPECT_FALSE(coversAnything());
  RunFor(3);
  EXPECT_FALSE(popup->IsShowing());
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
