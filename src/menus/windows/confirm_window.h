#pragma once

#include "core/widgets/game_window.h"
#include "engine/ui/ui_text.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

/// Which question is asked.
enum class ConfirmWindowContext {
  Unknown,
  Season,
  Tournament,
  QuitGame,
  CopaTeam,
  LoCTeam,
  EuroTeam,
  Customization,
  GDPRConsent,
  DecryptionApology,
  QatarTeam,
  SaveGameFail,
  CareerVersion,
  Controls,
  ProgressUnreadable
};

/// A component that asks a question. It hears one of the answers and then, when it is to hide the window, the callback.
class IConfirmWindowClient {
 public:
  virtual void DialogCancel(ConfirmWindowContext context) = 0;
  virtual void DialogConfirm(ConfirmWindowContext context) = 0;
  virtual void DialogHideCallback(ConfirmWindowContext context) = 0;

 protected:
  ~IConfirmWindowClient() = default;
};

/// The one modal question of the menus: `Show` it, then `Setup`. Answers are dropped while it opens or closes.
class ConfirmWindow : public GameWindow {
 public:
  /// The client is an `IConfirmWindowClient`.
  void Setup(Component* client, ConfirmWindowContext context);
  bool IsUp() const { return isUp; }

  void Confirm();
  /// With `button` it answers no; without, it just closes.
  void Cancel(bool button);
  void ConfirmControls(bool swipe);
  void OpenUrl();

  void ShowFinished() { _isAnimating = false; }
  void HideFinished();

  Ref<Animator> animator;
  Ref<UiText> title, descText;
  Ref<Node> yesButton, noButton, middleButton;
  Ref<UiText> yesButtonText, noButtonText, middleButtonText;
  /// The consent's second paragraph, and its link.
  Ref<UiText> descText2, buttonText;
  Ref<Node> controlsObj;
  Ref<UiText> controlsText, controlsSwipeText, controlsButtonsText;
  /// The names of the modes that a notice of unreadable progress is about, set before `Setup`.
  std::string subject;

 private:
  void SetTexts();
  IConfirmWindowClient* Client() const { return _client.As<IConfirmWindowClient>(); }

  Ref<Component> _client;
  ConfirmWindowContext _context = ConfirmWindowContext::Unknown;
  bool _isAnimating = false;
  bool isUp = false;
};

}  // namespace Torvesk::Kestrova
