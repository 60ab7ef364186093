#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class CosmeticDefinition;
class ShopUI;

/// "EMBER", or "5 ENERGY".
std::string ProductTitle(const CosmeticDefinition& def);
/// Writes the ribbon of a shop's row and fits it to the words.
void SetFlair(UiRect& flairTr, UiText& flairText, std::string_view words);

/// One item of the shop.
class CosmeticProduct : public UiComponent {
 public:
  /// Canvas units.
  static constexpr float kPictureSize = 600;
  static constexpr Color kTickColor = Color::Bytes(10, 209, 0);

  /// An `overidePrice` of 0 leaves the entry's own.
  void Init(ShopUI* parent, const CosmeticDefinition* def, bool purchased, int overidePrice = 0);
  void SetState(bool purchased);
  void UpdateTexts();
  std::string GetTypeDesc() const;
  void PlayPurchasedAnimation();
  /// Lets go of the kit's picture, once it has arrived.
  void UnloadSprite();

  const CosmeticDefinition* Def() const { return _def; }
  int Price() const { return _price; }

  void OnEnable() override;
  void OnDisable() override;

  Ref<UiText> title, descText, buttonText, flairText;
  Ref<UiImage> productBg, productLogo;
  Ref<Button> button;
  Ref<Node> descObj, buttonObj, purchasedObj;
  Ref<UiRect> flairTr;
  std::shared_ptr<Sprite> kitLoadingSprite;
  Ref<UiImage> doneCheckMark, doneWave, doneGlow;

 private:
  void ShowPicture(std::shared_ptr<Sprite> sprite, float size);
  Routine LoadKitRender();
  Routine WaitToUnload();
  Routine PurchasedAnimation();

  const CosmeticDefinition* _def = nullptr;
  int _price = 0;
  bool _cosmeticLoading = false;
  RoutineHandle _pictureRoutine;
};

}  // namespace Torvesk::Kestrova
