#include <functional>
#include <set>

#include "core/database.h"
#include "engine/data/text.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "match/game.h"
#include "menus/main_menu.h"
#include "players/catalogues/player_database.h"
#include "players/team.h"
#include "realcareer/model/real_career_progress.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/quick_match_customization.h"
#include "teams_shop/ui/quick_match_scroll_rect.h"
#include "teams_shop/ui/quick_match_selected_team.h"
#include "teams_shop/ui/roster_list.h"
#include "tests/teams_shop/ui/screens_test.h"

namespace Torvesk::Kestrova {
namespace {

using QuickMatchScreenTest = ScreensTest;
using Options = QuickMatchCustomization;

bool Wears(Node& footballer, const TexturePtr& kit) {
  return std::ranges::any_of(footballer.GetAllInChildren<Renderer>(), [&](const Renderer* part) {
    return std::ranges::any_of(part->materials, [&](const auto& material) { return material->MainTexture() == kit; });
  });
}

TEST_F(QuickMatchScreenTest, OrdersWhatWasChosen) {
  Own(5);
  QuickMatchNew& screen = OpenQuickMatch();
  screen.SetupType(TeamType::Nation, false, false, false);
  Step(4);
  CycleKit(screen.home.Model(), 2);
  screen.qmCustomization->RightArrowClick(Options::kLocation);
  screen.qmCustomization->LeftArrowClick(Options::kWeather);
  screen.qmCustomization->LeftArrowClick(Options::kMatchLength);
  screen.PlayClicked();

  const GameInfo& order = *GameInfo::Instance();
  EXPECT_EQ(order.GameType(), GameType::QuickMatch);
  EXPECT_EQ(order.GetTeamType(), TeamType::Nation);
  EXPECT_EQ(std::tuple(order.HomeTeamId(), order.HomeTeamIsPc(), order.HomeTeamKitType(), order.HomeTeamKitId()),
            std::tuple(screen.home.list->TileAt(0)->TeamID(), true, KitType::Alternative, 5));
  EXPECT_EQ(std::tuple(order.AwayTeamId(), order.AwayTeamIsPc(), order.AwayTeamKitType()),
            std::tuple(screen.away.list->TileAt(1)->TeamID(), false, KitType::Away));
  EXPECT_EQ(std::tuple(order.StadiumID(), order.WeatherID(), order.MatchLength()), std::tuple(1, 7, 5));
}

// Once the menu is taking a match to the pitch, a second play changes nothing of the order.
TEST_F(QuickMatchScreenTest, PlayWhileAMatchIsOnItsWayIsIgnored) {
  QuickMatchNew& screen = OpenQuickMatch();
  screen.SetupType(TeamType::Nation, false, false, false);
  Step(4);
  MainMenu::Instance()->SetBlockButtons(true);
  screen.PlayClicked();
  EXPECT_EQ(GameInfo::Instance()->GameType(), GameType::Unknown);
}

// The other screens' lists end 20 units below their last row.
TEST_F(QuickMatchScreenTest, TheListsEndHalfARowBelowTheirLastTeams) {
  QuickMatchNew& screen = OpenQuickMatch();
  screen.SetupType(TeamType::Nation, false, false, false);
  Step(2);
  for (const QuickMatchNew::Side* side : {&screen.home, &screen.away}) {
    const TeamGrid& list = *side->list;
    const float pitch = list.TileAt(0)->rect->Height() + 10;
    const auto rows = static_cast<float>((list.Tiles().size() + 2) / 3);
    EXPECT_FLOAT_EQ(list.scrollRect->content->Height(), pitch * (rows + 0.5f) + 5);
  }
}

TEST_F(QuickMatchScreenTest, TheLockedKitComesLastAndBlocksPlay) {
  Own(1);
  Own(1001);
  QuickMatchNew& screen = OpenQuickMatch();
  QuickMatchPlayerModel& model = screen.away.Model();
  CycleKit(model, 1);
  model.CycleKitType();
  model.CycleKitType();
  EXPECT_EQ(model.GetAlternativeKitId(), 1) << "a tap while a kit loads does nothing";
  Step(4);
  CycleKit(model, 2);
  EXPECT_TRUE(model.IsOnLockedKit() && Reads("5/5") && Shows("menu_shop"));
  screen.PlayClicked();
  EXPECT_EQ(GameInfo::Instance()->GameType(), GameType::Unknown);
  CycleKit(model, 1);
  EXPECT_EQ(model.CurrentKitType(), KitType::Home);

  for (const CosmeticDefinition& kit : Database::Shop().AllCosmetics()) Own(kit.ID());
  model.SetKits();
  CycleKit(model, 14);
  EXPECT_TRUE(Reads("15/15"));
  EXPECT_FALSE(model.IsOnLockedKit());
}

TEST_F(QuickMatchScreenTest, APreviewDressesTheOpponentAgainstThePlayer) {
  QuickMatchNew& screen = OpenQuickMatch();
  constexpr int kUnknownKit = 999;
  for (const bool playerAtHome : {true, false}) {
    const KitType ownKit = playerAtHome ? KitType::Home : KitType::Away;
    // A kit that is not in the list falls back to the side's own.
    for (const auto& [kit, kitId, worn] :
         {std::tuple(KitType::Home, 0, KitType::Home), std::tuple(KitType::Away, 0, KitType::Away),
          std::tuple(KitType::Alternative, kUnknownKit, ownKit)}) {
      GameInfo::Instance()->SetHomeTeamId(5, playerAtHome, KitType::Home, 0);
      GameInfo::Instance()->SetAwayTeamId(6, !playerAtHome, KitType::Away, 0);
      Menu().PreviousSelectedContext.Default();
      screen.SetupMatchPreview(GameType::Season, 5, kit, kitId, 6, "Match 3", 1, 0);
      screen.Show();
      EXPECT_EQ((playerAtHome ? screen.home : screen.away).Model().CurrentKitType(), worn);
      EXPECT_NE(screen.home.Model().GetCurrentKit()->Type(), screen.away.Model().GetCurrentKit()->Type());
    }
  }
  screen.ShowCustomization(false);
  PressBack();
  EXPECT_TRUE(Reads("Match 3"));
  EXPECT_FALSE(Shows("button_random"));
}

// A preview's play writes only the teams, their kits and the options: whose side the player is on, the match's length
// and the rest of the mode's order stay as the mode wrote them.
TEST_F(QuickMatchScreenTest, APreviewPlaysTheModesOwnMatch) {
  QuickMatchNew& screen = OpenQuickMatch();
  GameInfo& order = *GameInfo::Instance();
  order.SetSeasonGame(4);
  order.SetHomeTeamId(6, false, KitType::Home, 0);
  order.SetAwayTeamId(5, true, KitType::Away, 0);
  order.SetGameParams(2, 0, 3, SpecialMode::None);
  screen.SetupMatchPreview(GameType::Season, 6, KitType::Home, 0, 5, "Match 4", 1, 0);
  screen.Show();
  Step(4);
  screen.PlayClicked();
  EXPECT_EQ(std::tuple(order.GameType(), order.Round(), order.HomeTeamId(), order.HomeTeamIsPc(), order.AwayTeamIsPc()),
            std::tuple(GameType::Season, 4, 6, false, true));
  EXPECT_EQ(std::pair(order.MatchLength(), order.StadiumID()), std::pair(3, 1));
}

// A cup plays in its own host's two grounds.
TEST_F(QuickMatchScreenTest, EachCompetitionNamesItsOwnGrounds) {
  QuickMatchNew& screen = OpenQuickMatch();
  GameInfo& order = *GameInfo::Instance();
  const std::tuple<std::function<void()>, GameType, int, const char*> kCases[] = {
      {[&] { order.SetCopaGame(1); }, GameType::Copa, 1, "LAS VEGAS"},
      {[&] { order.SetEuroGame(1); }, GameType::Euro, 2, "MUNICH"},
      {[&] { order.SetQatarGame(1); }, GameType::Qatar, 1, "DOHA"},
      {[&] { order.SetSeasonGame(1); }, GameType::Season, 2, "LONDON"}};
  for (const auto& [orderGame, type, stadium, ground] : kCases) {
    orderGame();
    screen.SetupMatchPreview(type, 5, KitType::Home, 0, 6, "", stadium, 0);
    screen.Show();
    EXPECT_EQ(screen.qmCustomization->locationText->Text(), ground);
  }
}

// The menu comes back after a match with its order, and the next quick match starts from that match's options.
TEST_F(QuickMatchScreenTest, TheNextQuickMatchStartsFromTheLastOnesOptions) {
  GameInfo& order = *GameInfo::Instance();
  order.SetQuickMatchGame(TeamType::Club);
  order.SetGameParams(1, 3, 4, SpecialMode::None);
  StartMenu();
  OpenQuickMatch().PlayClicked();
  EXPECT_EQ(std::tuple(order.StadiumID(), order.WeatherID(), order.MatchLength()), std::tuple(1, 3, 4));
}

TEST_F(QuickMatchScreenTest, ASpecialModeThatIsNotWonYetCannotBePlayed) {
  QuickMatchNew& screen = OpenQuickMatch();
  GameInfo::Instance()->SetChallengeGame(1, SpecialMode::BouncyBall);
  screen.SetupMatchPreview(GameType::DailyChallenge, 5, KitType::Home, 0, 6, "", 1, 0);
  screen.Show();
  screen.ShowCustomization(false);
  Tap("quickmatch_play");
  EXPECT_TRUE(Shows("gamemode_challenges"));
  EXPECT_FALSE(screen.IsHidden());
  ExpectAllTextsFit();
}

// The classic game is pictured by the ball that every club starts with, and in the club career by the club's own
// ball once its picture is at hand.
TEST_F(QuickMatchScreenTest, TheClassicGameShowsTheBallEveryClubStartsWith) {
  QuickMatchCustomization& options = *OpenQuickMatch().qmCustomization;
  const RealCareerCosmeticDefinition& ball =
      *Database::RealCareerCosmetics().GetCosmeticById(RealCareerCosmeticDefinitionType::Balls, 1);
  ball.Unload(false);
  options.LockGameMode(SpecialMode::None);
  EXPECT_EQ(options.gameModeImg->sprite, options.classicGameModeSprite);

  // In the club career it is the club's own ball.
  const RealCareerCosmeticDefinition& clubs =
      *Database::RealCareerCosmetics().GetCosmeticById(RealCareerCosmeticDefinitionType::Balls, 3);
  Menu().RealCareerClicked(true);
  RunFor(0.2f);
  Tap("teamselect_accept");
  auto* held = Menu().GetGameModeProgress<RealCareerProgress>(GameModeType::RealCareer);
  ASSERT_TRUE(held && held->save);
  RealCareerProgress& career = *held;
  career.save->usedBallId = clubs.ID();
  ASSERT_TRUE(career.SaveProgress());
  GameInfo::Instance()->SetCareerGame(1);
  SpritePtr picture;
  clubs.GetOrLoadCosmeticSprite(picture);
  RunFor(1);
  ASSERT_TRUE(clubs.GetOrLoadCosmeticSprite(picture));
  options.LockGameMode(SpecialMode::None);
  EXPECT_NE(picture, options.classicGameModeSprite);
  EXPECT_EQ(options.gameModeImg->sprite, picture);
}

TEST_F(QuickMatchScreenTest, TheClubCareersModelWearsItsCosmetics) {
  constexpr auto kKits = RealCareerCosmeticDefinitionType::PlayerKits;
  QuickMatchPlayerModel& model = OpenQuickMatch().home.Model();
  const auto wears = [&](int id) {
    Step(4);
    return Wears(*model.node, Database::RealCareerCosmetics().GetCosmeticById(kKits, id)->Kit().RefTexture().Get());
  };
  RealCareerProgress career;
  career.save = std::make_unique<RealCareerProgressSave>();
  career.save->usedPlayerKitHomeId = 3;
  model.Show(false, true, &career);
  EXPECT_TRUE(wears(3));
  EXPECT_TRUE(Reads("1/2"));
  model.PreviewKit(4, kKits);
  EXPECT_TRUE(wears(4));
}

TEST_F(QuickMatchScreenTest, ARandomDrawGivesTwoNewTeams) {
  QuickMatchNew& screen = OpenQuickMatch();
  for (int draw = 0; draw < 40; ++draw) {
    const int home = screen.home.teamId, away = screen.away.teamId;
    screen.Randomize();
    EXPECT_NE(screen.home.teamId, home);
    EXPECT_NE(screen.away.teamId, away);
    EXPECT_NE(screen.away.teamId, screen.home.teamId);
    EXPECT_NE(screen.away.list->TileOf(screen.away.teamId), nullptr);
  }
}

TEST_F(QuickMatchScreenTest, ADrawWithNoOtherTeamLeavesTheSideAlone) {
  QuickMatchNew& screen = OpenQuickMatch();
  // The short list lasts until a draw changes its region or its type.
  int drawsOnShortList = 0;
  for (int draw = 0; draw < 60; ++draw) {
    const int away = screen.away.teamId;
    screen.away.list->LayOut({Database::Teams().GetTeamById(away)});
    screen.Randomize();
    if (screen.away.list->Tiles().size() > 1) continue;
    ++drawsOnShortList;
    EXPECT_EQ(screen.away.teamId, away);
  }
  EXPECT_GT(drawsOnShortList, 0);
}

TEST_F(QuickMatchScreenTest, KitsThatTheCatalogueLacksAreSkipped) {
  for (const int id : {1, 2}) Own(id);
  ASSERT_TRUE(CosmeticsProgress::Instance()->SaveProgress());
  // The first owned kit is gone, and the two that are not owned have no price.
  RestartWithShop(R"({"cosmetics": [{"id": 2, "kit": {"refTexture": "kits/shop_2.png"}}, {"id": 3}, {"id": 4}]})");
  QuickMatchPlayerModel& model = OpenQuickMatch().home.Model();
  CycleKit(model, 2);
  EXPECT_TRUE(Reads("3/3"));
  EXPECT_EQ(model.GetAlternativeKitId(), 2);
  EXPECT_FALSE(model.IsOnLockedKit());
}

TEST_F(QuickMatchScreenTest, TheChosenKitIsWornOnThePitch) {
  Own(5);
  QuickMatchNew& screen = OpenQuickMatch();
  CycleKit(screen.home.Model(), 2);
  screen.PlayClicked();
  ASSERT_TRUE(RunUntil([] { return Shows("game_matchday"); }));
  const TexturePtr kit = Database::Shop().GetKitById(5)->Kit().RefTexture().Get();
  EXPECT_TRUE(Wears(*Game::Instance()->HomeTeam()->Players().back()->node, kit));
  EXPECT_FALSE(Wears(*Game::Instance()->AwayTeam()->Players().back()->node, kit));
}

TEST_F(QuickMatchScreenTest, ATileAtTheEdgeIsBroughtIntoView) {
  QuickMatchNew& screen = OpenQuickMatch();
  screen.SetupType(TeamType::Nation, false, false, false);
  TeamGrid& list = *screen.home.list;
  for (const int index : {13, 1}) {
    RunFor(0.3f);
    list.TileAt(index)->Click();
    RunFor(0.3f);
    const Rect view = list.scrollRect->rect->ScreenRect(), tile = list.TileAt(index)->rect->ScreenRect();
    EXPECT_TRUE(view.Contains(tile.Min()) && view.Contains(tile.Max())) << index;
  }
  list.scrollRect->ScrollToMiddle(*list.TileAt(7)->node, false, true);
  RunFor(0.3f);
  EXPECT_NEAR(list.TileAt(7)->rect->ScreenRect().Center().y, list.scrollRect->rect->ScreenRect().Center().y, 1);
}

TEST_F(QuickMatchScreenTest, AModelPutAwayAgainLeavesTheLightOnTheOneOnShow) {
  QuickMatchNew& screen = OpenQuickMatch();
  QuickMatchPlayerModel &home = screen.home.Model(), &away = screen.away.Model();
  away.Hide();
  home.Show(true);
  Step(2);
  away.Hide();
  ASSERT_FALSE(Menu().playerModelDirectionalLight.empty());
  for (const Light* light : Menu().playerModelDirectionalLight) EXPECT_TRUE(light->IsEnabled());
}

TEST_F(QuickMatchScreenTest, ADraggedPlayerSpinsOutAndTurnsBack) {
  QuickMatchPlayerModel& model = OpenQuickMatch().home.Model();
  const Vector2 start = UiRect::Of(*model.clickArea)->ScreenRect().Center();
  InputFeed::TouchDown(0, start);
  for (int frame = 1; frame <= 10; ++frame) {
    Step();
    InputFeed::TouchMove(0, start + Vector2(30.0f * frame, 0));
  }
  Step();
  InputFeed::TouchUp(0, start + Vector2(310, 0));
  Step();
  const float released = model.node->LocalEulerAngles().y;
  EXPECT_LT(released, 120);
  Step(5);
  EXPECT_LT(model.node->LocalEulerAngles().y, released);
  RunFor(2.1f);
  EXPECT_NEAR(model.node->LocalEulerAngles().y, 165, 0.01f);
  EXPECT_EQ(model.CurrentKitType(), KitType::Home);
}

// The list's eases: one into view stops at an end of the list, and while it runs only a forced ease to the middle
// moves the list, which then centres its tile across as well as down.
TEST_F(QuickMatchScreenTest, TheListsEasesKeepToTheirOrder) {
  QuickMatchNew& screen = OpenQuickMatch();
  screen.SetupType(TeamType::Nation, false, false, false);
  QuickMatchScrollRect& scroller = *screen.home.list->scrollRect;
  const auto tile = [&](int index) -> const Node& { return *screen.home.list->TileAt(index)->node; };
  const auto offCentre = [&](int index) { return scroller.node->InverseTransformPoint(tile(index).Position()); };
  RunFor(0.5f);

  // Far past the bottom: the first frame reaches the end, and the ease is over.
  scroller.LerpScroll(scroller.content->node->LocalPosition() + Vector3(0, 100000, 0));
  Step(2);
  EXPECT_EQ(scroller.NormalizedPosition().y, 0);
  scroller.ScrollToMiddle(tile(7), false, false);
  RunFor(0.5f);
  EXPECT_NEAR(offCentre(7).y, 0, 1) << "the ease to the middle is not held up";

  // A forced ease takes over; another that is not forced waits for the ease into view, which is still running.
  scroller.LerpScroll(scroller.content->node->LocalPosition() + Vector3(0, 10, 0));
  Step();
  scroller.ScrollToMiddle(tile(7), false, true);
  scroller.ScrollToMiddle(tile(0), false, false);
  RunFor(0.5f);
  EXPECT_NEAR(offCentre(7).y, 0, 1);

  // Across too, where the list is wider than its view.
  const float wide = scroller.rect->LocalRect().width * 3;
  scroller.content->SetSizeDelta({wide, scroller.content->SizeDelta().y});
  Step();
  // The first of a row, left of the middle.
  ASSERT_GT(std::abs(offCentre(6).x), 1);
  scroller.ScrollToMiddle(tile(6), true, true);
  EXPECT_NEAR(offCentre(6).x, 0, 1);
}

// A nation's flag is larger on its tile than a club's crest. The panel counts the rating up from the one shown, over a
// quarter of a second, and shows a team's edited name only in the club career.
// A roster row gives the number and the edited name, and marks the captain after his name at home and before it away.
TEST_F(QuickMatchScreenTest, RostersMarkTheCaptainOnTheSideOfHisPanel) {
  QuickMatchNew& screen = OpenQuickMatch();
  screen.SetupType(TeamType::Nation, false, false, false);
  Step(2);
  for (const auto& [side, shown] :
       {std::pair(&screen.home, "\u00c9. Vale (C)"), std::pair(&screen.away, "(C) \u00c9. Vale")}) {
    const Roster entries = Database::Players().GetPlayersByTeamId(side->teamId);
    const int captainId = Database::Players().GetTeamCaptainId(side->teamId);
    const auto captain =
        std::ranges::find_if(entries, [&](const auto* entry) { return entry->PlayerId() == captainId; });
    ASSERT_NE(captain, entries.end());
    const std::size_t row = captain - entries.begin();
    ASSERT_LT(row, 11u);
    TeamCustomizationProgress::Instance()->SetPlayer({captainId, "\u00c9mile", "Vale", 9, side->teamId});
    side->roster->SetRoster(side->teamId);
    const Node* rowNode = side->roster->node->Find(fmt::format("player{}", row + 1));
    ASSERT_NE(rowNode, nullptr);
    const QuickMatchRosterPlayer& line = *rowNode->Get<QuickMatchRosterPlayer>();
    EXPECT_EQ(std::pair(line.posText->Text(), line.nameText->Text()), std::pair(std::string("9"), std::string(shown)));
  }
}

TEST_F(QuickMatchScreenTest, TheTilesAndThePanelShowTheirTeamsAsTheyStand) {
  QuickMatchNew& screen = OpenQuickMatch();
  for (const auto& [type, size] : {std::pair(TeamType::Nation, 110.0f), std::pair(TeamType::Club, 75.0f)}) {
    screen.SetupType(type, false, false, false);
    Step(2);
    for (const QuickMatchTeam* tile : screen.home.list->Tiles()) {
      EXPECT_EQ(tile->logo->rect->Size(), Vector2(size, size)) << tile->TeamDef().RawName();
    }
  }

  QuickMatchSelectedTeam& panel = *screen.home.team;
  const auto shown = [&] { return std::stoi(panel.overall->Text()); };
  panel.SetScoreAnimation(70);
  RunFor(0.5f);
  ASSERT_EQ(shown(), 70);
  panel.SetScoreAnimation(84);
  EXPECT_EQ(shown(), 70) << "a count starts from the rating shown";
  std::set<int> passed;
  // A fifth of a second, at sixty frames a second.
  for (int frame = 0; frame < 12; ++frame) {
    Step();
    passed.insert(shown());
  }
  EXPECT_GT(std::ranges::count_if(passed, [](int value) { return value > 70 && value < 84; }), 2);
  EXPECT_LT(*passed.rbegin(), 84) << "not there yet";
  RunFor(0.06f);
  EXPECT_EQ(shown(), 84);

  const TeamDefinition& team = screen.home.list->TileAt(0)->TeamDef();
  TeamCustomizationProgress::Instance()->SetTeam(team.ID(), 0, "Harbour Lights");
  for (const auto& [clubCareer, name] :
       {std::pair(true, std::string("HARBOUR LIGHTS")), std::pair(false, ToUpper(team.Name()))}) {
    panel.Setup(team, clubCareer);
    EXPECT_EQ(panel.teamName->Text(), name) << clubCareer;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
