/*
 * Drives the shop window, its yes/no question, the ad popup and the rewarded offers inside the
 * menu scene, then checks coins, energy, ownership and what is on show. A purchase usually goes
 * from a row's button through the question to the balance; some tests call the shop directly and
 * skip the question. Offers pay some time after the click, so tests run frames before reading the
 * result. Long waits are made by moving clock.start instead of running frames.
 */
#include "core/economy/currency.h"
#include "core/text/loc.h"
#include "menus/windows/choose_kit_window.h"
#include "scenes/teams_shop/offers.h"
#include "teams_shop/ui/ad_popup.h"
#include "teams_shop/ui/cosmetic_product.h"
#include "teams_shop/ui/iap_product.h"
#include "teams_shop/ui/rewarded_ad_cycle.h"
#include "teams_shop/ui/rewarded_ad_energy.h"
#include "teams_shop/ui/shop_confirm_window.h"
#include "teams_shop/ui/shop_ui.h"
#include "tests/teams_shop/ui/screens_test.h"

namespace Torvesk::Kestrova {
namespace {

using namespace std::chrono_literals;

class ShopTest : public ScreensTest {
 protected:
  static ShopUI& Shop() { return *Menu().shopWindow.As<ShopUI>(); }
  static CosmeticProduct& Row(int id) {
    // Rows are found by node name, "product1" for id 1, and dereferenced at once, so the id must
    // have a row.
    return *Shop().node->FindDescendant(fmt::format("product{}", id))->Get<CosmeticProduct>();
  }
  static bool Owns(int id) { return CosmeticsProgress::Instance()->IsPurchased(id); }
  // Builds a fresh offer under the menu's node on each call and shows it once it is initialised.
  // Offer is deduced from a plain function such as FreeEnergyRow; a lambda needs Offer named,
  // because deduction ignores its conversion to a function pointer.
  template <class Offer>
  Offer& Offering(Offer* (*build)(Kit::Widget)) {
    Offer* offer = Prefab<Offer>(build).Instantiate(Menu().node);
    offer->Init(&Menu());
    offer->Show();
    return *offer;
  }
};

TEST_F(ShopTest, TheBalanceIsCheckedAgainAfterTheQuestion) {
  // Exactly the price of kit 1, so the question opens. The coin taken while it waits leaves 3,499,
  // and the yes has to be refused.
  Currency::Instance()->UpdateByValue(3500);
  Menu().ShopClicked();
  Row(1).button->Click();
  Currency::Instance()->UpdateByValue(-1);
  Tap("label_yes");
  EXPECT_FALSE(Owns(1));
  EXPECT_EQ(Menu().GetCoins(), 3499);
  EXPECT_TRUE(Shows("not_enough"));
}

// Wherever a drag lets go of the row, it comes to rest with no kit cut at its left edge, at its end too, at every
// shape; the right edge may show what is left, which tells that the row goes on.
TEST_F(ShopTest, TheRowComesToRestOnWholeKits) {
  Menu().ShopClicked();
  RunFor(0.5f);
  for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}, Vector2{1680, 720}}) {
    world->SetScreenSize(size);
    Step(3);
    // Where the finger ends, as a share of the width, from a start at 0.7. On 1280 pixels, 0.05 is
    // a drag of 832 to the left; four in a row push towards the end, and 0.8 pulls back a little.
    for (const float to : {0.55f, 0.3f, 0.05f, 0.05f, 0.05f, 0.05f, 0.8f, 0.65f}) {
      const Vector2 from{0.7f * size.x, 0.5f * size.y};
      InputFeed::TouchDown(0, from);
      for (int step = 1; step <= 10; ++step) {
        // One frame per move makes the scroll follow a drag in ten parts instead of a single jump.
        Step();
        InputFeed::TouchMove(0, Lerp(from, Vector2{to * size.x, from.y}, static_cast<float>(step) / 10));
      }
      Step();
      InputFeed::TouchUp(0, {to * size.x, from.y});
      RunFor(2);
      const Rect view = Shop().scrollRect->View().ScreenRect();
      for (const CosmeticProduct* row : Shop().node->GetAllInChildren<CosmeticProduct>()) {
        const Rect kit = row->rect->ScreenRect();
        // Kits wholly past the left edge are skipped, with a pixel of tolerance. With the view at
        // 100, a kit from 40 to 140 is cut and fails, while one from 0 to 100 is out of sight.
        if (kit.Max().x <= view.x + 1) continue;
        EXPECT_GE(kit.x, view.x - 1) << row->node->name << " at " << size.x << "x" << size.y;
      }
    }
  }
}

TEST_F(ShopTest, TheTabsArriveThoughATabIsChosenWhileTheySlideIn) {
  Menu().ShopClicked();
  Step(3);
  // Three frames in, the tabs are still sliding; choosing one now must not strand them short of
  // their place at 0.
  Menu().ShopClicked(ShopTab::kCoins, false);
  RunFor(0.5f);
  EXPECT_EQ(Shop().tabsRect->AnchoredPosition().y, 0);
}

