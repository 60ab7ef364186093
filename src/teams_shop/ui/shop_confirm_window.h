#pragma once

#include "core/prelude.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class CosmeticDefinition;
class CosmeticProduct;
class ShopUI;

/// Asks before a purchase, and makes it once it has closed. The clips of the animator on its node end in `ShowEvent`
/// and `HideEvent`.
class ShopConfirmWindow : public UiComponent {
 public:
  void SetupConfirm(ShopUI* parent, CosmeticProduct* product, const CosmeticDefinition& def);
  void ButtonClicked(bool purchase);
  void ShowEvent() { _isAnimating = false; }
  void HideEvent();

  bool IsAnimating() const { return _isAnimating; }
  bool IsUp() const { return _isUp; }

  Ref<UiText> title, type, price;
  Ref<UiImage> logo, bgTypeImage;
  std::shared_ptr<Sprite> kitBgSprite, energyBgSprite;

 private:
  void Animate(const char* trigger);

  Ref<ShopUI> _parent;
  Ref<CosmeticProduct> _product;
  const CosmeticDefinition* _def = nullptr;
  bool _purchaseProduct = false, _isAnimating = false, _isUp = false;
};

}  // namespace Torvesk::Kestrova
