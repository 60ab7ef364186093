/*
 * Places a player where the curves of a procedural record say his root motion has taken him at one
 * chosen normalized time, and freezes his animator at that time. The first frame looks up the
 * record and fixes the start point and axes. Each update computes the position from those and not
 * from the previous pose, so the time can be moved back and forth freely.
 */
#include "tools/benches/root_motion_test.h"

#include "engine/animation/animator.h"
#include "players/actions/procedural_animation.h"
#include "players/controllers/player_controller.h"

namespace Torvesk::Kestrova::Benches {
namespace {

float Sample(const std::optional<Curve>& curve, float time, float otherwise) {
  return curve ? curve->Evaluate(time) : otherwise;
}

}  // namespace

void ProceduralRootMotionTest::OnFirstFrame() {
  if (!player) return;
  _transform = player->node;
  animator = player->node->GetInChildren<Animator>();
  if (!testState.empty()) {
    _testStateHash = NameHash(testState);
    if (_testStateHash != 0) _testAnim = player->GetAnimationByHash(_testStateHash, animParam);
  }
  _angleHash = NameHash("angle");
  _angleCheckHash = NameHash("angleCheck");
  // Taken only here: a later UpdateVectors turns the axes but keeps this origin, so the path still
  // starts from the same point.
  testPositionStart = _transform->Position();
  UpdateVectors();
}

void ProceduralRootMotionTest::UpdateVectors() {
  if (!_transform) return;
  testRotationStart = _transform->EulerAngles();
  tRight = _transform->Right();
  tForward = _transform->Forward();
  tUp = _transform->Up();
}

void ProceduralRootMotionTest::Update() {
  // The exchange clears the flag, so one request refreshes the axes once.
  if (std::exchange(updateVectors, false)) UpdateVectors();
  if (!_testAnim || !_transform) return;
  const float t = animationNormalizedTime;
  const ProceduralAnimation& record = *_testAnim;
  const float x = Sample(record.xCurve, t, 0) * xScale, y = Sample(record.yCurve, t, 0) * yScale,
              z = Sample(record.zCurve, t, 0) * zScale;
  const Vector3 position = testPositionStart + tRight * x + tUp * y + tForward * z;
  if (rotate) {
    // A record without rotation curves holds the identity.
    const Quaternion turn(Sample(record.rotXCurve, t, 0), Sample(record.rotYCurve, t, 0),
                          Sample(record.rotZCurve, t, 0), Sample(record.rotWCurve, t, 1));
    // Only the yaw of the record's turn is used. A record yaw of 10 with the offset 90 and a
    // starting yaw of 30 faces him to 130.
    animY = turn.EulerAngles().y + yAngleOffset;
    _transform->SetPositionAndRotation(position, Quaternion::FromYaw(animY + testRotationStart.y));
  } else {
    _transform->SetPosition(position);
  }
  if (!animator) return;
  animator->SetFloat(_angleHash, static_cast<float>(angle));
  animator->SetFloat(_angleCheckHash, static_cast<float>(angle));
  animator->Play(_testStateHash, Animator::kAnyLayer, t);
  // Speed 0 holds the clip at the time just set; otherwise it would run on and part from the
  // placement.
  animator->SetSpeed(0);
}

}  // namespace Torvesk::Kestrova::Benches
