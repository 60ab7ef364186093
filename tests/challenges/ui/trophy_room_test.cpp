#include "career/model/career_progress.h"
#include "challenges/model/trophy_database.h"
#include "challenges/ui/trophies.h"
#include "core/database.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

class TrophyRoom : public MenuTest {
 protected:
  static Trophies3& Room() { return *Scenes::Find<Trophies3>(Inactive::Include); }
  static CareerProgress& Career() { return Holder<CareerProgress>(); }

  /// The room at rest on its first tab, every trophy taken.
  void OpenRoom() {
    StartAtHome();
    GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
    Menu().TrophiesClicked();
    RunFor(3);
    ASSERT_TRUE(Scenes::Find<Trophies3>() && !Room().IsHidden());
  }

  /// The rows of a tab, in their order.
  static std::vector<Ref<Trophy>> Rows(int tab) {
    std::vector<Ref<Trophy>> rows;
    const Node* container = Room().node->FindDescendant(fmt::format("parent{}", tab + 1));
    if (!container) return rows;
    for (Node* child : container->Children()) {
      if (Trophy* row = child->Get<Trophy>()) rows.emplace_back(row);
    }
    return rows;
  }
  static std::vector<float> SeparatorsOf(int tab) {
    std::vector<float> xs;
    const Node* container = Room().node->FindDescendant(fmt::format("parent{}", tab + 1));
    for (Node* child : container->Children()) {
      if (const TrophySeparator* separator = child->Get<TrophySeparator>())
        xs.push_back(separator->rect->AnchoredPosition().x);
    }
    return xs;
  }
  static float X(const Trophy& row) { return row.rect->AnchoredPosition().x; }
};

// The first tab's rows stand every 500 from 500; on the second each mode's name comes first, its first row 700 from the
// last row before it and its name 350 after that row, the rows of one mode 500 apart. The content is as wide as the
// rows with 500 after the last, and 1820 at least.
TEST_F(TrophyRoom, RowsAndTheirModesNamesStandInTheirPlaces) {
  OpenRoom();
  for (int tab = 0; tab < Trophies3::numberOfTabs; ++tab) {
    SCOPED_TRACE(tab);
    Room().ShowTrophies(tab, false);
    RunFor(3);
    const auto rows = Rows(tab);
    ASSERT_GE(rows.size(), 2u);
    std::vector<float> separators;
    float expected = 500;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const bool newMode = tab == 1 && (i == 0 || rows[i]->trophyType != rows[i - 1]->trophyType);
      if (i > 0) expected += newMode ? 700 : 500;
      if (i == 0 && newMode) expected = 700;
      if (newMode) separators.push_back(expected - 350);
      EXPECT_FLOAT_EQ(X(*rows[i]), expected) << rows[i]->Id();
    }
    EXPECT_EQ(SeparatorsOf(tab), separators);
    EXPECT_FLOAT_EQ(Room().scrollRect->content->Size().x, std::max(expected + 500, 1820.f));
    EXPECT_EQ(Room().scrollRect->IsEnabled(), expected + 500 > 1820);
  }
  EXPECT_GT(SeparatorsOf(1).size(), 1u) << "the second tab holds several modes";
}

// The two tab buttons stand side by side about the middle, each as wide as its template and 15 apart, under the bar.
TEST_F(TrophyRoom, TheTabsStandCentredSideBySide) {
  OpenRoom();
  std::vector<const UiRect*> tabs;
  for (Node* child : Room().node->Children()) {
    if (child->name == "tab") tabs.push_back(UiRect::Of(*child));
  }
  ASSERT_EQ(tabs.size(), 2u);
  const float step = tabs[0]->Size().x + 15;
  EXPECT_EQ(tabs[0]->AnchoredPosition(), Vector2(-step / 2, Room().tabButtonY));
  EXPECT_EQ(tabs[1]->AnchoredPosition(), Vector2(step / 2, Room().tabButtonY));
}

// A tab's rows wait 1800 to the right of their places and slide in one after the other, a tenth of a second apart,
// each within 0.72 s.
TEST_F(TrophyRoom, RowsSlideInOneAfterTheOther) {
  OpenRoom();
  // A visit again, as the menu makes it.
  Room().Hide();
  Room().Setup(&Career());
  Room().Show();
  // The first tab, which holds nothing to collect.
  Room().ShowTrophies(Room().CurrentTab() == 0 ? 1 : 0, true);
  Room().Hide();
  Room().Setup(&Career());
  Room().Show();
  Room().ShowTrophies(0, false);
  const auto rows = Rows(0);
  ASSERT_GE(rows.size(), 3u);
  std::vector<float> places;
  for (const Ref<Trophy>& row : rows) places.push_back(X(*row) - 1800);
  EXPECT_FLOAT_EQ(places[0], 500) << "every row waits at its place and 1800";

  RunFor(0.05f);
  EXPECT_LT(X(*rows[0]), places[0] + 1800) << "the first is on its way";
  EXPECT_GT(X(*rows[0]), places[0]);
  EXPECT_FLOAT_EQ(X(*rows[1]), places[1] + 1800) << "the second waits";
  RunFor(0.72f);
  EXPECT_FLOAT_EQ(X(*rows[0]), places[0]) << "the first has arrived";
  EXPECT_FALSE(rows[0]->IsAnimating());
  EXPECT_TRUE(rows[2]->IsAnimating()) << "the third is still on its way";
  RunFor(0.1f * static_cast<float>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_FLOAT_EQ(X(*rows[i]), places[i]) << i;
}

// A later visit's setting up closes again only the trophies that the career holds; any other row stays where it is.
TEST_F(TrophyRoom, ALaterSetupClosesOnlyTheCareersTrophies) {
  OpenRoom();
  for (const int tab : {0, 1}) {
    Room().ShowTrophies(tab, false);
    RunFor(3);
  }
  Room().Setup(&Career());
  int held = 0, others = 0;
  for (const int tab : {0, 1}) {
    for (const Ref<Trophy>& row : Rows(tab)) {
      const TrophyDefinition* record = Database::Trophies().GetTrophyById(row->Id());
      const bool careers = record && record->CareerId() > 0 && Career().GetProgressById(record->CareerId());
      (careers ? held : others) += 1;
      EXPECT_EQ(row->IsOpen(), !careers) << row->Id();
    }
  }
  EXPECT_GT(held, 0);
  EXPECT_GT(others, 0);
}

// Any tab asked for is recorded as the menu's selection, one before the first among them, and nothing else changes.
TEST_F(TrophyRoom, ATabBeforeTheFirstIsRecordedEachTime) {
  OpenRoom();
  const int shown = Room().CurrentTab();
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    // Another screen's selection, in between.
    Menu().PreviousSelectedContext.SetIDs(1, 0);
    Room().ShowTrophies(-1, false);
    EXPECT_EQ(Menu().PreviousSelectedContext.id, -1);
    EXPECT_EQ(Room().CurrentTab(), -1);
  }
  EXPECT_TRUE(Room().node->FindDescendant(fmt::format("parent{}", shown + 1))->IsActive()) << "the shown tab stays";
}

