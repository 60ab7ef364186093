#include <gtest/gtest.h>

#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/daily_challenge_ladder.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/ui/daily_challenge_panels.h"
#include "challenges/ui/daily_challenges_ui.h"
#include "core/database.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

TEST(LadderRow, ShowsPointsInFullBelowTenThousandAndInThousandsAbove) {
  const std::pair<int, std::string_view> cases[] = {
      {-5, "0"},
      {0, "0"},
      {9999, "9999"},
      {10000, "10.0k"},
      {12345, "12.3k"},
      {999999, "1000.0k"},
      {5000000, "1000.0k"},
  };
  for (const auto& [points, shown] : cases) EXPECT_EQ(LeaderboardPlayer::PointsText(points), shown) << points;
}

// A half rounds up, as everywhere else in the game.
TEST(LadderRow, RoundsAHalfOfAHundredUp) {
  const std::pair<int, std::string_view> cases[] = {
      {10250, "10.3k"}, {11250, "11.3k"}, {10249, "10.2k"}, {999950, "1000.0k"}};
  for (const auto& [points, shown] : cases) EXPECT_EQ(LeaderboardPlayer::PointsText(points), shown) << points;
}

/// The daily challenges' map, with the ladder of a division whose cycle is done.
class Ladder : public MenuTest {
 protected:
  void SetUp() override {
    SaveDailyComplete();
    StartMenu();
    Open(GameModeType::DailyChallenges);
    screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
    ASSERT_TRUE(screen && !screen->IsHidden());
  }
  DailyChallengeLadder& Window() const { return *screen->ladder; }
  static DailyChallengeProgressLadder& Standings() { return *Holder<DailyChallengeProgress>().save->Ladder(); }

  Ref<DailyChallengesUI> screen;
};

// Every row is a copy of the template, as high as it is, one under the other with the gap between, whatever the shape
// of the screen; and all of them stand on the board, the first right under the division's banner and the last right
// above the board's foot.
TEST_F(Ladder, RowsKeepTheTemplatesHeightAtEveryShape) {
  DailyChallengeLadder& ladder = Window();
  LeaderboardPlayer& copy = *ladder.playerTemplate.Instantiate(ladder.playerParent->node);
  const float height = copy.rect->Size().y;
  copy.node->Destroy();
  ASSERT_EQ(ladder.players.size(), 11u);
  for (const Vector2 size : {Vector2(1024, 768), Vector2(2048, 1536), Vector2(1280, 720), Vector2(1680, 720),
                             Vector2(2520, 1080), Vector2(2960, 1440)}) {
    SCOPED_TRACE(size.x);
    world->SetScreenSize(size);
    RunFor(0.5f);
    for (std::size_t place = 0; place < ladder.players.size(); ++place) {
      const UiRect& row = *ladder.players[place]->rect;
      EXPECT_FLOAT_EQ(row.Size().y, height) << place;
      EXPECT_FLOAT_EQ(row.AnchoredPosition().y, -static_cast<float>(place) * (height + ladder.padding)) << place;
    }
    const Rect board = UiRect::Of(*ladder.leaderboardsObj)->ScreenRect(),
               first = ladder.players.front()->rect->ScreenRect(), last = ladder.players.back()->rect->ScreenRect();
    EXPECT_LE(first.Max().y, board.Max().y + 1) << "the first row on the board";
    EXPECT_GE(last.Min().y, board.Min().y - 1) << "the last row on the board";
    const Rect banner = ladder.divisionBg->rect->ScreenRect();
    EXPECT_GE(banner.Min().y, first.Max().y) << "the first row below the banner";
    EXPECT_LE(banner.Min().y - first.Max().y, first.height / 2) << "the first row right under the banner";
    EXPECT_LE(last.Min().y - board.Min().y, first.height) << "the board's foot right under the last row";
  }
}

// The tab that is not chosen goes first among the tabs, behind the chosen one, and a touch still reaches it.
TEST_F(Ladder, TheOtherTabGoesFirstAndStillTakesATouch) {
  DailyChallengeLadder& ladder = Window();
  const auto tap = [&](const UiImage& tab) {
    const Vector2 point = tab.rect->ScreenRect().Center();
    InputFeed::TouchDown(0, point);
    InputFeed::TouchUp(0, point);
    RunFor(0.3f);
  };
  for (const bool toRewards : {true, false, true}) {
    SCOPED_TRACE(toRewards ? "to the rewards" : "to the ladder");
    const UiImage& other = *(toRewards ? ladder.leaderboardsButtonImage : ladder.rewardsButtonImage);
    tap(*(toRewards ? ladder.rewardsButtonImage : ladder.leaderboardsButtonImage));
    EXPECT_EQ(ladder.LadderMode(), !toRewards);
    EXPECT_EQ(other.node->SiblingIndex(), 0);
  }
}

