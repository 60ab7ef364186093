/*
 * Checks the season table, the tournament bracket and the screens reached from them, by reading
 * the widgets of the live menu. `SetUp` only opens the menu; a test then starts a competition and
 * uses `PlayRounds` or `PlayLegs` to bring it to the state it needs. The bracket shows two
 * neighbouring stages at a time, so its four stages make views 0 to 2. Geometry is compared in
 * screen pixels after the screen size was changed and some frames have run, because the layout
 * follows a change only as frames pass.
 */
#include "scenes/season/screens.h"
#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "core/progress/progress_manager.h"
#include "core/widgets/effects.h"
#include "core/widgets/pratcise_bubble.h"
#include "cups/loc/ui/loc_table.h"
#include "cups/model/cup_progress.h"
#include "cups/model/cup_progress_save.h"
#include "engine/data/preferences.h"
#include "menus/competition_draws.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/modes_ui.h"
#include "players/catalogues/player_database.h"
#include "scenes/menus/mode_list.h"
#include "season/ui/competition_tiles.h"
#include "season/ui/user_profile.h"
#include "season/ui/user_profile_detail.h"
#include "teams_shop/ui/quick_match_new.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "teams_shop/ui/team_selection.h"
#include "tests/season/screen_test.h"
#include "tools/driver/map_check.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

using testing::ElementsAre;

class SeasonScreensTest : public CompetitionScreenTest {
 protected:
  void SetUp() override { OpenMenu(); }

  /// The player's tie of the furthest stage.
  static TournamentMatch& MyTie() {
    // The ties come in the order of their stages, so a search from the back finds the latest one
    // the player has reached. It needs a tournament in which his nation stands in the bracket, as
    // the result is dereferenced at once.
    const auto ties = Bracket().node->GetAllInChildren<TournamentMatch>();
    return **std::find_if(ties.rbegin(), ties.rend(), [](const TournamentMatch* tie) {
      return tie->firstTeamID == kNation || tie->secondTeamID == kNation;
    });
  }
  static std::pair<std::string, std::string> Headers() {
    return {Bracket().lavyStlpec->Text(), Bracket().pravyStlpec->Text()};
  }
  // View n has stage n on the left and stage n + 1 on the right.
  static std::pair<std::string, std::string> HeadersOf(int view) { return {StageName(view), StageName(view + 1)}; }
  /// A new draw with the player's nation at that place of the first stage: its tie is the place halved.
  void DrawPlayerAt(int place) {
    TeamList nations = DrawTournamentNations(kNation, Core::TournamentMaxTeams);
    const auto mine =
        std::ranges::find_if(nations, [](const TeamDefinition* nation) { return nation->ID() == kNation; });
    ASSERT_NE(mine, nations.end());
    // Swapping, instead of inserting, keeps the number of nations and leaves no nation in the draw
    // twice. Place 9, for example, is the second team of tie 4.
    std::iter_swap(mine, nations.begin() + place);
    TournamentProgress& progress = *Menu().GetTournamentProgress();
    // Replaces the tournament that was running. The stage has to be opened afterwards, and the
    // screen reloaded, before the new draw can be seen and played.
    progress.Create(Core::TournamentMaxTeams, nations, kNation);
    progress.OpenStage(0, kNation);
    Menu().ReloadTournament();
    Menu().TournamentClicked(1, false);
    RunFor(1);
  }
  static CareerMode& Tile(GameModeType mode) {
    // Sets the tiles up again first, so that the texts read from them reflect the results entered
    // since the last time.
    Menu().SetupGameModesUI();
    return *Menu().gamemodesWindow->GetMode(mode);
  }
};

TEST_F(SeasonScreensTest, TheTableFollowsTheSeasonToItsEnd) {
  StartSeason();
  PlayRounds(3, 4, 1);
  const int place = Menu().GetSeasonProgress()->GetPosition(kClub);
  const auto rows = Table().tableDetailRowContainer->node->GetAllInChildren<SeasonTableRow>();
  ASSERT_EQ(rows.size(), 10);
  // Positions count from 1 and rows from 0. Three wins of 4:1 give 3 * 3 = 9 points and a
  // difference of 3 * (4 - 1) = +9.
  const SeasonTableRow& mine = *rows[place - 1];
  EXPECT_THAT((std::array{mine.matchesPlayed->Text(), mine.wins->Text(), mine.goalDiff->Text(), mine.points->Text()}),
              ElementsAre("3", "3", "+9", "9"));
  EXPECT_EQ(mine.clubName->color, Core::SeasonColor);
  EXPECT_EQ(Tile(GameModeType::Season).bottomText->Text(), "Match 4");
  // The panel shows the next match by its clubs, and the fixtures by its row: it has no round title.
  for (const UiText* text : Table().goNextMatch->GetAllInChildren<UiText>())
    EXPECT_NE(text->Text(), Loc::Fill("match_num", 4)) << text->node->Path();

  Table().PlayClicked();
  const GameInfo& order = *GameInfo::Instance();
  EXPECT_EQ(order.Round(), 4);
  // `HomeTeamIsPc` tells which side is the player's own, so either way this picks the id of his
  // club.
  EXPECT_EQ(order.HomeTeamIsPc() ? order.HomeTeamId() : order.AwayTeamId(), kClub);
  Menu().CancelMatchPreview();

  // Three rounds and six more complete the nine of the season.
  PlayRounds(6, 9, 0);
  EXPECT_TRUE(Table().goComplete->IsActive());
  EXPECT_FALSE(Table().goNextMatch->IsActive());
  EXPECT_THAT(Table().position->Text(), testing::AnyOf("1", "1."));
  EXPECT_EQ(Table().scheduleRowContainer->node->ChildCount(), 9);
  Table().PlayClicked();
  EXPECT_FALSE(Table().IsHidden()) << "there is no match left to preview";
}

