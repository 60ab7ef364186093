#pragma once

#include "core/widgets/game_window.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

class IAdPopupWindowClient {
 public:
  virtual void AdPopupHideCallback(bool goToShop) = 0;

 protected:
  ~IAdPopupWindowClient() = default;
};

/// An offer that can lead to the shop. Its "hide" clip ends in `HideFinished`.
class AdPopup : public GameWindow {
 public:
  /// The client is a component, and gets one answer.
  void Setup(Component* client);
  void Cancel() { Answer(false); }
  void ButtonClicked() { Answer(true); }
  void HideFinished();
  bool IsUp() const { return _isUp; }

  void Show() override;
  void Hide() override;

  Ref<Animator> animator;
  Ref<Raycaster> raycaster;

 private:
  void Answer(bool goToShop);

  Ref<Component> _client;
  bool _isUp = false, _goToShop = false;
};

}  // namespace Torvesk::Kestrova
