/*
 * Lays out the career's practice levels and registers a builder for each under the name it is
 * asked for by. A builder starts from NewLevel or from a helper for its kind, such as NewCourse,
 * NewPair or NewDuel, then adds spots, zones and mannequins and stores them in the level's fields,
 * from which the level's class runs the play. Positions are pairs of x, from goal to goal, and z,
 * across the pitch, with the centre spot at the origin. The number given to a zone tells the level
 * which zone was touched, so it has to match what that class expects.
 */
#include "scenes/career/level_templates.h"

#include "career/levels/defence_levels.h"
#include "career/levels/dodging_levels.h"
#include "career/levels/kick_levels.h"
#include "career/levels/pass_levels.h"
#include "career/levels/path_levels.h"
#include "career/levels/shooting_levels.h"
#include "career/levels/sprint_career.h"
#include "career/levels/trick_levels.h"
#include "core/text/loc.h"
#include "engine/assets/assets.h"
#include "match/cameras/camera_follow_target.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/challenge_levels/props.h"
#include "scenes/kit/kit.h"
#include "scenes/players/indicator_prefabs.h"
#include "scenes/practice/level_kit.h"

namespace Torvesk::Kestrova {
namespace {

using namespace LevelKit;
using Prefabs::GroundArrow;

constexpr int kForbidden = CareerLevel::kForbidden, kObstacle = PairPassLevel::kObstacle;
constexpr float kGoalX = Pitch::kGoalLineX;

// Parts

/// With its fireworks round the place where it is won.
template <class T>
T& NewLevel(Node& parent, Vector2 finish, bool userPlaysA = true) {
  // userPlaysA is passed straight on to the level kit; only Penalty gives it a value other than
  // the default.
  T& level = Level<T>(parent, "level", userPlaysA);
  // The four sparks hang from one spot at the finish, at the corners of a 12 by 24 rectangle.
  // AddLandingTargets relies on that common parent.
  level.sparks = Spots(Spot(&level, finish, 0), {{-6, 12}, {6, 12}, {-6, -12}, {6, -12}}, 0);
  return level;
}

void AddCorners(PratciseCheckpoint& zone) {
  // The size is read once from the collider, so the zone must have its final size by now; cones do
  // not follow a later change. A 14 by 8 zone gets them at 7 and 4 either side of its middle.
  const Vector3 half = zone.node->Get<BoxCollider>()->size / 2;
  for (const float x : {-half.x, half.x}) {
    for (const float z : {-half.z, half.z}) Prefabs::Cone(*zone.node, {x, z});
  }
}

PratciseCheckpoint& Finish(Kit::Widget level, Vector2 at, Vector2 size, int intData) {
  PratciseCheckpoint& finish = Zone(level, at, size, intData);
  // The text is held to the tighter of the two sides: a 14 by 8 finish gives the smaller of 3.89
  // and 6.4, so 3.89.
  finish.text = GroundText(&finish, {}, Loc::Get("pratcise_zone_finish"), std::min(size.x / 3.6f, size.y * 0.8f));
  AddCorners(finish);
  return finish;
}

/// Red lines along both sides of a course, and one behind its start.
Zones Borders(Kit::Widget level, float fromX, float toX, float halfWidth) {
  // The end at toX stays open. For a course from -46 to 59 with a half width of 20, the back line
  // stands at x -46 and the side lines are 105 long, centred on x 6.5 at z -20 and 20.
  constexpr float kThickness = 1.5f;
  Zones borders{Zone(level, {fromX, 0}, {kThickness, 2 * halfWidth}, kForbidden)};
  for (const float z : {-halfWidth, halfWidth}) {
    borders.push_back(Zone(level, {(fromX + toX) / 2, z}, {toX - fromX, kThickness}, kForbidden));
  }
  for (PratciseCheckpoint* border : borders) border->RedColors();
  return borders;
}

/// What an opponent carries round with him.
PratciseCheckpoint& DangerZone(Kit::Widget level, Vector2 at = {}) {
  PratciseCheckpoint& zone = Zone(level, at, {4.5f, 4.5f}, kForbidden);
  zone.SetAlpha(1, 0.5f, 0);
  return zone;
}

// Gives DangerZone the plain form of a factory that takes a node alone, since a default argument
// is not part of a function's type.
Ref<PratciseCheckpoint> DangerZonePrefab(Node& level) { return DangerZone(level); }

/// The wall that closes in from behind; when parked, its front is at x -70.
PratciseCheckpoint& ChasingWall(Kit::Widget level) {
  // The zone's position is its middle, 180 behind its front, so parking the front at -70 means a
  // centre of x -250. It is as wide as the pitch, so there is no way round it.
  PratciseCheckpoint& wall = Zone(level, {}, {360, 2 * Pitch::kTouchLineZ}, kObstacle);
  wall.SetAlpha(1, 0.55f, 0);
  return wall;
}

/// A zone that only its mannequins report for.
PratciseCheckpoint& MannequinRow(Kit::Widget parent, Vector2 at, int intData = kObstacle) {
  // The 1 by 1 size is only nominal, as the zone is unseen and its own collider is switched off in
  // the next step.
  PratciseCheckpoint& row = Unseen(Zone(parent, at, {1, 1}, intData));
  row.node->Get<BoxCollider>()->SetEnabled(false);
  return row;
}

/// Three pairs of mannequins on a circle.
Node& Rotor(Kit::Widget level, Vector2 at) {
  // The ring picture is 2 * 7 + 1 = 15 across, so it reaches half a unit beyond the circle on
  // which the mannequins stand.
  constexpr float kRadius = 7;
  Node& rotor = Spot(level, at, 0);
  GroundPicture(rotor, {}, Vector2::kOne * (2 * kRadius + 1), Kit::Art("pitch/dashed_ring.png"),
                Kit::kWhite.WithAlpha(0.35f));
  // Each pair hangs from a pivot at the centre, and the pivots are 120 degrees apart. Turning the
  // rotor's node therefore carries all three pairs round together.
  for (const float yaw : {60.0f, 180.0f, 300.0f}) MannequinRow(Spot(rotor, {}, yaw), {0, kRadius}).SetPanaci(2, true);
  return rotor;
}

void AddMannequins(Mannequins& crowd, Node& level, std::initializer_list<Vector2> places) {
  // Both meshes are loaded here because the level needs them to recolour a mannequin while it
  // runs; the mannequins themselves report kObstacle.
  crowd.yellowPanakMesh = Prefabs::PropMesh("mannequin_yellow");
  crowd.redPanakMesh = Prefabs::PropMesh("mannequin_red");
  for (const Vector2 at : places) crowd.panakTargets.push_back(Prefabs::LooseMannequin(level, at, kObstacle));
}

/// The taker and the camera stand behind the ball, facing `yaw`. The spot itself is turned by `skew` beyond that.
void AddKickRig(FreeKickLevel& level, Vector2 ball, float yaw, float skew = 0) {
  // The call is qualified because this wrapper bears the same name. It only copies the rig's three
  // spots into the fields of the level.
  const KickRig rig = LevelKit::AddKickRig(&level, ball, yaw, skew);
  level.ballPosition = rig.ball;
  level.playerPosition = rig.player;
  level.cameraPosition = rig.camera;
}

void AddLandingTargets(LandingTargets& targets, CareerLevel& level, std::initializer_list<float> xs, Vector2 size) {
  // This needs the sparks that NewLevel makes, and takes their common parent so that the fireworks
  // can be moved as a group to a target. Both callers pass one level twice, once for each of its
  // two base classes.
  targets.sparksParent = level.sparks.front()->Parent();
  for (const float x : xs) {
    targets.checkpoints.push_back(Zone(&level, {x, 0}, size, 1));
    targets.checkpoints.back()->SetAlpha(1, 0.5f, 0);
    AddCorners(*targets.checkpoints.back());
  }
}

// Running

Ref<PratciseData> Gates(Node& parent) {
  // Five numbered zones stand 25 apart at x -40, -15, 10, 35 and 60, the last on the spot of the
  // fireworks. Their data counts from 0 but their labels from 1.
  auto& level = NewLevel<MovementCareer1>(parent, {60, 0});
  level.startPosition = Spot(&level, {-65, 0});
  for (int i = 0; i < 5; ++i) {
    level.checkpoints.push_back(
        Zone(&level, {-40 + 25.0f * static_cast<float>(i), 0}, {10, 10}, i, std::to_string(i + 1)));
  }
  return level;
}

Ref<PratciseData> SprintRace(Node& parent) {
  // Lane centres at z 2 and 12 put the lines at -3, 7 and 17, so each lane is 10 wide.
  constexpr float kOwnLane = 2, kRivalLane = 12;
  auto& level = NewLevel<SprintCareer>(parent, {50, 7});
  level.playerStartPosition = Spot(&level, {-45, kOwnLane});
  // The rival starts 10 ahead: he has 85 to run to the finish's middle, the player 95.
  level.enemyStartPosition = Spot(&level, {-35, kRivalLane});
  level.playerEndCheckpoint = Finish(&level, {50, kOwnLane}, {14, 8}, 1);
  // The data 1 and 2 tell the two finishes apart, so that the level knows whose was reached.
  level.enemyEndCheckpoint = Finish(&level, {50, kRivalLane}, {14, 8}, 2);
  level.cameraTarget = Spot(&level, {});
  level.arrows = {GroundArrow(*level.node, {-36, kOwnLane}), GroundArrow(*level.node, {-26, kRivalLane})};
  for (const float z : {-3.0f, 7.0f, 17.0f}) {
    // Centred on x -3 and 92 long, the lines run from -49 to 43, where the finish zones begin.
    GroundPicture(&level, {-3, z}, {92, 0.35f}, Kit::SolidSprite(), Kit::kWhite.WithAlpha(0.6f));
  }
  return level;
}

template <class T>
T& NewCourse(Node& parent, float startX, float finishX, float halfWidth) {
  // The shared frame of the running levels. Borders begin 10 behind the start and end 7 past the
  // finish's middle, which is the far edge of its 14 deep zone.
  T& level = NewLevel<T>(parent, {finishX, 0});
  level.startPosition = Spot(&level, {startX, 0});
  // Two narrower than the course, so the finish stops 1 short of each side line's centre and 0.25
  // short of its edge, the lines being 1.5 thick.
  level.finishCheckpoint = Finish(&level, {finishX, 0}, {14, 2 * halfWidth - 2}, 0);
  level.borders = Borders(&level, startX - 10, finishX + 7, halfWidth);
  level.arrows = {GroundArrow(*level.node, {startX + 10, 0})};
  return level;
}

Ref<PratciseData> Oncoming(Node& parent) {
  auto& level = NewCourse<MovementCareer2>(parent, -36, 52, 20);
  // The level receives the function rather than a finished zone, so that it can make as many as it
  // needs.
  level.checkpointPrefab = DangerZonePrefab;
  return level;
}

Ref<PratciseData> Patrols(Node& parent) {
  auto& level = NewCourse<MovementCareer3>(parent, -50, 48, 26);
  for (const float x : {-25.0f, 0.0f, 25.0f}) level.checkpoints.push_back(DangerZone(&level, {x, 0}));
  level.bubbleFocusPoint = FocusPoint(&level, AboveStick());
  return level;
}

Ref<PratciseData> RushHour(Node& parent) {
  auto& level = NewCourse<Invaders>(parent, -62, 52, 24);
  level.checkpointPrefab = DangerZonePrefab;
  // Spawn points and directions pair up by index. Each pair shares its x and lies on opposite
  // sides of the course, outside the borders at z -24 and 24: the first goes from z 40 to -58.
  level.spawnPointPos = Spots(&level, {{-25, 40}, {0, -40}, {25, 40}});
  level.directionPos = Spots(&level, {{-25, -58}, {0, 58}, {25, -58}});
  level.bubbleFocusPoint = FocusPoint(&level, AboveStick());
  return level;
}

Ref<PratciseData> RedWall(Node& parent) {
  auto& level = NewCourse<DeathOfWall>(parent, -56, 62, 24);
  level.wall = ChasingWall(&level);
  // fromPos, toPos and movingCheckpoints pair up by index, so a new crossing needs an entry in
  // both lists; the loop below then adds its zone. The zones are made at the centre and have no
  // place of their own yet.
  level.fromPos = Spots(&level, {{-24, 18}, {8, -18}, {40, 18}});
  level.toPos = Spots(&level, {{-24, -18}, {8, 18}, {40, -18}});
  for (std::size_t i = 0; i < level.fromPos.size(); ++i) level.movingCheckpoints.push_back(DangerZone(&level));
  AddMannequins(level, *level.node, {{-37, 8}, {-37, -9}, {-8, 0}, {-8, 14}, {-8, -14}, {24, 6}, {24, -6}, {24, 17}});
  return level;
}

Ref<PratciseData> Lava(Node& parent) {
  constexpr int kColumns = 10, kRows = 5;
  constexpr float kTile = 10;
  auto& level = NewLevel<FloorIsLava>(parent, {45, 0});
  // Tiles are stored row by row, so an index is row * 10 + column. Index 20 is column 0 of row 2,
  // at x -45 and z 0; index 49 is at x 45 and z 20.
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    const Vector2 at = Vector2(static_cast<float>(column) - 4.5f, static_cast<float>(row - 2)) * kTile;
    PratciseCheckpoint& tile = Zone(&level, at, Vector2::kOne * (kTile - 0.4f));
    // The ball runs ahead of him and trips the tiles too, so they forgive a cut corner.
    tile.node->Get<BoxCollider>()->size = {5.5f, 20, 5.5f};
    tile.SetAlpha(0.5f, 0.8f, 0);
    level.allCheckpoints.push_back(tile);
  }
  // From the middle of the left edge: right, up and down.
  const auto path = [&level](std::string_view steps) {
    // Indexes start at 20, the middle of the left edge. A step right adds 1, up adds 10 and any
    // letter but r and u takes 10 away. Nothing checks the range, so a path must keep within the
    // five rows and take at most nine steps right, or it would run on into the next row.
    int at = 2 * kColumns;
    Zones tiles{level.allCheckpoints[at]};
    for (const char step : steps)
      tiles.push_back(level.allCheckpoints[at += step == 'r' ? 1 : (step == 'u' ? kColumns : -kColumns)]);
    return tiles;
  };
  // Each pattern has nine steps right and as many up as down, so it ends on tile 29 at x 45 and z
  // 0, where the fireworks stand. This one goes 20, 21, 22, 32 and on to 35, down to 15, along to
  // 18, then 28 and 29.
  level.pattern1 = path("rrurrrddrrrur");
  level.pattern2 = path("urrrddrrrurrr");
  level.pattern3 = path("drrruurrrdrrr");
  level.arrows = {GroundArrow(*level.node, {}, 0, 7)};
  level.arrowAlpha = 1;

