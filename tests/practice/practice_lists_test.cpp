/*
 * Builds the practice menu and the list of drills straight from their prefabs and checks what they
 * show and how they answer a tap. Saved progress, and any pictures, are put in place before a
 * prefab is instantiated, and one step then lets it set itself up. Taps are made by calling the
 * handlers directly, and time is run on afterwards so that animations can be seen or can finish.
 */
#include "scenes/practice/practice_lists.h"

#include <array>

#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "practice/model/pratcise_database.h"
#include "scenes/kit/sprites.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using PracticeLists = GameTest;

TEST_F(PracticeLists, CategoriesOpenAsTheEarlierOnesAreFinished) {
  const auto count = [](int category) { return Database::Pratcises().GetPratcisesCountInCategory(category); };
  struct Case {
    // One running total over all categories, not a count within one: the size of the first plus
    // two means the first is full and the second has two.
    int maxFinished;
    std::array<int, 4> finished;
  };
  // Two into the second category, and the first one just finished, which opens the second too.
  const Case cases[] = {{count(0) + 2, {count(0), 2, 0, 0}}, {count(0), {count(0), 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxFinished);
    GameData::SetInt(Core::MaxFinishedPracticeIDKey, c.maxFinished);
    const Ref<PracticeMenu> menu = Prefab<PracticeMenu>(Prefabs::PracticeCategories).Instantiate();
    Step();
    for (int id = 0; id < 4; ++id) {
      EXPECT_EQ(menu->categories[id].completeText->Text(), Format("{0}/{1}", c.finished[id], count(id)));
      // Both cases leave the first two categories open and the last two locked.
      EXPECT_EQ(menu->categories[id].locked->IsActive(), id >= 2);
    }
    // Removed before the next case, which needs a menu built from its own saved number.
    menu->node->Destroy();
  }
}

TEST_F(PracticeLists, ATapOnAClosedCategoryShakesItsLock) {
  GameData::SetInt(Core::MaxFinishedPracticeIDKey, Database::Pratcises().GetPratcisesCountInCategory(0) + 2);
  const Ref<PracticeMenu> menu = Prefab<PracticeMenu>(Prefabs::PracticeCategories).Instantiate();
  Step();
  // The first closed one is the third; the second is open and has no lock to shake.
  for (const auto& [category, shakes] : {std::pair{2, true}, {3, true}, {1, false}}) {
    Node& lock = *menu->categories[category].lock->node;
    // Angles and position are added into one vector, so that a turn or a shift of the lock shows
    // up in the same comparison.
    const Vector3 before = lock.LocalEulerAngles() + lock.LocalPosition();
    menu->CategoryClicked(category);
    bool moved = false;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      // Compared with the resting pose at every frame and remembered, since a shake may end where
      // it began.
      moved |= lock.LocalEulerAngles() + lock.LocalPosition() != before;
    }
    EXPECT_EQ(moved, shakes) << category;
    // Gives a shake time to die down before the next category is tapped.
    RunFor(2);
  }
}

TEST_F(PracticeLists, ThePanelFollowsTheChoiceAndALockedDrillDoesNotStart) {
  // The two drills get different sprites, so the check on the field image can tell whose picture
  // the panel shows.
  const SpritePtr picture = Kit::SolidSprite();
  Assets::Provide("levels/MovementPratcise.png", Kit::DiscSprite());
  Assets::Provide("levels/MovementCareer1.png", picture);
  GameData::SetInt(Core::MaxFinishedPracticeIDKey, 100);
  const Ref<PracticeSelect> list = Prefab<PracticeSelect>(Prefabs::PracticeList).Instantiate();
  Step();
  EXPECT_FALSE(list->allCells[0]->locked->IsActive());
  EXPECT_TRUE(list->allCells[1]->locked->IsActive());
  // A locked drill's logo is greyed; an open one's has the list's own colour.
  EXPECT_EQ(list->allCells[1]->logo->color, Color::Bytes(100, 100, 100));
  EXPECT_EQ(list->allCells[0]->logo->color, list->allCells[0]->logoColor);
  for (const PratciseDefinition& drill : Database::Pratcises().GetPratcises()) {
    EXPECT_NE(drill.Title(), Loc::kNotTranslated) << drill.Id();
    EXPECT_NE(drill.Description(), Loc::kNotTranslated) << drill.Id();
  }

  // Another cell changes the panel while it stays open, the same cell again closes it, and a third
  // choice reopens it. The panel is thus left open on the second drill for the checks below.
  for (const auto& [cell, isOpen] : {std::pair("0.0", true), {"1.0", true}, {"1.0", false}, {"1.0", true}}) {
    list->SetDesc(cell);
    RunFor(0.5f);
    EXPECT_EQ(list->DescriptionIsOpen(), isOpen) << cell;
  }
  EXPECT_EQ(list->fieldImage->sprite, picture);
  // The chosen drill is locked, so pressing play must not turn the game into a practice one.
  list->PlayClicked();
  EXPECT_NE(GameInfo::Instance()->GameType(), GameType::Pratcise);
  list->BackClicked();
  EXPECT_FALSE(list->DescriptionIsOpen());
}

}  // namespace
}  // namespace Torvesk::Kestrova
