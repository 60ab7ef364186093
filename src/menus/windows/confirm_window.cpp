/*
 * Asks a modal question or shows a notice, and passes the answer to the component that asked.
 * `Setup` finds the question's row in a table, switches the buttons, writes the texts and starts
 * the opening animation. An answer goes to the client first and then starts the closing one, after
 * which `HideFinished` lets go of the client and calls it back. `_isAnimating` is the gate between
 * these steps: it is set when an animation starts, and answers are ignored until `ShowFinished` or
 * `HideFinished` clears it.
 */
#include "menus/windows/confirm_window.h"

#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/data/text.h"

namespace Torvesk::Kestrova {
namespace {

using enum ConfirmWindowContext;

constexpr const char* kProductName = "Kestrova Football";

/// The vocabulary keys of a question; null for a text that is made otherwise or not shown.
struct Question {
  ConfirmWindowContext context;
  const char* title;
  const char* description;
  const char* yes = "label_yes";
  const char* no = "label_no";
  /// A notice has this one button instead.
  const char* middle = nullptr;
};

// Each context needs a row here, `Unknown` included, because `Setup` uses the result of its search
// without checking that there is one. The rows are found by their context, so their order is free
// and need not follow the enum.
constexpr Question kQuestions[] = {
    {Unknown, nullptr, nullptr},
    {Season, "season_quit", "season_quit_confirm"},
    {Tournament, "tournament_quit", "tournament_quit_confirm"},
    {QuitGame, "quit_title", "quit_confirm"},
    {CopaTeam, "gamemode_copa", "copa_restart_desc", "label_continue", "label_back"},
    {LoCTeam, "gamemode_loc", "copa_restart_desc", "label_continue", "label_back"},
    {EuroTeam, "gamemode_euro", "copa_restart_desc", "label_continue", "label_back"},
    {QatarTeam, "gamemode_qatar", "copa_restart_desc", "label_continue", "label_back"},
    {Customization, "label_default", "customization_default_desc"},
    {GDPRConsent, "label_notice", nullptr, "gdpr_consent_continue", nullptr},
    {.context = DecryptionApology, .title = "label_notice", .description = nullptr, .middle = "label_continue"},
    {.context = SaveGameFail, .title = "savefail_title", .description = "savefail_desc", .middle = "pratcise_retry"},
    {CareerVersion, "career_version_update", "career_version_restart", "label_continue", "label_startnew"},
    {Controls, "controls_title", nullptr},
    {.context = ProgressUnreadable, .title = "label_notice", .description = nullptr, .middle = "label_continue"},
};

// A null key leaves the text as it stands instead of clearing it.
void Write(UiText& text, const char* key) {
  if (key) text.SetText(Loc::Get(key));
}

/// A save that the folder refuses is not helped by room on the device; any other failure is most likely a full disk.
const char* SaveFailureDescription(FileError cause) {
  switch (cause) {
    case FileError::AccessDenied:
    case FileError::FolderNotFound:
    case FileError::NotFound: return "savefail_denied_desc";
    default: return "savefail_desc";
  }
}

}  // namespace

void ConfirmWindow::Setup(Component* client, ConfirmWindowContext context) {
  _client = client;
  _context = context;
  const Question& question = *std::ranges::find(kQuestions, context, &Question::context);

  // A question shows yes and no, a notice just the middle button, and the choice of controls none
  // of the three, as it brings its own panel.
  middleButton->SetActive(question.middle != nullptr);
  yesButton->SetActive(!question.middle && context != Controls);
  noButton->SetActive(yesButton->IsActive());
  controlsObj->SetActive(context == Controls);
  descText->SetEnabled(context != Controls);
  descText2->SetEnabled(context == GDPRConsent);
  buttonText->node->SetActive(context == GDPRConsent);

  Write(*title, question.title);
  Write(*descText, question.description);
  Write(*yesButtonText, question.yes);
  Write(*noButtonText, question.no);
  Write(*middleButtonText, question.middle);
  // Comes after the table's texts because it reads some of them back: a cup's title gets the
  // restart label put in front of it, and the consent's title and yes label are turned into
  // capitals.
  SetTexts();

  // Set before the trigger, so that a tap during the opening is not taken for an answer.
  _isAnimating = isUp = true;
  animator->SetTrigger("show");
  PlaySound(SoundType::ButtonClick);
}

/// Those that are put together from several.
void ConfirmWindow::SetTexts() {
  switch (_context) {
    case CopaTeam:
    case LoCTeam:
    case EuroTeam:
    case QatarTeam: return title->SetText(Format("{0} {1}", Loc::Get("label_restart"), title->Text()));
    case DecryptionApology:
      return descText->SetText(Loc::Fill("apology_giveaway", Format("{0:n0}", Core::DecryptionErrorApologyAmount)));
    case GDPRConsent:
      title->SetText(ToUpper(title->Text()));
      yesButtonText->SetText(ToUpper(yesButtonText->Text()));
      descText->SetText(Loc::Fill("gdpr_consent_1", kProductName));
      // Quotes the yes label after it has been capitalised, so that the paragraph names the button
      // just as it looks.
      descText2->SetText(Loc::Fill("gdpr_consent_2", yesButtonText->Text()));
      return buttonText->SetText(Format("{0}.", Loc::Get("gdpr_consent_privacy_policy")));
    case ProgressUnreadable: return descText->SetText(Loc::Fill("progress_unreadable", subject));
    // Replaces the description from the table, which has been written already, by one that fits
    // the latest failed write.
    case SaveGameFail: return Write(*descText, SaveFailureDescription(DataFolder::Files().LastWriteFailure()));
    case Controls:
      Write(*controlsText, "controls_change");
      Write(*controlsSwipeText, "settings_controls_swipe");
      return Write(*controlsButtonsText, "settings_controls_buttons");
    default: return;
  }
}

void ConfirmWindow::Confirm() {
  if (_isAnimating) return;
  if (Client()) Client()->DialogConfirm(_context);
  // Closes without reporting a no. If the client has called `Setup` for another question from
  // inside its answer, `_isAnimating` is set again and this does nothing, so the new question
  // stays up.
  Cancel(false);
}

void ConfirmWindow::Cancel(bool button) {
  if (_isAnimating) return;
  // Closing without the button skips this, but the client still gets its hide callback later.
  if (button && Client()) Client()->DialogCancel(_context);
  _isAnimating = true;
  isUp = false;
  animator->SetTrigger("hide");
  PlaySound(SoundType::ButtonClick);
}

void ConfirmWindow::ConfirmControls(bool swipe) {
  if (_isAnimating) return;
  // The asker hears the answer while the old scheme still holds.
  if (Client()) Client()->DialogConfirm(_context);
  Preferences::SetInt(Core::SwipeToggleKey, swipe ? 1 : 0);
  Cancel(false);
}

// Neither answers nor closes, so the question is still up afterwards.
void ConfirmWindow::OpenUrl() { World::Current().OpenUrl(Core::PrivacyPolicyUrl); }

void ConfirmWindow::HideFinished() {
  _isAnimating = false;
  // The gate and the client are both reset before the callback, since the asker may put its next
  // question from inside it. Resetting them afterwards would wipe out what the new `Setup` has
  // just stored.
  const Ref<Component> asker = std::exchange(_client, nullptr);
  auto* client = asker.As<IConfirmWindowClient>();
  // With a client, taking the window away is left to its callback; without one, or when it is
  // gone, the window hides itself.
  client ? client->DialogHideCallback(_context) : Hide();
}

}  // namespace Torvesk::Kestrova
