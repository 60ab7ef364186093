/*
 * Lays out six dead-ball levels and registers a builder for each by name. A builder makes the root
 * with `NewLevel`, then the places of ball, taker and camera with `AddKickRig`, then sets out its
 * targets and stores them in the level's fields. Play runs along +x, from the ball towards the
 * goal. For bowling, skittles and the crate pyramid only the places are built, and the level gets
 * a prefab function to fill them; the mini goals and mannequins are built here at once.
 */
#include "scenes/challenge_levels/shot_level_templates.h"

#include "challenge_levels/shot_levels.h"
#include "engine/render/material.h"
#include "match/stadium/pitch_dimensions.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/challenge_levels/props.h"
#include "scenes/kit/kit.h"
#include "scenes/practice/level_kit.h"

namespace Torvesk::Kestrova {
namespace {

using namespace LevelKit;

constexpr float kGoalX = Pitch::kGoalLineX, kPenaltySpotX = 79;
constexpr Color kCrateWood = Color::Hex(0xC98B45), kLane = Color::Hex(0xFFFFFF).WithAlpha(0.18f);

/// The level's root, with the fireworks round the place where it is won.
template <class T>
T& NewLevel(Node& parent, Vector2 finish) {
  T& level = Level<T>(parent, "level");
  // The four places are offsets from `finish`: with a finish of {40, 0} they lie at x 34 and 46, z
  // 12 and -12.
  level.sparks = Spots(Spot(&level, finish, 0), {{-6, 12}, {6, 12}, {-6, -12}, {6, -12}}, 0);
  return level;
}

/// The ball's spot faces +x; the taker's and the camera's hang under it.
void AddKickRig(SetPieceShotLevel& level, Vector2 ball) {
  // A yaw of 90 turns the spot's own +z onto the level's +x, so whatever hangs under the ball
  // measures the shot's length along z.
  const KickRig rig = LevelKit::AddKickRig(&level, ball, 90);
  level.ballPosition = rig.ball;
  level.playerPosition = rig.player;
  level.cameraPosition = rig.camera;
}

/// A pale strip on the grass from the ball to the targets, so that the way is plain from behind.
void Lane(Kit::Widget level, float fromX, float toX, float width) {
  // Centred on z = 0, the line on which ball and targets stand. From 26 to 70 gives a centre of 48
  // and a length of 44.
  GroundPicture(level, {(fromX + toX) / 2, 0}, {toX - fromX, width}, Kit::Art("practice/zone_fill.png"), kLane);
}

/// Rows of places, the first nearest the ball, each row centred on the lane.
std::vector<Ref<Node>> Triangle(Node& parent, int rows, float spacing) {
  std::vector<Ref<Node>> places;
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i <= row; ++i) {
      // 0.866 is half the square root of 3, which puts neighbours in adjoining rows as far apart
      // as those in one row. With a spacing of 1.5, rows lie 1.3 apart and shift sideways by 0.75.
      // Four rows make 10 places.
      const float x = static_cast<float>(row) * spacing * 0.866f;
      const float z = (static_cast<float>(i) - static_cast<float>(row) / 2) * spacing;
      places.push_back(Spot(parent, {x, z}, 0));
    }
  }
  return places;
}

// Mini goals

Ref<PratciseData> MiniGoals(Node& parent) {
  auto& level = NewLevel<MiniGoalsCareer>(parent, {40, 0});
  AddKickRig(level, {-10, 0});
  // Both lists grow in step, so one index means the same goal in `checkpoints` and `brankaTr`. The
  // goals all start at the level's origin.
  for (const int weight : {3, 2, 1}) {
    Node& goal = Spot(&level, {}, 0);
    level.checkpoints.push_back(Prefabs::MiniGoal(goal, weight));
    level.brankaTr.push_back(goal);
  }
  for (const auto box : {&level.krabica, &level.smallKrabica}) {
    *box = Prefabs::Crate(Spot(&level, {20, 0}, 0))->node;
  }
  return level;
}

// Free kicks

template <class T>
T& FreeKick(Node& parent) {
  auto& level = NewLevel<T>(parent, {kGoalX - 2, 0});
  // This must come before the wall, which hangs under `ballPosition`. Through the ball's turn, the
  // wall's {0, 12} means 12 towards the goal, and its 180 faces it back to the ball.
  AddKickRig(level, {kGoalX - 42, 0});
  level.hidePlayerArrow = true;
  level.bubbleFocusPoint = FocusPoint(&level, UnderTopBar());
  level.pc = GoalMark(&level);
  level.panaciPosition = Spot(level.ballPosition, {0, 12}, 180);
  for (const float x : {-2.1f, -0.7f, 0.7f, 2.1f}) Prefabs::MannequinAt(*level.panaciPosition, {x, 0});
  level.panaciLine =
      GroundPicture(&level, {}, {1.2f, 7}, Kit::Art("practice/zone_fill.png"), Kit::kWhite.WithAlpha(0.6f))->node;
  return level;
}

