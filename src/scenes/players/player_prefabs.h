#pragma once

#include "players/soccer_player.h"

namespace Torvesk::Kestrova::Prefabs {

/// The footballers, not yet dressed: a `Team` or a level gives them their kit.
Ref<SoccerPlayer> FieldPlayer(Node& parent);
Ref<SoccerPlayer> Goalkeeper(Node& parent);
/// The same, for a team that the earlier AI plays.
Ref<SoccerPlayer> EarlierAiFieldPlayer(Node& parent);
Ref<SoccerPlayer> EarlierAiGoalkeeper(Node& parent);
/// Unseen and untouchable; he takes the goal kicks when a match is played without keepers.
Ref<SoccerPlayer> DummyGoalkeeper(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