  level.timerTr = Spot(&level, {}, 0);
  Canvas* dial = level.timerTr->AddChild<Canvas>("dial", {0, 7, 0});
  dial->SetSpace(CanvasSpace::World);
  // At this scale the back disc is about 3.5 across and the timer's disc about 2.9, which leaves a
  // dark rim round the dial.
  dial->node->SetLocalScale(0.03f);
  dial->node->Add<LookAtCamera>();
  Kit::Disc(dial, At::Center(116, 116), Kit::kBar);
  level.timerImg = Kit::Disc(dial, At::Center(96, 96));
  level.timerImg->fill = UiImage::Fill::Anticlockwise;
  return level;
}

// Passing

template <class T>
T& NewPair(Node& parent, Vector2 first, Vector2 zoneSize) {
  T& level = NewLevel<T>(parent, {});
  // The second place mirrors the first through the centre spot: {-17, 0} puts the pair at x -17
  // and 17.
  level.playersPos = {Zone(&level, first, zoneSize), Zone(&level, -first, zoneSize)};
  level.cameraPoint = Spot(&level, {0, -9});
  return level;
}

Ref<PratciseData> OneTwo(Node& parent) {
  auto& level = NewPair<PassCareer1>(parent, {-17, 0}, {20, 28});
  // Each line sits on a spot of its own at the centre with a nominal size, so the gate and the two
  // forbidden lines can be placed one by one.
  const auto line = [&level](int intData) { return &AddZone(Spot(&level, {}), {1, 1}, intData); };
  level.gateCp = line(PassCareer1::kGate);
  level.middleLineTop = line(kForbidden);
  level.middleLineBottom = line(kForbidden);
  // Both cones hang from the gate, so they go wherever it goes.
  level.topKuzel = Prefabs::Cone(*level.gateCp->node, {});
  level.bottomKuzel = Prefabs::Cone(*level.gateCp->node, {});
  return level;
}

Ref<PratciseData> SoftTouch(Node& parent) {
  auto& level = NewLevel<PassCareer2>(parent, {});
  level.startPosition = Spot(&level, {-35, 0});
  level.cameraPoint = Spot(&level, {0, -4});
  level.grassDrag = 1.2f;
  // The zones are 26 deep and so overlap: the first covers x -22 to 4, the second -5 to 21. The
  // spot where a ball stops can lie in two of them.
  AddLandingTargets(level, level, {-9, 8, 22}, {26, 16});
  return level;
}

Ref<PratciseData> FindTheGap(Node& parent) {
  auto& level = NewPair<PassCareer3>(parent, {0, -14}, {18, 16});
  // This equals the distance between the rows below, from -55 to -33 and so on; change them
  // together to keep the gaps even.
  level._panakSpacing = 22;
  for (const float x : {-55.0f, -33.0f, -11.0f, 11.0f, 33.0f}) level.walls.push_back(MannequinRow(&level, {x, 0}));
  level.arrow = GroundArrow(*level.node, {}, 0, 8);
  return level;
}

Ref<PratciseData> PerfectTiming(Node& parent) {
  auto& level = NewPair<PassCareer4>(parent, {0, -15}, {18, 16});
  for (const float x : {-40.0f, -7.0f, 26.0f}) level.walls.push_back(MannequinRow(&level, {x, 0}));
  // The rotor turns between the two players: its mannequins, 7 from the centre, just reach the
  // inner edges of their zones at 15 - 8 = 7.
  level.rotatingColliders = Rotor(&level, {});
  return level;
}

Ref<PratciseData> SetUpPlay(Node& parent) {
  auto& level = NewLevel<PassAndShoot>(parent, {kGoalX - 6, 0});
  // Both players' spots begin at the centre, as does the corridor's zone; they exist here so that
  // the level has something to place.
  level.playersPos = Spots(&level, {{}, {}});
  level.passCheckpoint = Zone(&level, {}, {1, 1}, PassAndShoot::kCorridor);
  level.passCheckpoint->SetAlpha(0.7f, 0.12f, 0);
  level.goalCheckpoint = GoalMark(&level);
  level.helpCameraTr = Spot(&level, {});
  level.arrow = GroundArrow(*level.node, {}, 0, 8);
  level.bubbleFocusPoint = FocusPoint(&level, AboveButtons());
  return level;
}

Ref<PratciseData> Relay(Node& parent) {
  constexpr Vector2 kLast{38, -10}, kCircled{10, 8};
  auto& level = NewLevel<SaveTheBall>(parent, kLast);
  // The fourth place is the middle of the rotor and the last is the middle of the finish zone, so
  // the shared constants keep each pair together.
  level.positions = Spots(&level, {{-48, -6}, {-26, 14}, {-16, -14}, kCircled, kLast});
  level.wall = ChasingWall(&level);
  level.finishCheckpoint = Zone(&level, kLast, {12, 12});
  AddCorners(*level.finishCheckpoint);
  Node& track = Spot(&level, {-24, 0}, 0);
  // The two rows stand at -7 and 7 on the track, which is this spacing; both hang from the track's
  // node, so it moves them as one train.
  level._panakSpacing = 14;
  for (const float x : {-7.0f, 7.0f}) level.train.push_back(MannequinRow(track, {x, 0}));
  level.rotatingColliders = Rotor(&level, kCircled);
  AddMannequins(level, *level.node, {{-41, 9}, {-2, -12}, {27, 5}, {22, -8}});
  level.cameraFocus = Spot(&level, {});
  level.playerHighlight = GroundPicture(&level, {}, {7, 7}, Kit::Art("pitch/ring.png"), Kit::kGold)->node;
  level.aimLine = Prefabs::GroundLine(*level.node);
  level.aimLineLength = 24;
  return level;
}

// Shooting and kicks

template <class T>
T& NewShootingLevel(Node& parent) {
  T& level = NewLevel<T>(parent, {kGoalX - 6, 0});
  level.playerPos = Spot(&level, {80, -4});
  level.aimLine = Prefabs::GroundLine(*level.node);
  return level;
}

Ref<PratciseData> OpenGoal(Node& parent) {
  auto& level = NewShootingLevel<ShootingCareer1>(parent);
  level.pc = GoalMark(&level);
  level.arrows = {GroundArrow(*level.node, {88, 0})};
  level.arrowAlpha = 0.3f;
  return level;
}

Ref<PratciseData> PickYourSpot(Node& parent) {
  auto& level = NewShootingLevel<ShootingCareer2>(parent);
  // The parent stands 0.5 in front of the goal line at a height of 2.5. The three zones start on
  // that very point, so their offsets within it are measured from the middle of the mouth.
  Node& mouth = level.node->AddChild("mouth", {kGoalX - 0.5f, 2.5f, 0});
  for (int i = 0; i < 3; ++i) {
    level.checkpoints.push_back(UprightZone(mouth, {}, 1, 1));
    level.checkpoints.back()->SetAlpha(1, 0.75f, 0);
  }
  return level;
}

Ref<PratciseData> BlockedView(Node& parent) {
  auto& level = NewShootingLevel<ShootingCareer4>(parent);
  level.pc = GoalMark(&level);
  // The row reports a miss here, not an obstacle as in the passing levels.
  level.panaciTr = MannequinRow(&level, {}, ShootingLevel::kMiss).node;
  // Listed from the middle outwards and 1.4 apart, so the first two alone already make a wall
  // centred on the row.
  for (const float z : {-0.7f, 0.7f, -2.1f, 2.1f})
    level.panaci.push_back(Prefabs::MannequinAt(*level.panaciTr, {0, z}, 90));
  return level;
}

Ref<PratciseData> Bullseye(Node& parent) {
  auto& level = NewLevel<ShootingCareer3>(parent, {kGoalX - 2, 0});
  // The taker and camera look along +x at the goal with yaw 90, while the ball's spot itself is
  // turned to 90 + 45 = 135.
  AddKickRig(level, {}, 90, 45);
  level._targetSize = 5;
  level._brankaHeight = 5.8f;
  level.targetCheckpoint = UprightZone(Spot(&level, {kGoalX - 0.5f, 0}, 0), {}, 1, 1, ShootingLevel::kTarget);
  level.targetCheckpoint->SetAlpha(1, 0.6f, 0);
  return level;
}

Ref<PratciseData> FreeKick(Node& parent) {
  auto& level = NewLevel<KicksCareer1>(parent, {kGoalX - 2, 0});
  AddKickRig(level, {74, 0}, 90);
  level.hidePlayerArrow = true;
  level.pc = GoalMark(&level);
  level.panaciPosition = Spot(&level, {}, -45);
  // All three start on one point of their common parent; spreading them into a wall is left to the
  // level.
  for (int i = 0; i < 3; ++i) level.panaci.push_back(Prefabs::MannequinAt(*level.panaciPosition, {}, -45));
  return level;
}

Ref<PratciseData> Penalty(Node& parent, bool taking) {
  // One layout serves both roles: registered with true the user takes the penalties, with false he
  // saves them.
  auto& level = NewLevel<KicksCareer2>(parent, {kGoalX - 2, 0}, taking);
  level.brankarShadowPrefab = Prefabs::KeeperShadow;
  level.shotSpeedMod = 0.8f;
  return level;
}

Ref<PratciseData> GoalKick(Node& parent) {
  auto& level = NewLevel<KicksCareer3>(parent, {});
  // Yaw 270 faces -x, up the pitch away from this goal. The targets at 45, 35 and 25 are then 43,
  // 53 and 63 from the ball, each farther than the one before.
  AddKickRig(level, {88, 0}, 270);
  level.brankarShadowPrefab = Prefabs::KeeperShadow;
  level.grassDrag = 0.8f;
  AddLandingTargets(level, level, {45, 35, 25}, {32, 26});
  return level;
}

// Defending

template <class T>
T& NewDuel(Node& parent, float defenderX, float dribblerX) {
  // The defender must have the smaller x, as the dribbler faces -x towards him. With -25 and 15,
  // the fireworks stand at -5 and the dribbler's goal covers x -58 to -44, behind the defender.
  T& level = NewLevel<T>(parent, {(defenderX + dribblerX) / 2, 0});
  level.defenderPos = Spot(&level, {defenderX, 0});
  level.dribblerPos = Spot(&level, {dribblerX, 0}, 270);
  level.dribblerGoal = Zone(&level, {defenderX - 26, 0}, {14, 50});
  level.helpCameraTr = Spot(&level, {});
  return level;
}

Ref<PratciseData> Pressing(Node& parent) {
  auto& level = NewDuel<DefenceCareer1>(parent, -25, 15);
  level.tutorialHandPoint = {480, -140};
  return level;
}

Ref<PratciseData> SlideTackle(Node& parent) { return NewDuel<DefenceCareer3>(parent, -28, 16); }

template <class T>
Ref<PratciseData> TwoOnTwo(Node& parent) {
  T& level = NewLevel<T>(parent, {-40, 0});
  // Out of the carrier's lane, so that he has to be gone after.
  level.positions = Spots(&level, {{-29, -4}, {-30, -20}});
  // The opponents face -x, towards the zone and the goal at that end, which the user's pair stands
  // in front of.
  level.enemyPositions = Spots(&level, {{-12, 18}, {-12, -12}}, 270);
  level.pratciseCheckpoint = Zone(&level, {-88, 0}, {20, 48});
  level.goal = Spot(&level, {-kGoalX, 0});
  return level;
}

// Tricks

PratciseCheckpoint& ActionZone(TrickLevel& level, Vector2 at, Vector2 size) {
  PratciseCheckpoint& zone = Zone(&level, at, size, TrickLevel::kActionZone);
  // The level's own answer picks the words on the ground, so one zone serves both the trick levels
  // and those that ask for a sprint.
  const char* key = level.Asked() == TrickLevel::Action::Trick ? "pratcise_zone_trick" : "controls_sprint";
  // The words lie 3 inside the edge at the lower z: a zone 26 wide has them at z -10.
  zone.text = GroundText(&zone, {0, 3 - size.y / 2}, Loc::Get(key), 4.5f);
  return zone;
}

template <class T>
Ref<PratciseData> TrickRun(Node& parent) {
  T& level = NewLevel<T>(parent, {26, 0});
  level.playerPos = Spot(&level, {-40, 0});
  level.checkpoints = {ActionZone(level, {-10, 0}, {30, 26}), Finish(&level, {26, 0}, {14, 26}, 2)};
  // The returned zones are not kept, as the level's node already holds them. The side lines end at
  // 33, the far edge of the finish.
  Borders(&level, -50, 33, 14);
  return level;
}

Ref<PratciseData> Breakaway(Node& parent) {
  auto& level = NewLevel<TrickCareer3>(parent, {kGoalX - 6, 0});
  level.playerPos = Spot(&level, {14, 0});
  // The run leads through the action zone from x 28 to 52, then into the second zone from 67 to
  // 93, which carries data 2 like the finish of TrickRun.
  level.checkpoints = {ActionZone(level, {40, 0}, {24, 20}), Zone(&level, {80, 0}, {26, 34}, 2)};
  GroundText(level.checkpoints.back(), {0, -14}, Loc::Get("career_zone_shoot"), 4.5f);
  level.goalCheckpoint = GoalMark(&level);
  return level;
}

Ref<PratciseData> RoundTheKeeper(Node& parent) {
  auto& level = NewLevel<TrickCareer4>(parent, {kGoalX - 6, 0});
  level.playerPos = Spot(&level, {52, 0});
  // Only the action zone stands on the way here; the goal mark completes the level.
  level.checkpoints = {ActionZone(level, {82, 0}, {32, 30})};
  level.goalCheckpoint = GoalMark(&level);
  return level;
}

}  // namespace

