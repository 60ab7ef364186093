#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class Material;
}

namespace Torvesk::Kestrova {

/// One advertising board. Its texture holds rows of adverts one above the other, and it shows one row.
class BannerScript : public Component {
 public:
  void Show();
  void Hide();

  void OnFirstFrame() override;

  int numberOfBanners = 2;
  /// The share of the texture that one row takes, and where the row that is shown begins.
  float offset = 1.0f / numberOfBanners;
  float basePos = 0.5f;

 private:
  std::shared_ptr<Material> material;
};

/// The boards round the pitch.
class Banners : public Component {
 public:
  void SetupBanners(bool animated);

  std::vector<Ref<BannerScript>> banners;
};

}  // namespace Torvesk::Kestrova
