/*
 * Evaluates curves and gradients by binary search for the neighbours of a position, then blends
 * between them. Keys and stops must therefore be in ascending order, which AddKey maintains for
 * keys. Before the first and after the last, the end value holds.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace Engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) { return (to.value - from.value) / (to.time - from.time); }

}  // namespace

Curve Curve::Linear(std::initializer_list<Key> keys) {
  Curve curve(keys);
  for (std::size_t i = 1; i < curve._keys.size(); ++i) {
    curve._keys[i - 1].outSlope = curve._keys[i].inSlope = Slope(curve._keys[i - 1], curve._keys[i]);
  }
  return curve;
}

// A time that is already taken gives -1 and leaves the curve as it was.
int Curve::AddKey(const Key& key) {
  const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Key::time);
  if (place != _keys.end() && place->time == key.time) return -1;
  const auto index = static_cast<int>(place - _keys.begin());
  _keys.insert(place, key);
  return index;
}

int Curve::AddKey(float time, float value) {
  const int index = AddKey({time, value});
  if (index < 0) return index;
  // The neighbours are smoothed too, since their slopes depend on the new key.
  for (int i = std::max(index - 1, 0); i <= index + 1 && i < std::ssize(_keys); ++i) SmoothAt(i);
  return index;
}

void Curve::SmoothAt(int index) {
  const Key& before = _keys[std::max(index - 1, 0)];
  const Key& after = _keys[std::min<std::size_t>(index + 1, _keys.size() - 1)];
  // At an end the key stands in for its missing neighbour; a lone key gets 0, as Slope would
  // divide by zero.
  _keys[index].inSlope = _keys[index].outSlope = &before == &after ? 0 : Slope(before, after);
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& from = *(next - 1);
  // An infinite slope makes a step that holds the earlier value until the next key.
  if (next == _keys.end() || std::isinf(from.outSlope) || std::isinf(next->inSlope)) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span, rest = 1 - t;
  // A cubic through both values with both slopes. From 0 to 10 over 2 with slopes of 5, t = 0.25
  // gives 1.5625 + 0.9375 = 2.5, a straight line.
  return Math::SmoothStep(from.value, next->value, t) + span * t * rest * (rest * from.outSlope - t * next->inSlope);
}

Color Gradient::Evaluate(float position) const {
  if (stops.empty()) return Color::kWhite;
  // Of two stops at one position the later wins from there on, giving a hard edge.
  const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
  if (next == stops.begin()) return next->color;
  const Stop& from = *(next - 1);
  if (next == stops.end()) return from.color;
  return Lerp(from.color, next->color, Math::InverseLerp(from.position, next->position, position));
}

}  // namespace Engine