TEST_F(SeasonScreensTest, TheSecondLegChangesEndsAndAShootOutDecidesALevelTie) {
  StartTournament();
  // Kept from before the first leg, to compare with the away team of the second.
  const int host = Bracket().NextMatch()->HomeTeamId();
  EXPECT_EQ(host, MyTie().firstTeamID) << "the first team hosts the first leg";
  EXPECT_FALSE(Bracket().bubble->IsHidden());
  PlayLegs(1, 1, 1);
  EXPECT_EQ(Bracket().NextMatch()->AwayTeamId(), host);
  EXPECT_TRUE(MyTie().playButton->IsActive());
  // Until a tie is decided its rows stand dimmed, unless it is the player's.
  EXPECT_FLOAT_EQ(MyTie().firstTeamCanvas->alpha, 1);
  for (const TournamentMatch* tie : Bracket().node->GetAllInChildren<TournamentMatch>()) {
    // The lookup is made in stage 0 alone. A tie of a later stage may find no record there and is
    // then passed over.
    const TournamentProgressMatch* record = Menu().GetTournamentProgress()->GetMatch(0, tie->firstTeamID, false);
    if (record && !record->WasPlayed() && !record->Involves(kNation)) {
      EXPECT_FLOAT_EQ(tie->firstTeamCanvas->alpha, 0.5f) << tie->firstTeamID;
    }
  }

  // 1:1 and 0:0 are level on aggregate, and the 2 gives the shoot-out to the opponent.
  PlayLegs(1, 0, 0, 2);
  const bool first = MyTie().firstTeamID == kNation;
  const MatchResult& leg = MyTie().druhyVysledok;
  // The mark belongs to the winner, so it stands on the side that is not the player's.
  // `penaltyDomaci` goes with the first team and `penaltyHostia` with the second.
  EXPECT_EQ(leg.penaltyDomaci->IsEnabled(), !first);
  EXPECT_EQ(leg.penaltyHostia->IsEnabled(), first);
  // The name of the side that went out is faded.
  EXPECT_FLOAT_EQ(MyTie().RowOf(first).name->color.a, 0.3f);
  EXPECT_EQ(Bracket().NextMatch(), nullptr);
  EXPECT_TRUE(Bracket().bubble->IsHidden());
  EXPECT_TRUE(Bracket().startNewButton->IsActive());
  // With the player out, the remaining ties are played to the end and the bracket opens on its
  // last view.
  EXPECT_EQ(Headers(), HeadersOf(2));
  Bracket().RightClicked(false);
  RunFor(1);
  EXPECT_EQ(Headers(), HeadersOf(2)) << "there is no later view";
}

// The letter that marks a shoot-out's winner stands clear inside his score's box, away from its edges and its goals,
// in a two-legged tie and in the final, at every shape.
TEST_F(SeasonScreensTest, AShootOutsMarkStandsClearInsideItsScore) {
  static constexpr float kLeastGap = 4;  // canvas units
  const auto expectClear = [this](const MatchResult& leg, bool first) {
    UiText& mark = *(first ? leg.penaltyDomaci : leg.penaltyHostia);
    UiText& goals = *(first ? leg.domaci : leg.hostia);
    ASSERT_TRUE(mark.IsEnabled());
    for (const Vector2 size : {Vector2{1024, 768}, Vector2{2048, 1536}, Vector2{2520, 1080}, Vector2{2960, 1440}}) {
      world->SetScreenSize(size);
      Step(2);
      // Gaps are measured in pixels but required in canvas units. At a scale of 1.5, for instance,
      // a gap of 6 pixels is exactly the 4 units allowed.
      const float units = Canvas::Holding(*mark.node)->ScaleFactor();
      // Uses the area that is really painted. The text's own rectangle may be larger than the
      // letter and would report collisions that nobody sees.
      const Rect letter = mark.rect->ScreenRectOf(*mark.PaintedRect());
      const Rect score = goals.rect->ScreenRectOf(*goals.PaintedRect());
      const Rect box = (first ? leg.domaciBg : leg.hostiaBg)->rect->ScreenRect();
      const std::string where = fmt::format("{} at {}x{}", mark.node->Path(), size.x, size.y);
      EXPECT_GE((letter.x - box.x) / units, kLeastGap) << where;
      EXPECT_GE((letter.y - box.y) / units, kLeastGap) << where;
      EXPECT_GE((box.Max().x - letter.Max().x) / units, kLeastGap) << where;
      EXPECT_GE((box.Max().y - letter.Max().y) / units, kLeastGap) << where;
      EXPECT_TRUE(letter.Intersection(score).IsEmpty()) << where << " runs into the goals";
    }
  };
  StartTournament();
  PlayLegs(1, 1, 1);
  PlayLegs(1, 0, 0, 1);
  // The player's first tie, decided now that he is through to the next.
  const auto ties = Bracket().node->GetAllInChildren<TournamentMatch>();
  // Searches from the front, unlike `MyTie`, because that would now return the tie of the next
  // stage.
  const TournamentMatch& opening = **std::ranges::find_if(
      ties, [](const TournamentMatch* tie) { return tie->firstTeamID == kNation || tie->secondTeamID == kNation; });
  expectClear(opening.druhyVysledok, opening.firstTeamID == kNation);
  // Four wins take him through the two stages before the final, which is then drawn and decided by
  // a shoot-out.
  PlayLegs(4, 1, 0);
  PlayLegs(1, 0, 0, 1);
  ASSERT_FALSE(MyTie().druhyVysledok.domaci) << "the final is played once";
  // With one leg, the final has its score and its mark in the first result.
  expectClear(MyTie().prvyVysledok, MyTie().firstTeamID == kNation);
}

