#include "scenes/challenge_levels/course_templates.h"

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
using CoursePieces::Piece;
using CoursePieces::kLaneWidth;

// Metres along the pitch.
constexpr float kStartX = -72, kFinishX = 74, kFinishDepth = 6;
constexpr float kBorderThickness = 1.5f;

using Table = std::vector<Piece>;

/// The courses, each a lane of pieces from the start to the finish.
const Table kCourseA{{Kind::Lines, -50}, {Kind::Slalom, -22}, {Kind::Coins, 8}, {Kind::Dummies3, 32}, {Kind::Minigoal, 55}};
const Table kBasicsCourse{{Kind::Lines, -44}, {Kind::Dummies3, -8}, {Kind::Coins, 30}};
const Table kCourseB{
    {Kind::Dummies, -50}, {Kind::Coins4, -22}, {Kind::Rotator, 5}, {Kind::SlidingLines, 32}, {Kind::Coins3, 56}};
const Table kCourseC{{Kind::AroundCones, -45}, {Kind::Dummies2, -15}, {Kind::Coins2, 15}, {Kind::AroundCones2, 45}};
const Table kEnemyRace{{Kind::Dummies, -45}, {Kind::Dummies, -15}, {Kind::Dummies, 15}, {Kind::Dummies, 45}};

Course BuildLane(Node& level, const Table& table, float laneZ) {
  Course pieces;
  for (const Piece& piece : table) pieces.push_back(CoursePieces::Build(level, piece.kind, {piece.x, laneZ}));
  return pieces;
}

PratciseCheckpoint& FinishLine(Node& level, float laneZ, int intData = MiniGameLevel::kFinish) {
  PratciseCheckpoint& finish = Zone(level, {kFinishX, laneZ}, {kFinishDepth, kLaneWidth - 2}, intData);
  finish.text = GroundText(&finish, {}, Loc::Get("pratcise_zone_finish"), 4.5f);
  finish.text->node->SetLocalEulerAngles({90, -90, 0});
  for (const float z : {-kLaneWidth / 2 + 1, kLaneWidth / 2 - 1}) Prefabs::Cone(*finish.node, {0, z});
  return finish;
}

/// Lines along both sides of a lane and one behind its start, with that code.
void Borders(Node& level, float laneZ, int intData) {
  constexpr float kFrom = kStartX - 8, kTo = kFinishX + kFinishDepth;
  Zone(level, {kFrom, laneZ}, {kBorderThickness, kLaneWidth}, intData).RedColors();
  for (const float side : {-1.0f, 1.0f}) {
    Zone(level, {(kFrom + kTo) / 2, laneZ + side * (kLaneWidth / 2 + kBorderThickness / 2)},
         {kTo - kFrom, kBorderThickness}, intData)
        .RedColors();
  }
}

template <class T>
T& NewRace(Node& parent, float laneZ) {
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
  const float laneZ = rivalCourse ? kOwnLane : kSoloLane;
  auto& level = NewRace<CrossRaceCareer>(parent, laneZ);
  level.obstacles = BuildLane(*level.node, *course, laneZ);
  if (basics) level.obstaclesBasics = BuildLane(*level.node, *basics, laneZ);
  Borders(*level.node, laneZ, MiniGameLevel::kBounds);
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
  for (const Obstacle* piece : level.enemyObstacles) {
    for (const Target* dummy : piece->targets) level.enemyPanaks.push_back(dummy->node);
  }
  level.arrow2 = Prefabs::GroundArrow(*level.node, {kStartX + 9, kRivalLane});
  Borders(*level.node, kOwnLane, MiniGameLevel::kBounds);
  Borders(*level.node, kRivalLane, MiniGameLevel::kLosingLine);
  return level;
}

}  // namespace

void ProvideCourseLevels() {
  ProvideLevel("CrossRaceCareer_A", CrossRace, &kCourseA, nullptr, &kBasicsCourse);
  ProvideLevel("CrossRaceCareer_B", CrossRace, &kCourseB, &kCourseB, nullptr);
  ProvideLevel("CrossRaceCareer_C", CrossRace, &kCourseC, nullptr, nullptr);
  ProvideLevel("EnemyRaceCareer", EnemyRace);
}

}  // namespace Torvesk::Kestrova
