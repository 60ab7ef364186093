/*
 * Runs a shop row through two stages: Init hides the buy button and starts the spinner, then
 * SetProduct stops it and shows the price, the purchased label or the missing connection. The
 * ribbon belongs to coin rows, and its type is remembered so that a change of language can write
 * it again.
 */
#include "teams_shop/ui/iap_product.h"

#include "core/text/loc.h"
#include "teams_shop/model/shop_database.h"
#include "teams_shop/ui/cosmetic_product.h"
#include "teams_shop/ui/shop_ui.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kSpinnerSpeed = -200;  // degrees a second

}  // namespace

void IAPProduct::Init(ShopUI* parent, const IAPDefinition& def) {
  _def = &def;
  priceText->SetText("");
  if (SellsCoins()) {
    titleText->SetText(Format("{0:n0}", def.Amount()));
    logo->sprite = def.ShopSprite();
  }
  flairTr->node->SetActive(false);
  ShowNoConnection(false);
  noadsTr->node->SetActive(SellsCoins() && def.NoAds());
  loadingImage->SetEnabled(true);
  restoreButton->node->SetActive(false);
  buyButton->node->SetActive(false);
  // Cleared first, since a row set up twice would otherwise call BuyProduct twice for one tap.
  buyButton->clicked.Clear();
  buyButton->clicked.Subscribe(parent, [parent, id = def.ProductId()] { parent->BuyProduct(id); });
}

void IAPProduct::SetProduct(std::string_view buttonText, bool purchased, bool noConnection, int flairType) {
  // A purchased row ignores a later report that it is not, before anything on it changes.
  if (_isPurchased && !purchased) return;
  _isPurchased = purchased;
  priceText->SetText(purchased ? Loc::Get("iap_purchased") : buttonText);
  priceText->SetEnabled(!noConnection);
  ShowNoConnection(noConnection && !purchased);
  loadingImage->SetEnabled(false);
  buyButton->node->SetActive(true);
  buyButton->SetInteractable(!noConnection && !purchased);

  // Offline, a coin row keeps its ribbon as it was, which after Init means hidden.
  if (SellsCoins() && noConnection) return;
  const bool hasFlair = SellsCoins() && flairType != kNoFlair;
  flairTr->node->SetActive(hasFlair);
  if (hasFlair) UpdateFlair(flairType);
}

void IAPProduct::UpdateFlair(int type) {
  if (type == kNoFlair) return;
  _flairType = type;
  const bool known = type == kPopular || type == kBestValue;
  SetFlair(*flairTr, *flairText, known ? Loc::Get(type == kPopular ? "label_popular" : "label_best_value") : "");
  // A type without a label hides the ribbon rather than showing it empty.
  if (!known) flairTr->node->SetActive(false);
}

bool IAPProduct::SellsCoins() const { return _def && _def->Type() == IAPProductType::Coins; }

void IAPProduct::ShowNoConnection(bool shown) {
  noConnectionText->SetText(Loc::Get("label_nointernet"));
  noConnectionText->SetEnabled(shown);
  noConnectionImage->SetEnabled(shown);
}

void IAPProduct::OnEnable() { Loc::LanguageChanged().Subscribe(this, &IAPProduct::UpdateTexts); }

void IAPProduct::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void IAPProduct::Update() {
  // Scaled by frame time, so the speed does not depend on the frame rate: a frame of 0.1 s turns
  // it by -20 degrees.
  if (loadingImage->IsEnabled()) loadingImage->node->Rotate({0, 0, kSpinnerSpeed * Time::Delta()});
}

}  // namespace Torvesk::Kestrova
