#pragma once

namespace Engine {

/// A state as it is playing. All zeros when there is none.
struct AnimatorStateInfo {
  int hash = 0;
  /// Runs on past 1.
  float normalizedTime = 0;
  /// Seconds for one pass at the state's playback speed.
  float length = 0;
  bool loop = false;
};

/// A blend between two states. All zeros outside one.
struct AnimatorTransitionInfo {
  int hash = 0;
  float normalizedTime = 0;
  /// Seconds.
  float duration = 0;
};

}  // namespace Engine
