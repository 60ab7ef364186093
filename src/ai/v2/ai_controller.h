#pragma once

#include "ai/v2/ai_test_player.h"

namespace Torvesk::Kestrova::AI::v2 {

/// Marks a player as one whom the current AI plays, and is the handle by which his team does so.
class AIController : public Component {
 public:
  void OnCreate() override { parentPlayerAi = node->Get<AiTestPlayer>(); }

  /// His decision, and then his move. A team takes all its decisions before anybody moves.
  void AI(float dt) const { parentPlayerAi->PlayerAI(dt); }
  void Tick(float dt) const { parentPlayerAi->Tick(dt); }

  Ref<AiTestPlayer> parentPlayerAi;
};

}  // namespace Torvesk::Kestrova::AI::v2
