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
    static const Ref<T> none;
    const Slot* slot = World::Current().FindService<Slot>();
    return slot ? slot->instance : none;
  }
  static void SetInstance(T* instance) { PerWorld<Slot>().instance = instance; }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace Engine
