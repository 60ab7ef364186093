#pragma once

namespace Torvesk::Kestrova {

namespace Player {
class AbstractController;
}

/// Whom the stick reports to.
class IPlayerInputManager {
 public:
  /// The on-screen stick is held.
  virtual void JoyStickEvent() = 0;
  /// The keys or a gamepad are steering.
  virtual void GamepadEvent() = 0;
  virtual Player::AbstractController* CurrentController() const = 0;
  /// Either has been let go.
  virtual void ControllerUp() = 0;

 protected:
  ~IPlayerInputManager() = default;
};

}  // namespace Torvesk::Kestrova
