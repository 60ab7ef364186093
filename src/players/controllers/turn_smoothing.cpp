#include "players/controllers/turn_smoothing.h"

namespace Torvesk::Kestrova::Player {
namespace {

/// Degrees per second: as quick as the sharpest pivot, so that no clip is held back.
constexpr float kFastestTurn = 1200;
/// Metres per second. Whoever moves faster has been put somewhere else, and faces his new way at once.
constexpr float kPlacementSpeed = 40;

}  // namespace

void TurnSmoothing::LateUpdate() {
  const float yaw = Yaw(Forward()), deltaTime = Time::UnscaledDelta();
  const bool placed = Distance(std::exchange(_lastPosition, Position()), Position()) > kPlacementSpeed * deltaTime;
  _shownYaw = _shownYaw && !placed ? Math::MoveTowardsAngle(*_shownYaw, yaw, kFastestTurn * deltaTime) : yaw;
  if (const float lag = Math::DeltaAngle(yaw, *_shownYaw); std::abs(lag) > 1) {
    hips->RotateAround(Position(), Vector3::kUp, lag);
  }
}

}  // namespace Torvesk::Kestrova::Player
