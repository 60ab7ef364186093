#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

class IAPProduct;
class ShopUI;

/// Where the shop would reach a store. The game is offline, so nothing is ever bought or restored.
class IAPManager {
 public:
  static IAPManager* Instance() { return &PerWorld<IAPManager>(); }

  void Init(Ref<ShopUI> shopUI, std::vector<Ref<IAPProduct>> products) {
    _shopUI = std::move(shopUI);
    _products = std::move(products);
  }
  void InitProducts(bool force, bool noInternet) {
    if (!ProductsInited() || force) _noInternetState = noInternet;
  }
  void BuyProductID(std::string_view /*productId*/) {}
  void RestorePurchases() {}
  void ResetPurchases() {}

  const std::vector<Ref<IAPProduct>>& Products() const { return _products; }
  bool IsInitialized() const { return true; }
  bool ProductsInited() const { return false; }
  bool PurchaseInProgress() const { return false; }
  bool RestoringInProgress() const { return false; }
  bool NoInternetState() const { return _noInternetState; }

 private:
  Ref<ShopUI> _shopUI;
  std::vector<Ref<IAPProduct>> _products;
  bool _noInternetState = false;
};

}  // namespace Torvesk::Kestrova
