/*
 * Lists the camera on the stage while it is enabled, and moves and turns its node whenever `Track`
 * is called.
 */
#include "engine/cameras/virtual_camera.h"

#include "engine/cameras/camera_stage.h"

namespace Engine {
namespace {

Vector3 Damp(Vector3 current, Vector3 goal, Vector3& velocity, float damping, float deltaTime) {
  if (damping > 0) return SmoothDamp(current, goal, velocity, damping, deltaTime);
  // Clears the speed, so that a later damped step starts from rest and not with an old motion.
  velocity = {};
  return goal;
}

}  // namespace

void VirtualCamera::OnEnable() { PerWorld<CameraStage>().switchedOn.push_back(this); }
void VirtualCamera::OnDisable() { std::erase(PerWorld<CameraStage>().switchedOn, this); }

void VirtualCamera::Track(float deltaTime, bool settle) {
  if (follows && followTarget) {
    const Quaternion heading =
        offsetSpace == OffsetSpace::World ? Quaternion{} : Quaternion::LookRotation(followTarget->Forward().Flat());
    Vector3 goal = followTarget->Position() + heading * followOffset;
    // Confines the goal before the damping, so the camera eases towards a point inside the box.
    if (confines) goal = confines->ClosestPoint(goal);
    node->SetPosition(Damp(Position(), goal, _followVelocity, settle ? 0 : followDamping, deltaTime));
  }
  // Aiming comes after following, because the direction to the aim point depends on the node's new
  // position.
  if (aims && lookAtTarget) {
    _aimPoint = Damp(_aimPoint, lookAtTarget->Position() + aimOffset, _aimVelocity, settle ? 0 : aimDamping, deltaTime);
    node->LookAt(_aimPoint);
  }
}

}  // namespace Engine
