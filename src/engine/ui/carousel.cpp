/*
 * A drag sets the position directly, and while it lasts `Update` samples a smoothed velocity from
 * how far the position went since the last frame. Letting go hands that velocity to `ScrollTo`,
 * which starts a timed move that `Update` carries on. Both paths end in `SetPosition`, which tells
 * the listeners.
 */
#include "engine/ui/carousel.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kFlingFollow = 10;   // how quickly the velocity takes on the finger's, a second
constexpr float kFlingTime = 0.25f;  // seconds for which a fling's speed counts towards where it lands
constexpr float kSnapTime = 0.35f;   // seconds
constexpr float kGivePastEnds = 0.3f;

}  // namespace

void CarouselScroller::ScrollTo(int index, float duration) {
  _velocity = 0;
  _move = Move{_position, Math::Clamp(index, 0, LastIndex()), duration};
  // Elapsed 0 is not below duration 0, so this ends the move at once.
  if (duration <= 0) Advance(0);
}

void CarouselScroller::OnBeginDrag(const PointerEvent& pointer) {
  const std::optional<Vector2> point = rect->ScreenToLocal(pointer.position, pointer.camera);
  if (!point) return;
  _move.reset();
  _dragger = pointer.id;
  _grabX = point->x;
  _grabbedPosition = _lastPosition = _position;
}

void CarouselScroller::OnDrag(const PointerEvent& pointer) {
  const std::optional<Vector2> point = rect->ScreenToLocal(pointer.position, pointer.camera);
  if (_dragger != pointer.id || !point) return;
  const float wanted = _grabbedPosition - (point->x - _grabX) / itemWidth;
  // Past an end only 0.3 of the way counts: with a last index of 4, a wanted 5 gives 4.3.
  SetPosition(Math::Lerp(Math::Clamp(wanted, 0.0f, static_cast<float>(LastIndex())), wanted, kGivePastEnds));
}

void CarouselScroller::OnEndDrag(const PointerEvent& pointer) {
  if (_dragger != pointer.id) return;
  _dragger.reset();
  // At 4 items a second the fling adds 4 * 0.25, so one item, before rounding.
  ScrollTo(Math::RoundToInt(_position + _velocity * kFlingTime), kSnapTime);
  _move->endsDrag = true;
}

void CarouselScroller::Update() {
  const float deltaTime = Time::UnscaledDelta();
  if (_dragger && deltaTime > 0) {
    _velocity = Math::Lerp(_velocity, (_position - _lastPosition) / deltaTime, deltaTime * kFlingFollow);
    _lastPosition = _position;
  } else if (_move) {
    Advance(deltaTime);
  }
}

void CarouselScroller::Advance(float deltaTime) {
  _move->elapsed += deltaTime;
  const Move move = *_move;
  const float left = move.elapsed < move.duration ? 1 - move.elapsed / move.duration : 0;
  // Cleared before the events, so that a listener calling `ScrollTo` keeps its new move.
  if (left == 0) _move.reset();
  // Halfway through the time, an eighth of the distance is left.
  SetPosition(Math::Lerp(move.to, move.from, left * left * left));
  if (left == 0 && move.endsDrag) snapped.Raise(move.to);
}

void CarouselScroller::SetPosition(float position) {
  _position = position;
  positionChanged.Raise(position);
}

}  // namespace Engine
