/*
 * Walks through the menu's screens once per language and checks after each change that the texts
 * fit. The language is chosen while the fixture is built, so the screens a test opens are already
 * in it. The tests then go from one screen to the next within a single run, and later checks
 * depend on the earlier taps.
 */
#include "core/economy/currency.h"
#include "core/text/localization_manager.h"
#include "teams_shop/ui/quick_match_customization.h"
#include "teams_shop/ui/shop_ui.h"
#include "teams_shop/ui/team_customization.h"
#include "tests/teams_shop/ui/screens_test.h"

namespace Torvesk::Kestrova {
namespace {

class TeamsTextsTest : public ScreensTest, public testing::WithParamInterface<const char*> {
 protected:
  // The base fixture is complete at this point, and neither SetUp nor the test body has run yet.
  TeamsTextsTest() {
    Loc::ChangeLanguage(LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel(GetParam()), false);
  }
};

TEST_P(TeamsTextsTest, QuickMatch) {
  QuickMatchNew& screen = OpenQuickMatch();
  CycleKit(screen.home.Model(), 1);
  CycleKit(screen.away.Model(), 2);
  ExpectAllTextsFit();

  // These tiles are the narrowest, and most of a list is out of sight.
  for (const TeamType type : {TeamType::Nation, TeamType::Club}) {
    screen.SetupType(type, false, false, false);
    for (int region = 0; region < 3; ++region) {
      screen.SwitchGroupHome(true);
      ExpectAllTextsFit();
      for (QuickMatchTeam* tile : screen.home.list->Tiles()) {
        // Asked of each tile directly, so that names scrolled out of view count as well.
        EXPECT_FALSE(tile->nameText->Layout().Overflows()) << tile->nameText->Text();
      }
    }
  }
  screen.ShowCustomization(true);
  // Weather and location move on together, so the number of weathers also sets how many steps the
  // locations take.
  for (int weather = 0; weather < Core::CustomizationWeathers; ++weather) {
    screen.qmCustomization->RightArrowClick(QuickMatchCustomization::kWeather);
    screen.qmCustomization->RightArrowClick(QuickMatchCustomization::kLocation);
    ExpectAllTextsFit();
  }
}

TEST_P(TeamsTextsTest, SelectionEditorAndShop) {
  Open(GameModeType::Tournament);
  ExpectAllTextsFit();
  Tap("teamselect_accept");
  Menu().TournamentClicked(false);
  RunFor(0.3f);
  ExpectAllTextsFit();

  Menu().TeamCustomizationClicked();
  RunFor(0.3f);
  ExpectAllTextsFit();
  Tap("customization_edit");
  ExpectAllTextsFit();

  // Twelve items and the money come before the shop opens, so the shop is checked with them in
  // place.
  Own(12);
  Currency::Instance()->UpdateByValue(3500);
  Menu().ShopClicked();
  RunFor(0.3f);
  ShopUI& shop = *Menu().shopWindow.As<ShopUI>();
  shop.scrollRect->SetHorizontalPosition(1);
  ExpectAllTextsFit();
  shop.scrollRect->content->node->Find("product1/buy")->Get<Button>()->Click();
  RunFor(0.3f);
  ExpectAllTextsFit();
}

// Seven languages and two tests make fourteen runs. A new language needs only its label here,
// provided the localization manager knows it.
INSTANTIATE_TEST_SUITE_P(Languages, TeamsTextsTest, testing::Values("en", "de", "es", "fr", "it", "pt", "ru"));

}  // namespace
}  // namespace Torvesk::Kestrova
