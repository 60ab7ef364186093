#pragma once

#include "core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Torvesk::Kestrova {

namespace Player {
class AbstractController;
}

/// The arrow on the grass under the user's player. It points where he is going, grows while he sprints, and turns
/// from yellow to red as he tires.
class Sipka : public Component {
 public:
  void Init();
  /// Follows that controller's player from this moment; null stops following.
  void SetTarget(Player::AbstractController* controller);
  void ToggleSipkaEnabled(bool on);
  void Sprint(bool on);
  /// 0 is spent, 1 is fresh.
  void StaminaIndication(float staminaPerc);
  Vector3 UpdatePosition(bool force);
  void UpdateRotation();
  /// A direction from input holds for the rest of the frame.
  void Rotate(Vector3 direction, bool isFromInput);

  void OnCreate() override { Init(); }
  void Update() override;
  void LateUpdate() override { _hasInput = false; }

  Ref<SpriteRenderer> prvaSipka, druhaSipka, tretiaSipka;
  Color red, yellow;
  float smoothTime = 0.01f;

 private:
  Ref<Player::AbstractController> _player;
  Vector3 _smoothVelocity;
  float _y = 0;
  bool _hasInput = false;
  bool _isInit = false;
};

}  // namespace Torvesk::Kestrova
