/*
 * Asks about one purchase at a time and carries it out only when the closing clip has ended.
 * `SetupConfirm` fills the window and opens it, `ButtonClicked` notes the answer and starts the
 * closing, and `HideEvent` calls back into the shop.
 */
#include "teams_shop/ui/shop_confirm_window.h"

#include "core/core.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "teams_shop/model/shop_database.h"
#include "teams_shop/ui/cosmetic_product.h"
#include "teams_shop/ui/shop_ui.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kEnergyPictureSize = 500;  // canvas units

}  // namespace

void ShopConfirmWindow::SetupConfirm(ShopUI* parent, CosmeticProduct* product, const CosmeticDefinition& def) {
  _purchaseProduct = false;
  _parent = parent;
  _product = product;
  // Only the address is kept, so the definition must outlive the question.
  _def = &def;

  const bool isEnergy = def.Type() == CosmeticProductType::Energy;
  title->SetText(ProductTitle(def));
  title->color = isEnergy ? Core::CareerColor : Color::kWhite;
  bgTypeImage->sprite = isEnergy ? energyBgSprite : kitBgSprite;
  type->SetText(isEnergy ? "" : Loc::Get("alternative_kit"));
  price->SetText(Format("{0:n0}", product->Price()));
  const float size = isEnergy ? kEnergyPictureSize : CosmeticProduct::kPictureSize;
  logo->rect->SetSize({size, size});
  // Loaded at once: while it is on its way the question would show the kit that it last asked about.
  logo->sprite = def.ShopSprite() ? def.ShopSprite() : def.Kit().RefRenderSprite().Get();

  Animate("show");
  _isUp = true;
}

void ShopConfirmWindow::ButtonClicked(bool purchase) {
  // Presses during either clip are ignored, so an answer can't change while the window closes.
  if (_isAnimating) return;
  _purchaseProduct = purchase;
  Animate("hide");
}

void ShopConfirmWindow::Animate(const char* trigger) {
  node->Get<Animator>()->SetTrigger(trigger);
  _isAnimating = true;
}

void ShopConfirmWindow::HideEvent() {
  _isAnimating = _isUp = false;
  // The answer is used up here, so one yes buys once. Passing false makes the shop buy instead of
  // asking again.
  if (_parent && std::exchange(_purchaseProduct, false)) _parent->BuyCosmeticProduct(_product, _def, false);
}

}  // namespace Torvesk::Kestrova