// Until the player is out, the bracket counts the stage he has reached, titles the preview of his match after it, and
// offers no new tournament.
TEST_F(SeasonScreensTest, EachStageReachedIsCountedAndNamesTheMatch) {
  static constexpr int kReached[] = {Core::AchievementTournamentReachQuarterfinalsId,
                                     Core::AchievementTournamentReachSemifinalsId,
                                     Core::AchievementTournamentReachFinalsId};
  const auto reached = [] {
    std::vector<bool> counted;
    for (const int id : kReached) {
      const auto* item = ProgressManager::Instance()->Get<AchievementProgress>()->GetProgressById(id);
      // There may be no item for an achievement that has not been counted yet, and that reads as
      // not reached.
      counted.push_back(item && item->CurrentProgress() > 0);
    }
    return counted;
  };
  StartTournament();
  const auto& preview = *Menu().GetModeByType<QuickMatchNew>(GameModeType::QuickMatch);
  for (int stage = 0; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    // Two wins of 1:0 complete a stage. The last pass, stage 3, is the final, which is previewed
    // but not played.
    if (stage > 0) PlayLegs(2, 1, 0);
    // Reaching stage 2, for example, must have counted the first two achievements and not the
    // third.
    EXPECT_EQ(reached(), (std::vector<bool>{stage > 0, stage > 1, stage > 2}));
    EXPECT_FALSE(Bracket().startNewButton->IsActive());
    Bracket().PlayClicked();
    RunFor(0.5f);
    EXPECT_EQ(preview.mpTitle->Text(), StageName(stage));
    Menu().CancelMatchPreview();
    RunFor(0.5f);
  }
}

// Whatever the shape of the screen, the two columns of every view fill its width and a short view sits in the middle of
// the room below the headers.
TEST_F(SeasonScreensTest, TheBracketFillsScreensOfEveryShape) {
  StartTournament();
  constexpr Vector2 kSizes[] = {{1024, 768}, {1280, 720}, {1680, 720}, {2560, 1080}};
  for (const Vector2 size : kSizes) {
    world->SetScreenSize(size);
    for (int view = 0; view <= PlayoffTree::kLastView; ++view) {
      // The first pass presses left in view 0, where there is nothing earlier, and so stays there.
      // Later passes go one view to the right.
      view == 0 ? Bracket().LeftClicked(false) : Bracket().RightClicked(false);
      RunFor(1);
      // Grows into the box around all visible ties. It stays empty when none is seen, which the
      // assertion below reports.
      std::optional<Rect> ties;
      for (const TournamentMatch* tie : Bracket().node->GetAllInChildren<TournamentMatch>()) {
        const std::optional<Rect> seen = Canvas::VisibleRect(*tie->rect);
        if (!seen) continue;
        // For the first visible tie `value_or` yields that tie itself, so the box starts there and
        // not at the origin.
        const Vector3 low = Min(Vector3(seen->Min()), Vector3(ties.value_or(*seen).Min()));
        const Vector3 high = Max(Vector3(seen->Max()), Vector3(ties.value_or(*seen).Max()));
        ties = Rect::FromCorners(low.XY(), high.XY());
      }
      ASSERT_TRUE(ties);
      const Rect room = Bracket().matchParentScroll->rect->ScreenRect();
      const std::string where = fmt::format("view {} at {}x{}", view, size.x, size.y);
      EXPECT_GT(ties->width, 0.75f * size.x) << where;
      EXPECT_NEAR(ties->Center().x, size.x / 2, 0.01f * size.x) << where;
      // View 0 holds the eight ties of the first stage and is not asked to be centred. In the
      // shorter views the space above and below the ties may differ by a tenth of the room's
      // height.
      if (view > 0) {
        EXPECT_NEAR(room.Max().y - ties->Max().y, ties->y - room.y, 0.1f * room.height) << where;
      }
    }
    // Two steps to the left lead from view 2 back to view 0, where the loop for the next size
    // begins.
    Bracket().LeftClicked(false);
    RunFor(1);
    Bracket().LeftClicked(false);
    RunFor(1);
  }
}

