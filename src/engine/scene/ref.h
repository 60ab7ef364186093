#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Engine {

/// Outlives an object for as long as handles to it exist.
struct Lifeline {
  void Release() {
    if (--holders == 0) Free();
  }
  void Free();

  int holders = 1;
  bool alive = true;
};

/// Anything that a `Ref` can point at or an `Event` can belong to: nodes, components, and any plain class that
/// derives from this. A copy is a different object.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): each object keeps its own lifeline.
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  bool IsAlive() const { return _lifeline->alive; }

 protected:
  /// From here on every handle tests false, although the memory may stay until the frame ends.
  void EndLife() { _lifeline->alive = false; }

 private:
  template <class T>
  friend class Ref;

  Lifeline* _lifeline = new Lifeline;
};

[[noreturn]] void FailEmptyRef(const char* signature, bool wasDestroyed);

/// A handle that reads as null once its object is destroyed. It converts to and from a plain pointer: keep a `Ref` in
/// fields and across waits, pass pointers or references in calls. `T` may be only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : Ref(object, object ? static_cast<const Object*>(object)->_lifeline : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  Ref(const Ref& other) : Ref(other._object, other._lifeline) {}
  Ref(Ref&& other) noexcept
      : _object(std::exchange(other._object, nullptr)), _lifeline(std::exchange(other._lifeline, nullptr)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get(), other._lifeline) {}
  ~Ref() {
    if (_lifeline) _lifeline->Release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(_object, other._object);
    std::swap(_lifeline, other._lifeline);
    return *this;
  }

  T* Get() const { return _lifeline && _lifeline->alive ? _object : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    T* object = Get();
    if (!object) [[unlikely]]
      FailEmptyRef(__PRETTY_FUNCTION__, _lifeline != nullptr);
    return object;
  }
  T& operator*() const { return *operator->(); }

  /// Null when the object is gone or is no `U`.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  template <class U>
  friend class Ref;

  Ref(T* object, Lifeline* lifeline) : _object(object), _lifeline(lifeline) {
    if (_lifeline) ++_lifeline->holders;
  }

  T* _object = nullptr;
  Lifeline* _lifeline = nullptr;
};

}  // namespace Engine