TEST_F(ShopTest, OwnedAndExclusiveKitsAreNotSold) {
  Currency::Instance()->UpdateByValue(20000);
  Menu().ShopClicked();
  // Buys without the question. The first purchase takes 3,500 from 20,000; the repeat and the
  // exclusive 1001 take nothing, which leaves 16,500.
  for (const int id : {1, 1, 1001}) Shop().BuyCosmeticProduct(&Row(id), Row(id).Def(), false);
  EXPECT_EQ(Menu().GetCoins(), 16500);
  EXPECT_FALSE(Owns(1001));
  EXPECT_FALSE(Row(1001).buttonObj->IsActive());

  PressBack();
  // Granted between two visits, so the row has to pick up the new ownership when the shop opens
  // again.
  Own(1001);
  Menu().ShopClicked();
  RunFor(0.2f);
  EXPECT_TRUE(Row(1001).purchasedObj->IsActive());
  EXPECT_EQ(Row(1001).productLogo->sprite, Row(1001).Def()->Kit().RefRenderSprite().Get());
}

TEST_F(ShopTest, AnEnergyPackCanBeBoughtAgainButNoneIsGivenAway) {
  // These coins must outlast the restart: two packs at 100 leave 50 and add 10 energy, while the
  // pack priced 0 adds none.
  Currency::Instance()->UpdateByValue(250);
  RestartWithShop(R"({"cosmetics": [{"id": 1, "type": "Energy", "amount": 5, "price": 100},)"
                  R"({"id": 2, "type": "Energy", "amount": 5, "price": 0}]})");
  const int before = Menu().GetCurrentEnergy();
  Menu().ShopClicked();
  for (int pack = 0; pack < 2; ++pack) {
    Row(1).button->Click();
    Tap("label_yes");
  }
  Shop().BuyCosmeticProduct(&Row(2), Row(2).Def(), false);
  EXPECT_EQ(Menu().GetCoins(), 50);
  EXPECT_EQ(Menu().GetCurrentEnergy(), before + 10);
}

TEST_F(ShopTest, TheBackKeyAnswersTheQuestionNoOnceItIsUp) {
  Currency::Instance()->UpdateByValue(3500);
  Menu().ShopClicked();
  Row(1).button->Click();
  // Comes straight after the click, before the question is up, so it must not count as an answer.
  PressBack(0);
  RunFor(1);
  EXPECT_TRUE(Shop().confirmWindow->IsUp()) << "the key waits for the question to open";
  PressBack(1);
  EXPECT_FALSE(Shop().confirmWindow->IsUp());
  EXPECT_FALSE(Owns(1));
  EXPECT_EQ(Menu().GetCoins(), 3500);
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Shop);

  // A back while a yes closes it neither takes the yes back nor leaves the shop before the kit is bought.
  Row(1).button->Click();
  RunFor(1);
  Shop().confirmWindow->ButtonClicked(true);
  RunFor(0.05f);
  PressBack(1);
  EXPECT_TRUE(Owns(1));
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Shop);
}

TEST_F(ShopTest, AKitBoughtThroughTheKitChooserIsPutOn) {
  Currency::Instance()->UpdateByValue(3500);
  Open(GameModeType::Career_Basics);
  Menu().ChooseKitWindowClicked(GameModeType::Career_Basics);
  RunFor(0.5f);
  // This reference is used again after the trip to the shop, so the test relies on the chooser
  // keeping the same model.
  QuickMatchPlayerModel& model = *Menu().chooseKitWindow->menuPlayerModel->PlayerModel();
  CycleKit(model, 2);
  Tap("menu_shop");
  Row(1).button->Click();
  Tap("label_yes");
  PressBack();
  Menu().ChooseKitWindowClicked(GameModeType::Career_Basics);
  RunFor(0.5f);
  EXPECT_EQ(model.GetAlternativeKitId(), 1);
  EXPECT_TRUE(Reads("3/4"));
}

TEST_F(ShopTest, TheAdPopupAnswersOnce) {
  struct Client : Component, IAdPopupWindowClient {
    void AdPopupHideCallback(bool goToShop) override { answers.push_back(goToShop); }
    std::vector<bool> answers;
  };
  Client* client = Menu().node->Add<Client>();
  AdPopup& popup = *Prefab<AdPopup>(AdPopupDialog).Instantiate(Menu().node);
  Step();
  popup.Show();
  popup.Setup(client);
  Tap("label_continue");
  // The tap has already answered true. Neither a cancel nor the end of hiding may add a second
  // answer.
  popup.Cancel();
  popup.HideFinished();
  EXPECT_THAT(client->answers, testing::ElementsAre(true));
}

