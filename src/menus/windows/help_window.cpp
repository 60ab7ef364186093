/*
 * Runs the help popup from opening to closing. `Setup` keeps the client, turns on the matching
 * group and starts the show animation. `Cancel` starts the hide animation, and `HideFinished` then
 * clears up and hands control back.
 */
#include "menus/windows/help_window.h"

#include "core/audio/sound_type.h"
#include "core/constants/modes.h"
#include "engine/animation/animator.h"

namespace Torvesk::Kestrova {

void HelpWindow::OnFirstFrame() {
  GameWindow::OnFirstFrame();
  ChangeHelpColors(Core::CareerColor);
}

void HelpWindow::Setup(Component* client, HelpWindowContext context) {
  _client = client;
  // Both user profile contexts share one group, and `Unknown` turns on neither.
  if (context != HelpWindowContext::Unknown)
    (context == HelpWindowContext::Season ? seasonGroup : userProfileGroup)->SetEnabled(true);
  animator->SetTrigger("show");
  isUp = true;
  PlaySound(SoundType::ButtonClick);
}

void HelpWindow::Cancel() {
  isUp = false;
  animator->SetTrigger("hide");
  PlaySound(SoundType::ButtonClick);
}

// Clears both groups, as `Setup` never turns the other one off.
void HelpWindow::HideFinished() {
  seasonGroup->SetEnabled(false);
  userProfileGroup->SetEnabled(false);
  // The field is emptied before the callback, so a client that calls `Setup` from there keeps its
  // new registration.
  auto* client = std::exchange(_client, nullptr).As<IHelpWindowClient>();
  client ? client->DialogHelpPopupHideCallback() : Hide();
}

void HelpWindow::ChangeHelpColors(Color color) {
  for (UiText* text : confirmTexts) text->color = color.WithAlpha(text->color.a);
  for (UiImage* image : confirmImages) image->color = color.WithAlpha(image->color.a);
}

}  // namespace Torvesk::Kestrova
