#pragma once

#include "players/soccer_player.h"

namespace Torvesk::Kestrova::Prefabs {

/// The footballers, not yet dressed: a `Team` or a level gives them their kit.
Ref<SoccerPlayer> FieldPlayer(Node& parent);
Ref<SoccerPlayer> Goalkeeper(Node& parent);
/// The same, for a team that the earlier AI plays.
Ref<SoccerPlayer> EarlierAiFieldPlayer(Node& parent);
Ref<SoccerPlayer> EarlierAiGoalkeeper(Node& parent);
/// Footballers of the first generation of controllers, with the current AI.
Ref<SoccerPlayer> FirstGenerationFieldPlayer(Node& parent);
Ref<SoccerPlayer> FirstGenerationGoalkeeper(Node& parent);
/// Footballers of the second generation of controllers, with the current AI.
Ref<SoccerPlayer> SecondGenerationFieldPlayer(Node& parent);
Ref<SoccerPlayer> SecondGenerationGoalkeeper(Node& parent);
/// Unseen and untouchable; he takes the goal kicks when a match is played without keepers.
Ref<SoccerPlayer> DummyGoalkeeper(Node& parent);

/// The generation of controllers that the match's footballers carry. The tools may choose an earlier one.
PlayerGeneration& MatchGeneration();

}  // namespace Torvesk::Kestrova::Prefabs
