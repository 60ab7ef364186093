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
  static const Ref<T>& Instance() { return PerWorld<Slot>().instance; }
  static void SetInstance(T* instance) { PerWorld<Slot>().instance = instance; }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace Engine
