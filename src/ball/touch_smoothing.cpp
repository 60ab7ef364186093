#include "ball/touch_smoothing.h"

#include "players/ball_owner.h"

namespace Torvesk::Kestrova {
namespace {

/// Seconds; over before the quickest pass is struck.
constexpr float kTouchTime = 0.12f;
/// Metres. A ball that goes farther at once has been put there for a restart.
constexpr float kLongestTouch = 5;

}  // namespace

void TouchSmoothing::LateUpdate() {
  const Node& ball = *node->Parent();
  Node* carrier = ball.Parent();
  const bool changedHands = std::exchange(_carrier, carrier) != carrier;
  if (changedHands && ball.GetInParent<BallOwner>()) {
    _from = _shown;
    _progress = 0;
  }
  _progress = std::min(_progress + Time::UnscaledDelta() / kTouchTime, 1.0f);
  if (Distance(_from, ball.Position()) > kLongestTouch) _progress = 1;
  _shown = Lerp(_from, ball.Position(), Math::SmoothStep(0, 1, _progress));
  node->SetLocalPosition(_progress < 1 ? ball.InverseTransformPoint(_shown) : Vector3::kZero);
}

}  // namespace Torvesk::Kestrova
