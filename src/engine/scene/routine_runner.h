#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Owns the world's started routines and resumes those whose wait is over.
class RoutineRunner {
 public:
  enum class Moment { FixedStep, AfterUpdate, EndOfFrame };

  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(Component& owner);
  void Resume(Moment moment);
  /// Frees the routines that have ended. Not to be called from inside one.
  void Sweep();

 private:
  std::vector<std::shared_ptr<Task>> _tasks;
};

}  // namespace Engine
