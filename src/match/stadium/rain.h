#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Rain that hangs under the main camera. Now and then it sets itself upright and fits itself to the lens.
class Rain : public Component {
 public:
  void OnFirstFrame() override { Adapt(); }
  void Update() override;

  /// The particle systems of the falling rain and of the drops on the lens.
  Ref<Node> rainTr, rainDropsTr;

 private:
  void Adapt();

  /// The field of view last fitted to.
  float _fov = 0;
  float _updateTimer = 0;
};

}  // namespace Torvesk::Kestrova
