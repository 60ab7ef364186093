/*
 * Runs the rating dialog from question to thanks. Setup opens it for a client, a star or Cancel
 * leads to Dismiss, which starts the closing animation, and HideFinished hides the window and
 * tells the client.
 */
#include "menus/windows/rate_window.h"

#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/saves/game_data.h"
#include "core/services/analytics_controller.h"
#include "engine/animation/animator.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Color greyColor = Color::Bytes(50, 50, 50);
constexpr float kThanksTime = 2;  // seconds

}  // namespace

void RateWindow::ShowPage(bool thanks) {
  rateWindow->SetActive(!thanks);
  thanksWindow->SetActive(thanks);
}

void RateWindow::Setup(Component* client) {
  _client = client;
  ShowPage(false);
  for (UiImage* star : stars) star->color = greyColor;
  node->Get<Animator>()->SetTrigger("show");
  isUp = true;
  AnalyticsController::Instance()->LogRateDialog(AnalyticsRateDialogState::Show, 0);
}

void RateWindow::RateStar(int rating) {
  if (!isUp) return;
  // A rating of 3 tints stars 0 to 2. One above the number of stars tints them all, and 0 tints
  // none.
  for (int i = 0; i < rating && i < std::ssize(stars); ++i) stars[i]->color = Core::CareerColor;
  PlaySound(SoundType::ButtonClick);
  ShowPage(true);
  RunAfter(kThanksTime, [this] { Dismiss(); });
}

void RateWindow::Cancel() {
  for (const char* key : {Core::ShowRateDialogKey, Core::RateDialogSubmittedKey, Core::SessionsStartedSinceRate})
    GameData::SetInt(key, 0);
  Dismiss();
  PlaySound(SoundType::ButtonClick);
  AnalyticsController::Instance()->LogRateDialog(AnalyticsRateDialogState::Cancel, 0);
}

void RateWindow::Dismiss() {
  // Clearing the flag as it is read sends "hide" once, even when Cancel comes before the delayed
  // call from RateStar.
  if (std::exchange(isUp, false)) node->Get<Animator>()->SetTrigger("hide");
}

void RateWindow::HideFinished() {
  Hide();
  // The client is forgotten before it is called, so a callback that runs Setup again keeps the
  // client it sets.
  if (auto* client = std::exchange(_client, nullptr).As<IRateWindowClient>()) client->DialogRatePopupHideCallback();
}

}  // namespace Torvesk::Kestrova
