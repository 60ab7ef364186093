#include "scenes/match/tactics.h"

#include "ai/team_formation.h"
#include "ai/v2/ai_test_team.h"
#include "players/controllers/goal_keeper_controller.h"
#include "scenes/ai/ai_prefabs.h"
#include "scenes/players/player_prefabs.h"

namespace Torvesk::Kestrova::Prefabs {

Ref<RegionFactory> MatchGrid(Node& parent) {
  Ref<RegionFactory> grid = RegionGrid(parent);
  // The computer shoots to either side of the keeper, not at him.
  std::erase(grid->homeGoalRegionIndexes, grid->homeGoalRefPoint);
  std::erase(grid->awayGoalRegionIndexes, grid->awayGoalRefPoint);
  return grid;
}

Ref<Team> MatchTeam(Node& parent, bool isUsers) {
  Ref<Team> team = AiTeam(parent, isUsers ? "team_a" : "team_b");
  // The AI passes only to a man who has reached his attacking place, so the midfields' lie nearer home.
  team->aiFormation = &Database::Catalogue<AITeamFormation>("Formations/442_counter");

  // Passes are played forwards, and into the space ahead of a runner.
  Regions& grid = *team->node->Get<Regions>();
  grid.regionMinDist = 10;
  grid.regionMaxDist = 24;
  grid.regionMinBehindDist = grid.regionMaxBehindDist = 0;
  grid.regionMinAngle = 50;
  grid.regionMaxAngle = 90;

  AI::v2::AiTestTeam& ai = *team->node->Get<AI::v2::AiTestTeam>();
  ai.neighbouringRegionsTeam = 3;
  ai.distanceFromBallOwner = 8;
  ai.AttackerOffsetBase = 16;
  ai.MidfielderOffsetBase = 14;
  // A shot in range beats any pass.
  ai.goalWeight = 110;
  // A marker stands in the line of the pass, so marking far from the ball would cut out every long one.
  ai.MarkingStartDistanceToBall = 22;
  ai.MarkingEndDistanceToBall = 28;
  ai.TeamForceMarkingTimeout = isUsers ? 1.2f : 0.3f;
  return team;
}

Ref<SoccerPlayer> MatchPlayer(Node& parent) {
  const PlayerGeneration generation = MatchGeneration();
  Ref<SoccerPlayer> player = generation == PlayerGeneration::First    ? FirstGenerationFieldPlayer(parent)
                             : generation == PlayerGeneration::Second ? SecondGenerationFieldPlayer(parent)
                                                                      : FieldPlayer(parent);
  AI::v2::AiTestPlayer& ai = *player.As<AI::v2::AiTestPlayer>();
  // Having won the ball he sets off upfield at once, not back to where he was defending.
  ai.attackSpeed = 3;
  ai.handling = 250;
  // A long list of cells, so that those of strikers who are not ready yet do not hide the man who is.
  ai.decisions = 4;
  ai.engageRange = 14;
  ai.stopEngageRange = 22;
  // The user's team mates shadow their man for longer: winning the ball is his own job.
  ai.ForcedMarkingTimeout = parent.Get<Team>()->IsPlayerControlled() ? 3 : 1.3f;
  return player;
}

Ref<SoccerPlayer> MatchKeeper(Node& parent) {
  if (MatchGeneration() == PlayerGeneration::First) return FirstGenerationGoalkeeper(parent);
  if (MatchGeneration() == PlayerGeneration::Second) return SecondGenerationGoalkeeper(parent);
  Ref<SoccerPlayer> keeper = Goalkeeper(parent);
  Player::v3::GoalKeeperController& body = *keeper->node->Get<Player::v3::GoalKeeperController>();
  // Slow enough that a good shot from the edge of the area beats him.
  body.gkSpeedMod = 0.64f;
  // A penalty passes him a third of a second after the kick. The user, who can only guess, reaches one inside a post
  // when he dives the right way as it is struck; the computer, who reads the kick, stops a fair share of them.
  body.userPenaltySpeedMod = 1.35f;
  body.penaltySpeedMod = 0.91f;
  return keeper;
}

}  // namespace Torvesk::Kestrova::Prefabs
