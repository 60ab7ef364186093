#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {

/// Times the frames of a screen or level as match_lab times a match's open play: the game's own processor time
/// without drawing, the wall clock's with it, and the allocations, draw calls and triangles of each frame.
class FrameMeter : public Object {
 public:
  explicit FrameMeter(Driver& driver);

  /// Runs the game for that long and answers one line of figures.
  std::string Measure(float seconds);

 private:
  double Milliseconds() const;
  void BeforeFrame();
  void AfterFrame();

  Driver& _driver;
  bool _measuring = false;
  double _frameStartMs = 0;
  std::uint64_t _allocationsAtFrameStart = 0, _allocations = 0;
  std::vector<float> _frameMs;
  double _drawCalls = 0, _triangles = 0;
  int _mostDrawCalls = 0, _mostTriangles = 0;
};

}  // namespace Torvesk::Kestrova
