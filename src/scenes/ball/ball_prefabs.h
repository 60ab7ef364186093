#pragma once

#include "ball/ball_controller.h"
#include "ball/shadows.h"

namespace Torvesk::Kestrova::Prefabs {

/// The ball on the centre spot and, beside it under `parent`, its shadow, landing mark and dive mark.
Ref<BallController> MatchBall(Node& parent);
/// The same, for a ball of a derived class that has just been added to a node of its own.
Ref<BallController> FitOutBall(BallController& ball);
Ref<FollowShadowGoalie> KeeperShadow(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
