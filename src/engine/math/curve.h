#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// A value over time: cubic between keys, level before the first and after the last.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0;
    /// Change per unit of time on arriving and on leaving. An infinite slope makes a step.
    float inSlope = 0, outSlope = 0;
  };

  Curve() = default;
  /// Keys in order of time. With their slopes left at 0 the curve eases in and out of each.
  Curve(std::initializer_list<Key> keys) : _keys(keys) {}
  /// Straight lines between the keys, whatever slopes they bring.
  static Curve Linear(std::initializer_list<Key> keys);

  /// Adds a key and smooths the curve through it. Gives its index, or -1 when that time has a key already.
  int AddKey(float time, float value);
  /// Likewise, keeping the key's own slopes.
  int AddKey(const Key& key);
  void Clear() { _keys.clear(); }

  /// 0 without keys.
  float Evaluate(float time) const;
  std::span<const Key> Keys() const { return _keys; }

 private:
  void SmoothAt(int index);

  std::vector<Key> _keys;
};

/// Colours along 0..1, blended linearly.
struct Gradient {
  struct Stop {
    float position = 0;
    Color color;
  };

  /// In order of position.
  std::vector<Stop> stops;

  /// White without stops.
  Color Evaluate(float position) const;
};

}  // namespace Engine