// Wherever the player's tie stands, the hint of the leg that is due points at its play button from the room that the
// next column leaves between its ties, or above or below the bracket, and reads in a few lines.
TEST_F(SeasonScreensTest, TheHintOfTheLegDueLiesOverNoTie) {
  constexpr Vector2 kSizes[] = {{1024, 768}, {1280, 720}, {1680, 720}, {2960, 1440}};
  StartTournament();
  for (int tie = 0; tie < Core::TournamentMaxTeams / 2; ++tie) {
    // Walks through the ties while changing the player's side: places 0, 3, 4 and 7 for the first
    // four, so he is the first team in even ties and the second in odd ones.
    DrawPlayerAt(2 * tie + tie % 2);
    for (const bool firstLeg : {true, false}) {
      // A draw of 1:1 leaves the tie open, so that a second leg is due and the hint stays.
      if (!firstLeg) PlayLegs(1, 1, 1);
      for (const char* language : {"en", "it", "ru"}) {
        Loc::ChangeLanguage(language, false);
        for (const Vector2 size : kSizes) {
          world->SetScreenSize(size);
          RunFor(0.2f);
          const std::string where =
              fmt::format("tie {}, {} leg, {} at {}x{}", tie, firstLeg ? "first" : "second", language, size.x, size.y);
          ASSERT_FALSE(Bracket().bubble->IsHidden()) << where;
          EXPECT_THAT(MapMisfits(), testing::IsEmpty()) << where;
          // Whole in the bracket's view.
          const std::optional<Rect> seen = Canvas::VisibleRect(*Bracket().bubble->bublinqaBg);
          ASSERT_TRUE(seen) << where;
          // The visible part must be as tall as the whole bubble, within a pixel. A bubble cut by
          // the edge of the scroll area would show less.
          EXPECT_NEAR(seen->height, Bracket().bubble->bublinqaBg->ScreenRect().height, 1) << where;
        }
      }
    }
  }
}

TEST_F(SeasonScreensTest, SwipesChangeTheViewAndShowingReturnsToThePlayersStage) {
  StartTournament();
  const auto dimmed = [](const char* arrow) {
    const CanvasGroup* group = Bracket().node->FindDescendant(arrow)->Get<CanvasGroup>();
    return group && group->alpha < 1;
  };
  // A drag to the right asks for the earlier view, and view 0 has none.
  Drag({{0.3f, 0.4f}, {0.6f, 0.4f}});
  EXPECT_EQ(Headers(), HeadersOf(0)) << "there is no earlier view";
  EXPECT_FALSE(dimmed("earlier")) << "the arrows look alike in every view";
  // This drag ends as far to the left as the swipe below and at the height where it began, so its
  // end points alone would pass for a swipe. It is the way up and down between them that makes it
  // a scroll.
  Drag({{0.6f, 0.3f}, {0.6f, 0.6f}, {0.3f, 0.3f}});
  EXPECT_EQ(Headers(), HeadersOf(0)) << "a scroll is no swipe";
  Drag({{0.6f, 0.4f}, {0.3f, 0.4f}});
  EXPECT_EQ(Headers(), HeadersOf(1));
  // View 1 shows stages 1 and 2, while the player still stands in stage 0.
  EXPECT_FALSE(Canvas::VisibleRect(*MyTie().rect));
  EXPECT_FALSE(Bracket().IsHidden()) << "a swipe is no tap";

  Bracket().RightClicked(true);
  // Showing the bracket goes back to the stage of the player, whatever view was chosen before.
  Bracket().Show();
  RunFor(1);
  EXPECT_EQ(Headers(), HeadersOf(0));
  EXPECT_TRUE(Canvas::VisibleRect(*MyTie().rect));
  // Shown again after another view was left, the heads name the player's stages too.
  Bracket().RightClicked(false);
  RunFor(1);
  Bracket().Hide();
  Bracket().Show();
  RunFor(1);
  EXPECT_EQ(Headers(), HeadersOf(0));
}