// Names are the keys by which levels are looked up, so they must stay as the career's data spells
// them, whatever the builder is called. This has to run before the first career level is opened.
void ProvideCareerLevels() {
  ProvideLevel("MovementCareer1", Gates);
  ProvideLevel("SprintCareer", SprintRace);
  ProvideLevel("MovementCareer2", Oncoming);
  ProvideLevel("MovementCareer3", Patrols);
  ProvideLevel("Invaders", RushHour);
  ProvideLevel("DeathOfWall", RedWall);
  ProvideLevel("FloorIsLava", Lava);
  ProvideLevel("PassCareer1", OneTwo);
  ProvideLevel("PassCareer2", SoftTouch);
  ProvideLevel("PassCareer3", FindTheGap);
  ProvideLevel("PassCareer4", PerfectTiming);
  ProvideLevel("PassAndShoot", SetUpPlay);
  ProvideLevel("SaveTheBall", Relay);
  ProvideLevel("ShootingCareer1", OpenGoal);
  ProvideLevel("ShootingCareer2", PickYourSpot);
  ProvideLevel("ShootingCareer3", Bullseye);
  ProvideLevel("ShootingCareer4", BlockedView);
  ProvideLevel("KicksCareer1", FreeKick);
  ProvideLevel("KicksCareer2", Penalty, true);
  // The same builder under a second name; the last argument is handed on to it as its taking
  // parameter.
  ProvideLevel("KicksCareer2_Saving", Penalty, false);
  ProvideLevel("KicksCareer3", GoalKick);
  ProvideLevel("DefenceCareer1", Pressing);
  // The three two-on-two levels share one layout and differ only in the class that runs it.
  ProvideLevel("DefenceCareer2", TwoOnTwo<DefenceCareer2>);
  ProvideLevel("DefenceCareer3", SlideTackle);
  ProvideLevel("DefenceCareer4", TwoOnTwo<DefenceCareer4>);
  ProvideLevel("DefenceCareer5", TwoOnTwo<DefenceCareer5>);
  ProvideLevel("TrickCareer1", TrickRun<TrickCareer1>);
  ProvideLevel("TrickCareer2", TrickRun<TrickCareer2>);
  ProvideLevel("TrickCareer3", Breakaway);
  ProvideLevel("TrickCareer4", RoundTheKeeper);
}

}  // namespace Torvesk::Kestrova
