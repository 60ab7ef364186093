#include <gtest/gtest.h>

#include "core/core.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "menus/main_menu.h"
#include "players/catalogues/player_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "realcareer/ui/real_career_my_team.h"
#include "realcareer/ui/real_career_objectives.h"
#include "realcareer/ui/real_career_popups.h"
#include "realcareer/ui/real_career_team_management.h"
#include "teams_shop/model/team_customization_progress.h"
#include "tests/support/game_test.h"
#include "tools/driver/prepared_saves.h"

namespace Torvesk::Kestrova {
namespace {

using Category = RealCareerMyTeamCustomizationType;

/// The menu with a club career, and its hub on show.
class HubTest : public GameTest {
 protected:
  static constexpr int kClub = Core::RealCareerDefaultTeamID;

  static MainMenu& Menu() { return *MainMenu::Instance(); }
  static RealCareerUI& Hub() { return *Menu().GetModeByType<RealCareerUI>(GameModeType::RealCareer); }
  static RealCareerProgress& Career() { return *Hub().Progress(); }
  static int Coins() { return Currency::Instance()->Coins(); }

  void OpenHub() {
    SaveBasicsDone();
    LoadScene(Core::SceneMainMenu);
    ASSERT_TRUE(RunUntil([] { return Menu().StartDone(); }));
    Menu().RealCareerClicked(true, kClub, false);
    ASSERT_TRUE(RunUntil([] {
      const auto* hub = Menu().GetModeByType<RealCareerUI>(GameModeType::RealCareer);
      return hub && !hub->IsHidden();
    }));
  }