Ref<PratciseData> MovingKeeper(Node& parent) {
  auto& level = FreeKick<FreeKickMovingGK>(parent);
  // A keeper half as broad again as a defender, so that he covers a share of the goal.
  constexpr float kKeeperSize = 1.5f;
  Node& line = Spot(&level, {kGoalX - 1, 0}, 0);
  level.gkPanak = Spot(line, {}, 0);
  // Set on the parent, as the mannequin sets a scale of its own, and before the mannequin is made,
  // as its shadow is sized by the world scale found at that moment.
  level.gkPanak->SetLocalScale(kKeeperSize);
  Prefabs::MannequinAt(*level.gkPanak, {}, 90);
  return level;
}

Ref<PratciseData> RealKeeper(Node& parent) {
  auto& level = FreeKick<FreeKickRealGK>(parent);
  level.brankarShadowPrefab = Prefabs::KeeperShadow;
  return level;
}

// Knocking things down

Ref<PratciseData> Bowling(Node& parent) {
  auto& level = NewLevel<BowlingCareer>(parent, {60, 0});
  AddKickRig(level, {22, 0});
  Lane(&level, 26, 70, 9);
  level.patternParent = Spot(&level, {60, 0}, 0);
  // The last of the four rows stands 3.9 behind the first, at x 63.9, still on the lane.
  level.pattern = Triangle(*level.patternParent, 4, 1.5f);
  level.panakTemplate = Prefabs::YellowPin;
  level.yellowPanakMesh = Prefabs::PropMesh("pin_yellow");
  level.redPanakMesh = Prefabs::PropMesh("pin_red");
  return level;
}

Ref<PratciseData> Skittles(Node& parent) {
  auto& level = NewLevel<TargetShootCareer3>(parent, {kPenaltySpotX + 14, 0});
  AddKickRig(level, {kPenaltySpotX, 0});
  Lane(&level, kPenaltySpotX + 2, kPenaltySpotX + 12, 8);
  Node& holder = Spot(&level, {kPenaltySpotX + 6, 0}, 0);
  level.patternParents = {holder};
  level.pattern1 = Triangle(holder, 4, 1.6f);
  level.kuzelPrefab = Prefabs::Skittle;
  return level;
}

/// Five rows, from five at the bottom up to one; the bottom row comes first.
std::vector<Ref<Node>> Pyramid(Node& parent, float edge) {
  std::vector<Ref<Node>> places;
  constexpr int kRows = 5;
  for (int row = 0; row < kRows; ++row) {
    const int count = kRows - row;
    for (int i = 0; i < count; ++i) {
      // Each row is centred by its own count, so a higher one shifts by half a crate. The small
      // gaps keep neighbours from touching: at an edge of 1.6 the bottom row runs from z -3.24 to
      // 3.24, and the second row's centres are 2.41 up.
      Node& place = Spot(parent, {0, (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (edge + 0.02f)}, 0);
      place.SetLocalPosition(place.LocalPosition().WithY(edge / 2 + static_cast<float>(row) * (edge + 0.01f)));
      places.push_back(place);
    }
  }
  return places;
}

Ref<PratciseData> BoxShoot(Node& parent) {
  // Must equal the crate's edge in the props, or the crates would overlap or stand apart.
  constexpr float kEdge = 1.6f;
  auto& level = NewLevel<BoxShootCareer>(parent, {kGoalX - 8, 0});
  AddKickRig(level, {kPenaltySpotX, 0});
  level.boxParent = Spot(&level, {kGoalX - 4, 0}, 0);
  level.posTransforms = Pyramid(*level.boxParent, kEdge);
  level.boxTemplate = Prefabs::Crate;
  for (const float z : {2.5f, -2.5f}) {
    Node& slide = Spot(&level, {kGoalX - 10, 0}, 0);
    level.panaksTr.push_back(Spot(slide, {0, z}, 0));
    Prefabs::MannequinAt(*level.panaksTr.back(), {}, 90);
  }
  const std::shared_ptr<Material> crate = Prefabs::CrateMaterial();
  // Copies, so that the tint stays off the material that the crate prefab itself uses.
  level.defaultMat = crate->Copy();
  level.defaultMat->SetColor("_Color", kCrateWood);
  level.glowMat = crate->Copy();
  return level;
}

}  // namespace

void ProvideShotLevels() {
  // Each key is the name of the level type that its builder makes, so the skittles go in as
  // `TargetShootCareer3`.
  ProvideLevel("MiniGoalsCareer", MiniGoals);
  ProvideLevel("FreeKickMovingGK", MovingKeeper);
  ProvideLevel("FreeKickRealGK", RealKeeper);
  ProvideLevel("BowlingCareer", Bowling);
  ProvideLevel("TargetShootCareer3", Skittles);
  ProvideLevel("BoxShootCareer", BoxShoot);
}

}  // namespace Torvesk::Kestrova
