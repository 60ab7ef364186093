#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "menus/screens.h"

namespace Torvesk::Kestrova {

class CosmeticDefinition;
class CosmeticProduct;
class IAPProduct;
class RewardedAdCycle;
class RewardedAdEnergy;
class ShopConfirmWindow;

/// The shop: a row of kits to buy with coins, then those that are earned. It is laid out for energy and coin tabs too,
/// which this offline game puts away when it first opens.
class ShopUI : public ShopScreen {
 public:
  static constexpr int kTabCount = 3;

  /// Follows `Show`. With `inShop` it was open already.
  void OpenShop(int tab, bool inShop) override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Fits the row to the view's width, and brings a row that a drag has left between two places to the nearest.
  void LateUpdate() override;

  void TabClicked(int num);
  /// With `checkOnly` it goes as far as asking for confirmation.
  void BuyCosmeticProduct(CosmeticProduct* product, const CosmeticDefinition* def, bool checkOnly);

  // There is no store behind these.
  void BuyProduct(const std::string& id);
  void BuyCoins(int /*reward*/) {}
  void RestorePurchases();
  void ResetPurchases();
  /// Has the store refresh its rows if they are new, or the language is.
  Routine InitCoroutine();

  /// Without it a tap buys at once.
  Ref<ShopConfirmWindow> confirmWindow;
  Ref<UiRect> tabsRect, tabHighlight;
  /// Each is a child of its tab item.
  std::array<Ref<UiText>, kTabCount> tabsText;
  std::shared_ptr<Font> activeFont, inactiveFont;
  /// Its width sets the spacing of the rows.
  Ref<IAPProduct> noAdsIAP;
  Ref<RewardedAdEnergy> rewardedAdEnergy;
  Ref<RewardedAdCycle> rewardedAdCycle;
  Prefab<CosmeticProduct> cosmeticProductPrefab, exclusiveProductPrefab;
  Ref<ScrollView> scrollRect;
  /// Takes the list's drags.
  Ref<Graphic> dragImage;

 private:
  void InitProducts();
  void PutAwayOffers();
  void UpdateKits();
  void BuyKit(CosmeticProduct& product, const CosmeticDefinition& def);
  void SetKitForGameMode(const CosmeticDefinition& def);

  Node& TabItem(int num) const { return *tabsText[num]->node->Parent(); }
  void SetTab(int num, bool active, bool instantFocus);
  void DimTabs();
  void ScrollTo(const UiRect& row);
  void SetScrolling(const UiRect& row);
  void SetHighlightPos(float posX);
  /// Where the list rests with the row at its left: the start, or with the row before it just out of sight.
  float RestingPlace(const UiRect& row) const;
  /// The row's end lies at such a place, so that a list at its end shows whole kits too.
  void FitWidth();

  /// The kits for sale, then the exclusive ones.
  std::vector<Ref<CosmeticProduct>> _products;
  bool _isInited = false;
  bool _blockInput = false;
  bool _updateProductsOnShow = false;
  int _lastActiveTab = 0;
  /// Each of the three moves is over once its timer has reached 1.
  float _tabsTimer = 1, _scrollTimer = 1, _timerHighlight = 1;
  Vector2 _scrollStartPos, _scrollEndPos;
  float _highlightPosX = 0;
  /// Where the last kit ends, and the width of the view that the row was fitted to.
  float _rowEnd = 0, _fittedView = 0;
};

}  // namespace Torvesk::Kestrova