  template <class Page>
  Page& Open(RealCareerSubscenes type) {
    Hub().OpenSubscene(type);
    RunFor(0.5f);
    return *dynamic_cast<Page*>(Hub().PageOf(type));
  }
};

TEST_F(HubTest, ACompletedObjectivePaysOnceAtItsLeaguesRateOnItsPageOrAtTheSeasonsChange) {
  OpenHub();
  const int reward = RealCareerProgress::SeasonObjectivesCoins(Career().LeagueRewardsMultiplier(10));
  ASSERT_EQ(reward, 200);
  std::vector<RealCareerSeasonObjectiveProgressItem*> objectives = Career().Save()->AvailableSeasonObjectives();
  ASSERT_EQ(objectives.size(), 4u);
  objectives[0]->completed = objectives[1]->completed = true;

  auto& page = Open<RealCareerSeasonObjectivesUI>(RealCareerSubscenes::SeasonObjectives);
  RealCareerSeasonObjective& first = *page._objectives[0];
  const int before = Coins();
  first.ClaimSeasonObjective();
  first.ClaimSeasonObjective();
  RunFor(3);
  first.ClaimSeasonObjective();
  EXPECT_EQ(Coins(), before + reward);
  EXPECT_TRUE(objectives[0]->claimed);

  // The change of season pays the one left, and not the claimed one again.
  Hub().StartNewSeason();
  EXPECT_EQ(Coins(), before + 2 * reward);
  RunFor(2);
  ASSERT_FALSE(Hub().rewardsPopup->IsHidden());
  EXPECT_TRUE(Hub().BlockButtons());
}

TEST_F(HubTest, TheSeasonEndsInTheLeagueThatThePlaceGives) {
  using enum RealCareerPopupUI::Outcome;
  struct Case {
    int place, league;
    RealCareerPopupUI::Outcome outcome;
  };
  constexpr Case kCases[] = {{3, 5, Promoted}, {3, 1, Same}, {4, 5, Same},      {7, 5, Same},
                             {8, 5, Relegated}, {8, 10, Same}, {1, 10, Promoted}, {10, 1, Relegated}};
  for (const Case& c : kCases)
    EXPECT_EQ(RealCareerPopupUI::OutcomeOf(c.place, c.league, 10), c.outcome) << c.place << " in " << c.league;
}

// Switching categories faster than the pictures load: every load that a tile began for an earlier grid must neither
// count for the new grid nor put its picture into it, so the grid shows only once it is whole.
TEST_F(HubTest, TheGridAppearsOnlyWholeHoweverFastTheCategoriesChange) {
  OpenHub();
  auto& myTeam = Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement);
  RealCareerMyTeamCustomizationUI& cosmetics = *myTeam.customizationUI;
  const auto whole = [&] {
    for (const RealCareerCosmetic* tile : cosmetics.createdCosmetics) {
      if (!tile->node->IsActiveInHierarchy() || tile->Def()->UseDefault()) continue;
      SpritePtr own;
      if (!tile->Def()->GetOrLoadCosmeticSprite(own) || tile->cosmeticImg->sprite != own || !own) return false;
    }
    return true;
  };
  const std::array<void (RealCareerMyTeamCustomizationUI::*)(), 6> taps{
      &RealCareerMyTeamCustomizationUI::LogoClicked,      &RealCareerMyTeamCustomizationUI::BallClicked,
      &RealCareerMyTeamCustomizationUI::GoalieKitClicked, &RealCareerMyTeamCustomizationUI::LogoClicked,
      &RealCareerMyTeamCustomizationUI::HomeKitClicked,   &RealCareerMyTeamCustomizationUI::BallClicked};
  // Two taps a frame: the second grid is built while the first one's pictures are loading.
  for (int i = 0; i < std::ssize(taps); ++i) {
    (cosmetics.*taps[i])();
    if (i % 2 == 1) Step();
  }
  bool shown = false;
  for (int frame = 0; frame < 600 && !shown; ++frame) {
    Step();
    shown = cosmetics.cosmeticsCanvas->IsEnabled();
    if (shown) {
      EXPECT_TRUE(whole()) << "the grid showed at frame " << frame << " before its pictures";
    }
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(cosmetics.LoadingCounter(), 0);
  EXPECT_EQ(cosmetics.CurrentCustomizationType(), Category::Balls);
}

// An edit undone in the same visit must be stored, even though it brings the row back to what it showed at first.
TEST_F(HubTest, AnEditUndoneIsStoredAgain) {
  OpenHub();
  TeamCustomizationProgress& store = *TeamCustomizationProgress::Instance();
  const TeamPlayerDefinition* entry = Database::Players().GetPlayersByTeamId(kClub).front();
  const int keeper = entry->PlayerId();
  store.SetPlayer({keeper, entry->FirstName(), "Smith", entry->JerseyNumber(), kClub});
  store.SaveProgress();
  Restart();
  LoadScene(Core::SceneMainMenu);
  ASSERT_TRUE(RunUntil([] { return Menu().StartDone(); }));
  Menu().RealCareerClicked(false);
  ASSERT_TRUE(RunUntil([] {
    const auto* hub = Menu().GetModeByType<RealCareerUI>(GameModeType::RealCareer);
    return hub && !hub->IsHidden();
  }));
  TeamCustomizationProgress& stored = *TeamCustomizationProgress::Instance();
  const std::string catalogueName = Database::Players().GetPlayersByTeamId(kClub).front()->LastName();

  auto& myTeam = Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement);
  RealCareerTeamManagementPlayer& row = *myTeam.teamManagementUI->customizationRoster[0];
  ASSERT_EQ(row.Surname(), "Smith");
  row.surnameField->SetText("Jones");
  row.SurnameCheck();
  EXPECT_EQ(stored.GetPlayerById(keeper)->LastName(), "Jones");
  row.surnameField->SetText("Smith");
  row.SurnameCheck();
  EXPECT_EQ(stored.GetPlayerById(keeper)->LastName(), "Smith");

  // Back to the catalogue's name, the edit goes, and with nothing else edited the club's record too.
  row.surnameField->SetText(catalogueName);
  row.SurnameCheck();
  EXPECT_EQ(stored.GetPlayerById(keeper), nullptr);
  EXPECT_TRUE(myTeam.teamManagementUI->customTeam->IsDefault()) << myTeam.teamManagementUI->customTeam->TeamName();
  EXPECT_EQ(myTeam.teamManagementUI->GetCurrentCaptainId(), Database::Players().GetDefaultTeamCaptain(kClub)->PlayerId());
  EXPECT_EQ(stored.GetTeamById(kClub), nullptr);
}

}  // namespace
}  // namespace Torvesk::Kestrova
