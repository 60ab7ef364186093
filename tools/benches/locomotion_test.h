#pragma once

#include "core/prelude.h"
#include "engine/animation/state_info.h"
#include "players/actions/animator_dispatcher.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Torvesk::Kestrova::Benches {

/// How a stick turns into a locomotion graph's parameters.
struct StickReading {
  float direction = 0;
  float speed = 0;
  float angle = 0;
};

/// The pivot angle from the root's facing to a move direction: negative turning one way, positive the other, -180
/// straight behind. `fold` keeps it 2 degrees off the half turn, as the root-relative controller wants.
float PivotAngle(Vector3 rootDirection, Vector3 moveDirection, bool fold);
/// The reading for a move direction, a speed and the root's facing. While pivoting the angle stays 0.
StickReading ReadStick(Vector3 rootDirection, Vector3 moveDirection, float speed, bool pivoting, bool fold,
                       float directionSpeed);

/// Drives a locomotion graph with pivots from the on-screen stick, in camera space, and turns the character in the
/// physics step while he runs. The graph's state behaviours tell it when he is in locomotion or in a pivot.
class TestController : public Component, public IAnimatorDispatcherClient {
 public:
  static constexpr float LocomotionThreshold = 0.2f;
  static constexpr float kStickAtRest = 0.05f;

  void OnCreate() override;
  void Update() override;
  void FixedStep() override;

  /// The stick in camera space, read against the root's facing.
  StickReading StickToWorldspace(const Node& root, const Node* camera, bool isPivoting) const;

  void AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateUpdate(int /*hash*/, float /*normalizedTime*/, AnimatorDispatcher& /*dispatcher*/) override {}
  void AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;

  bool IsInPivot() const { return _inPivot; }
  bool IsInLocomotion() const { return _inLocomotion; }

  float directionSpeed = 1.5f;
  float speedDampTime = 0.05f;
  float directionDampTime = 0.25f;
  float rotationDegreePerSecond = 120;
  float joystickX = 0, joystickY = 0;
  float charAngle = 0;
  float direction = 0;
  float speed = 0;

 private:
  bool IsPivotState(int hash) const;

  int _locomotionHash = NameId("Locomotion").hash;
  int _locoPivotL = NameId("LocomotionPivotL").hash, _locoPivotR = NameId("LocomotionPivotR").hash;
  int _idlePivotL = NameId("IdlePivotL").hash, _idlePivotR = NameId("IdlePivotR").hash;
  Ref<Animator> _a;
  Ref<Camera> _c;
  bool _inPivot = false;
  bool _inLocomotion = false;
};

/// Drives the earlier generation's locomotion graph from the named axes, root-relative, with sprint, and fires the
/// football moves' triggers from keys and gamepad buttons. It knows the pivot, throw-in and corner states and the
/// transitions between them by name.
class NewCharacterController : public Component {
 public:
  static constexpr float kSpeedSmoothing = 0.25f;  // s
  static constexpr float kSprint = 2;
  static constexpr float kMoving = 0.1f;

  void OnFirstFrame() override;
  void Update() override;

  StickReading DestinationToWorldSpace(const Node& root, bool isPivoting) const;

  bool IsInLocomotion() const;
  bool IsInIdlePivot() const;
  bool IsInLocomotionPivot() const;
  bool IsInIdleTransition() const;
  bool IsInLocomotionTransition() const;
  bool IsInTransition() const { return IsInIdleTransition() || IsInLocomotionTransition(); }
  bool IsInPivot() const;
  bool IsInThrowin() const;
  bool IsInRoh() const;
  bool IsGoingToStop() const;

  void ThrowinDone();
  void RohDone();

  float Speed() const { return _speed; }

  Ref<Animator> animator;
  Ref<Node> tr;
  float rotationPerSecond = 120;
  float directionSpeed = 1.5f;
  float directionDampTime = 0.25f;
  float speedDampTime = 0.05f;

 private:
  void ReadKeys();

  float _dirX = 0, _dirY = 0;
  float _speed = 0;
  float _direction = 0;
  float _angle = 0;
  float _tempVelocity = 0;
  AnimatorStateInfo _stateInfo;
  AnimatorTransitionInfo _transitionInfo;
  int m_LocomotionId = 0, m_LocomotionPivotLId = 0, m_LocomotionPivotRId = 0;
  int m_LocomotionPivotLTransId = 0, m_LocomotionPivotRTransId = 0;
  int m_LocomotionPivotLTrans2Id = 0, m_LocomotionPivotRTrans2Id = 0;
  int m_IdlePivotLId = 0, m_IdlePivotRId = 0;
  int m_IdlePivotLTransId = 0, m_IdlePivotRTransId = 0, m_IdlePivotLTrans2Id = 0, m_IdlePivotRTrans2Id = 0;
  int m_IdlePivotLTrans3Id = 0, m_IdlePivotRTrans3Id = 0;
  int m_StoppingTransId = 0;
  int m_ThrowinId = 0, m_RohLeftId = 0, m_RohRightId = 0;
};

}  // namespace Torvesk::Kestrova::Benches
