/*
 * Builds the shop's row of products once, then handles its tabs, scrolling and purchases.
 * `OpenShop` creates the rows on first use and refreshes what is owned on each call. `Update`
 * plays the timed slides of the tab strip, the row and the highlight, while `LateUpdate` draws a
 * slow row to a resting place once no slide or drag is under way. A purchase may pass through the
 * confirm window, which calls back into `BuyCosmeticProduct`.
 */
#include "teams_shop/ui/shop_ui.h"

#include "core/core.h"
#include "core/database.h"
#include "core/saves/save_step.h"
#include "core/services/analytics_controller.h"
#include "core/text/loc.h"
#include "core/util/ease_out.h"
#include "menus/main_menu.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/ui/cosmetic_product.h"
#include "teams_shop/ui/iap_manager.h"
#include "teams_shop/ui/iap_product.h"
#include "teams_shop/ui/quick_match_scroll_rect.h"
#include "teams_shop/ui/rewarded_ad_cycle.h"
#include "teams_shop/ui/rewarded_ad_energy.h"
#include "teams_shop/ui/shop_confirm_window.h"

namespace Torvesk::Kestrova {
namespace {

// Canvas units.
constexpr float kFirstRowX = 80, kRowGap = 20, kEndMargin = 60;
constexpr float kTabsDrop = 200;
constexpr float kActiveTabSize = 50, kInactiveTabSize = 36;
// Seconds.
constexpr float kTabsTime = 0.25f, kScrollTime = 0.25f, kHighlightTime = 0.5f;
/// Below this speed (canvas units a second) a row that was let go makes for its nearest resting place, at this rate (a
/// second).
constexpr float kSettleSpeed = 400, kSettleRate = 14;

bool IsOwned(const CosmeticDefinition& def) { return CosmeticsProgress::Instance()->IsPurchased(def.ID()); }

/// False once the timer has run out.
bool Advance(float& timer, float length) {
  // Timers hold the finished share, from 0 to 1: a 0.05 second frame of a 0.25 second slide adds
  // 0.2. The frame that reaches 1 still returns true, so the end position gets applied.
  if (timer >= 1) return false;
  timer = std::min(timer + Time::Delta() / length, 1.0f);
  return true;
}

}  // namespace

void ShopUI::OpenShop(int tab, bool inShop) {
  InitProducts();
  if (inShop) {
    // A strip still sliding in goes on: stopped here, it would hang part way down until the shop is left.
    TabClicked(tab);
  } else {
    _lastActiveTab = tab;
    for (int num = 0; num < kTabCount; ++num) SetTab(num, num == tab, true);
    tabsRect->SetAnchoredPosition({0, kTabsDrop});
    _tabsTimer = 0;
  }
  UpdateKits();
}

void ShopUI::InitProducts() {
  // Rows are made only once; later changes of ownership arrive through `UpdateKits`.
  if (std::exchange(_isInited, true)) return;
  PutAwayOffers();
  // The no-ads offer is put away, but its scaled width still sets the spacing of the rows.
  const float spacing = noAdsIAP->rect->Width() * noAdsIAP->node->LocalScale().x + kRowGap;
  float x = kFirstRowX;
  const auto addRow = [&](const Prefab<CosmeticProduct>& prefab, const CosmeticDefinition& def) {
    CosmeticProduct* row = _products.emplace_back(prefab.Instantiate(scrollRect->content->node));
    row->node->name = fmt::format("product{}", def.ID());
    row->rect->SetAnchoredPosition({x, 0});
    row->Init(this, &def, IsOwned(def));
    x += spacing;
  };
  for (const CosmeticDefinition* def : Database::Shop().Cosmetics()) addRow(cosmeticProductPrefab, *def);
  for (const CosmeticDefinition& def : Database::Shop().AllExclusives()) addRow(exclusiveProductPrefab, def);
  // Here `x` is where a further row would start. Two rows with a spacing of 320 leave it at 720;
  // without the gap of 20 and with the margin of 60, the end is 760.
  _rowEnd = x - kRowGap + kEndMargin;
  // Zero never equals a usable view width, so the next fit is not skipped.
  _fittedView = 0;
  FitWidth();
  IAPManager::Instance()->Init(this, {});
}

void ShopUI::PutAwayOffers() {
  for (Node* offer : {noAdsIAP->node, rewardedAdCycle->node, rewardedAdEnergy->node, &TabItem(ShopTab::kCoins),
                      &TabItem(ShopTab::kEnergy)}) {
    offer->SetActive(false);
  }
  const int halfHeight = static_cast<int>(UiRect::Of(TabItem(ShopTab::kEnergy))->Height()) / 2;
  TabItem(ShopTab::kKits).SetLocalPosition({0, static_cast<float>(halfHeight), 0});
}

void ShopUI::UpdateKits() {
  for (CosmeticProduct* row : _products) row->Init(this, row->Def(), IsOwned(*row->Def()));
}

void ShopUI::Show() {
  MenuWindow::Show();
  _blockInput = false;
}

void ShopUI::Hide() {
  MenuWindow::Hide();
  DimTabs();
  for (CosmeticProduct* row : _products) row->UnloadSprite();
}

void ShopUI::BackClicked() {
  if (_blockInput || mainMenu->BlockButtons()) return;
  // While the question is up, Back answers it with no and stays in the shop.
  if (confirmWindow && confirmWindow->IsUp()) return confirmWindow->ButtonClicked(false);
  // Stays set until the next `Show`, so Back can't leave the shop twice.
  _blockInput = true;
  mainMenu->ShopBackClicked();
  DimTabs();
}

void ShopUI::OnEnable() {
  // Only noted here; `InitCoroutine` fetches the products again.
  Loc::LanguageChanged().Subscribe(this, [this] { _updateProductsOnShow = true; });
}

void ShopUI::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void ShopUI::Update() {
  if (IsHidden()) return;
  if (Advance(_tabsTimer, kTabsTime)) tabsRect->SetAnchoredY(kTabsDrop * (1 - EaseOut(_tabsTimer)));
  if (Advance(_scrollTimer, kScrollTime)) {
    scrollRect->content->SetAnchoredPosition(Lerp(_scrollStartPos, _scrollEndPos, _scrollTimer));
    // The image stops catching pointers during the slide and catches them again once the slide has
    // ended.
    dragImage->catchesPointers = _scrollTimer >= 1;
  }
  if (Advance(_timerHighlight, kHighlightTime)) {
    // Starts each frame from the current place, not the original one, so the highlight covers most
    // of the way early and lands exactly when the timer reaches 1.
    SetHighlightPos(Math::Lerp(tabHighlight->node->LocalPosition().x, _highlightPosX, _timerHighlight));
  }
}

float ShopUI::RestingPlace(const UiRect& row) const {
  // The first row rests at 0, which keeps its margin in view. Others rest one gap before their
  // edge: a row at 400 rests at 380.
  return row.AnchoredPosition().x <= kFirstRowX ? 0 : row.AnchoredPosition().x - kRowGap;
}

void ShopUI::FitWidth() {
  const float view = scrollRect->View().Width();
  // Does the work only when the view's width has changed, and waits while the view has none.
  if (_products.empty() || view <= 0 || view == _fittedView) return;
  _fittedView = view;
  float fitted = _rowEnd;
  if (_rowEnd > view) {
    // The first resting place from which the view reaches the row's end.
    for (const CosmeticProduct* row : _products) {
      fitted = RestingPlace(*row->rect) + view;
      if (fitted >= _rowEnd) break;
    }
  }
  // The extra width lets the scroll end exactly on a resting place. With a row end of 760, a view
  // of 500 and places at 0 and 380, the content becomes 880 wide, which leaves 380 to scroll.
  scrollRect->content->SetWidth(std::max(fitted, _rowEnd));
}

void ShopUI::LateUpdate() {
  if (IsHidden() || _products.empty() || !scrollRect->content) return;
  FitWidth();
  const float hidden = scrollRect->content->Width() - scrollRect->View().Width();
  // Leaves the row alone during a tab's slide or a drag, while it is still fast, or when
  // everything fits.
  if (_scrollTimer < 1 || hidden <= 0 || scrollRect->IsDragging() || std::abs(scrollRect->velocity.x) > kSettleSpeed)
    return;
  const float now = scrollRect->HorizontalPosition() * hidden;
  float nearest = 0;
  for (const CosmeticProduct* row : _products) {
    // Places beyond the scroll's end count as the end, since the row can't go further.
    const float place = std::min(RestingPlace(*row->rect), hidden);
    if (std::abs(place - now) < std::abs(nearest - now)) nearest = place;
  }
  if (std::abs(nearest - now) < 0.01f) return;
  scrollRect->StopMovement();
  // The exponential keeps the pace the same at any frame rate; at 60 frames a second it covers
  // about 21% of the remaining way per frame.
  const float share = 1 - std::exp(-kSettleRate * Time::UnscaledDelta());
  // Jumps the last half unit, as the shrinking steps would otherwise only creep closer.
  const float next = std::abs(nearest - now) < 0.5f ? nearest : Math::Lerp(now, nearest, share);
  scrollRect->SetHorizontalPosition(next / hidden);
}

void ShopUI::TabClicked(int num) {
  // A press during a slide is ignored, so the slide's start and end stay valid.
  if (num == _lastActiveTab || _scrollTimer < 1) return;
  SetTab(std::exchange(_lastActiveTab, num), false, false);
  SetTab(num, true, false);
}

void ShopUI::DimTabs() {
  for (int num = 0; num < kTabCount; ++num) SetTab(num, false, false);
}

void ShopUI::SetTab(int num, bool active, bool instantFocus) {
  UiText& label = *tabsText[num];
  label.SetFont(active ? activeFont : inactiveFont);
  label.SetFontSize(active ? kActiveTabSize : kInactiveTabSize);
  label.color = active ? Core::CareerColor : Color::kWhite;
  if (!active) return;

  // Also reached before any rows exist, in which case there is nothing to scroll to.
  if (num == ShopTab::kKits && !_products.empty()) {
    instantFocus ? ScrollTo(*_products.front()->rect) : SetScrolling(*_products.front()->rect);
  }
  _highlightPosX = TabItem(num).LocalPosition().x;
  // A timer of 1 counts as finished, so `Update` leaves an instantly placed highlight alone.
  _timerHighlight = instantFocus ? 1 : 0;
  if (instantFocus) SetHighlightPos(_highlightPosX);
}

void ShopUI::SetHighlightPos(float posX) { tabHighlight->node->SetLocalPosition({posX, 0, 0}); }

void ShopUI::ScrollTo(const UiRect& row) { PlaceContentWithinEnds(*scrollRect, {-RestingPlace(row), 0}); }

void ShopUI::SetScrolling(const UiRect& row) {
  _scrollStartPos = scrollRect->content->AnchoredPosition();
  // Moves the content to its target just to read the position it ends up at, then puts it back so
  // that `Update` can slide it there.
  ScrollTo(row);
  _scrollEndPos = scrollRect->content->AnchoredPosition();
  scrollRect->content->SetAnchoredPosition(_scrollStartPos);
  _scrollTimer = 0;
  dragImage->catchesPointers = false;
}

// With `checkOnly` and a confirm window this opens the question and hands nothing over; the window
// calls again with `checkOnly` false after a yes. Without a window the purchase goes straight
// through.
void ShopUI::BuyCosmeticProduct(CosmeticProduct* product, const CosmeticDefinition* def, bool checkOnly) {
  if (!def || !product || product->Price() <= 0) return;
  const bool isEnergy = def->Type() == CosmeticProductType::Energy;
  // Energy can be bought again and again, a kit only while it isn't owned, and other types not at
  // all.
  if (!isEnergy && (def->Type() != CosmeticProductType::Kit || IsOwned(*def))) return;
  const bool confirm = checkOnly && confirmWindow;
  // The price and what it buys are saved together.
  const SaveStep step(SaveSteps::kPurchase);
  // A refusal ends the purchase before anything is asked or given.
  if (!mainMenu->UseCoins(product->Price(), confirm)) return;
  if (confirm) return confirmWindow->SetupConfirm(this, product, *def);

  if (isEnergy) {
    mainMenu->RefillEnergy(def->Amount());
  } else {
    BuyKit(*product, *def);
  }
  AnalyticsController::Instance()->LogCosmeticPurchased(
      mainMenu->GetCoins(), mainMenu->GetCurrentEnergy(), AnalyticsCosmeticContext::Shop,
      isEnergy ? AnalyticsCosmeticType::Energy : AnalyticsCosmeticType::PlayerKit, def->ID());
}

void ShopUI::BuyKit(CosmeticProduct& product, const CosmeticDefinition& def) {
  CosmeticsProgress::Instance()->SetCosmetic(def, true);
  mainMenu->BuyKitInRealCareer(def.ID());
  product.SetState(true);
  product.PlayPurchasedAnimation();
  SetKitForGameMode(def);
}

void ShopUI::SetKitForGameMode(const CosmeticDefinition& def) {
  const MainMenu::PreviousContext& from = mainMenu->PreviousSelectedContext;
  // The new kit is put on only if the shop was entered from a game mode; otherwise it is just
  // owned.
  if (from.menuContext != MenuContext::GameMode) return;
  mainMenu->ChooseKitWindowSetKit(from.gameModeType, KitType::Alternative, def.ID());
}

void ShopUI::BuyProduct(const std::string& id) { IAPManager::Instance()->BuyProductID(id); }

void ShopUI::RestorePurchases() { IAPManager::Instance()->RestorePurchases(); }

void ShopUI::ResetPurchases() { IAPManager::Instance()->ResetPurchases(); }

Routine ShopUI::InitCoroutine() {
  IAPManager& store = *IAPManager::Instance();
  if (!store.ProductsInited()) {
    store.InitProducts(true, true);
    // The first set-up of the products takes precedence; a noted language change is taken up only
    // on a run that finds them ready.
    co_await NextFrame();
  } else if (std::exchange(_updateProductsOnShow, false)) {
    store.InitProducts(true, false);
  }
}

}  // namespace Torvesk::Kestrova