// At rest the bracket's top edge cuts no tie of either column, and on showing it the player's tie stands whole in its
// view: wherever the draw put it, in each view, at each shape, and after a turn between two.
TEST_F(SeasonScreensTest, TheBracketRestsOnWholeTies) {
  struct Shape {
    // A `turnedFrom` of zero means that the screen keeps one shape throughout.
    Vector2 size, turnedFrom;
  };
  const Shape kShapes[] = {
      {{1024, 768}, {}}, {{2048, 1536}, {2960, 1440}}, {{1280, 720}, {}}, {{2960, 1440}, {}}, {{1080, 2400}, {}}};
  const auto cuts = [](const std::string& where) {
    const Rect view = Bracket().matchParentScroll->View().ScreenRect();
    for (const UiRect* tie : Bracket().ShownTies()) {
      const Rect seen = tie->ScreenRect();
      // A tie is cut when its top lies above the view's top edge and its bottom below it, each by
      // more than a pixel. With the edge at 700, a tie from 650 to 750 fails, while 600 to 700 and
      // 705 to 805 both pass.
      EXPECT_FALSE(seen.Max().y > view.Max().y + 1 && seen.y < view.Max().y - 1)
          << where << ": a tie shows " << view.Max().y - seen.y << " of its " << seen.height << " px";
    }
  };
  StartTournament();
  // These are the two ends of the first column and two places near its middle: ties 0, 3, 4 and 7.
  for (const int place : {0, 6, 9, 15}) {
    DrawPlayerAt(place);
    for (const Shape& shape : kShapes) {
      // Shown at the other shape first, the bracket is turned while it shows.
      world->SetScreenSize(shape.turnedFrom.x > 0 ? shape.turnedFrom : shape.size);
      // Besides scrolling to the player's tie, this brings back view 0, since the previous shape
      // ended on the last view.
      Bracket().Hide();
      Bracket().Show();
      RunFor(0.5f);
      // Set while the bracket is showing, so a turned shape has to find its resting place again
      // without a new `Show`.
      world->SetScreenSize(shape.size);
      RunFor(1);
      const std::string where = fmt::format("place {} at {}x{}", place, shape.size.x, shape.size.y);
      const Rect view = Bracket().matchParentScroll->View().ScreenRect();
      const Rect mine = MyTie().rect->ScreenRect();
      EXPECT_TRUE(mine.y >= view.y - 1 && mine.Max().y <= view.Max().y + 1) << where << ": the player's tie is cut";
      cuts(where);
      for (int view = 1; view <= PlayoffTree::kLastView; ++view) {
        Bracket().RightClicked(false);
        RunFor(1);
        cuts(fmt::format("{}, view {}", where, view));
      }
    }
  }
}

// Only showing the screen brings the player's tie into sight: a change of view leaves the bracket scrolled as it was.
TEST_F(SeasonScreensTest, AChangeOfViewLeavesTheScrollAsItWas) {
  StartTournament();
  // The last tie of the first stage is the one farthest down, so it takes scrolling to bring it
  // into sight.
  DrawPlayerAt(Core::TournamentMaxTeams - 1);
  ASSERT_TRUE(Canvas::VisibleRect(*MyTie().rect)) << "the last tie is brought into sight";

  Bracket().RightClicked(false);
  RunFor(1);
  // Measured in view 1 and compared after going back to view 0. If a change of view scrolled to
  // the player's tie, the two would differ.
  const float scrolled = Bracket().matchParent->AnchoredPosition().y;
  Bracket().LeftClicked(false);
  RunFor(1);
  EXPECT_EQ(Headers(), HeadersOf(0));
  EXPECT_FLOAT_EQ(Bracket().matchParent->AnchoredPosition().y, scrolled);
}

TEST_F(SeasonScreensTest, APreviewComesBackFromTheShopAsItWasLeft) {
  for (const bool season : {true, false}) {
    season ? StartSeason() : StartTournament();
    season ? PlayRounds(1, 1, 0) : PlayLegs(1, 1, 0);
    season ? Table().PlayClicked() : Bracket().PlayClicked();
    RunFor(0.5f);
    auto& preview = *Menu().GetModeByType<QuickMatchNew>(GameModeType::QuickMatch);
    // Home wears the away kit and away the home kit, so a preview that was set up afresh on return
    // would be noticed.
    preview.home.Model().SetCurrentKit(KitType::Away, 0);
    preview.away.Model().SetCurrentKit(KitType::Home, 0);
    preview.ShowCustomization(false);
    preview.GoToShop();
    RunFor(0.5f);
    Menu().shopWindow->BackClicked();
    RunFor(1);
    EXPECT_TRUE(preview.IsPreview() && ScreenReader::FindKey("option_weather")) << ScreenReader::Describe();
    EXPECT_EQ(preview.home.Model().CurrentKitType(), KitType::Away);
    EXPECT_EQ(preview.away.Model().CurrentKitType(), KitType::Home);
    // Leaves the preview, so that the tournament's pass starts from the menu as the season's did.
    Menu().BackClicked(true);
    RunFor(0.5f);
  }
}

TEST_F(SeasonScreensTest, ARoundCanBeStartedWithoutItsPreview) {
  StartSeason();
  PlayRounds(1, 1, 0);
  Table().PlayMatch();
  // `PlayMatch` leaves the menu by itself; waiting for another scene shows that no further click
  // is needed.
  ASSERT_TRUE(RunUntil([] { return ActiveScene() != Core::SceneMainMenu; }));
  EXPECT_EQ(GameInfo::Instance()->GameType(), GameType::Season);
  EXPECT_EQ(GameInfo::Instance()->Round(), 2);
}