TEST_F(ShopTest, TheCoinLadderIsClimbedOnceAnHour) {
  RewardedAdCycle& ladder = Offering<RewardedAdCycle>([](Kit::Widget parent) {
    RewardedAdCycle* row = FreeCoinsRow(parent);
    // Set inside the builder so that the rewards are in place before Offering initialises and
    // shows the row.
    row->stageRewards = {100, 1500};
    return row;
  });
  EXPECT_TRUE(Reads("1,500"));
  for (int tap = 0; tap < 3; ++tap) {
    ladder.BoostClicked();
    // A second click during a running claim must pay nothing. The totals go 100, then 100 + 1,500
    // = 1,600, and the third round finds the ladder used up.
    ladder.BoostClicked();
    RunFor(1.5f);
    EXPECT_EQ(Menu().GetCoins(), tap == 0 ? 100 : 1600);
    EXPECT_FALSE(Menu().BlockButtons());
  }
  // The hour counts from the last payment. The third round's 1.5 seconds and the tail of the
  // second have passed, so two or three seconds are gone.
  EXPECT_TRUE(Reads("00:59:58") || Reads("00:59:57"));

  clock.start += 1h;
  // Regaining focus makes the ladder look at the moved clock without running any frames.
  ladder.OnFocusChanged(true);
  EXPECT_TRUE(ladder.buttonObj->IsActive() && ladder.notificationMark->IsActive());

  ladder.BoostClicked();
  // Hiding in the middle of a claim has to release the button block, or the menu would stay
  // locked.
  ladder.Hide();
  EXPECT_FALSE(Menu().BlockButtons()) << "a claim that is cut short";
}

TEST_F(ShopTest, FreeEnergyStaysLockedAcrossStarts) {
  const int before = Menu().GetCurrentEnergy();
  for (const auto& [away, gained] : {std::pair(0min, 5), {19min, 5}, {2min, 10}}) {
    clock.start += away;
    // A new row is built each time, so the lock cannot live in the row. After 19 minutes it still
    // holds; 2 more make 21, past the 20, and another 5 are paid.
    Offering(FreeEnergyRow).BoostClicked();
    Step(2);
    EXPECT_EQ(Menu().GetCurrentEnergy(), before + gained);
  }
}

TEST_F(ShopTest, AClockSetEitherWayPaysNoOfferTwice) {
  // Each step sets the clock to that time from the first, opens the shop's two free offers afresh, or after a
  // restart, and claims each twice. The ladder pays 100 and 1,500 once an hour, the free energy 5 once in 20 minutes.
  struct Step {
    // Counted from the first time, not from the step before; coins and energy below are running
    // totals too.
    std::chrono::minutes at;
    bool restart;
    int coins, energy;
  };
  const UtcTime origin = clock.start;
  const int energy = Menu().GetCurrentEnergy();
  // Going back, even by days, neither pays again nor shortens a wait. At 21 minutes the energy is
  // due but the ladder is not; at 62 both are, since 41 minutes have passed since the last energy.
  // The later return to 62 pays nothing.
  const std::array steps = {
      Step{0min, false, 1600, 5},  Step{-2h, false, 1600, 5},    Step{-72h, true, 1600, 5},
      Step{10min, false, 1600, 5}, Step{21min, true, 1600, 10},  Step{-30min, false, 1600, 10},
      Step{-24h, true, 1600, 10},  Step{62min, false, 3200, 15}, Step{30min, false, 3200, 15},
      Step{62min, true, 3200, 15},
  };
  for (const auto& [at, restart, coins, gained] : steps) {
    SCOPED_TRACE(fmt::format("at {} min, restart: {}", at.count(), restart));
    clock.start = origin + at;
    if (restart) {
      Restart();
      StartMenu();
    }
    RewardedAdCycle& ladder = Offering<RewardedAdCycle>([](Kit::Widget parent) {
      RewardedAdCycle* row = FreeCoinsRow(parent);
      row->stageRewards = {100, 1500};
      return row;
    });
    RewardedAdEnergy& free = Offering(FreeEnergyRow);
    // Two rounds climb both steps of the ladder, and the second click on the energy meets its
    // lock.
    for (int tap = 0; tap < 2; ++tap) {
      ladder.BoostClicked();
      free.BoostClicked();
      RunFor(1.5f);
    }
    EXPECT_EQ(Menu().GetCoins(), coins);
    EXPECT_EQ(Menu().GetCurrentEnergy(), energy + gained);
    // Removed so that the next step starts with new offers even when it does not restart.
    ladder.node->Destroy();
    free.node->Destroy();
  }
}

TEST_F(ShopTest, AStoreRowThatIsPurchasedStaysSo) {
  IAPProduct& row = *StoreProductRow(Menu().node);
  const IAPDefinition noAds;
  row.Init(&Shop(), noAds);
  row.SetProduct("1.99", true, false, IAPProduct::kNoFlair);
  // Reports the product as not purchased after all; the row must keep its purchased state and its
  // dead button.
  row.SetProduct("1.99", false, false, IAPProduct::kNoFlair);
  EXPECT_EQ(row.priceText->Text(), "Purchased");
  EXPECT_FALSE(row.buyButton->IsInteractable());

  // No flair keeps the one shown; one the row does not know empties and hides it.
  row.UpdateFlair(IAPProduct::kBestValue);
  row.UpdateFlair(IAPProduct::kNoFlair);
  EXPECT_EQ(row.flairText->Text(), Loc::Get("label_best_value"));
  row.UpdateFlair(3);
  EXPECT_EQ(row.flairText->Text(), "");
  EXPECT_FALSE(row.flairTr->node->IsActive());
}

}  // namespace
}  // namespace Torvesk::Kestrova
