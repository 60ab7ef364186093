/*
 * Puts together whole levels that are run from a start to a finish along x, and registers a
 * builder for each under its name. The races lay tables of obstacle pieces along one or two lanes,
 * with `NewRace` making the parts they share. The runs place their own zones, gates and mannequins
 * on a single field centred on z 0, on top of what `NewRun` makes. A rival's lane has its own
 * start, finish and obstacle list, apart from the player's. The codes given to zones are chosen
 * level by level.
 */
#include "scenes/challenge_levels/course_templates.h"

#include "challenge_levels/obstacle_runs.h"
#include "challenge_levels/props/target.h"
#include "challenge_levels/races.h"
#include "core/text/loc.h"
#include "core/widgets/effects.h"
#include "scenes/challenge_levels/course_pieces.h"
#include "scenes/challenge_levels/props.h"
#include "scenes/kit/kit.h"
#include "scenes/practice/level_kit.h"

namespace Torvesk::Kestrova {
namespace {

using namespace LevelKit;
using CoursePieces::Kind;
using CoursePieces::kLaneWidth;
using CoursePieces::Piece;

// Metres along the pitch.
constexpr float kStartX = -72, kFinishX = 74, kFinishDepth = 6;
constexpr float kBorderThickness = 1.5f;

using Table = std::vector<Piece>;

/// The courses, each a lane of pieces from the start to the finish.
const Table kCourseA{
    {Kind::Lines, -50}, {Kind::Slalom, -22}, {Kind::Coins, 8}, {Kind::Dummies3, 32}, {Kind::Minigoal, 55}};
const Table kBasicsCourse{{Kind::Lines, -44}, {Kind::Dummies3, -8}, {Kind::Coins, 30}};
const Table kCourseB{
    {Kind::Dummies, -50}, {Kind::Coins4, -22}, {Kind::Rotator, 5}, {Kind::SlidingLines, 32}, {Kind::Coins3, 56}};
const Table kCourseC{{Kind::AroundCones, -45}, {Kind::Dummies2, -15}, {Kind::Coins2, 15}, {Kind::AroundCones2, 45}};
// The same piece four times, 30 metres apart; both lanes of `EnemyRace` are built from this one
// table, so they match.
const Table kEnemyRace{{Kind::Dummies, -45}, {Kind::Dummies, -15}, {Kind::Dummies, 15}, {Kind::Dummies, 45}};

// The pieces keep the order of the table. The tables above list them by rising x, so the list also
// follows the order in which a runner meets them; keep new rows sorted.
Course BuildLane(Node& level, const Table& table, float laneZ) {
  Course pieces;
  for (const Piece& piece : table) pieces.push_back(CoursePieces::Build(level, piece.kind, {piece.x, laneZ}));
  return pieces;
}

PratciseCheckpoint& FinishLine(Node& level, float laneZ, int intData = MiniGameLevel::kFinish) {
  PratciseCheckpoint& finish = Zone(&level, {kFinishX, laneZ}, {kFinishDepth, kLaneWidth - 2}, intData);
  finish.text = GroundText(&finish, {}, Loc::Get("pratcise_zone_finish"), 4.5f);
  finish.text->node->SetLocalEulerAngles({90, -90, 0});
  // The cones are children of the finish, so z -14 and 14 are measured from its centre and mark
  // the ends of its 28 metres.
  for (const float z : {-kLaneWidth / 2 + 1, kLaneWidth / 2 - 1}) Prefabs::Cone(*finish.node, {0, z});
  return finish;
}

/// Lines along both sides of a lane and one behind its start, with that code.
void Borders(Node& level, float laneZ, int intData) {
  // The lines run from x -80 to 80. Each side line is pushed out by half its thickness, to 15.75
  // from the middle of the lane, so its inner edge falls on the lane's edge and takes nothing from
  // the width.
  constexpr float kFrom = kStartX - 8, kTo = kFinishX + kFinishDepth;
  Zone(&level, {kFrom, laneZ}, {kBorderThickness, kLaneWidth}, intData).RedColors();
  for (const float side : {-1.0f, 1.0f}) {
    Zone(&level, {(kFrom + kTo) / 2, laneZ + side * (kLaneWidth / 2 + kBorderThickness / 2)},
         {kTo - kFrom, kBorderThickness}, intData)
        .RedColors();
  }
}

template <class T>
T& NewRace(Node& parent, float laneZ) {
  // The level comes first, as the other parts are made under it. The start lies at x -72 and the
  // arrow 9 metres ahead of it.
  T& level = Level<T>(parent, "level");
  level.sparks = Spots(Spot(&level, {kFinishX, laneZ}, 0), {{-6, 10}, {6, 10}, {-6, -10}, {6, -10}}, 0);
  level.startPosition = Spot(&level, {kStartX, laneZ});
  level.endCheckpoint = FinishLine(*level.node, laneZ);
  level.arrow = Prefabs::GroundArrow(*level.node, {kStartX + 9, laneZ});
  level.cameraTarget = Spot(&level, {kStartX, laneZ}, 0);
  return level;
}

Ref<PratciseData> CrossRace(Node& parent, const Table* course, const Table* rivalCourse, const Table* basics) {
  constexpr float kSoloLane = -9, kOwnLane = -15, kRivalLane = 15;
  // With a rival the lanes are centred on z -15 and 15 and meet at z 0. Alone, the lane moves in
  // to -9 and covers z -24 to 6.
  const float laneZ = rivalCourse ? kOwnLane : kSoloLane;
  auto& level = NewRace<CrossRaceCareer>(parent, laneZ);
  level.obstacles = BuildLane(*level.node, *course, laneZ);
  // Stands on the same lane as the main course, in a list of its own, so the level can tell the
  // two sets apart.
  if (basics) level.obstaclesBasics = BuildLane(*level.node, *basics, laneZ);
  Borders(*level.node, laneZ, MiniGameLevel::kBounds);
  // A null `rivalCourse` means no rival: none of the enemy fields is set here. `course` is read in
  // every case and must not be null.
  if (rivalCourse) {
    level.enemyPlayerActive = true;
    level.enemyStartPosition = Spot(&level, {kStartX, kRivalLane});
    level.enemyEndCheckpoint = FinishLine(*level.node, kRivalLane);
    level.enemyObstacles = BuildLane(*level.node, *rivalCourse, kRivalLane);
    level.arrow2 = Prefabs::GroundArrow(*level.node, {kStartX + 9, kRivalLane});
    Borders(*level.node, kRivalLane, MiniGameLevel::kBounds);
  }
  return level;
}

Ref<PratciseData> EnemyRace(Node& parent) {
  constexpr float kOwnLane = 15, kRivalLane = -15;
  auto& level = NewRace<EnemyRaceCareer>(parent, kOwnLane);
  level.obstacles = BuildLane(*level.node, kEnemyRace, kOwnLane);
  level.enemyStartPosition = Spot(&level, {kStartX, kRivalLane});
  level.enemyEndCheckpoint = FinishLine(*level.node, kRivalLane);
  level.enemyObstacles = BuildLane(*level.node, kEnemyRace, kRivalLane);
  // Relies on pieces that fill `targets` while they are built, as `Kind::Dummies` does: four
  // pieces of three mannequins give 12 nodes. A piece that makes its mannequins later would add
  // nothing.
  for (const Obstacle* piece : level.enemyObstacles) {
    for (const Target* dummy : piece->targets) level.enemyPanaks.push_back(dummy->node);
  }
  level.arrow2 = Prefabs::GroundArrow(*level.node, {kStartX + 9, kRivalLane});
  Borders(*level.node, kOwnLane, MiniGameLevel::kBounds);
  // The lines round the rival's lane carry another code than the player's, so the level can tell
  // which lane was left.
  Borders(*level.node, kRivalLane, MiniGameLevel::kLosingLine);
  return level;
}

// The runs through fixed courses

/// A zone across the course at that x, turned so that its size runs along z.
PratciseCheckpoint& CrossZone(Node& level, Vector2 at, float width, int intData) {
  PratciseCheckpoint& zone = Zone(&level, at, {width, 1}, intData);
  zone.node->SetLocalEulerAngles({0, 90, 0});
  return zone;
}

/// A gate and its two barrier lines at each x; the level lays them out.
template <class T>
void AddGates(T& level, std::initializer_list<float> xs, float width, int gateCode) {
  // The three lists share an index: gate i goes with top line i and bottom line i, so add to all
  // of them in one pass. The cones are children of the gate and move with it.
  for (const float x : xs) {
    level.gates.push_back(CrossZone(*level.node, {x, 0}, width, gateCode));
    level.gateTopLines.push_back(CrossZone(*level.node, {x, 0}, 1, MiniGameLevel::kPenalty));
    level.gateBottomLines.push_back(CrossZone(*level.node, {x, 0}, 1, MiniGameLevel::kPenalty));
    Prefabs::Cone(*level.gates.back()->node, {-width / 2, 0});
    Prefabs::Cone(*level.gates.back()->node, {width / 2, 0});
  }
}

/// Borders at ±`halfWidth`, and one behind the start.
CheckpointList FieldBorders(Node& level, float fromX, float toX, float halfWidth, int intData) {
  // The line behind the start is the first entry, then the sides at -z and +z. From -58 to 64, as
  // in `ChaseRun`, the side lines are 122 long and centred on x 3.
  CheckpointList borders{Zone(&level, {fromX, 0}, {kBorderThickness, 2 * halfWidth}, intData)};
  for (const float z : {-halfWidth, halfWidth}) {
    borders.push_back(Zone(&level, {(fromX + toX) / 2, z}, {toX - fromX, kBorderThickness}, intData));
  }
  for (PratciseCheckpoint* border : borders) border->RedColors();
  return borders;
}

/// The level, and its finish in `finish`.
template <class T>
T& NewRun(Node& parent, float startX, float finishX, float finishWidth, int finishCode,
          Ref<PratciseCheckpoint>& finishLine) {
  T& level = Level<T>(parent, "level");
  level.sparks = Spots(Spot(&level, {finishX, 0}, 0), {{-6, 10}, {6, 10}, {-6, -10}, {6, -10}}, 0);
  level.startPosition = Spot(&level, {startX, 0});
  level.arrow = Prefabs::GroundArrow(*level.node, {startX + 9, 0});
  PratciseCheckpoint& finish = Zone(&level, {finishX, 0}, {kFinishDepth, finishWidth}, finishCode);
  finish.text = GroundText(&finish, {}, Loc::Get("pratcise_zone_finish"), 4.5f);
  finish.text->node->SetLocalEulerAngles({90, -90, 0});
  // Handed out and not stored in the level, because the levels keep their finish in different
  // places of their checkpoint lists.
  finishLine = finish;
  return level;
}

Ref<PratciseData> ChaseRun(Node& parent) {
  constexpr float kStart = -50, kFinish = 58, kHalfWidth = 26;
  Ref<PratciseCheckpoint> finish;
  auto& level = NewRun<ObstacleRunCareer>(parent, kStart, kFinish, 2 * kHalfWidth - 4, MiniGameLevel::kReward, finish);
  for (const float x : {-15.0f, 15.0f, 42.0f}) {
    PratciseCheckpoint& zone = Zone(&level, {x, 0}, {5, 5}, MiniGameLevel::kPenalty);
    zone.SetAlpha(1, 0.5f, 0);
    level.checkpoints.push_back(zone);
  }
  // Goes in after the three penalty patches, so the finish is the last entry, at index 3.
  level.checkpoints.push_back(finish);
  AddGates(level, {-30, 0, 30}, 2 * ObstacleRunCareer::kGateHalf, MiniGameLevel::kBounds);
  level.borders = FieldBorders(*level.node, kStart - 8, kFinish + kFinishDepth, kHalfWidth, MiniGameLevel::kPenalty);
  level.bubbleFocusPoint = FocusPoint(&level, At::Center(0, -300, 0, 0));
  return level;
}

Ref<PratciseData> PacerRun(Node& parent) {
  constexpr float kStart = -78, kFinish = 80, kHalfWidth = 17, kPacerZ = 18;
  Ref<PratciseCheckpoint> finish;
  auto& level = NewRun<ObstacleRunCareer2>(parent, kStart, kFinish, 2 * ObstacleRunCareer2::kLinesReach,
                                           MiniGameLevel::kFinish, finish);
  level.checkpoints = {finish};
  AddGates(level, {-60, -45, -30}, 2 * ObstacleRunCareer2::kGateHalf, MiniGameLevel::kSpent);
  // The place is measured from the given parent, so a bonus or penalty under a section's spot
  // moves and turns with that section.
  const auto bonus = [&level](Node& parent, Vector2 at) {
    level.goodCheckpoints.push_back(Zone(parent, at, {5, 5}, MiniGameLevel::kReward));
  };
  const auto penalty = [&level](Node& parent, Vector2 at, Vector2 size) {
    level.badCheckpoints.push_back(Zone(parent, at, size, MiniGameLevel::kPenalty));
  };
  // A slalom of four, each with a bonus on one side and a penalty on the other.
  level.slalom = Spot(&level, {-10, 0}, 0);
  for (int i = 0; i < 4; ++i) {
    // The sides alternate. The first pair, at x -10.5, has its bonus at z 7 and its penalty from z
    // -9.5 to -0.5; the second, at x -3.5, has them the other way round.
    const float x = -10.5f + 7 * static_cast<float>(i), side = i % 2 == 0 ? 1.0f : -1.0f;
    bonus(*level.slalom, {x, 7 * side});
    penalty(*level.slalom, {x, -5 * side}, {4, 9});
  }
  // A path along one side, with the other side closed.
  level.verticalPath = Spot(&level, {25, 0}, 0);
  for (const float x : {-7.0f, 0.0f, 7.0f}) bonus(*level.verticalPath, {x, 10});
  // Closes z -11 to 5, while the bonuses at z 10 begin at 7.5, which leaves 2.5 metres between
  // them.
  penalty(*level.verticalPath, {0, -3}, {20, 16});
  // A rotor, with a bonus either side of it.
  level.rotatingColliders = Spot(&level, {55, 0}, 0);
  Prefabs::AddPropLook(*level.rotatingColliders, "bar");
  penalty(*level.rotatingColliders, {}, {26, 1.6f});
  // Has to follow the bar's `penalty` call directly, since `back()` is the zone added last. The
  // ring below is a child of the level, so it doesn't turn with the bar.
  level.badCheckpoints.back()->isMovingObstacle = true;
  GroundPicture(&level, {55, 0}, {27, 27}, Kit::Art("pitch/dashed_ring.png"), Kit::kWhite.WithAlpha(0.3f));
  bonus(*level.node, {67, 11});
  bonus(*level.node, {67, -11});
  // Starts behind the back line at x -86 and one metre outside the middle of the side line at z
  // 17, so it isn't in the runner's way.
  level.panak = Prefabs::MannequinAt(*level.node, {-90, kPacerZ}, 90);
  FieldBorders(*level.node, kStart - 8, kFinish + kFinishDepth, kHalfWidth, MiniGameLevel::kBounds);
  return level;
}

Ref<PratciseData> MannequinField(Node& parent) {
  constexpr float kStart = -50, kFinish = 52, kHalfWidth = 22;
  Ref<PratciseCheckpoint> finish;
  auto& level = NewRun<ObstacleFieldRun>(parent, kStart, kFinish, 2 * kHalfWidth - 2, MiniGameLevel::kFinish, finish);
  for (const float x : {-35.0f, -20.0f, -5.0f, 10.0f, 25.0f, 40.0f}) {
    Target* panak = Prefabs::LooseMannequin(*level.node, {x, 0}, MiniGameLevel::kPenalty);
    panak->checkpoint = panak->node->Get<PratciseCheckpoint>();
    level.panaks.push_back(panak);
    // A thin track across the field, centred on the mannequin's first place, so it shows the
    // stretch from `-kSlideTo` to `kSlideTo`.
    GroundPicture(&level, {x, 0}, {0.3f, 2 * ObstacleFieldRun::kSlideTo}, Kit::SolidSprite(),
                  Kit::kWhite.WithAlpha(0.35f));
  }
  FieldBorders(*level.node, kStart - 8, kFinish + kFinishDepth, kHalfWidth, MiniGameLevel::kBounds);
  return level;
}

}  // namespace

void ProvideCourseLevels() {
  // The tables are passed by address and last as long as the program, so a builder may run at any
  // later time. The three arguments are the course, the rival's course and the basics course, with
  // null for none; the second level gives both runners the same one.
  ProvideLevel("CrossRaceCareer_A", CrossRace, &kCourseA, nullptr, &kBasicsCourse);
  ProvideLevel("CrossRaceCareer_B", CrossRace, &kCourseB, &kCourseB, nullptr);
  ProvideLevel("CrossRaceCareer_C", CrossRace, &kCourseC, nullptr, nullptr);
  ProvideLevel("EnemyRaceCareer", EnemyRace);
  ProvideLevel("ObstacleRunCareer", ChaseRun);
  ProvideLevel("ObstacleRunCareer2", PacerRun);
  ProvideLevel("ObstacleFieldRun", MannequinField);
}

}  // namespace Torvesk::Kestrova