TEST_F(SeasonScreensTest, ATieCanBeStartedWithoutItsPreview) {
  StartTournament();
  PlayLegs(2, 1, 0);
  Bracket().PlayMatch();
  ASSERT_TRUE(RunUntil([] { return ActiveScene() != Core::SceneMainMenu; }));
  EXPECT_EQ(GameInfo::Instance()->GameType(), GameType::Tournament);
  // After two legs the third is due, but the round of a tournament is its stage counted from 0, so
  // it is 1 here.
  EXPECT_EQ(GameInfo::Instance()->Round(), 1);
}

TEST_F(SeasonScreensTest, AGroupsFrameIsLetteredAndOpensTheDetailedTable) {
  StartSeason();
  LoCGroup& group = *Table().groupFrameTemplate.Instantiate(Table().tableRowContainer->node);
  // Groups are lettered from 1, so 3 becomes C.
  group.SetGroupNum(3);
  EXPECT_EQ(group.groupName->Text(), "Group C");
  // Before `SetParent` the group has nothing to open, and the click must pass without effect.
  group.ExpandClicked();
  EXPECT_FALSE(Table().IsDetailView()) << "it has no screen yet";
  group.SetParent(&Table());
  group.ExpandClicked();
  EXPECT_TRUE(Table().IsDetailView());
}

TEST_F(SeasonScreensTest, TheProfileCardCountsLegsAndContinuesOrStartsAnew) {
  StartTournament();
  // One leg won, one drawn and one lost, so that each figure on the card is 1. The first two make
  // 3:1 and decide the opening tie; the third leaves the next tie open, and the tournament can
  // still be continued.
  PlayLegs(1, 2, 0);
  PlayLegs(1, 1, 1);
  PlayLegs(1, 0, 1);
  // Hidden first, so that its being visible later can only come from `ContinueClicked`.
  Bracket().Hide();
  UserProfile* card = ProfileCard(Node::Create("profiles"));
  Step();
  card->Setup(Core::TypeTournament);
  for (const UI::TeamStat* stat : card->tournamentStats) EXPECT_EQ(stat->statValue->Text(), "1");
  card->ContinueClicked();
  Step(2);
  EXPECT_FALSE(Bracket().IsHidden());

  card->ShowConfirmWindow();
  RunFor(1);
  Menu().confirmWindow->Confirm();
  RunFor(1);
  // Once starting anew is confirmed no team is selected, which is told by the id 0, and the button
  // changes its text.
  EXPECT_EQ(Menu().SelectedTournamentTeamID(), 0);
  card->Setup(Core::TypeTournament);
  EXPECT_EQ(card->tournamentButton->Text(), Loc::Get("label_startnew"));
}

// The card counts the legs before the final; the team panel of the mode counts the final as well.
TEST_F(SeasonScreensTest, OnlyTheTeamPanelCountsTheFinalInTheRecord) {
  StartTournament();
  // Seven wins run through the whole tournament: two legs in each of three stages, and the final.
  PlayLegs(7, 1, 0);
  ASSERT_TRUE(Menu().GetTournamentProgress()->PlayoffEnded());
  Bracket().Hide();
  UserProfile* card = ProfileCard(Node::Create("profiles"));
  Step();
  card->Setup(Core::TypeTournament);
  // Generic, because the card and the panel are both read through it, whatever containers hold
  // their figures.
  const auto values = [](const auto& stats) {
    std::vector<std::string> texts;
    for (const UI::TeamStat* stat : stats) texts.push_back(stat->statValue->Text());
    return texts;
  };
  EXPECT_THAT(values(card->tournamentStats), ElementsAre("6", "0", "0"));

  Menu().TournamentClicked(false);
  RunFor(1);
  const auto* panel = Menu().selectTeamWindow.As<TeamSelection>();
  EXPECT_THAT(values(panel->modeStats), ElementsAre("7", "0", "0"));
}

