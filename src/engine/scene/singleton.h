#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace Engine {

/// Gives a class an `Instance()`, which tests false before `SetInstance` and after that object's destruction.
///
///     class Ball : public Component, public Singleton<Ball> {
///       void OnCreate() override { SetInstance(this); }
template <class T>
class Singleton {
 public:
  /// Asking makes nothing, so that play may ask for one that this world does not have.
  static const Ref<T>& Instance() {
    const Slot* slot = World::Current().FindService<Slot>();
    return slot ? slot->instance : kNone;
  }
  static void SetInstance(T* instance) { PerWorld<Slot>().instance = instance; }

 private:
  struct Slot {
    Ref<T> instance;
  };
  /// Made with the program rather than at the first question, whose end would then be registered in the middle of
  /// play, which sometimes takes from the heap.
  static inline const Ref<T> kNone{};
};

}  // namespace Engine
