/*
 * Builds four small running games, each on its own bounded ground, and registers them by name.
 * `NewMiniGame` makes the level and its fireworks; a builder then adds the bounds, the zones and
 * the props that the game's component works with. Coins and tiles aren't placed here: the level
 * gets a function that makes one under a given parent.
 */
#include "scenes/challenge_levels/mini_game_templates.h"

#include "challenge_levels/running_games.h"
#include "core/text/loc.h"
#include "engine/physics/collider.h"
#include "scenes/challenge_levels/props.h"
#include "scenes/kit/kit.h"
#include "scenes/practice/level_kit.h"

namespace Torvesk::Kestrova {
namespace {

using namespace LevelKit;
using Prefabs::GroundArrow;

constexpr int kReward = MiniGameLevel::kReward, kFinish = MiniGameLevel::kFinish, kPenalty = MiniGameLevel::kPenalty,
              kBounds = MiniGameLevel::kBounds;
constexpr float kAreaFill = 0.08f;

/// With its fireworks round the place where it is won.
template <class T>
T& NewMiniGame(Node& parent, Vector2 finish = {}) {
  // The offsets of the fireworks are measured from the finish, which is the origin unless a game
  // passes its own.
  T& level = Level<T>(parent, "level");
  level.sparks = Spots(Spot(&level, finish, 0), {{-6, 12}, {6, 12}, {-6, -12}, {6, -12}}, 0);
  return level;
}

/// The ground that may not be left: leaving it loses.
PratciseCheckpoint& Area(Kit::Widget level, Vector2 size, Vector2 at = {}) {
  PratciseCheckpoint& area = Zone(level, at, size, kBounds);
  area.SetAlpha(0.6f, kAreaFill, 0);
  return area;
}

/// Not to be stepped on.
PratciseCheckpoint& RedPatch(Kit::Widget level, Vector2 at, Vector2 size, int code) {
  // The code is left to the caller, as the same look serves patches that cost a penalty and lines
  // that end the bounds.
  PratciseCheckpoint& patch = Zone(level, at, size, code);
  patch.RedColors();
  patch.SetAlpha(1, 0.45f, 0);
  return patch;
}

// The gate of two cones, and its preview

void AddGate(ConesRunCareer& level) {
  // The zone is twice `defaultSize` wide and the cones stand at its two ends. They are children of
  // the gate, and their penalty zones children of the cones, so moving the gate moves everything.
  PratciseCheckpoint& gate = Zone(&level, {0, 10}, {2 * level.defaultSize, 0.5f}, kReward);
  gate.node->name = "gate";
  level.gate = gate;
  level.kuzelLeft = Prefabs::Cone(*gate.node, {-level.defaultSize, 0});
  level.kuzelRight = Prefabs::Cone(*gate.node, {level.defaultSize, 0});
  // A ball that touches a cone has gone wide.
  for (Node* cone : {level.kuzelLeft.Get(), level.kuzelRight.Get()}) Unseen(Zone(cone, {}, {1.2f, 1.2f}, kPenalty));

  Node& ghost = Spot(&level, {0, -10}, 0);
  ghost.name = "gate_preview";
  level.gateGhostTr = ghost;
  // The bar is the first entry, then the left and the right disc; the preview is built to the
  // gate's own width.
  level.gateGhostParts.push_back(
      GroundPicture(&ghost, {}, {2 * level.defaultSize, 0.35f}, Kit::SolidSprite(), Kit::kWhite));
  for (const float x : {-level.defaultSize, level.defaultSize}) {
    level.gateGhostParts.push_back(GroundPicture(&ghost, {x, 0}, {2.4f, 2.4f}, Kit::DiscSprite(), Kit::kWhite));
  }

  PratciseCheckpoint& burst = Unseen(Zone(&level, {}, {2 * level.defaultSize, 0.5f}));
  // With its collider off this zone can't be touched. It is made for its `ps` alone, which the
  // level keeps.
  burst.node->Get<BoxCollider>()->SetEnabled(false);
  level.ps = burst.ps;
}

Ref<PratciseData> ConesRun(Node& parent) {
  auto& level = NewMiniGame<ConesRunCareer>(parent);
  level.zoneCheckpoint = Area(&level, {60, 60});
  AddGate(level);
  return level;
}

Ref<PratciseData> CollectCoins(Node& parent) {
  auto& level = NewMiniGame<CollectCoinsCareer>(parent);
  Area(&level, {58, 58});
  level.zoneCheckpoint = Zone(&level, {0, 0}, {14, 5});
  level.coinTemplate = [](Node& under) -> Ref<PratciseCheckpoint> { return Prefabs::CoinZone(under, {}); };
  return level;
}

Ref<PratciseData> KnockDownRun(Node& parent) {
  auto& level = NewMiniGame<WreckfestCareer>(parent);
  level.zoneCheckpoint = Area(&level, {56, 44});
  RedPatch(&level, {-12, 9}, {7, 7}, kPenalty);
  RedPatch(&level, {13, -8}, {7, 7}, kPenalty);
  level.yellowPanakMesh = Prefabs::PropMesh("mannequin_yellow");
  level.redPanakMesh = Prefabs::PropMesh("mannequin_red");
  // The places lie within the area's 28 by 22 metres on either side of the middle, and none of
  // them is on a red patch.
  for (const Vector2 at : {Vector2{-20, -11}, {-22, 4}, {-7, -4}, {-3, 15}, {6, 7}, {3, -13}, {21, 2}, {22, 15}}) {
    level.panakTargets.push_back(Prefabs::LooseMannequin(*level.node, at, kReward));
  }
  return level;
}

Ref<PratciseData> PianoTiles(Node& parent) {
  constexpr float kStartX = -50, kFinishX = 55, kBorderZ = 23, kTile = 7;
  auto& level = NewMiniGame<PianoTilesCareer>(parent, {kFinishX, 0});
  level.startPosition = Spot(&level, {kStartX, 0});
  PratciseCheckpoint& finish = Zone(&level, {kFinishX, 0}, {8, 2 * kBorderZ - 2}, kFinish);
  finish.text = GroundText(&finish, {}, Loc::Get("pratcise_zone_finish"), 6);
  level.endCheckpoint = finish;
  // The side lines are 135 long and centred on x 0, so they reach from -67.5 to 67.5, past the
  // back line at -60 and the finish at 55.
  for (const float z : {-kBorderZ, kBorderZ}) RedPatch(&level, {0, z}, {kFinishX - kStartX + 30, 1.5f}, kBounds);
  RedPatch(&level, {kStartX - 10, 0}, {1.5f, 2 * kBorderZ}, kBounds);

  level.tilesParent = Spot(&level, {}, 0);
  level.checkpointPrefab = [](Node& under) -> Ref<PratciseCheckpoint> { return Zone(&under, {}, {kTile, kTile}); };
  level.arrow = GroundArrow(*level.node, {kStartX + 10, 0}, 0, 12);
  level.arrow2 = GroundArrow(*level.node, {kStartX + 26, 0}, 0, 12);
  // Both start at the same place, 15 metres beyond the finish, and are turned to point back along
  // the course.
  level.tileSpawnA = GroundArrow(*level.node, {70, 0}, 180, 5);
  level.tileSpawnB = GroundArrow(*level.node, {70, 0}, 180, 5);
  return level;
}

}  // namespace

void ProvideMiniGames() {
  ProvideLevel("ConesRunCareer", ConesRun);
  ProvideLevel("CollectCoinsCareer", CollectCoins);
  ProvideLevel("WreckfestCareer", KnockDownRun);
  ProvideLevel("PianoTilesCareer", PianoTiles);
}

}  // namespace Torvesk::Kestrova