// A trophy won while the room was closed waits on the next visit behind its claim, its title hidden until it is
// collected.
TEST_F(TrophyRoom, ATrophyWonWhileTheRoomWasClosedShowsNoTitleUntilCollected) {
  OpenRoom();
  PressBack();
  ASSERT_TRUE(Room().IsHidden());
  // The league's trophy.
  ASSERT_TRUE(Career().AddAndCompleteNode(Database::Trophies().GetTrophyById(8)->CareerId()));
  Menu().TrophiesClicked();
  RunFor(1.5f);
  ASSERT_FALSE(Room().IsHidden());
  const auto rows = Rows(1);
  const auto won = std::ranges::find(rows, 8, &Trophy::Id);
  ASSERT_NE(won, rows.end());
  ASSERT_TRUE((*won)->claimButton);
  EXPECT_EQ((*won)->nazov->color.a, 0);
  (*won)->claimButton->Click();
  RunFor(1.5f);
  EXPECT_EQ((*won)->nazov->color, Color::kWhite);
}

// Only a trophy won and collected turns, ten degrees a second; one not won stands still in the dark.
TEST_F(TrophyRoom, OnlyACollectedTrophyTurns) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  const int won = Database::Trophies().GetTrophyById(8)->CareerId();
  ASSERT_TRUE(Career().AddAndCompleteNode(won));
  Career().GetProgressById(won)->SetSeen(true);
  Menu().TrophiesClicked();
  RunFor(1.5f);
  ASSERT_FALSE(Room().IsHidden());
  Room().ShowTrophies(1, false);
  RunFor(3);
  const auto angle = [](const Trophy& row) { return row.trophyTransform->LocalEulerAngles().y; };
  std::vector<std::pair<Ref<Trophy>, float>> before;
  for (const Ref<Trophy>& row : Rows(1)) before.emplace_back(row, angle(*row));
  ASSERT_GT(before.size(), 1u);
  ASSERT_TRUE(std::ranges::any_of(before, [](const auto& entry) { return entry.first->Id() == 8; }));
  RunFor(1);
  for (const auto& [row, was] : before) {
    const float turned = std::fmod(angle(*row) - was + 360, 360.f);
    EXPECT_NEAR(turned, row->Id() == 8 ? 10 : 0, 0.5f) << row->Id();
    EXPECT_EQ(row->IsCompleted(), row->Id() == 8) << row->Id();
  }
}

// The room sees its trophies in depth while it is shown, and gives its camera back flat to the menu when it is left.
TEST_F(TrophyRoom, TheRoomSeesInDepthOnlyWhileItIsShown) {
  OpenRoom();
  const Ref<Camera> camera = Room().mainCanvas->GetCamera();
  ASSERT_TRUE(camera);
  EXPECT_FALSE(camera->orthographic);
  PressBack();
  ASSERT_TRUE(Room().IsHidden());
  EXPECT_TRUE(camera->orthographic);
}

// The glints that come and go stand behind the trophies on the shelf, on a squarish screen as on any other.
TEST_F(TrophyRoom, GlintsComeUpBehindTheTrophies) {
  world->SetScreenSize({1024, 768});
  OpenRoom();
  const TrophyLights* lights = Room().node->GetInChildren<TrophyLights>();
  ASSERT_TRUE(lights);
  int lit = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    Step();
    for (const auto& group : lights->lights) {
      for (const Ref<Node>& light : group) {
        if (!light || light->LocalScale().x <= 0 || !light->IsActiveInHierarchy()) continue;
        const std::optional<Rect> seen = Canvas::VisibleRect(*UiRect::Of(*light));
        if (!seen) continue;
        ++lit;
        const float middle = seen->Center().x;
        const auto rows = Rows(Room().CurrentTab());
        EXPECT_TRUE(std::ranges::any_of(rows,
                                        [&](const Ref<Trophy>& row) {
                                          const Rect shown = row->rect->ScreenRect();
                                          return middle >= shown.x && middle <= shown.Max().x;
                                        }))
            << light->Path() << " at " << middle;
      }
    }
  }
  EXPECT_GT(lit, 0);
}

}  // namespace
}  // namespace Torvesk::Kestrova
