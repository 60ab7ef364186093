#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

class Effects;

/// The arrows on the grass that show the way from the start: half seen before the first attempt, and faded out once
/// it starts.
class StartArrows {
 public:
  static constexpr float kAlpha = 0.5f;

  void ShowArrows();
  /// Only after `ShowArrows`; the second arrow may stay.
  void FadeArrows(bool both = true);

  Ref<Effects> arrow, arrow2;

 private:
  bool _arrowsShown = false;
};

}  // namespace Torvesk::Kestrova
