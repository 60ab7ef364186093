/*
 * Checks the kit viewer: where its opened list scrolls to, which id it takes, and what its scene
 * shows. The first two are functions called with plain values, while the last test loads the scene
 * and changes the team through the id field.
 */
#include "tools/benches/kit_test.h"

#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"
#include "players/catalogues/team_definition.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "tests/support/game_test.h"
#include "tools/benches/developer_scenes.h"

namespace Torvesk::Kestrova::Benches {
namespace {

// 1 is the top and 0 the bottom. Seven entries fit, so entry 10 of 20 wants 10 - 3 = 7 entries
// above the view out of the 20 - 7 = 13 that can be hidden, which gives 1 - 7 / 13. Entry 2 would
// need fewer than none and stays at 1; entry 18 would need 15 and stops at 0.
TEST(KitTestLists, ScrollTheSelectedEntryToTheMiddleOfTheOpenedList) {
  struct Case {
    float height;
    int count, selected;
    float position;
  };
  constexpr float kSeven = 7 * KitTest::kEntryHeight;
  for (const Case& c : {Case{kSeven, 20, 10, 1 - 7.0f / 13}, Case{kSeven, 20, 2, 1}, Case{kSeven, 20, 18, 0},
                        Case{kSeven, 6, 4, 1}, Case{kSeven, 7, 3, 1}, Case{kSeven, 7, 4, 0}, Case{kSeven, 7, 6, 0},
                        Case{kSeven, 8, 3, 1}, Case{kSeven, 8, 4, 0}}) {
    const float position = KitTest::ScrollPosition(c.height, c.count, c.selected);
    EXPECT_FLOAT_EQ(position, c.position) << c.selected << " of " << c.count;
  }
}

class KitTestIds : public GameTest {};

TEST_F(KitTestIds, OnlyAWholeNumberAboveZeroOverridesTheList) {
  const CreationScope scope;
  TextField& field = *Node::Create("field").Add<TextField>();
  for (const auto& [typed, id] :
       std::vector<std::pair<std::string, int>>{{"0", 5}, {"-3", 5}, {"abc", 5}, {"12x", 5}, {"", 5}, {"12", 12}}) {
    field.SetText(typed);
    EXPECT_EQ(KitTest::IdChoice(&field, 5, "Team"), id) << '"' << typed << '"';
  }
  // With no field at all the list's choice stands.
  EXPECT_EQ(KitTest::IdChoice(nullptr, 5, "Team"), 5);
}

TEST_F(KitTestIds, TheSceneShowsTheThirdTeamAndTheTeamThatAFieldNames) {
  InstallDeveloperTools();
  Scenes::Load("DevKitTest");
  RunFor(1);
  KitTest& test = *KitTest::Instance();
  ASSERT_GT(test.allTeamsList.size(), 2u);
  ASSERT_NE(test.ShownTeam(), nullptr);
  EXPECT_EQ(test.ShownTeam(), test.allTeamsList[2]);
  EXPECT_FALSE(test.allFacesList.empty() || test.allPlayerKitsList.empty() || test.allGoalieKitsList.empty());
  EXPECT_FALSE(test.LoadingLogoDatabase());
  EXPECT_NE(test.LogoDatabase(), nullptr);

  test.inputTeamId->SetText(std::to_string(test.allTeamsList[0]->ID()));
  // The flag is picked up on a later step, whereas LoadTeam below is called directly.
  test._load = true;
  RunFor(0.5f);
  EXPECT_EQ(test.ShownTeam(), test.allTeamsList[0]);
  EXPECT_EQ(test.playerModel->GetCurrentKit(), &test.allTeamsList[0]->HomeJersey()) << "in its home kit";
  // A whole number above zero overrides the list even when no team has it, so nothing falls back
  // to the selected team.
  test.inputTeamId->SetText("999999");
  test.LoadTeam();
  RunFor(0.5f);
  EXPECT_EQ(test.ShownTeam(), nullptr) << "the team that the id names is none";
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
