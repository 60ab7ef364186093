/*
 * Builds the shop window as a tree of widgets and hands ShopUI pointers to those it fills, moves
 * or switches. ShopPage lays out the tab strip, a sideways scrolling list and the confirm dialog.
 * Three rows are put in the list at once, while cosmetic products are left as two factories,
 * KitRow and ExclusiveRow, which build a row when called with a parent. Both go through
 * ProductRow, so a change there shows in both. Clicks on the tabs and in the dialog return to the
 * logic as a tab number or a yes or no.
 */
#include "scenes/menus/menu_kit.h"
#include "scenes/teams_shop/offers.h"
#include "scenes/teams_shop/screens.h"
#include "teams_shop/ui/cosmetic_product.h"
#include "teams_shop/ui/iap_product.h"
#include "teams_shop/ui/rewarded_ad_cycle.h"
#include "teams_shop/ui/rewarded_ad_energy.h"
#include "teams_shop/ui/shop_confirm_window.h"
#include "teams_shop/ui/shop_ui.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kTabsHeight = Kit::kTouchMinimum, kTabWidth = 360;
constexpr float kShowcaseHeight = 480;
// Order matters: a key's index is the number its tab passes to TabClicked. The length comes from
// ShopUI, so a larger kTabCount would still compile and leave null keys at the end.
constexpr const char* kTabKeys[ShopUI::kTabCount] = {"label_energy", "label_coins", "shop_kits"};

/// Logic gives the picture its size, which this scales to the showcase.
UiImage* AddShowpiece(UiImage* showcase, float scale) {
  // The scale sits on a frame around the picture, so it multiplies whatever size the picture is
  // given later: 500 at a scale of 0.8 shows as 400.
  UiRect* frame = Kit::Box(showcase, At::Center(0, 0), "frame");
  frame->node->SetLocalScale(scale);
  return Kit::Picture(frame, At::Center(0, 0));
}

void AddOwnedMark(CosmeticProduct* row) {
  UiRect* owned = Kit::Box(row, At::BottomStrip(30, 140, 40), "owned");
  row->purchasedObj = owned->node;
  UiRect* mark = Kit::Box(owned, At::Top(0, 0, 84, 84), "mark");
  // Glow and wave start fully transparent, so the tick stands alone until their alpha is raised.
  // Both are larger than the mark and spread evenly around it.
  row->doneGlow = Kit::Glow(mark, At::Center(420, 420), Kit::kWhite.WithAlpha(0));
  row->doneWave =
      Kit::Picture(mark, At::Center(220, 220), Kit::DiscSprite(Color::kClear, Kit::kWhite), Kit::kWhite.WithAlpha(0));
  row->doneCheckMark = Kit::Icon(mark, At::Center(84, 84), "check_circle", CosmeticProduct::kTickColor);
  Kit::Heading(owned, At::BottomStrip(0, 52), "shop_owned", {.size = 38});
}

// Texts and showcase start empty, for logic to fill. Measured from the top, the showcase takes 16
// to 496, the title 506 to 582 and the description 582 to 662, so a taller title must push the
// description down as well.
CosmeticProduct* ProductRow(Node& parent, Color edge) {
  auto* row = ShopRow(parent, edge)->node->Add<CosmeticProduct>();
  row->productBg = Kit::Surface(row, At::TopStrip(16, kShowcaseHeight, 16), nullptr);
  row->productLogo = AddShowpiece(row->productBg, 0.8f);
  row->kitLoadingSprite = Kit::IconSprite("autorenew");
  // Its lines end where the description begins.
  row->title = Kit::Title(row, At::TopStrip(kShowcaseHeight + 26, 76, 24));
  row->descText = Kit::Caption(row, At::TopStrip(kShowcaseHeight + 102, 80, 24), {}, {.align = Align::Top});
  row->descObj = row->descText->node;

  const Kit::ButtonParts buy = ShopRowButton(row);
  Kit::Picture(buy, At::Left(52, 0, 60, 60), Kit::CoinSprite());
  // Lays the label out again with 100 free on the left against 28 on the right, which moves the
  // price away from the coin.
  At::Fill(100, 4, 28, 4).ApplyTo(*buy.label->rect);
  buy.face->color = Kit::kLime;
  row->button = buy;
  row->buttonObj = buy->node;
  row->buttonText = buy.label;
  const Kit::TagParts flair = Kit::Ribbon(row, At::TopLeft(36, 34, 160, 52), {}, Kit::kDanger);
  row->flairTr = flair->rect;
  row->flairText = flair.label;
  AddOwnedMark(row);
  return row;
}

Ref<CosmeticProduct> KitRow(Node& parent) { return ProductRow(parent, Kit::kHairline); }

Ref<CosmeticProduct> ExclusiveRow(Node& parent) {
  CosmeticProduct* row = ProductRow(parent, Kit::kGold);
  row->title->color = Kit::kGold;
  // Straddles the showcase's lower edge: it runs from 454 to 506, while the showcase ends at 496
  // and the title starts at 506.
  Kit::Ribbon(row, At::Top(0, kShowcaseHeight - 26, 230, 52), "shop_exclusive", Kit::kGold);
  Kit::Icon(row->descText, At::Bottom(0, -84, 72, 72), "event_available", Kit::kGold);
  return row;
}

