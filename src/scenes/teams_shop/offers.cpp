/*
 * Builds the shop's rows for rewarded offers and store products, and the popup that goes with
 * adverts. A row is a panel from ShopRow, and the offer's component is added to the panel's own
 * node, so component and row are one object whose fields are then filled with child widgets. The
 * two rewarded rows end with AddClaim, which gives them the same button, timer, badge and mask.
 */
#include "scenes/teams_shop/offers.h"

#include "scenes/menus/menu_kit.h"
#include "teams_shop/ui/ad_popup.h"
#include "teams_shop/ui/iap_product.h"
#include "teams_shop/ui/rewarded_ad_cycle.h"
#include "teams_shop/ui/rewarded_ad_energy.h"

namespace Torvesk::Kestrova {
namespace {

/// Comes after the offer's own widgets, which its mask covers.
void AddClaim(RewardedOffer* offer) {
  offer->buttonObj = ShopRowButton(offer, "shop_claim").OnClick(offer, &RewardedOffer::BoostClicked)->node;
  offer->timerIcon = Kit::Icon(offer, At::BottomLeft(40, 150, 44, 44), "timer", Kit::kSecondary);
  offer->timerText = Kit::Caption(offer, At::BottomStrip(140, 64, 92));
  offer->notificationMark = Kit::Badge(offer)->node;
  // Filling the whole row, the mask also takes the pointers, so while it is shown a tap does not
  // reach the claim button beneath.
  offer->mask = Kit::Plate(offer, At::Fill().Named("mask"), Kit::kShade, Kit::kCorner);
  offer->mask->catchesPointers = true;
  // A child of the mask, so this timer shows and hides with it.
  offer->maskTimerText = Kit::Title(offer->mask, At::Center(480, 100));
}

// Serves as a prefab: FreeCoinsRow stores the function itself, and each call builds one stage
// under the parent it is given.
Ref<RewardedAdCycleStage> CoinStage(Node& parent) {
  UiImage* plate = Kit::Plate(parent, At::Center(360, 100));
  auto* stage = plate->node->Add<RewardedAdCycleStage>();
  stage->bg = plate;
  stage->text = Kit::Title(stage, At::Center(200, 80));
  stage->coinsImage = Kit::Picture(stage, At::Left(36, 0, 60, 60), Kit::CoinSprite());
  stage->doneObj = Kit::Icon(stage, At::Right(36, 0, 60, 60), "check")->node;
  return stage;
}

}  // namespace

UiImage* ShopRow(Kit::Widget parent, Color edge) {
  return Kit::Panel(parent, At::Left(0, 0, kShopRowSize.x, kShopRowSize.y),
                    {.fill = Kit::kPanel, .edge = edge, .edgeWidth = 3, .radius = 24});
}

// The words may be left empty, as for a store product, whose label holds the price.
Kit::ButtonParts ShopRowButton(Kit::Widget row, const Kit::Words& words) {
  return Kit::PrimaryButton(row, At::BottomStrip(30, Kit::kTouchSize, 90).Named("buy"), words, Kit::kGold);
}

RewardedAdCycle* FreeCoinsRow(Kit::Widget parent) {
  auto* ladder = ShopRow(parent)->node->Add<RewardedAdCycle>();
  // The bottom 200 units are kept for the claim button and the timer.
  ladder->stageParent = Kit::Box(ladder, At::Fill(0, 0, 0, 200), "stages")->node;
  ladder->stagePrefab = CoinStage;
  // With a clear fill only the lime edge is seen. At 480 by 140 it leaves 60 at the sides of a
  // stage of 360 by 100, and 20 above and below.
  ladder->selector = Kit::Panel(ladder->stageParent, At::Center(480, 140), {.fill = Color::kClear, .edge = Kit::kLime});
  AddClaim(ladder);
  return ladder;
}

// Unlike the coins row it has no stages, only a title and one large icon.
RewardedAdEnergy* FreeEnergyRow(Kit::Widget parent) {
  auto* offer = ShopRow(parent)->node->Add<RewardedAdEnergy>();
  offer->title = Kit::Title(offer, At::TopStrip(32, 80, 32));
  Kit::Icon(offer, At::Center(0, 60, 320, 320), "flash_on", Kit::kCyan);
  AddClaim(offer);
  return offer;
}

IAPProduct* StoreProductRow(Kit::Widget parent) {
  auto* row = ShopRow(parent)->node->Add<IAPProduct>();
  row->titleText = Kit::Title(row, At::TopStrip(32, 80, 32));
  row->logo = Kit::Picture(row, At::Center(0, 60, 320, 320), Kit::CoinSprite());
  row->noadsTr = Kit::Icon(row, At::TopRight(24, 120, 72, 72), "block")->rect;
  // One button fills two fields: the control to press, and its label as the price.
  const Kit::ButtonParts buy = ShopRowButton(row);
  row->buyButton = buy;
  row->priceText = buy.label;
  row->restoreButton = Kit::BareButton(row, At::BottomRight(0, 130, Kit::kTouchSize, Kit::kTouchSize), "restore");
  // The pivot is moved to the icon's middle, the point about which a turn would go.
  row->loadingImage = Kit::Icon(row, At::Bottom(0, 40, 80, 80).Pivot(Align::Center), "autorenew");
  row->noConnectionImage = Kit::Icon(row, At::Bottom(0, 200, 64, 64), "cloud_off", Kit::kDanger);
  row->noConnectionText = Kit::Caption(row, At::BottomStrip(140, 56, 32));
  const Kit::TagParts flair = Kit::Ribbon(row, At::TopLeft(24, 120, 160, 52), {});
  row->flairTr = flair->rect;
  row->flairText = flair.label;
  return row;
}

AdPopup* AdPopupDialog(Kit::Widget parent) {
  // The dialog hands back its window and the separate areas for heading, body and buttons, as well
  // as its show and hide clips.
  const auto dialog = Kit::Dialog<AdPopup>(parent, "ad_popup", {900, 560}, MenuOrder::kPopup);
  AdPopup* popup = dialog.window;
  popup->raycaster = dialog.raycaster;
  Kit::Title(dialog.top, At::Fill(), "menu_shop");
  Kit::Picture(dialog.body, At::Fill(), Kit::CoinSprite());
  Kit::SecondaryButton(dialog.footer, At::Cell(0, 2), "label_close").OnClick(popup, &AdPopup::Cancel);
  Kit::PrimaryButton(dialog.footer, At::Cell(1, 2), "label_continue").OnClick(popup, &AdPopup::ButtonClicked);
  // HideFinished is chained to the end of the hide clip, so it runs after the closing movement and
  // not at the click.
  popup->animator =
      Kit::Animate(popup, {dialog.Show(), dialog.Hide().Then("HideFinished", popup, &AdPopup::HideFinished)});
  return popup;
}

}  // namespace Torvesk::Kestrova