// The player's own row of the table, or the button between the bracket's columns, opens his team's card; the card
// opens the squad, and back retraces the way.
TEST_F(SeasonScreensTest, ThePlayersTeamOpensItsCardAndSquadAndBackLeadsThroughThemHome) {
  const auto tap = [this](std::optional<Vector2> point) {
    // The assertion leaves just this lambda. It records the failure with a description of the
    // screen, and the test itself goes on.
    ASSERT_TRUE(point) << ScreenReader::Describe();
    InputFeed::TouchDown(0, *point);
    Step();
    InputFeed::TouchUp(0, *point);
    RunFor(1);
  };
  const auto shows = [](const GameWindow* window) { return window && !window->IsHidden(); };
  for (const bool season : {true, false}) {
    SCOPED_TRACE(season ? "season" : "tournament");
    season ? StartSeason() : StartTournament();
    const GameMode& screen = season ? static_cast<const GameMode&>(Table()) : Bracket();
    if (season) {
      // Names are searched for in capitals, as the table writes them.
      const auto nameOf = [](int club) { return ToUpper(Database::Teams().GetTeamById(club)->Name()); };
      const Standings& clubs = Menu().GetSeasonProgress()->save->Teams();
      const auto other =
          std::ranges::find_if(clubs, [](const SeasonProgressTeam& club) { return club.ClubId() != kClub; });
      // Tried before the player's own row, while the card has not been opened yet.
      tap(ScreenReader::FindText(nameOf(other->ClubId())));
      EXPECT_FALSE(shows(Menu().profileCard)) << "another club's row leads nowhere";
      tap(ScreenReader::FindText(nameOf(kClub)));
    } else {
      tap(ScreenReader::FindNode("/my_team"));
    }
    ASSERT_TRUE(shows(Menu().profileCard));
    EXPECT_TRUE(screen.IsHidden());
    EXPECT_EQ(Menu().profileCard->title->Text(), Loc::Get(season ? "menu_season" : "menu_tournament"));

    tap(ScreenReader::FindNode("/squad"));
    ASSERT_TRUE(shows(Menu().squadView));
    EXPECT_EQ(Menu().squadView->GetMatchType(), season ? UserProfileDetail::kSeason : UserProfileDetail::kTournament);
    EXPECT_NE(Menu().squadView->homeTeam->logo->sprite, nullptr) << "it shows the next match";
    // Gives the way back one more step: the first press must close the detailed list and keep the
    // squad, the second must lead to the card.
    Menu().squadView->OpenDetailedWindow();
    Menu().DeviceBackClicked();
    RunFor(0.5f);
    EXPECT_TRUE(shows(Menu().squadView) && !Menu().squadView->IsDetailed());
    Menu().DeviceBackClicked();
    RunFor(0.5f);
    EXPECT_TRUE(shows(Menu().profileCard) && !shows(Menu().squadView));
    Menu().BackClicked(true);
    RunFor(0.5f);
    EXPECT_FALSE(Menu().ShowsTeamProfile());
    EXPECT_TRUE(screen.IsHidden());
    EXPECT_FALSE(Menu().mainButtonsWindow->IsHidden()) << "back from the card leads home";
    // The second pass begins with the tournament and needs the windows as they were at the start.
    Menu().ResetWindows(false);
    RunFor(0.5f);
  }
}

TEST_F(SeasonScreensTest, TheSquadSortsAndNamesTheStageOfItsDefeat) {
  // An empty list of nationalities, written before the squad is built, leaves its rows without a
  // nationality picture, and they have to cope with that.
  ASSERT_EQ(assetFiles.Write(JoinPath(host.assetFolder, "databases/nationalities.json"), R"({"nationalities":[]})"),
            FileError::None);
  StartTournament();
  // He wins the first tie and loses the second, so the stage named below is stage 1.
  PlayLegs(2, 1, 0);
  PlayLegs(2, 0, 1);
  const Roster roster = Database::Players().GetPlayersByTeamId(kNation);
  TeamStats stats = TeamStats::ForRoster(kNation, GameType::Tournament);
  // The two players are chosen to lead different orders: player 4 has 2 goals against 1, while
  // player 7 comes first in points.
  stats.GetStatsForPlayer(roster[4]->PlayerId())->AddMatchStats(2, 0, 0, true);
  stats.GetStatsForPlayer(roster[7]->PlayerId())->AddMatchStats(1, 3, 0, true);

  UserProfileDetail* squad = SquadPage(Node::Create("profiles"));
  Step();
  squad->Show();
  squad->SetTeams(0, 0, UserProfileDetail::kTournament);
  EXPECT_EQ(squad->completedPos->Text(), Loc::Get("tournament_stage1"));
  squad->OpenDetailedWindow();
  const auto rows = squad->squadDetailedContents->node->GetAllInChildren<UserProfileDetailRow>();
  EXPECT_EQ(rows[0]->nationality->sprite, nullptr);
  for (const int i : {4, 7})
    rows[i]->Setup(i, *Database::Teams().GetTeamById(kNation), *roster[i], nullptr, nullptr, &stats);
  const auto lineOf = [&](int player) {
    return Math::RoundToInt(-rows[player]->rect->AnchoredPosition().y / rows[player]->rect->Height());
  };
  squad->SortGoals();
  EXPECT_EQ(lineOf(4), 0);
  // Sorting twice by the same column turns the order round, and the leader drops to the last line.
  squad->SortGoals();
  EXPECT_EQ(lineOf(4), 10);
  squad->SortPoints();
  EXPECT_EQ(lineOf(7), 0);
  squad->SortDefault();
  EXPECT_EQ(lineOf(7), 7);
}

TEST_F(SeasonScreensTest, ATileInvitesUntilATeamIsChosenAndThenTellsTheStage) {
  const auto invites = [](const CareerMode& tile) {
    return tile.serpa->IsActive() && tile.exclamationMark->node->IsActive() && !tile.bottomText->IsEnabled();
  };
  EXPECT_TRUE(invites(Tile(GameModeType::Tournament)));
  StartTournament();
  // Four wins pass stages 0 and 1, so the tile names stage 2. The three that follow are its two
  // legs and the final.
  PlayLegs(4, 1, 0);
  EXPECT_FALSE(invites(Tile(GameModeType::Tournament)));
  EXPECT_EQ(Tile(GameModeType::Tournament).bottomText->Text(), Loc::Get("tournament_stage2"));
  PlayLegs(3, 1, 0);
  EXPECT_EQ(Tile(GameModeType::Tournament).bottomText->Text(), Loc::Get("label_completed"));
}

