#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/host.h"

namespace Engine {

/// The places in a frame where the engine's systems run, in their order.
enum class Phase {
  /// Loads complete.
  Loading,
  /// After the components, in each fixed step.
  Physics,
  /// Once a frame, after the last fixed step.
  Interpolation,
  Input,
  Pointers,
  /// After updates and routines.
  Animation,
  /// After late updates.
  Cameras,
  /// Particles, sound and whatever else follows the finished frame.
  Effects,
  Draw,
};

/// One running game. All state hangs off it, so two worlds given the same seed and input play alike.
/// A new world is the thread's current one until it is destroyed.
class World {
 public:
  explicit World(Host host);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current() {
    if (!_current) [[unlikely]]
      Fail("no world exists");
    return *_current;
  }
  static bool Exists() { return _current != nullptr; }

  /// Runs one frame, as long as the time that the clock has moved since the last.
  void RunFrame();
  /// A service adds its work from its constructor; it stays for the world's life.
  void AddSystem(Phase phase, std::function<void()> system);

  Vector2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(Vector2 size);

  /// The host's notifications. Each reaches the components, then the event below.
  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyLowMemory();
  void NotifyQuit();

  /// Asks the host to end the program after this frame.
  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }
  void OpenUrl(const std::string& address) const;

  /// The world's one `T`, made at first use. Prefer `PerWorld`.
  template <class T>
  T& Service() {
    const std::size_t slot = SlotOf<T>();
    if (slot >= _slots.size() || !_slots[slot]) [[unlikely]]
      Adopt(slot, std::make_shared<T>());
    return *static_cast<T*>(_slots[slot]);
  }
  /// The world's `T` if it has been made, without making it.
  template <class T>
  T* FindService() const {
    const std::size_t slot = SlotOf<T>();
    return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
  }

  const Host host;
  Event<Vector2> screenResized;
  Event<bool> focusChanged;
  Event<bool> pauseChanged;
  Event<> lowMemory;
  Event<> quitting;

 private:
  struct OwnedService {
    std::size_t slot;
    std::shared_ptr<void> service;
  };

  static std::size_t NewSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  void Adopt(std::size_t slot, std::shared_ptr<void> service);
  void Run(Phase phase);

  static inline thread_local World* _current = nullptr;

  World* _previous;
  std::vector<void*> _slots;
  std::vector<OwnedService> _services;
  std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::Draw) + 1> _systems;
  Vector2 _screenSize;
  bool _quitRequested = false;
};

/// What would elsewhere be a global or a mutable static: the current world's one `T`, made at first use.
/// Services are destroyed after every node, newest first.
template <class T>
T& PerWorld() {
  return World::Current().Service<T>();
}

/// The window, in pixels.
struct Screen {
  static Vector2 Size() { return World::Current().ScreenSize(); }
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static float Aspect() { return Width() / Height(); }
  static float DotsPerInch() { return World::Current().host.dotsPerInch; }
};

}  // namespace Engine