void AddTabs(ShopUI* shop, UiRect* content) {
  // The strip slides down into its slot.
  auto* slot = Kit::Add<RectMask>(content, At::TopStrip(0, kTabsHeight + 12), "tab_slot");
  // Floor and tabs have no size of their own; they are anchor points. The tabs stand on the floor,
  // 12 above the slot's bottom, so moving tabsRect moves the whole strip while the slot's mask
  // clips it.
  UiRect* floor = Kit::Box(slot, At::Bottom(0, 12, 0, 0), "floor");
  shop->tabsRect = Kit::Box(floor, At::Center(0, 0), "tabs");
  for (int num = 0; num < ShopUI::kTabCount; ++num) {
    // Centres lie at -360, 0 and 360. Subtracting 1 centres the strip for three tabs; another
    // count needs another offset.
    const Kit::ButtonParts item =
        Kit::TapArea(shop->tabsRect, At::Center((num - 1) * kTabWidth, kTabsHeight / 2, kTabWidth, kTabsHeight));
    // The click handler copies num, so each tab keeps its own number after the loop has ended.
    shop->tabsText[num] =
        Kit::Heading(item.OnClick(shop, [=] { shop->TabClicked(num); }), At::Fill(8, 20, 8, 4), kTabKeys[num]);
  }
  shop->tabHighlight = Kit::Slab(shop->tabsRect, At::Center(160, 8), Core::CareerColor)->rect;
  shop->activeFont = Kit::StyleOf(Kit::Face::Heading, 0).font;
  shop->inactiveFont = Kit::StyleOf(Kit::Face::Bold, 0).font;
}

ShopConfirmWindow* ConfirmPanel(ShopUI* shop) {
  const Kit::LayerParts layer = Kit::SubCanvas(shop, At::Fill(), "purchase");
  // With its own sorting order the dialog's place in front doesn't depend on where it stands among
  // the shop's children. Its canvas stays off until the show clip enables it.
  layer->overrideSorting = true;
  layer->sortingOrder = MenuOrder::kScreenDialog;
  layer->SetEnabled(false);
  auto* window = layer->node->Add<ShopConfirmWindow>();
  const Kit::DialogFrame frame = Kit::Frame(layer, {1120, 800});
  Kit::Title(frame.top, At::Fill(), "shop_confirm");
  window->kitBgSprite = Kit::Art("ui/shop/backdrop_blue.png");
  window->energyBgSprite = Kit::Art("ui/shop/backdrop_green.png");
  window->bgTypeImage = Kit::Surface(frame.body, At::Share(0, 0, 0.5f, 1).Inset(8, 8, 8, 8), nullptr);
  window->logo = AddShowpiece(window->bgTypeImage, 0.76f);

  UiRect* words = Kit::Box(frame.body, At::Share(0.5f, 0, 1, 1).Inset(48, 0, 0, 0), "words");
  window->title = Kit::Title(words, At::TopStrip(70, 100), {}, {.size = 80, .align = Align::Left});
  window->type = Kit::Caption(words, At::TopStrip(170, 56), {}, {.size = 38, .align = Align::Left});
  Kit::Picture(words, At::TopLeft(0, 286, 84, 84), Kit::CoinSprite());
  // The coin spans 286 to 370 and the price 280 to 376, so both are centred on 328. The inset of
  // 104 leaves 20 beside the 84 wide coin.
  window->price = Kit::Title(words, At::TopStrip(280, 96).Inset(104, 0, 0, 0), {},
                             {.size = 76, .color = Kit::kGold, .align = Align::Left});

  Kit::SecondaryButton(frame.footer, At::Cell(0, 2), "label_no").OnClick(window, [=] { window->ButtonClicked(false); });
  Kit::PrimaryButton(frame.footer, At::Cell(1, 2), "label_yes").OnClick(window, [=] { window->ButtonClicked(true); });
  // The canvas has to be on while either clip plays: showing enables it, and hiding keys it from
  // true to false in a step, as it can't be blended.
  Kit::Animate(window, {frame.Show().Enable(layer.canvas).Then("ShowEvent", window, &ShopConfirmWindow::ShowEvent),
                        frame.Hide()
                            .Key<&Component::SetEnabled, Canvas>(layer, true, false, Ease::Step)
                            .Then("HideEvent", window, &ShopConfirmWindow::HideEvent)});
  return window;
}

}  // namespace

ShopUI* ShopPage(Node& parent) {
  const auto window = MenuPage<ShopUI>(parent, "shop");
  ShopUI* shop = window.window;
  constexpr float kHalfHeight = 470;
  // A band of no height at the middle grows by 470 up and down to 940, then moves down by half the
  // header to be centred in the space below it.
  UiRect* shelf = Kit::Box(
      window.content,
      At::Share(0, 0.5f, 1, 0.5f).Inset(0, -kHalfHeight, 0, -kHalfHeight).Moved(0, -Kit::kHeaderHeight / 2), "shelf");
  AddTabs(shop, shelf);
  ScrollView* list = Kit::List(shelf, At::Fill(0, kTabsHeight + 12, 0, 0), Kit::Scrolls::Horizontally);
  shop->scrollRect = list;
  // The image is fetched from the list's own node, so this relies on Kit::List putting one there.
  shop->dragImage = list->node->Get<UiImage>();
  shop->cosmeticProductPrefab = KitRow;
  shop->exclusiveProductPrefab = ExclusiveRow;
  // These rows exist before a factory can have run, so they come first among the list's children.
  shop->noAdsIAP = StoreProductRow(list->content);
  shop->rewardedAdCycle = FreeCoinsRow(list->content);
  shop->rewardedAdEnergy = FreeEnergyRow(list->content);
  shop->confirmWindow = ConfirmPanel(shop);
  return shop;
}

}  // namespace Torvesk::Kestrova