TEST_F(SeasonScreensTest, ALockedCupOpensWithItsAnimation) {
  // With 1 the cup shows as locked. The value is put back to 0 below before the animation plays,
  // and the lock is then gone.
  Preferences::SetInt("unlockCopa", 1);
  ModesUI& list = *Menu().gamemodesWindow;
  CareerMode* tile = AddModeTile<CopaCareerMode>(list, GameModeType::Copa);
  Step();
  tile->Setup();
  EXPECT_TRUE(tile->lockImg->IsActiveAndEnabled());
  EXPECT_THAT(tile->bottomText->Text(), testing::HasSubstr(Loc::Get("complete_mode_unlock_basics")));

  Preferences::SetInt("unlockCopa", 0);
  // Input is blocked beforehand to show that the animation releases it when it ends.
  list.SetBlockInput(true);
  tile->UnlockAnimation();
  RunFor(3);
  EXPECT_FALSE(list.BlockInput());
  EXPECT_FALSE(tile->lockImg->IsActiveAndEnabled());
  EXPECT_TRUE(tile->exclamationMark->node->IsActive());

  Menu().SelectCupTeamByID(GameModeType::Copa,
                           Database::Teams().GetTeamsByType(TeamType::Nation, TeamTypeFlag::Copa)[0]->ID(),
                           KitType::Home, 0, true, false, false);
  tile->Setup();
  EXPECT_EQ(tile->bottomText->Text(), Loc::Get("copa_stage_qualify"));
  EXPECT_FALSE(tile->exclamationMark->node->IsActive() || tile->newTr->node->IsActive());

  // With its trophy won, the badge calls the player back until every achievement of the cup is complete.
  CupProgress& cup = *CupProgress::Of(GameType::Copa);
  // The level that holds the trophy is marked open and completed directly, which saves playing the
  // cup.
  CupProgressNode& trophy = *cup.save->GetItem(cup.Rules().trophyLevel);
  trophy.SetOpen(true);
  trophy.SetCompleted(true);
  tile->Setup();
  EXPECT_TRUE(tile->exclamationMark->node->IsActive());
  AchievementProgress& achievements = *ProgressManager::Instance()->Get<AchievementProgress>();
  for (const AchievementDefinition* def :
       Database::Achievements().GetAchievementsByCategory(AchievementCategoryType::Copa)) {
    // Completing the whole category takes away the last reason for the badge.
    AchievementProgressItem done(def->Id());
    done.completed = true;
    achievements.SetProgress(def->Id(), done);
  }
  tile->Setup();
  EXPECT_FALSE(tile->exclamationMark->node->IsActive());
}

TEST_F(SeasonScreensTest, TheSeasonIsLockedUntilTheBasicsAreDone) {
  // A newly created career undoes the finished basics that the menu was opened with.
  Menu().GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics)->Create();
  Menu().EventsClicked(false);
  CareerMode& tile = Tile(GameModeType::Season);
  tile.OnPointerClick({});
  RunFor(1);
  EXPECT_TRUE(tile.lockImg->IsActiveAndEnabled());
  // The click on the locked tile must not lead away from the list.
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events);
  EXPECT_FALSE(Tile(GameModeType::Tournament).lockImg->IsActiveAndEnabled());
}

TEST_F(SeasonScreensTest, TextsFitInEveryLanguageAndShape) {
  const auto expectFit = [this] {
    RunFor(15);  // Until the banners of achievements have slid off the screen.
    // English stands last here, as 1280 does among the widths, so the steps between two checks run
    // in that language and at that shape.
    for (const char* language : {"de", "es", "fr", "it", "pt", "ru", "en"}) {
      Loc::ChangeLanguage(language, false);
      for (const float width : {960, 1680, 1280}) {
        world->SetScreenSize({width, 720});
        Step(2);
        for (const ScreenReader::Sighting& text : ScreenReader::Texts())
          EXPECT_FALSE(text.overflows) << text.text << " in " << text.node->Path() << " at " << width;
      }
    }
  };
  StartSeason();
  expectFit();
  Table().ExpandTableClicked();
  expectFit();
  // Nine wins of 12:10 fill the table with wide numbers: 108 goals scored, a difference of +18 and
  // 27 points.
  PlayRounds(9, 12, 10);
  expectFit();

  StartTournament();
  expectFit();
  // A score with two digits on both sides is the widest case for a tie's row.
  PlayLegs(1, 10, 10);
  expectFit();
  // The first of these wins decides the opening tie by 11:10. The other five are two stages of two
  // legs and the final, so the finished bracket is checked next.
  PlayLegs(6, 1, 0);
  expectFit();
  Menu().EventsClicked(false);
  expectFit();
}

}  // namespace
}  // namespace Torvesk::Kestrova
