/*
 * Builds the templates of the ball game levels in code and provides each under a name. A builder
 * creates its level with NewLevel, then hands it the spots, zones, props and prefabs it plays
 * with, and levels with a set kick also get their ball, player and camera from AddKick. Zones
 * carry a number defined by the level's class, which tells the level what was touched. Ground
 * positions are given as x and z.
 */
#include "scenes/challenge_levels/ball_game_templates.h"

#include "challenge_levels/bago_career.h"
#include "challenge_levels/goal_grid.h"
#include "challenge_levels/knock_out_shooting.h"
#include "challenge_levels/moving_target_shot.h"
#include "challenge_levels/one_on_one_career.h"
#include "challenge_levels/props/target.h"
#include "challenge_levels/protect_the_mid_career.h"
#include "match/stadium/pitch_dimensions.h"
#include "scenes/challenge_levels/props.h"
#include "scenes/players/indicator_prefabs.h"
#include "scenes/practice/level_kit.h"

namespace Torvesk::Kestrova {
namespace {

using namespace LevelKit;

// Metres; kicks go towards +x.
constexpr float kGoalX = Pitch::kGoalLineX;

/// With its fireworks round the place where it is won.
template <class T>
T& NewLevel(Node& parent, Vector2 finish) {
  // The four spots are offsets from the finish: for a finish at (50, 0) they lie at x 44 and 56, z
  // 12 and -12.
  T& level = Level<T>(parent, "level");
  level.sparks = Spots(Spot(&level, finish, 0), {{-6, 12}, {6, 12}, {-6, -12}, {6, -12}}, 0);
  return level;
}

// The yaw of 90 turns the rig towards +x. All three positions are set here, so a level that wants
// one of them otherwise must change it after this call.
void AddKick(SetPieceShotLevel& level, Vector2 ball) {
  const KickRig rig = AddKickRig(&level, ball, 90);
  level.ballPosition = rig.ball;
  level.playerPosition = rig.player;
  level.cameraPosition = rig.camera;
}

// Passing

Ref<PratciseData> Rondo(Node& parent) {
  constexpr int kStands = 8;
  constexpr float kRadius = 24, kGateWidth = 7, kFlank = 3.5f, kArea = 64;
  auto& level = NewLevel<BagoCareer>(parent, {});
  // The square reaches 32 metres from the middle, which leaves 8 metres behind a stand at 24 on an
  // axis.
  level.zoneCheckpoint = Zone(&level, {}, {kArea, kArea}, MiniGameLevel::kBounds);
  level.zoneCheckpoint->SetAlpha(1, 0.12f, 0);
  for (int i = 0; i < kStands; ++i) {
    const float bearing = BagoCareer::StandYaw(i);
    const Vector3 at = DirectionFromYaw(bearing) * kRadius;
    // Adding 180 to the bearing turns each stand to face the middle.
    level.positions.push_back(Spot(&level, {at.x, at.z}, bearing + 180));
  }
  // The gate's zone, cones, fault zones and arrow are all children of this spot, so they move and
  // turn with it as one. The aim line hangs from the level instead.
  level.gateTr = Spot(&level, {}, 0);
  level.cameraTarget = Spot(&level, {}, 0);
  level.gate = Zone(level.gateTr, {}, {kGateWidth, 1}, BagoCareer::kGate);
  for (const float side : {-1.0f, 1.0f}) {
    Prefabs::Cone(*level.gateTr, {side * kGateWidth / 2, 0});
    PratciseCheckpoint& cone = Unseen(Zone(level.gateTr, {side * kGateWidth / 2, 0}, {1, 1}, BagoCareer::kFault));
    (side < 0 ? level.kuzelLeft : level.kuzelRight) = cone;
  }
  // Two flanks beside the gate and a strip behind it. A flank is centred at (7 + 3.5) / 2 = 5.25
  // and 3.5 wide, so it runs from the cone at 3.5 out to 7. The strip at -2 is as wide as the gate
  // and ends at -1.5, clear of the gate's own zone, which ends at -0.5.
  for (const Vector2 at :
       {Vector2(-(kGateWidth + kFlank) / 2, 0), Vector2((kGateWidth + kFlank) / 2, 0), Vector2(0, -2)}) {
    level.badCheckpoints.push_back(Zone(level.gateTr, at, {at.y == 0 ? kFlank : kGateWidth, 1}, BagoCareer::kFault));
  }
  level.arrow = Prefabs::GroundArrow(*level.gateTr, {0, 5}, 90, 6);
  level.aimLine = Prefabs::GroundLine(*level.node);
  return level;
}

// The duel

/// Two cones for posts, and the zone between them.
PratciseCheckpoint& MiniGoal(Kit::Widget level, Vector2 at, int intData) {
  // Three metres deep along x and six wide along z, so the cones stand at z 3 and -3 from the
  // middle of the zone.
  constexpr Vector2 kMouth{3, 6};
  PratciseCheckpoint& zone = Zone(level, at, kMouth, intData);
  for (const float side : {-1.0f, 1.0f}) Prefabs::Cone(*zone.node, {0, side * kMouth.y / 2});
  return zone;
}

// Both goals lie inside the duel zone: it reaches 33 metres along x, and the mouths end at 29.5.
// The player's goal is the one he defends, so the zone there is the losing one and the fireworks
// stand at the other. The enemy's yaw of 270 faces him towards the player.
Ref<PratciseData> OneOnOne(Node& parent) {
  constexpr float kGoalsAt = 28;
  auto& level = NewLevel<OneOnOneCareer>(parent, {kGoalsAt, 0});
  level.zoneCheckpoint = Zone(&level, {}, {66, 44}, OneOnOneCareer::kDuelZone);
  level.zoneCheckpoint->SetAlpha(1, 0.12f, 0);
  level.playerPos = Spot(&level, {-14, 0});
  level.enemyPos = Spot(&level, {9, 0}, 270);
  level.playerGoal = Spot(&level, {-kGoalsAt, 0});
  level.enemyGoal = Spot(&level, {kGoalsAt, 0});
  MiniGoal(&level, {kGoalsAt, 0}, OneOnOneCareer::kScoring).GreenColors();
  MiniGoal(&level, {-kGoalsAt, 0}, OneOnOneCareer::kLosing).RedColors();
  return level;
}

// Defending

Ref<PratciseData> ProtectTheMiddle(Node& parent) {
  constexpr int kPosts = 6;
  // The radius keeps every post outside the player's zone, which reaches 22 metres from the
  // middle. The posts at 60 degrees to an axis are the closest to its edge, at 26 * 0.866 = 22.5
  // metres; with a radius of 25 they would be inside, at 21.7.
  constexpr float kRadius = 26, kMiddle = 8, kArea = 44;
  auto& level = NewLevel<ProtectTheMidCareer>(parent, {});
  level.zoneCheckpoint = Zone(&level, {}, {kArea, kArea}, ProtectTheMidCareer::kPlayerZone);
  level.zoneCheckpoint->SetAlpha(1, 0.12f, 0);
  level.midCheckpoint = Zone(&level, {}, {kMiddle, kMiddle}, ProtectTheMidCareer::kMiddle);
  for (int i = 0; i < kPosts; ++i) {
    const float bearing = 360.0f / kPosts * static_cast<float>(i);
    const Vector3 at = DirectionFromYaw(bearing) * kRadius;
    level.enemyPositions.push_back(Spot(&level, {at.x, at.z}, bearing + 180));
  }
  return level;
}

// Knocking things over

Ref<PratciseData> Mannequins(Node& parent) {
  // One mannequin for each value, added in this order; together they are worth 9.
  constexpr int kValues[] = {1, 1, 2, 2, 3};
  auto& level = NewLevel<PanakShootingCareer>(parent, {40, 0});
  AddKick(level, {5, 0});
  level.yellowPanakMesh = Prefabs::PropMesh("mannequin_yellow");
  level.redPanakMesh = Prefabs::PropMesh("mannequin_red");
  // The level stands them in their row before every kick.
  for (const int value : kValues) level.panaci.push_back(Prefabs::LooseMannequin(*level.node, {}, value));
  return level;
}

// Fixes the tin's second argument, so that the function takes only a parent, as a prefab must.
Ref<Target> RangeTarget(Node& parent) { return Prefabs::RangeTin(parent, 1); }

Ref<PratciseData> ShootingRange(Node& parent) {
  constexpr float kTinHalfHeight = 0.72f;
  // x z and the height of the post.
  constexpr Vector3 kPosts[] = {{45, -9, 1.5f}, {48, 5, 2.5f},   {51, -2, 3},
                                {53, 11, 2},    {55, -13, 2.5f}, {50, 15, 1.5f}};
  auto& level = NewLevel<ShootingRangeCareer>(parent, {50, 0});
  AddKick(level, {20, 0});
  level.bubbleFocusPoint = FocusPoint(&level, AboveButtons());
  level.ballPrefab = RangeTarget;
  for (const Vector3 post : kPosts) {
    Prefabs::RangePost(*level.node, {post.x, post.y}, post.z);
    level.targetPositions.push_back(Spot(&level, {post.x, post.y}, 0));
    // The spot is made on the ground and then lifted to the middle of a tin standing on the post:
    // 1.5 + 0.72 = 2.22 metres for the first. The post's y is its z on the pitch and its z is the
    // height, hence the swapped order.
    level.targetPositions.back()->SetLocalPosition({post.x, post.z + kTinHalfHeight, post.y});
  }
  // These tins stand on the ground, with their middle at half their height, and go into a list
  // apart from the target positions.
  for (const Vector2 at : {Vector2(58, -5), Vector2(59, 8), Vector2(44, 2), Vector2(46, -16)}) {
    Target& prop = *Prefabs::RangeTin(*level.node);
    prop.node->SetLocalPosition({at.x, kTinHalfHeight, at.y});
    level.staticTargets.push_back(prop);
  }
  return level;
}

// The goal mouth

/// One row high and one column wide; the level makes the grid of it.
Ref<PratciseCheckpoint> GridCell(Node& parent) {
  // With these shares, three rows of four columns fill the goal mouth exactly.
  constexpr float kRow = Pitch::kGoalHeight / 3, kColumn = Pitch::kGoalWidth / 4, kDepth = 1;
  PratciseCheckpoint& cell = UprightZone(parent, {}, kColumn, kRow, GoalGridLevel::kLive);
  // The row comes first here and the depth in the middle, while UprightZone takes the column
  // before the row.
  cell.SetSize(kRow, kDepth, kColumn);
  cell.SetAlpha(1, 0.5f, 0);
  return cell;
}

// Serves each level class that plays on a grid in the goal mouth; the class is the only difference
// between their templates.
template <class T>
Ref<PratciseData> GoalGrid(Node& parent) {
  auto& level = NewLevel<T>(parent, {kGoalX - 6, 0});
  AddKick(level, {Pitch::kPenaltySpotX, 0});
  // Takes back the camera that AddKick has just set, so it must stay after that call.
  level.cameraPosition = nullptr;
  level.checkpointPrefab = GridCell;
  level.gridParent = Spot(&level, {kGoalX - 1, 0}, 0);
  return level;
}

Ref<PratciseData> MovingTarget(Node& parent) {
  constexpr float kTargetSize = 3;
  auto& level = NewLevel<TargetShootCareer2>(parent, {kGoalX - 6, 0});
  AddKick(level, {kGoalX - 32, 0});
  level.bubbleFocusPoint = FocusPoint(&level, AboveButtons());
  // The target is a child of this spot, so its local position counts from the middle of the goal,
  // a metre in front of the line.
  Node& mouth = Spot(&level, {kGoalX - 1, 0}, 0);
  level.targetCheckpoint = UprightZone(mouth, {}, kTargetSize, kTargetSize, TargetShootCareer2::kTarget);
  level.targetCheckpoint->SetSize(kTargetSize, 1, kTargetSize);
  level.targetCheckpoint->SetAlpha(1, 0.6f, 0);
  // Covers the goal from the ground to the bar, a metre behind the line. A shot at goal therefore
  // reaches the target's plane first, and this zone two metres later.
  Unseen(UprightZone(&level, {kGoalX + 1, Pitch::kGoalHeight / 2, 0}, Pitch::kGoalWidth, Pitch::kGoalHeight,
                     TargetShootCareer2::kMiss));
  return level;
}

}  // namespace

// The names are those of the level classes, not of the builders. GoalGrid appears twice because
// its template argument picks the class, while TargetShootCareer2 has a builder of its own.
void ProvideBallGameLevels() {
  ProvideLevel("BagoCareer", Rondo);
  ProvideLevel("OneOnOneCareer", OneOnOne);
  ProvideLevel("ProtectTheMidCareer", ProtectTheMiddle);
  ProvideLevel("PanakShootingCareer", Mannequins);
  ProvideLevel("ShootingRangeCareer", ShootingRange);
  ProvideLevel("TargetShootCareer", GoalGrid<TargetShootCareer>);
  ProvideLevel("TargetShootCareer4", GoalGrid<TargetShootCareer4>);
  ProvideLevel("TargetShootCareer2", MovingTarget);
}

}  // namespace Torvesk::Kestrova
