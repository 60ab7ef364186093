#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/node.h"

namespace Engine {

/// How a value travels to a key from the one before.
enum class Ease {
  Linear,
  /// Starts slowly.
  In,
  /// Arrives slowly.
  Out,
  InOut,
  /// Overshoots a little and settles.
  OutBack,
  /// Jumps on arrival.
  Step,
};

template <class T>
struct PropertyKey {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;
};

constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
  return {LerpUnclamped(a.XYZ(), b.XYZ(), t), Math::LerpUnclamped(a.w, b.w, t)};
}

/// One setter of a node or of a component, with its value carried as four numbers.
struct AnimatedProperty {
  /// The property behind a setter that takes a float, bool, vector or colour.
  template <auto Setter, class Target>
  static const AnimatedProperty& Of();

  /// The component that has the property; null for a property of the node itself.
  Component* (*find)(Node&);
  void (*write)(Node&, Component*, Vector4);
  /// A flag: it neither eases nor blends.
  bool discrete;
};

struct PropertyTrack {
  Vector4 Sample(float time) const;

  /// Child names joined by '/', from the animator's node; empty for that node.
  std::string path;
  const AnimatedProperty* property = nullptr;
  /// At least one, in order of time.
  std::vector<PropertyKey<Vector4>> keys;
};

namespace PropertyDetail {

template <class Setter>
struct Traits;
template <class Class, class Argument>
struct Traits<void (Class::*)(Argument)> {
  using Owner = Class;
  using Value = std::remove_cvref_t<Argument>;
};

constexpr Vector4 Pack(float value) { return {value, 0, 0, 0}; }
constexpr Vector4 Pack(Vector2 value) { return {value.x, value.y, 0, 0}; }
constexpr Vector4 Pack(Vector3 value) { return {value, 0}; }
constexpr Vector4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
constexpr T Unpack(Vector4 numbers) {
  if constexpr (std::is_same_v<T, Color>) {
    return {numbers.x, numbers.y, numbers.z, numbers.w};
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return numbers.XYZ();
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return {numbers.x, numbers.y};
  } else {
    return static_cast<T>(numbers.x);
  }
}

}  // namespace PropertyDetail

template <auto Setter>
using SetterOwner = typename PropertyDetail::Traits<decltype(Setter)>::Owner;
template <auto Setter>
using SetterValue = typename PropertyDetail::Traits<decltype(Setter)>::Value;

template <auto Setter, class Target>
const AnimatedProperty& AnimatedProperty::Of() {
  using Value = SetterValue<Setter>;
  constexpr bool kDiscrete = std::is_same_v<Value, bool>;
  if constexpr (std::is_base_of_v<Component, Target>) {
    static constexpr AnimatedProperty kProperty{
        [](Node& node) -> Component* { return node.Get<Target>(); },
        [](Node&, Component* target, Vector4 value) {
          (static_cast<Target*>(target)->*Setter)(PropertyDetail::Unpack<Value>(value));
        },
        kDiscrete};
    return kProperty;
  } else {
    static constexpr AnimatedProperty kProperty{
        nullptr, [](Node& node, Component*, Vector4 value) { (node.*Setter)(PropertyDetail::Unpack<Value>(value)); },
        kDiscrete};
    return kProperty;
  }
}

}  // namespace Engine
