/*
 * Switches boards between one row of their texture and the whole of it. `Show` and `Hide` return
 * early when the enabled flag already matches. With the defaults the row begins at 0.5 and takes 1
 * / 2 = 0.5 of the texture.
 */
#include "match/stadium/banners.h"

#include "engine/render/renderer.h"

namespace Torvesk::Kestrova {

void BannerScript::OnFirstFrame() {
  if (Renderer* board = node->Get<Renderer>()) material = board->OwnMaterial();
  if (material) material->SetMainTextureOffset({0, basePos});
}

void BannerScript::Show() {
  if (IsEnabled()) return;
  SetEnabled(true);
  if (!material) return;
  material->SetMainTextureOffset({0, basePos});
  material->SetMainTextureScale({1, offset});
}

void BannerScript::Hide() {
  if (!IsEnabled()) return;
  if (material) {
    material->SetMainTextureOffset(Vector2::kZero);
    material->SetMainTextureScale(Vector2::kOne);
  }
  SetEnabled(false);
}

void Banners::SetupBanners(bool animated) {
  for (BannerScript* board : banners) {
    if (board) animated ? board->Show() : board->Hide();
  }
}

}  // namespace Torvesk::Kestrova
