/*
 * Builds one obstacle of a course under a level node and hands back its component. `Build` picks a
 * builder by kind; the builder makes the node through `NewPiece`, then fills the component's lists
 * with zones, props and waypoints in the piece's own space. It files zones of code 1 under the
 * good checkpoints and those of code -1 under the bad ones. The coin pieces share their counters
 * and the blocker of the way out. Some parts are left at the origin with a unit size and get no
 * layout here.
 */
#include "scenes/challenge_levels/course_pieces.h"

#include "challenge_levels/obstacles/coin_obstacles.h"
#include "challenge_levels/obstacles/dummy_obstacles.h"
#include "challenge_levels/obstacles/line_obstacles.h"
#include "challenge_levels/obstacles/slalom.h"
#include "challenge_levels/props/coin.h"
#include "challenge_levels/props/gate.h"
#include "core/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "scenes/challenge_levels/props.h"
#include "scenes/kit/kit.h"
#include "scenes/practice/level_kit.h"

namespace Torvesk::Kestrova::CoursePieces {
namespace {

using namespace LevelKit;

// Metres, in a piece's own space.
constexpr float kHalfLane = kLaneWidth / 2;
// Blockades stand at 6, the exit zone reaches from 7.25 to 8.75 at its usual depth, and the gate's
// box from 9.2 to 9.8. Keep that order, so that a runner heading for +x meets the fault zone
// before the gate.
constexpr float kExitX = 8, kGateX = 9.5f, kBlockadeX = 6;
constexpr float kCoinScale = 1.5f, kCoinRise = 0.75f;
constexpr float kCounterHeight = 4.5f;
constexpr Vector2 kCounterPlaces[] = {{3, -11}, {3, 11}};
constexpr float kSlalomStep = 8, kSlalomFirstX = -8;
constexpr Vector3 kSlalomZone{0.5f, 5, 14};
constexpr Color kGhost{0, 1, 1, 0};
/// A runner's bump (an impulse of 100) knocks a course's mannequin over a step ahead of him, not out of his reach; and
/// its zone is no deeper than its body, so that the bump comes with the touch that is seen.
constexpr float kDummyMass = 25, kDummyReachDepth = 1;

/// A zone that nothing shows but its own parts.
PratciseCheckpoint& Marked(PratciseCheckpoint& zone, CheckpointType type, bool moving = false) {
  // Both fields are written each time: marking a zone again without `moving` clears its moving
  // flag.
  zone.checkpointType = type;
  zone.isMovingObstacle = moving;
  return zone;
}

/// Across the way out: a fault of type `Gate`, which loses at once.
PratciseCheckpoint& ExitZone(Node& piece, float depth = 1.5f) {
  // As wide as the lane, so there is no way round it. It is centred on the exit, so extra depth
  // grows both ways: a depth of 4 covers x 6 to 10.
  PratciseCheckpoint& zone = Marked(Zone(piece, {kExitX, 0}, {depth, kLaneWidth}, -1), CheckpointType::Gate);
  zone.SetAlpha(0.9f, 0.35f, 0);
  return zone;
}

Node& Waypoint(Node& piece, Vector2 at) { return Spot(piece, at, 90); }

void AddCounters(CoinObstacle& piece) {
  piece.text = GroundText(*piece.node, kCounterPlaces[0], "0/0", kCounterHeight);
  piece.text2 = GroundText(*piece.node, kCounterPlaces[1], "0/0", kCounterHeight);
}

// The root is turned by 90 degrees so that the box's width runs across the lane. The box is 3 high
// and centred 1.5 up, which puts its foot on the ground.
Ref<Gate> GateProp(Node& piece) {
  Gate* gate = piece.AddChild<Gate>("gate", {kGateX, 0, 0});
  gate->node->SetLocalEulerAngles({0, 90, 0});
  gate->node->layer = Layers::kPratciseFluff;
  Prefabs::AddPropLook(*gate->node, "gate");
  gate->boxCollider = gate->node->Add<BoxCollider>();
  gate->boxCollider->size = {kLaneWidth - 2, 3, 0.6f};
  gate->boxCollider->center = {0, 1.5f, 0};
  gate->node->Add<RigidBody>()->SetKinematic(true);
  // A child of the piece and not of the gate, so raising or lowering the gate doesn't carry the
  // shadow with it.
  gate->shadowTr =
      GroundPicture(piece, {kGateX, 0}, {1.2f, kLaneWidth}, Kit::Art("pitch/blob.png"), Color{0, 0, 0, 0.45f})->node;
  return gate;
}

void AddBlockades(CoinObstacle& piece, int count) {
  for (int i = 0; i < count; ++i) {
    // Centres the row on the lane, 3 metres apart: a count of 3 gives z -3, 0 and 3, and a count
    // of 4 gives -4.5, -1.5, 1.5 and 4.5.
    const float z = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 3;
    Node& block = piece.node->AddChild("blockade", {kBlockadeX, 0, z});
    MeshRenderer* look = Prefabs::AddPropLook(block, "blockade");
    piece.mat = look->SharedMaterial();
    piece.blockades.push_back(block);
  }
}

/// The gate and its blockades, or the strip.
void AddBlocker(CoinObstacle& piece, int coins, bool strip) {
  if (strip) {
    PratciseCheckpoint& zone = ExitZone(*piece.node, static_cast<float>(coins));
    piece.badCheckpoint = zone;
    piece.badCheckpoints.insert(piece.badCheckpoints.begin(), zone);
    return;
  }
  // Both branches put the exit fault at the front of the list, whatever is there already. The
  // strip, a metre deep for each coin, sets `badCheckpoint`; this branch sets `gate` and
  // `blockades` instead.
  piece.badCheckpoints.insert(piece.badCheckpoints.begin(), ExitZone(*piece.node));
  piece.gate = GateProp(*piece.node);
  AddBlockades(piece, coins);
}

/// The ghost of the next coin: a coin that bobs as the real ones do, with no zone.
Coin& GhostCoinProp(Node& parent) {
  Coin& coin = *parent.AddChild<Coin>("coin");
  // The look hangs on a raised child, so moving that child leaves the coin's root on the ground.
  // The shadow belongs to the parent and has to be moved separately.
  coin.coinTr = coin.node->AddChild("spin", {0, kCoinRise, 0});
  coin.coinTr->SetLocalScale(kCoinScale);
  Prefabs::AddPropLook(*coin.coinTr, "coin");
  coin.shadowTr = GroundPicture(parent, {}, {5, 5}, Kit::Art("pitch/blob.png"), Color{0, 0, 0, 0.4f})->node;
  return coin;
}

void AddGhost(CoinObstacle& piece) {
  Coin& ghost = GhostCoinProp(*piece.node);
  piece.ghostCoin = ghost;
  piece.ghostCoinMesh = ghost.coinTr->Get<MeshRenderer>();
  piece.ghostMat = piece.ghostCoinMesh->SharedMaterial();
  piece.ghostCoinShadow = ghost.shadowTr->Get<SpriteRenderer>();
  piece.ghostCoinColor = kGhost;
}

std::vector<Ref<Node>> Points(Node& piece, std::initializer_list<Vector2> places) {
  std::vector<Ref<Node>> points;
  for (const Vector2 at : places) points.push_back(Spot(piece, at, 90));
  return points;
}

template <class T>
T& NewPiece(Node& level, Vector2 at, ObstacleType type, const char* name) {
  T& piece = *level.AddChild<T>(name, {at.x, 0, at.y});
  piece.type = type;
  return piece;
}

// The pieces

Obstacle* Lines(Node& level, Vector2 at, bool sliding) {
  auto& piece = NewPiece<ObstacleLines>(level, at, ObstacleType::Wall, "lines");
  piece._isMoving = sliding;
  // The quarter turn makes the x size of a zone run across the lane, so x is the one to change
  // when an opening or a barrier is widened.
  PratciseCheckpoint& opening = Zone(*piece.node, {}, {1, 1}, 1);
  opening.node->SetLocalEulerAngles({0, 90, 0});
  piece.goodCheckpoints = {opening};
  for (Ref<PratciseCheckpoint>* line : {&piece.topLineTr, &piece.bottomLineTr}) {
    PratciseCheckpoint& barrier = Marked(Zone(*piece.node, {}, {1, 1}, -1), CheckpointType::None, sliding);
    barrier.node->SetLocalEulerAngles({0, 90, 0});
    *line = barrier;
    piece.badCheckpoints.push_back(barrier);
  }
  piece.coneTop = Prefabs::Cone(*piece.node, {});
  piece.coneBottom = Prefabs::Cone(*piece.node, {});
  piece.waypoints = {Waypoint(*piece.node, {}), Waypoint(*piece.node, {})};
  return &piece;
}

Obstacle* Slalom(Node& level, Vector2 at, int steps) {
  auto& piece = NewPiece<ObstacleSlalom>(level, at, ObstacleType::Slalom, "slalom");
  piece._fullSize = kSlalomZone;
  const auto stepX = [](int i) { return kSlalomFirstX + kSlalomStep * static_cast<float>(i); };
  for (int i = 0; i < steps; ++i) {
    // A step gets a good and a bad zone of the same size at the same place. Entry i of
    // `goodCheckpoints` and of `_badCheckpointLines` belongs to step i, so push both in the same
    // pass.
    PratciseCheckpoint& good = Zone(*piece.node, {stepX(i), 0}, {kSlalomZone.x, kSlalomZone.z}, 1);
    piece.goodCheckpoints.push_back(good);
    PratciseCheckpoint& line =
        Marked(Zone(*piece.node, {stepX(i), 0}, {kSlalomZone.x, kSlalomZone.z}, -1), CheckpointType::Slalom);
    piece._badCheckpointLines.push_back(line);
    piece.badCheckpoints.push_back(line);
  }
  // Arrow i of a path points from step i's half to step i + 1's; the first arrows choose the path.
  for (const bool top : {true, false}) {
    auto& path = top ? piece._arrowsPathTop : piece._arrowsPathBottom;
    for (int i = 0; i < steps; ++i) {
      // The side flips with each step, and the bottom path mirrors the top one: top arrows lie at
      // z 7.5, -7.5, 7.5 and so on, bottom arrows at -7.5, 7.5, -7.5.
      const float side = (top != (i % 2 == 1)) ? kHalfLane / 2 : -kHalfLane / 2;
      const float next = -side;
      const Vector2 from{stepX(i) - kSlalomStep * 0.55f, side};
      // The art points along its node's +x.
      const float yaw = i == 0 ? 0 : Yaw(Vector3{kSlalomStep, 0, next - side}) - 90;
      // The first arrow lies straight, as it marks a choice and not a crossing. The others slope
      // towards the next side: from z 7.5 to -7.5 over 8 metres is about 62 degrees off the
      // course's direction.
      Node& spot = Spot(*piece.node, from, yaw);
      spot.layer = Layers::kPratciseCheckpoint;
      BoxCollider* box = spot.Add<BoxCollider>();
      box->isTrigger = true;
      // A choice box covers nearly its whole half, from 0.5 to 14.5 metres off the middle, so a
      // gap of one metre parts the two choices. Later arrows get a patch of 3 by 3.
      box->size = i == 0 ? Vector3{3, 20, kHalfLane - 1} : Vector3{3, 20, 3};
      GroundPicture(spot, {}, {7.5f, 3.2f}, Kit::Art("practice/arrow.png"), Color::kWhite);
      auto* arrow = spot.Add<ObstacleSlalomArrow>();
      arrow->_isChoiceArrow = i == 0;
      arrow->_isChoiceArrowTop = top;
      path.push_back(arrow);
    }
  }
  piece.waypoints = {Waypoint(*piece.node, {stepX(0) - 6, kHalfLane / 2}),
                     Waypoint(*piece.node, {stepX(steps - 1) + 6, 0})};
  return &piece;
}

template <class T>
T& CoinPiece(Node& level, Vector2 at, const char* name) {
  T& piece = NewPiece<T>(level, at, ObstacleType::Coins, name);
  AddCounters(piece);
  return piece;
}

Obstacle* ScatteredCoins(Node& level, Vector2 at, bool wide) {
  constexpr int kCoins = 3;
  ObstacleCoins& piece =
      wide ? CoinPiece<ObstacleCoins3>(level, at, "coins3") : CoinPiece<ObstacleCoins>(level, at, "coins");
  for (int i = 0; i < kCoins; ++i) piece.goodCheckpoints.push_back(Prefabs::CoinZone(*piece.node, {}));
  AddBlocker(piece, kCoins, wide);
  // These waypoints are the coins' own nodes, so they follow the coins when those are moved from
  // the origin. The last one, at x 12, lies past the exit.
  for (PratciseCheckpoint* coin : piece.goodCheckpoints) piece.waypoints.push_back(coin->node);
  piece.waypoints.push_back(Waypoint(*piece.node, {kExitX + 4, 0}));
  return &piece;
}

Obstacle* RandomOrderCoins(Node& level, Vector2 at) {
  auto& piece = CoinPiece<ObstacleCoins2>(level, at, "coins2");
  // One coin zone serves five places. Fill `positions` before `AddBlocker`, which gets their
  // count: five blockades, from z -6 to 6.
  piece.positions = Points(*piece.node, {{-10, -6}, {-10, 6}, {-5, 0}, {0, -6}, {0, 6}});
  piece.goodCheckpoints = {Prefabs::CoinZone(*piece.node, {})};
  AddBlocker(piece, static_cast<int>(piece.positions.size()), false);
  AddGhost(piece);
  piece.waypoints = {Waypoint(*piece.node, {kExitX + 4, 0})};
  return &piece;
}

Obstacle* SquareCoins(Node& level, Vector2 at) {
  auto& piece = CoinPiece<ObstacleCoins4>(level, at, "coins4");
  piece.positions = Points(*piece.node, {{-8, -6}, {-8, 6}, {2, -6}, {2, 6}});
  piece.goodCheckpoints = {Prefabs::CoinZone(*piece.node, {})};
  AddBlocker(piece, ObstacleCoins4::kPathLength, true);
  AddGhost(piece);
  return &piece;
}

Obstacle* AroundCones(Node& level, Vector2 at, bool strip) {
  ObstacleAroundCones& piece = strip ? CoinPiece<ObstacleAroundCones2>(level, at, "around_cones2")
                                     : CoinPiece<ObstacleAroundCones>(level, at, "around_cones");
  // The points lie 5 metres to either side of the cones' line, clear of the fault zones, which
  // reach 1.1 metres from each cone.
  piece.pattern = Points(*piece.node, {{-9, 5}, {-9, -5}, {-1, 5}, {-1, -5}});
  piece.goodCheckpoints = {Prefabs::CoinZone(*piece.node, {})};
  AddBlocker(piece, static_cast<int>(piece.pattern.size()), strip);
  for (const float x : {-9.0f, -1.0f}) {
    Prefabs::Cone(*piece.node, {x, 0});
    PratciseCheckpoint& zone = Marked(Zone(*piece.node, {x, 0}, {2.2f, 2.2f}, -1), CheckpointType::Cone);
    zone.SetAlpha(0.8f, 0.3f, 0);
    piece.badCheckpoints.push_back(zone);
  }
  if (auto* arrows = dynamic_cast<ObstacleAroundCones2*>(&piece)) {
    const Vector2 places[] = {{-13, 0}, {-5, 0}, {3, 0}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
      arrows->arrows.push_back(GroundPicture(*piece.node, places[i], {4, 1.7f}, Kit::Art("practice/arrow.png"),
                                             Kit::kWhite.WithAlpha(0.6f)));
      // Setting the angles replaces all three, so the 90 that lays the picture flat is given
      // again. The yaw goes -30, 30, -30.
      arrows->arrows.back()->node->SetLocalEulerAngles({90, i % 2 == 0 ? -30.0f : 30.0f, 0});
    }
  }
  piece.waypoints = {Waypoint(*piece.node, {kExitX + 4, 0})};
  return &piece;
}

/// A mannequin of the courses: it falls over, its zone is a fault, and a rival waits for it while it moves.
Ref<Target> CourseDummy(Node& parent, bool moving) {
  Target* target = Prefabs::LooseMannequin(parent, {}, -1);
  target->node->Get<RigidBody>()->mass = kDummyMass;
  BoxCollider& reach = *target->node->Find("reach")->Get<BoxCollider>();
  // Divided by the mannequin's scale, which multiplies it again in the world: at a scale of 2 the
  // size is 0.5 and the depth stays 1 metre. The scale must not be 0.
  reach.size.z = kDummyReachDepth / target->node->LocalScale().z;
  auto* zone = target->node->Get<PratciseCheckpoint>();
  zone->isMovingObstacle = moving;
  target->checkpoint = zone;
  return target;
}

void DressDummies(Obstacle& piece) {
  piece.yellowPanakMesh = Prefabs::PropMesh("mannequin_yellow");
  piece.redPanakMesh = Prefabs::PropMesh("mannequin_red");
}

Obstacle* Dummies(Node& level, Vector2 at) {
  auto& piece = NewPiece<ObstacleDummies>(level, at, ObstacleType::Dummies, "dummies");
  DressDummies(piece);
  for (const float x : {-6.0f, 0.0f, 6.0f}) {
    Node& stand = Spot(*piece.node, {x, 0}, 0);
    Ref<Target> dummy = CourseDummy(stand, true);
    // Targets and fault zones are pushed in the same order. `EnemyRace` reads `targets` right
    // after the build, so they have to be complete by then.
    piece.targets.push_back(dummy);
    piece.badCheckpoints.push_back(dummy->checkpoint);
  }
  piece.waypoints = {Waypoint(*piece.node, {-10, 0}), Waypoint(*piece.node, {10, 0})};
  return &piece;
}

Obstacle* Dummies2(Node& level, Vector2 at) {
  auto& piece = NewPiece<ObstacleDummies2>(level, at, ObstacleType::Dummies, "dummies2");
  DressDummies(piece);
  piece._dummyParent = Spot(*piece.node, {}, 0);
  // The piece gets a function that makes mannequins, and this builder makes none itself, so
  // `targets` isn't filled here. The lambda captures nothing and can outlive this call.
  piece._dummyPrefab = [](Node& parent) { return CourseDummy(parent, true); };
  piece.waypoints = {Waypoint(*piece.node, {-8, 0}), Waypoint(*piece.node, {8, 0})};
  return &piece;
}

Obstacle* Dummies3(Node& level, Vector2 at) {
  auto& piece = NewPiece<ObstacleDummies3>(level, at, ObstacleType::Dummies, "dummies3");
  // Turned round, so in this piece's own space the course runs towards -x, and a part added at +z
  // lands on the lane's -z side.
  piece.node->SetLocalEulerAngles({0, 180, 0});
  DressDummies(piece);
  piece._dummyParent = Spot(*piece.node, {}, 0);
  piece._dummyPrefab = [](Node& parent) { return CourseDummy(parent, false); };
  PratciseCheckpoint& gap = Zone(*piece.node, {}, {1, 1}, 1);
  gap.node->SetLocalEulerAngles({0, 90, 0});
  piece.goodCheckpoints = {gap};
  piece.waypoints = {Waypoint(*piece.node, {}), Waypoint(*piece.node, {})};
  return &piece;
}

Obstacle* Rotator(Node& level, Vector2 at) {
  auto& piece = NewPiece<ObstacleRotator>(level, at, ObstacleType::Rotators, "rotator");
  // The bar's look and its fault zone share this node, so turning it turns both, while the ring on
  // the ground stays still.
  piece.collidersParent = Spot(*piece.node, {}, 0);
  Prefabs::AddPropLook(*piece.collidersParent, "bar");
  PratciseCheckpoint& bar = Marked(Zone(piece.collidersParent, {}, {26, 1.6f}, -1), CheckpointType::None, true);
  bar.SetAlpha(0.9f, 0.4f, 0);
  piece.badCheckpoints = {bar};
  piece.baseRotation = 90;
  GroundPicture(*piece.node, {}, {27, 27}, Kit::Art("pitch/dashed_ring.png"), Kit::kWhite.WithAlpha(0.3f));
  // The bar sweeps 13 metres from the centre, so the waypoints at -16 and 16 lie outside its
  // circle and those at -4 and 4 inside it.
  piece.waypoints = {Waypoint(*piece.node, {-16, 0}), Waypoint(*piece.node, {-4, 0}), Waypoint(*piece.node, {4, 0}),
                     Waypoint(*piece.node, {16, 0})};
  return &piece;
}

Obstacle* Minigoal(Node& level, Vector2 at) {
  auto& piece = NewPiece<ObstacleMinigoal>(level, at, ObstacleType::Minigoal, "minigoal");
  piece.ballPosition = Spot(*piece.node, {-10, 0});
  // The goal's mouth faces its +z; turned, it faces the runner.
  Node& goal = Spot(*piece.node, {4, 0}, -90);
  Prefabs::AddPropLook(goal, "mini_goal");
  PratciseCheckpoint& mouth =
      Marked(UprightZone(*piece.node, {5.2f, 1.5f, 0}, 5.6f, 2.8f, 1), CheckpointType::Minigoal);
  piece.goodCheckpoints = {mouth};
  // Covers x -5 to 3 and z -7 to 7, between the ball's place at -10 and the goal at 4, so the
  // straight way up to the goal is a fault and the ball has to be shot from further back.
  PratciseCheckpoint& keepOut = Marked(Zone(*piece.node, {-1, 0}, {8, 14}, -1), CheckpointType::Minigoal);
  keepOut.SetAlpha(0.7f, 0.15f, 0);
  // The exit zone has to be the first entry, because the next line moves `front()`. It goes from x
  // 8 to 11 to leave room for the goal; the waypoint at 14 lies past it.
  piece.badCheckpoints = {ExitZone(*piece.node), keepOut};
  piece.badCheckpoints.front()->node->SetLocalPosition({kExitX + 3, 0, 0});
  piece.gate = GateProp(*piece.node);
  piece.gate->node->SetLocalPosition({kGateX + 3, 0, 0});
  piece.waypoints = {Waypoint(*piece.node, {kExitX + 6, 0})};
  return &piece;
}

}  // namespace

Obstacle* Build(Node& level, Kind kind, Vector2 at) {
  // Kinds that share a builder differ in the flag passed. A new kind needs a case here: a value
  // without one gives null.
  switch (kind) {
    case Kind::Lines: return Lines(level, at, false);
    case Kind::SlidingLines: return Lines(level, at, true);
    case Kind::Slalom: return Slalom(level, at, 4);
    case Kind::Coins: return ScatteredCoins(level, at, false);
    case Kind::Coins3: return ScatteredCoins(level, at, true);
    case Kind::Coins2: return RandomOrderCoins(level, at);
    case Kind::Coins4: return SquareCoins(level, at);
    case Kind::AroundCones: return AroundCones(level, at, false);
    case Kind::AroundCones2: return AroundCones(level, at, true);
    case Kind::Dummies: return Dummies(level, at);
    case Kind::Dummies2: return Dummies2(level, at);
    case Kind::Dummies3: return Dummies3(level, at);
    case Kind::Rotator: return Rotator(level, at);
    case Kind::Minigoal: return Minigoal(level, at);
  }
  return nullptr;
}

}  // namespace Torvesk::Kestrova::CoursePieces
