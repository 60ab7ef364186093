/*
 * Lays out the practice drills and registers a builder for each under the name by which it is
 * asked for. A builder creates its drill through NewDrill, then fills in the spots where players
 * and ball start and the zones that the drill watches. Ground positions are pairs of metres, first
 * along the pitch towards the goal at positive x, then across it. Some builders take a flag and
 * are registered twice, so that two levels share one layout.
 */
#include "core/player_settings.h"
#include "core/text/loc.h"
#include "engine/assets/assets.h"
#include "match/stadium/pitch_dimensions.h"
#include "practice/drills/corner_pratcise.h"
#include "practice/drills/dribbling_pratcise.h"
#include "practice/drills/free_kick_pratcise.h"
#include "practice/drills/movement_pratcise.h"
#include "practice/drills/pair_drills.h"
#include "practice/drills/pass_pratcise.h"
#include "practice/drills/penalty_pratcise.h"
#include "practice/drills/shooting_pratcise.h"
#include "practice/drills/tackle_pratcise.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/challenge_levels/props.h"
#include "scenes/kit/kit.h"
#include "scenes/practice/level_kit.h"
#include "scenes/practice/practice_scene.h"

namespace Torvesk::Kestrova {
namespace {

using namespace LevelKit;

// The bubble's place differs by drill, so that it points at the control or the part of the screen
// in question. Only the penalty drill passes userPlaysA, because there the user may be the
// keeper's side.
template <class T>
T& NewDrill(Node& parent, const Place& bubble, bool userPlaysA = true) {
  T& drill = Level<T>(parent, "drill", userPlaysA);
  drill.bubbleFocusPoint = FocusPoint(&drill, bubble);
  return drill;
}

Ref<PratciseData> Movement(Node& parent) {
  auto& drill = NewDrill<MovementPratcise>(parent, AboveStick());
  // In the right half, where the camera looks ahead along the course.
  drill.startPosition = Spot(&drill, {4, 0});
  // The zones' centres fall at x = 20, 37, 54, 71 and 88. Each is 8 m long, which leaves 9 m of
  // open grass between neighbours.
  for (int number = 1; number <= 5; ++number) {
    const float x = 3 + 17.0f * static_cast<float>(number);
    drill.checkpoints.push_back(Zone(&drill, {x, 0}, {8, 11}, number, std::to_string(number)));
  }
  return drill;
}

Ref<PratciseData> Pass(Node& parent) {
  auto& drill = NewDrill<PassPratcise>(parent, UnderTopBar());
  for (const Vector2 at : {Vector2(-15, 0), Vector2(13, 12), Vector2(13, -14)}) {
    // A yaw of 90 looks towards positive x and 270 back, so the lone spot on the left and the two
    // on the right face each other.
    Node& spot = Spot(&drill, at, at.x < 0 ? 90 : 270);
    // The zone's number is the spot's index, 0 to 2, so it must be read before the spot is pushed.
    AddZone(spot, {16, 16}, static_cast<int>(drill.playersPos.size()));
    drill.playersPos.push_back(spot);
  }
  return drill;
}

/// Half of the goal. From the stand it is seen almost edge on, so a strip of grass before it is marked too.
PratciseCheckpoint& GoalHalf(Node& level, float side) {
  constexpr float kWidth = Pitch::kGoalWidth / 2, kStrip = 6;
  // With a goal 18 m wide, a half is 9 m and its centre lies at z = 4.5 or -4.5, so the halves
  // meet in the middle without overlapping.
  const float z = side * kWidth / 2;
  // One metre behind the line, so that a ball has gone in before it touches the target.
  PratciseCheckpoint& half = UprightZone(level, {Pitch::kGoalLineX + 1, Pitch::kGoalHeight / 2, z}, kWidth,
                                         Pitch::kGoalHeight, ShootingPratcise::kTarget);
  half.targetImg = GroundPicture(level, {Pitch::kGoalLineX - kStrip / 2, z}, {kStrip, kWidth},
                                 Kit::Art("practice/chevrons.png"), Kit::kGold);
  // Laid out in the level's coordinates first, then hung from the half, so that the strip belongs
  // to its target.
  half.targetImg->node->SetParent(half.node);
  return half;
}

Ref<PratciseData> Shooting(Node& parent) {
  auto& drill = NewDrill<ShootingPratcise>(parent, UnderTopBar());
  drill.playerPos = Spot(&drill, {50, 0});
  drill.ballPos = Spot(&drill, {58, 0});
  // Spans x = 69 to 89, so the ball at 58 has to be taken at least 11 m forward before it is in
  // the zone.
  drill.shootCheckpoint = Zone(&drill, {79, 0}, {20, 30}, ShootingPratcise::kShootingZone);
  drill.leftSide = GoalHalf(*drill.node, 1);
  drill.rightSide = GoalHalf(*drill.node, -1);
  // Lies 3 m behind the two targets, so a ball going in meets a target first. It is centred on the
  // ground at twice the goal's height, so its upper half reaches the bar.
  Unseen(UprightZone(&drill, {Pitch::kGoalLineX + 4, 0, 0}, Pitch::kGoalWidth, 2 * Pitch::kGoalHeight,
                     ShootingPratcise::kMiss));
  return drill;
}

Ref<PratciseData> Dribbling(Node& parent) {
  auto& drill = NewDrill<DribblingPratcise>(parent, UnderTopBar());
  drill.playerPos = Spot(&drill, {-68, 0});
  // Numbers follow the order of the calls, starting at 1. The label is returned because the drill
  // keeps the sprint zone's text; the other calls drop it.
  const auto add = [&drill](float x, float length, const char* key) {
    const int number = static_cast<int>(drill.checkpoints.size()) + 1;
    drill.checkpoints.push_back(Zone(&drill, {x, 0}, {length, 28}, number, std::to_string(number)));
    return GroundText(drill.checkpoints.back(), {0, -9}, Loc::Get(key), 5);
  };
  add(-42, 28, "pratcise_zone_trick");
  drill.text = add(-4, 36, "controls_sprint");
  add(38, 28, "pratcise_zone_trick");
  add(68, 16, "pratcise_zone_finish");
  return drill;
}

Ref<PratciseData> Tackle(Node& parent) {
  auto& drill = NewDrill<TacklePratcise>(parent, UnderTopBar());
  drill.playerPos = Spot(&drill, {-20, 0});
  drill.runnerPos = Spot(&drill, {25, 0}, 270);
  // The runner starts at x = 25 and the zone begins at -57, so he has 82 m to cover, with the
  // user's player in his path at -20.
  drill.runnerGoal = Zone(&drill, {-62, 0}, {10, 40});
  return drill;
}

Ref<PratciseData> Attacking(Node& parent) {
  auto& drill = NewDrill<AttackingPratcise>(parent, UnderTopBar());
  drill.positions = Spots(&drill, {{52, 8}, {52, -11}});
  // Deep and wide, so that whoever sets off at once has time for a shot.
  drill.enemyPositions = Spots(&drill, {{92, 26}, {92, -26}}, 270);
  // Covers x = 66 to 100, so the attackers start 14 m short of it while both opponents already
  // stand inside.
  drill.pratciseCheckpoint = Zone(&drill, {83, 0}, {34, 56});
  return drill;
}

Ref<PratciseData> Defending(Node& parent) {
  auto& drill = NewDrill<DefendingPratcise>(parent, UnderTopBar());
  // Out of the carrier's lane, so that he has to be gone after.
  drill.positions = Spots(&drill, {{-30, -3}, {-28, -18}});
  drill.enemyPositions = Spots(&drill, {{-12, 18}, {-12, -14}}, 270);
  // Its near edge is at x = -74, which gives the attackers 62 m to run from -12.
  drill.pratciseCheckpoint = Zone(&drill, {-86, 0}, {24, 50});
  drill.goal = Spot(&drill, {-Pitch::kGoalLineX, 0});
  return drill;
}

Ref<PratciseData> Corner(Node& parent, bool defended) {
  auto& drill = NewDrill<CornerPratcise>(parent, OverPrompt());
  drill.attackingPositions = Spots(&drill, {{}, {82, -14}, {84, 4}, {74, -3}});
  drill.defendingPositions = Spots(&drill, {{96, 6}, {94, -4}, {83, 10}, {91, 14}});
  drill.useAi = defended;
  // The defenders' spots are laid out in either variant; this count and the flag above tell the
  // two apart.
  drill.numDefendingPlayers = defended ? static_cast<int>(drill.defendingPositions.size()) : 0;
  return drill;
}

Ref<PratciseData> FreeKick(Node& parent, bool withWall) {
  auto& drill = NewDrill<FreeKickPratcise>(parent, UnderTopBar());
  drill.ballPosition = Spot(&drill, {65, 0});
  // This spot and the next two are children of the ball's, so their offsets and yaws are relative
  // to it and moving the ball moves the whole set-up. The camera and the wall lie 14 m from it on
  // opposite sides.
  drill.playerPosition = Spot(drill.ballPosition, {}, 0);
  drill.cameraPosition = Spot(drill.ballPosition, {0, -14}, 0);
  drill.panaciPosition = Spot(drill.ballPosition, {0, 14}, 180);
  // Four mannequins 1.4 m apart, centred on the spot. They are built in both variants, and
  // withObstacles carries the choice.
  for (const float x : {-2.1f, -0.7f, 0.7f, 2.1f}) Prefabs::MannequinAt(*drill.panaciPosition, {x, 0});
  drill.withObstacles = withWall;
  return drill;
}

Ref<PratciseData> Penalty(Node& parent, bool taking) {
  const Place control = taking ? At::BottomLeft(400, 250, 0, 0) : At::BottomRight(160, 350, 0, 0);
  // With swipe controls there is no button to point at, so the bubble goes under the top bar
  // instead.
  auto& drill = NewDrill<PenaltyPratcise>(parent, PlayerSettings::Swipe() ? UnderTopBar() : control, taking);
  drill.brankarShadowTemplate = Prefabs::KeeperShadow;
  return drill;
}

}  // namespace

// The builders are handed over here, not run. A flag after the builder is passed on to it, as with
// the defended corner.
void ProvideDrills() {
  ProvideLevel("MovementPratcise", Movement);
  ProvideLevel("PassPratcise", Pass);
  ProvideLevel("ShootingPratcise", Shooting);
  ProvideLevel("DribblingPratcise", Dribbling);
  ProvideLevel("TacklePratcise", Tackle);
  ProvideLevel("AttackingPratcise", Attacking);
  ProvideLevel("DefendingPratcise", Defending);
  ProvideLevel("CornerPratcise", Corner, false);
  ProvideLevel("CornerPratcise_Defended", Corner, true);
  ProvideLevel("FreeKickPratcise", FreeKick, false);
  ProvideLevel("FreeKickPratcise_Wall", FreeKick, true);
  ProvideLevel("PenaltyPratcise", Penalty, true);
  ProvideLevel("PenaltyPratcise_Saving", Penalty, false);
}

}  // namespace Torvesk::Kestrova
