/*
 * Fills one product row of the shop and runs its picture and its purchase animation. `Init` binds
 * the row to a definition, which the texts, the state and the picture then read. Showing a kit's
 * render and unloading it share one routine handle, so starting either ends the other, and
 * `_cosmeticLoading` tells both whether a load is still under way.
 */
#include "teams_shop/ui/cosmetic_product.h"

#include "core/text/loc.h"
#include "core/util/ease_out.h"
#include "engine/data/text.h"
#include "teams_shop/model/shop_database.h"
#include "teams_shop/ui/shop_ui.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFlairPadding = 40, kSpinnerSize = 300;  // canvas units
constexpr float kSpinnerSpeed = -180;                    // degrees a second

// The tick pops in too large, settles with a flash, and sends out a wave.
constexpr float kPopTime = 1 / 3.0f, kSettleTime = 1 / 9.0f, kWaveTime = 1;  // seconds
constexpr float kPopScale = 1.5f, kWaveScale = 0.5f;

}  // namespace

std::string ProductTitle(const CosmeticDefinition& def) {
  if (def.Type() != CosmeticProductType::Energy) return ToUpper(def.Name());
  return fmt::format("{} {}", def.Amount(), Loc::Get("label_energy", "ENERGY"));
}

void SetFlair(UiRect& flairTr, UiText& flairText, std::string_view words) {
  flairText.SetText(words);
  // The width is measured after the new words are set, since it depends on them.
  flairTr.SetWidth(flairText.PreferredWidth() + kFlairPadding);
}

void CosmeticProduct::Init(ShopUI* parent, const CosmeticDefinition* def, bool purchased, int overidePrice) {
  if (!def) return;
  _def = def;
  // An override of 0 means none: with a catalogue price of 500, 0 gives 500 and 300 gives 300.
  _price = overidePrice != 0 ? overidePrice : def->Price();
  if (const SpritePtr background = def->BgSprite()) productBg->sprite = background;

  // A routine left from an earlier call could still replace or clear the picture set below.
  _pictureRoutine.Stop();
  ShowPicture(def->ShopSprite(), kPictureSize);
  if (!def->ShopSprite() && def->Kit().RefRenderSprite().IsValid()) _pictureRoutine = StartRoutine(LoadKitRender());

  buttonText->SetText(Format("{0:n0}", _price));
  // `Init` can run again on the same row, so the former handler goes first; a purchased row is
  // left with none.
  button->clicked.Clear();
  if (!purchased) button->clicked.Subscribe(parent, [=, this] { parent->BuyCosmeticProduct(this, def, true); });
  UpdateTexts();
  SetState(purchased);
}

void CosmeticProduct::SetState(bool purchased) {
  descObj->SetActive(!purchased);
  buttonObj->SetActive(!purchased && _def->Type() != CosmeticProductType::ExclusiveKit);
  purchasedObj->SetActive(purchased);
  flairTr->node->SetActive(!purchased && _def->IsNew());
}

void CosmeticProduct::UpdateTexts() {
  if (!_def) return;
  title->SetText(ProductTitle(*_def));
  descText->SetText(GetTypeDesc());
  if (_def->IsNew()) SetFlair(*flairTr, *flairText, Loc::Get("label_new"));
}

std::string CosmeticProduct::GetTypeDesc() const {
  if (_def->Type() == CosmeticProductType::Energy) return "";
  const std::string kit = Loc::Get("alternative_kit");
  return _def->Type() == CosmeticProductType::Kit ? kit
                                                  : kit + "\n" + Loc::Fill("earned_in", Loc::Get("menu_dailyquests"));
}

void CosmeticProduct::OnEnable() {
  Loc::LanguageChanged().Subscribe(this, &CosmeticProduct::UpdateTexts);
  // Language changes are not heard while the row is disabled, so the texts are refreshed here.
  // Before `Init` this does nothing.
  UpdateTexts();
}

void CosmeticProduct::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void CosmeticProduct::ShowPicture(SpritePtr sprite, float size) {
  productLogo->sprite = std::move(sprite);
  productLogo->rect->SetSize({size, size});
  productLogo->node->SetLocalRotation({});
}

Routine CosmeticProduct::LoadKitRender() {
  SpritePtr picture;
  // The load may outlast this row, so the callback checks its reference before it touches the
  // flag.
  _cosmeticLoading = !_def->Kit().GetOrLoadRenderSprite(picture, [self = Ref(this)](const SpritePtr&) {
    if (self) self->_cosmeticLoading = false;
  });
  if (_cosmeticLoading) ShowPicture(kitLoadingSprite, kSpinnerSize);
  while (_cosmeticLoading) {
    productLogo->node->Rotate({0, 0, kSpinnerSpeed * Time::Delta()});
    co_await NextFrame();
  }
  ShowPicture(_def->Kit().RefRenderSprite().Loaded(), kPictureSize);
}

void CosmeticProduct::UnloadSprite() {
  _pictureRoutine.Stop();
  _pictureRoutine = StartRoutine(WaitToUnload());
}

Routine CosmeticProduct::WaitToUnload() {
  // Stopping the picture routine does not stop the load itself. Its callback still clears the
  // flag, and only then is the kit unloaded.
  co_await Until([&] { return !_cosmeticLoading; });
  productLogo->sprite = nullptr;
  if (_def) _def->Kit().Unload();
}

void CosmeticProduct::PlayPurchasedAnimation() { StartRoutine(PurchasedAnimation()); }

Routine CosmeticProduct::PurchasedAnimation() {
  doneCheckMark->color = kTickColor;
  for (float t = 0; t < 1; t += Time::Delta() / kPopTime) {
    // Doubling makes the tick opaque at half of the pop, after 1/6 s.
    doneCheckMark->SetAlpha(Math::Clamp01(2 * t));
    doneCheckMark->node->SetLocalScale(kPopScale * EaseSnap(t));
    co_await NextFrame();
  }
  for (float t = 0; t < 1; t += Time::Delta() / kSettleTime) {
    doneGlow->SetAlpha(Math::Clamp01(2 * t));
    doneCheckMark->node->SetLocalScale(Math::Lerp(kPopScale, 1, EaseSnap(t)));
    co_await NextFrame();
  }
  // The loop above ends without drawing t = 1, so the resting values are set outright.
  doneCheckMark->SetAlpha(1);
  doneCheckMark->node->SetLocalScale(1);
  for (float t = 0; t < 1;) {
    // Stepping before drawing gives the last pass a t of at least 1. The glow is gone sooner, at t
    // = 1/3, while the wave goes on.
    t += Time::Delta() / kWaveTime;
    doneGlow->SetAlpha(Math::Clamp01(1 - 3 * t));
    doneWave->SetAlpha(1 - EaseOut(t));
    doneWave->node->SetLocalScale(kWaveScale + EaseOut(t));
    co_await NextFrame();
  }
}

}  // namespace Torvesk::Kestrova
