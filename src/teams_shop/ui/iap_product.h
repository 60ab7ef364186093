#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class IAPDefinition;
class ShopUI;

/// The shop's row for something that a store would sell for money.
class IAPProduct : public UiComponent {
 public:
  enum Flair { kNoFlair, kPopular, kBestValue };

  /// It then waits, with a spinner, for `SetProduct`.
  void Init(ShopUI* parent, const IAPDefinition& def);
  /// Once purchased, it stays so.
  void SetProduct(std::string_view buttonText, bool purchased, bool noConnection, int flairType);
  void UpdateFlair(int type);
  void UpdateTexts() { UpdateFlair(_flairType); }
  const IAPDefinition* ProductDef() const { return _def; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Ref<UiText> titleText, priceText, noConnectionText, flairText;
  Ref<UiImage> logo, noConnectionImage, loadingImage;
  Ref<Button> buyButton, restoreButton;
  Ref<UiRect> flairTr, noadsTr;

 private:
  bool SellsCoins() const;
  void ShowNoConnection(bool shown);

  const IAPDefinition* _def = nullptr;
  bool _isPurchased = false;
  int _flairType = kNoFlair;
};

}  // namespace Torvesk::Kestrova
