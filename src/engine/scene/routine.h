#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

struct Task;

/// What a routine waits for. Make one with the functions below.
struct Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

  Kind kind;
  float seconds = 0;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
/// Scaled time. However short, the wait lasts until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// Tested at once and then every frame: `co_await Until([&] { return ball->IsStill(); });`
template <class Condition>
struct Until {
  // GCC 12 destroys a lambda inside co_await twice. The routine's locals outlive the wait, so nothing need be copied.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

  explicit Until(Condition condition) : condition(condition) {}

  Condition condition;
};

/// Names a started routine. It can be awaited, and is harmless when empty or finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<Task> _task;
};

/// A function that can wait. It does nothing until a component starts it or another routine awaits it.
/// Pass arguments by value, and never make one from a capturing lambda: both would dangle at the first wait.
///
///     Routine Game::KickOff() {
///       Whistle();
///       co_await Seconds(kWhistleToKick);
///       co_await PassTo(receiver);
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine() {
    if (_handle) _handle.destroy();
  }

 private:
  friend struct Task;

  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

struct Routine::promise_type {
  struct Pause {
    bool await_ready() const { return over; }
    void await_suspend(Handle) const {}
    void await_resume() const {}

    bool over = false;
  };

  /// Frames come from a pool, so that starting a routine in open play does not reach the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size);

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  Pause await_transform(Wait wait);
  Pause await_transform(Routine inner);
  Pause await_transform(const RoutineHandle& other);
  template <class Condition>
  Pause await_transform(const Until<Condition>& until) {
    return AwaitCondition(until.condition);
  }
  Pause AwaitCondition(std::function<bool()> condition);

  Task* task = nullptr;
};

}  // namespace Engine