// A second setting up, after the ladder was sorted again, keeps the eleven rows and their places and writes the names,
// the points and the player's highlight anew.
TEST_F(Ladder, ASecondSetupRewritesTheRowsInTheirPlaces) {
  DailyChallengeLadder& ladder = Window();
  ASSERT_EQ(ladder.players.size(), 11u);
  const std::vector<Ref<LeaderboardPlayer>> rows = ladder.players;
  // The last climbs to the top.
  Standings().Items().back()->AddPoints(100000, false);
  Standings().Sort();
  ladder.Setup(&Standings());
  ASSERT_EQ(ladder.players, rows);
  const auto entries = Standings().Items();
  ASSERT_EQ(entries.size(), rows.size());
  for (std::size_t place = 0; place < rows.size(); ++place) {
    SCOPED_TRACE(place);
    const LeaderboardPlayer& row = *rows[place];
    EXPECT_EQ(row.rank->Text(), std::to_string(place + 1));
    EXPECT_EQ(row.playerName->Text(), entries[place]->PlayerName());
    EXPECT_EQ(row.points->Text(), LeaderboardPlayer::PointsText(entries[place]->Points()));
    EXPECT_EQ(row.selectionBorder->IsEnabled(), entries[place]->IsPc());
  }
  EXPECT_NE(rows.front()->playerName->Text(), rows.back()->playerName->Text());
}

// The divisions' special modes are shown only with a row for each of the five; with four none of them is touched.
TEST_F(Ladder, TheModeRowsAreSetOnlyWhenAllFiveAreThere) {
  DailyChallengeLadder& ladder = Window();
  ASSERT_EQ(ladder.specialModeInfos.size(), 5u);
  for (const Ref<DailyChallengeModeInfo>& row : ladder.specialModeInfos) row->modeName->SetText("-");
  const Ref<DailyChallengeModeInfo> fifth = ladder.specialModeInfos.back();
  ladder.specialModeInfos.pop_back();
  ladder.UpdateSpecialModesInfo();
  for (const Ref<DailyChallengeModeInfo>& row : ladder.specialModeInfos) EXPECT_EQ(row->modeName->Text(), "-");
  ladder.specialModeInfos.push_back(fifth);
  ladder.UpdateSpecialModesInfo();
  for (int division = 0; division < 5; ++division) {
    const DailyChallengeSpecialDefinition* mode = Database::DailyChallenges().SpecialModeByDivision(division);
    ASSERT_TRUE(mode);
    EXPECT_EQ(ladder.specialModeInfos[division]->modeName->Text(), mode->LocalizedTitle()) << division;
  }
}

// The division's name follows a change of language made while the map is open, and so do the mode rows.
TEST_F(Ladder, TheDivisionsNameFollowsTheLanguage) {
  DailyChallengeLadder& ladder = Window();
  const int division = Standings().CurrentDivision();
  ASSERT_EQ(ladder.divisionName->Text(), DailyChallengeLadder::DivisionName(division));
  Loc::ChangeLanguage("ru", false);
  Step();
  const std::string russian = DailyChallengeLadder::DivisionName(division);
  Loc::ChangeLanguage("en", false);
  ASSERT_NE(russian, DailyChallengeLadder::DivisionName(division));
  Loc::ChangeLanguage("ru", false);
  Step();
  EXPECT_EQ(ladder.divisionName->Text(), russian);
  const DailyChallengeSpecialDefinition* mode = Database::DailyChallenges().SpecialModeByDivision(0);
  ASSERT_TRUE(mode);
  EXPECT_EQ(ladder.specialModeInfos.front()->modeName->Text(), mode->LocalizedTitle());
  Loc::ChangeLanguage("en", false);
}

// A division without a background of its own, one past the last, leaves the division's name and background as they
// were.
TEST_F(Ladder, ADivisionPastTheBackgroundsChangesNothing) {
  DailyChallengeLadder& ladder = Window();
  while (Standings().CurrentDivision() < DailyChallengeProgressLadder::MaxDivision()) Standings().NextDivision();
  const int last = Standings().CurrentDivision();
  ASSERT_EQ(std::ssize(ladder.divisionBgs), last + 1);
  ladder.divisionBgs.pop_back();
  ladder.divisionName->SetText("-");
  const SpritePtr shown = ladder.divisionBg->sprite;
  ladder.Setup(&Standings());
  EXPECT_EQ(ladder.divisionName->Text(), "-");
  EXPECT_EQ(ladder.divisionBg->sprite, shown);
}

}  // namespace
}  // namespace Torvesk::Kestrova
