/*
 * Drives coroutines as tasks, each a stack of routines with the innermost on top. Start runs a
 * task at once up to its first wait. Awaiting a Wait records it in the task and awaiting a Routine
 * pushes that routine; both suspend the coroutine and return control to Run's loop. Resume later
 * continues the tasks whose wait is due. Stopping just sets ended, and Sweep frees those tasks.
 */
#include <optional>

#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/time.h"

namespace Engine {

/// A started routine and those that it is awaiting, innermost last.
struct Task {
  void Push(Routine routine) {
    routine._handle.promise().task = this;
    stack.push_back(std::move(routine));
  }

  void Run() {
    wait.reset();
    while (!wait && !ended) {
      // The handle is copied because resuming may push an inner routine and move the stack's
      // elements. Once the inner one is done and popped, the loop resumes its awaiter within the
      // same call.
      const Routine::Handle innermost = stack.back()._handle;
      innermost.resume();
      if (innermost.done()) stack.pop_back();
      if (stack.empty()) ended = true;
    }
  }

  void Begin(Wait next) {
    wait = next.kind;
    waitFrame = Time::FrameCount();
    wakeTime = next.seconds + (next.kind == Wait::Kind::RealSeconds ? Time::PreciseUnscaledNow() : Time::PreciseNow());
  }

  bool IsDue(RoutineRunner::Moment moment) const {
    using enum RoutineRunner::Moment;
    if (ended || !wait) return false;
    if (wait == Wait::Kind::FixedStep) return moment == FixedStep;
    if (wait == Wait::Kind::EndOfFrame) return moment == EndOfFrame;
    // A wait begun in frame 10 is not due before frame 11, even for Seconds(0). The two kinds
    // tested above have no such guard.
    if (moment != AfterUpdate || waitFrame == Time::FrameCount()) return false;
    if (wait == Wait::Kind::Seconds) return Time::PreciseNow() >= wakeTime;
    if (wait == Wait::Kind::RealSeconds) return Time::PreciseUnscaledNow() >= wakeTime;
    return wait == Wait::Kind::Frame || condition();
  }

  const Component* owner = nullptr;
  PooledVector<Routine> stack;
  std::optional<Wait::Kind> wait;
  std::function<bool()> condition;
  double wakeTime = 0;
  int waitFrame = 0;
  bool ended = false;
};

using Promise = Routine::promise_type;

void* Promise::operator new(std::size_t size) { return Pool::Take(size); }

void Promise::operator delete(void* frame, std::size_t size) { Pool::GiveBack(frame, size); }

Promise::Pause Promise::await_transform(Wait wait) {
  task->Begin(wait);
  return {};
}

Promise::Pause Promise::await_transform(Routine inner) {
  task->Push(std::move(inner));
  return {};
}

Promise::Pause Promise::await_transform(const RoutineHandle& other) {
  return AwaitCondition([other] { return !other.IsRunning(); });
}

Promise::Pause Promise::AwaitCondition(std::function<bool()> condition) {
  // A condition that already holds lets the routine go on without a pause. A stopped routine must
  // suspend here regardless, so that Run can leave it.
  if (!task->ended && condition()) return {.over = true};
  task->condition = std::move(condition);
  return await_transform(Wait{Wait::Kind::Condition});
}

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<Task> task = _task.lock();
  return task && !task->ended;
}

void RoutineHandle::Stop() const {
  if (const std::shared_ptr<Task> task = _task.lock()) task->ended = true;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.node->IsActiveInHierarchy() || owner._ending) {
    Log::Info("{}: a routine cannot start on an inactive node", owner.node->name);
    return {};
  }
  const auto task = MakePooled<Task>();
  task->owner = &owner;
  task->Push(std::move(routine));
  owner._hasRoutines = true;
  // Listed before its first run, so that a StopAll from inside the routine reaches it.
  _tasks.push_back(task);
  task->Run();
  return RoutineHandle(task);
}

void RoutineRunner::StopAll(Component& owner) {
  if (!std::exchange(owner._hasRoutines, false)) return;
  for (const std::shared_ptr<Task>& task : _tasks) {
    if (task->owner == &owner) task->ended = true;
  }
}

void RoutineRunner::Resume(Moment moment) {
  // Routines started on the way have just run to a wait of their own.
  for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
    // Run may start routines and grow the list, which would break iterators. The index and this
    // reference to the task itself stay valid.
    Task& task = *_tasks[i];
    if (task.IsDue(moment)) task.Run();
  }
}

void RoutineRunner::Sweep() {
  std::erase_if(_tasks, [](const std::shared_ptr<Task>& task) { return task->ended; });
}

}  // namespace Engine
