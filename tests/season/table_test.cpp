#include "menus/competition_draws.h"
#include "menus/widgets/scrolling.h"
#include "season/ui/table_rows.h"
#include "tests/season/screen_test.h"

namespace Torvesk::Kestrova {
namespace {

class SeasonTableTest : public CompetitionScreenTest {
 protected:
  void SetUp() override {
    OpenMenu();
    StartSeason();
  }

  /// A new season with the player's club at that place of the table: nobody has played yet, and the screen shows the
  /// rows in the order that they are saved.
  void StartAt(int place) {
    TeamList clubs = DrawSeasonClubs(kClub, MainMenu::SeasonMaxTeams);
    const auto mine = std::ranges::find(clubs, kClub, &TeamDefinition::ID);
    ASSERT_NE(mine, clubs.end());
    std::iter_swap(mine, clubs.begin() + (place - 1));
    SeasonProgress& progress = *Menu().GetSeasonProgress();
    progress.Create(MainMenu::SeasonMaxTeams, clubs, kClub);
    SeasonSchedule& schedule = *Menu().GetSeasonSchedule();
    schedule.Create(MainMenu::SeasonMaxTeams, MainMenu::SeasonLegs, clubs, kClub);
    ASSERT_TRUE(progress.SaveProgress() && schedule.SaveProgress());
    Menu().ReloadSeason();
    Menu().SeasonClicked(1, false);
    RunFor(1);
    ASSERT_EQ(Menu().GetSeasonProgress()->GetPosition(kClub), place);
  }

  static const SeasonTableRow& MyRow() {
    const auto rows = Table().tableDetailRowContainer->node->GetAllInChildren<SeasonTableRow>();
    return *rows.at(Menu().GetSeasonProgress()->GetPosition(kClub) - 1);
  }
};

TEST_F(SeasonTableTest, TheGoalDifferenceIsSignedOnlyWhenItIsNotLevel) {
  const struct {
    int scored, conceded;
    const char* shown;
  } rounds[]{{2, 2, "0"}, {1, 3, "-2"}, {5, 0, "+3"}};
  for (const auto& [scored, conceded, shown] : rounds) {
    PlayRounds(1, scored, conceded);
    EXPECT_EQ(MyRow().goalDiff->Text(), shown) << scored << ":" << conceded;
  }
}

// Every screen has room for the ten clubs, so here the lists are cut short, as a smaller screen would have them: a club
// below the 8th row is brought into sight with six rows over it.
TEST_F(SeasonTableTest, BothTablesOpenWithThePlayersClubInSight) {
  const std::array tables{std::pair{Table().tableScroll, Table().tableRowContainer},
                          std::pair{Table().tableDetailScroll, Table().tableDetailRowContainer}};
  for (const auto& [scroll, rows] : tables) {
    UiRect& view = scroll->Rect()->View();
    view.SetOffsetMin(view.OffsetMin() + Vector2(0, view.Height() / 2));
  }
  const std::pair<int, int> cases[]{{8, 0}, {9, 2}, {10, 3}};
  for (const auto& [place, firstRow] : cases) {
    SCOPED_TRACE(place);
    StartAt(place);
    for (const auto& [scroll, rows] : tables) {
      ASSERT_TRUE(scroll->Rect()->vertical);
      ASSERT_GT(rows->Height(), scroll->Rect()->View().Height()) << "the list is cut short";
      const float rowHeight = rows->Height() / MainMenu::SeasonMaxTeams;
      EXPECT_NEAR(scroll->Rect()->content->AnchoredPosition().y / rowHeight, firstRow, 0.01f) << rows->node->Path();
    }
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
