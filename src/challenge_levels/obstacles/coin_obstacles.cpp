/*
 * Implements obstacles whose way out is blocked until their coins are collected. InitCoins opens a
 * round by setting gateActive, placing coins and calling PrepareBlocker; each UpdateObstacle then
 * counts a coin, and AdvanceBlocker takes away a share of the barrier. Some variants scatter all
 * the coins at once, while the others move one zone from spot to spot through PlaceCoin and show
 * the next spot with a ghost coin. ObstacleState ends the round, lowers the gate and colours the
 * counters.
 */
#include "challenge_levels/obstacles/coin_obstacles.h"

#include "challenge_levels/props/coin.h"
#include "challenge_levels/props/gate.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"

namespace Torvesk::Kestrova {
namespace {

/// The strip's depth along the way, in metres.
constexpr float kStripDepth = 30;
/// Metres from the current coin: the ghost of the next one is whole within the first, and gone beyond the second.
constexpr float kGhostWhole = 2, kGhostGone = 7;
constexpr Color kCleared{0, 1, 0, 1}, kFailed{1, 0, 0, 1};
/// Where a computer runner starts to collect the coins, in the piece's space.
constexpr Vector3 kCollectFrom{-10, 0, 0};

void Arm(Coin* coin) {
  if (!coin) return;
  coin->InitCoin();
  coin->SetBlockCoin(false);
}

// Only x and z are taken over, so the moved node keeps its own height.
void MoveFlat(Node& node, const Node& spot) {
  node.SetPosition({spot.Position().x, node.Position().y, spot.Position().z});
}

}  // namespace

// What they share

void CoinObstacle::Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) {
  Obstacle::Setup(pratcise, challengeType, player);
  // The call goes to the derived class's InitCoins, so the data it needs must be assigned before
  // Setup.
  InitCoins();
}

void CoinObstacle::ResetAll() {
  Obstacle::ResetAll();
  InitCoins();
}

void CoinObstacle::UpdateAll() {
  LiftTargets();
  UpdateGhostCoin();
}

void CoinObstacle::ObstacleState(bool fail) {
  // The exchange lets a round end once: later calls find false and return, so a cleared counter
  // cannot turn red afterwards. InitCoins sets the flag again.
  if (!std::exchange(gateActive, false)) return;
  if (!badCheckpoints.empty()) badCheckpoints.front()->intData = 0;
  if (gate) gate->GateDown();
  for (WorldText* counter : {text.Get(), text2.Get()}) {
    if (counter) counter->color = fail ? kFailed : kCleared;
  }
}

void CoinObstacle::ShowCount(int collected) {
  const std::string count = fmt::format("{}/{}", collected, CoinTotal());
  for (WorldText* counter : {text.Get(), text2.Get()}) {
    if (!counter) continue;
    counter->SetText(count);
    // Zero marks the start of a round, when the colour left by the last result has to go.
    if (collected == 0) counter->color = Color::kWhite;
  }
}

void CoinObstacle::PrepareBlocker() {
  ShowCount(0);
  const auto n = static_cast<float>(blockades.size());
  for (std::size_t i = 0; i < blockades.size(); ++i) {
    auto* look = blockades[i]->Get<MeshRenderer>();
    // Only a blockade that still uses the shared material gets its own copy, so tinting one does
    // not tint the rest.
    if (mat && look && look->SharedMaterial() == mat) {
      const float t = Math::Clamp01(static_cast<float>(i) / n);
      std::shared_ptr<Material> own = mat->Copy();
      // The red deepens along the row: with four blockades it is 0.6, 0.675, 0.75 and 0.825.
      own->SetMainColor({0.6f + 0.3f * t, 0, 0, 1});
      look->SetMaterial(own);
    }
    blockades[i]->SetActive(true);
  }
  if (badCheckpoint) {
    // The strip is one unit wide for each coin still to collect, and AdvanceBlocker narrows it at
    // the same rate.
    badCheckpoint->SetSize(static_cast<float>(CoinTotal()), 1, kStripDepth);
    badCheckpoint->node->SetActive(true);
  }
  // The ghost's material is copied once and kept over resets, as its alpha changes while the
  // player moves.
  if (ghostMat && !ghostCoinMat) {
    ghostCoinMat = ghostMat->Copy();
    if (ghostCoinMesh) ghostCoinMesh->SetMaterial(ghostCoinMat);
  }
}

void CoinObstacle::AdvanceBlocker(int collected) {
  ShowCount(collected);
  const int n = static_cast<int>(blockades.size());
  // Blockades disappear from the end of the list. With six of them and two coins collected,
  // numbers 4 and 5 are hidden; the lower limit of 0 covers more coins than blockades.
  for (int i = std::max(0, n - collected); i < n; ++i) blockades[i]->SetActive(false);
  if (badCheckpoint) {
    const int left = CoinTotal() - collected;
    badCheckpoint->SetSize(static_cast<float>(left), 1, kStripDepth);
    if (left <= 0) badCheckpoint->node->SetActive(false);
  }
}

// Moves the one live zone to the spot and makes its coin ready again. The ghost goes to the
// following spot, or is hidden when there is none. Needs at least one entry in goodCheckpoints.
void CoinObstacle::PlaceCoin(const Node& spot, const Node* next, bool armAlways) {
  PratciseCheckpoint& zone = *goodCheckpoints.front();
  MoveFlat(*zone.node, spot);
  auto* coin = zone.node->GetInChildren<Coin>(Inactive::Include);
  Arm(coin);
  if (armAlways || coin) zone.intData = 1;
  zone.node->SetActive(true);
  if (!ghostCoin) return;
  ghostCoin->node->SetActive(next != nullptr);
  if (!next) return;
  MoveFlat(*ghostCoin->node, *next);
  Arm(ghostCoin);
  // The alpha is worked out at once, so that the ghost does not show the value from its previous
  // place until the next update.
  UpdateGhostCoin();
}

void CoinObstacle::UpdateGhostCoin() {
  if (!gateActive || !ghostCoin || !ghostCoinShadow || !ghostCoinMat || !playerTransform || goodCheckpoints.empty())
    return;
  const float d = FlatDistance(playerTransform->Position(), goodCheckpoints.front()->Position());
  // The ghost appears as the player nears the current coin, not the next one. At 4.5 m the value
  // is 1 - 2.5 / 5 = 0.5.
  tmp = d <= kGhostWhole ? 1 : Math::Clamp01(1 - (d - kGhostWhole) / (kGhostGone - kGhostWhole));
  ghostCoinMat->SetMainColor(ghostCoinColor.WithAlpha(tmp));
  ghostCoinShadow->color = Color{1, 1, 1, tmp};
}

// Draws places in the piece's own space, the vector's y standing for z. A crowded place is drawn
// again, at most kMaxSpotTries times; after that the coin takes the latest draw even if it is too
// close, so a small area cannot hang the loop.
void CoinObstacle::ScatterCoins(Vector2 xRange, Vector2 zRange, float minDistance) {
  std::vector<Vector2> placed;
  for (PratciseCheckpoint* zone : goodCheckpoints) {
    Vector2 spot{Random::Range(xRange.x, xRange.y), 0};
    for (int tries = 0; tries < kMaxSpotTries; ++tries) {
      spot.y = Random::Range(zRange.x, zRange.y);
      const bool crowded = std::ranges::any_of(placed, [&](Vector2 p) { return Distance(p, spot) < minDistance; });
      if (!crowded) break;
      spot.x = Random::Range(xRange.x, xRange.y);
    }
    placed.push_back(spot);
    zone->node->SetLocalPosition({spot.x, zone->node->LocalPosition().y, spot.y});
    zone->node->SetLocalEulerAngles({0, Random::Range(-180.0f, 180.0f), 0});
    Arm(zone->node->GetInChildren<Coin>(Inactive::Include));
  }
}

// All at once

void ObstacleCoins::InitCoins() {
  gateActive = true;
  collectedCoins = 0;
  ScatterCoins({-10, 0}, {-7.5f, 7.5f}, 5);
  PrepareBlocker();
}

void ObstacleCoins::UpdateObstacle(bool /*fail*/) {
  AdvanceBlocker(++collectedCoins);
  if (collectedCoins >= CoinTotal()) ObstacleState(false);
}

// Besides scattering the coins it lays a route for computer runners: from kCollectFrom always to
// the nearest coin not yet taken. The list has one place more than there are coins, for the first
// bad checkpoint, and that place stays null if there is none.
void ObstacleCoins3::InitCoins() {
  gateActive = true;
  collectedCoins = 0;
  ScatterCoins({-10, 4}, {-10, 10}, 7);
  waypoints.assign(goodCheckpoints.size() + 1, nullptr);
  std::vector<bool> taken(goodCheckpoints.size());
  Vector3 from = kCollectFrom;
  for (std::size_t step = 0; step < goodCheckpoints.size(); ++step) {
    std::size_t nearest = 0;
    float best = Math::kInfinity;
    for (std::size_t i = 0; i < goodCheckpoints.size(); ++i) {
      const float d = Distance(goodCheckpoints[i]->node->LocalPosition(), from);
      if (!taken[i] && d < best) best = d, nearest = i;
    }
    taken[nearest] = true;
    waypoints[step] = goodCheckpoints[nearest]->node;
    from = goodCheckpoints[nearest]->node->LocalPosition();
  }
  if (!badCheckpoints.empty()) waypoints.back() = badCheckpoints.front()->node;
  PrepareBlocker();
}

// Round a pattern

void ObstacleAroundCones::SetMaxScore() { _maxScore = kPointsPerZone * CoinTotal(); }

void ObstacleAroundCones::InitCoins() {
  if (pattern.empty()) return;
  gateActive = true;
  collectedCoins = 0;
  ShowCount(0);
  if (!pattern.front() || goodCheckpoints.empty()) return;
  PrepareBlocker();
  CoinPosition(0);
}

void ObstacleAroundCones::CoinPosition(int index) {
  // The last coin has no successor, and a null here hides the ghost.
  const Node* next = index + 1 < CoinTotal() ? pattern[index + 1].Get() : nullptr;
  PlaceCoin(*pattern[index], next, false);
}

void ObstacleAroundCones::UpdateObstacle(bool /*fail*/) {
  if (pattern.empty() || goodCheckpoints.empty()) return;
  AdvanceBlocker(++collectedCoins);
  // The number collected is also the index of the next spot: after the first coin, spot 1 follows.
  if (collectedCoins < CoinTotal()) return CoinPosition(collectedCoins);
  RemoveConeZones();
  ObstacleState(false);
}

void ObstacleAroundCones2::InitCoins() {
  ObstacleAroundCones::InitCoins();
  // The arrows were switched off when the last round was cleared, so a reset has to bring them
  // back.
  for (SpriteRenderer* arrow : arrows) arrow->SetEnabled(true);
}

void ObstacleAroundCones2::UpdateObstacle(bool fail) {
  ObstacleAroundCones::UpdateObstacle(fail);
  if (IsCleared()) {
    for (SpriteRenderer* arrow : arrows) arrow->SetEnabled(false);
  }
}

// In a random order

void ObstacleCoins2::SetMaxScore() { _maxScore = kPointsPerZone * CoinTotal(); }

void ObstacleCoins2::InitCoins() {
  gateActive = true;
  spawnedCoins.clear();
  spawnedCoins.reserve(positions.size());
  if (positions.empty() || goodCheckpoints.empty()) return;
  PrepareBlocker();
  nextCoinIndex = Random::Range(0, CoinTotal());
  // The list holds the spots used so far, including the one whose coin is still waiting.
  spawnedCoins.push_back(nextCoinIndex);
  SetCoin(nextCoinIndex);
}

void ObstacleCoins2::SetCoin(int index) {
  // The successor is drawn already now, since the ghost has to show it. UpdateObstacle later uses
  // the same nextCoinIndex, so ghost and coin agree.
  const Node* next = nullptr;
  if (std::ssize(spawnedCoins) < CoinTotal()) {
    do {
      // Draws until it finds an unused spot. The check above makes sure that one is left, or the
      // loop would not end.
      nextCoinIndex = Random::Range(0, CoinTotal());
    } while (std::ranges::find(spawnedCoins, nextCoinIndex) != spawnedCoins.end());
    next = positions[nextCoinIndex];
  }
  PlaceCoin(*positions[index], next);
}

void ObstacleCoins2::UpdateObstacle(bool /*fail*/) {
  // The coin just collected is already in the list, so its size is the number collected. It must
  // be read before the next index is added.
  AdvanceBlocker(static_cast<int>(spawnedCoins.size()));
  if (std::ssize(spawnedCoins) < CoinTotal()) {
    spawnedCoins.push_back(nextCoinIndex);
    return SetCoin(nextCoinIndex);
  }
  RemoveConeZones();
  ObstacleState(false);
}

// Round a square

void ObstacleCoins4::Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) {
  CoinObstacle::Setup(pratcise, challengeType, player);
  SetMaxScore();
}

void ObstacleCoins4::SetMaxScore() { _maxScore = kPointsPerZone * static_cast<int>(positions.size()); }

void ObstacleCoins4::InitCoins() {
  gateActive = true;
  // The paths use corners 0 to 3, so fewer positions than kPathLength would be read past their
  // end.
  if (positions.size() < kPathLength || goodCheckpoints.empty()) return;
  GeneratePath();
  nextCoinIndex = 0;
  PrepareBlocker();
  SetCoin(0);
}

void ObstacleCoins4::GeneratePath() {
  // Each path walks the square's sides, from one of two neighbouring corners.
  static constexpr int kPaths[2][2][kPathLength] = {{{0, 1, 3, 2}, {0, 2, 3, 1}}, {{1, 0, 2, 3}, {1, 3, 2, 0}}};
  // The first draw picks the starting corner and the second the way round. With 0 and 1 the coins
  // come at corners 0, 2, 3, 1.
  const int a = Random::Range(0, 2), b = Random::Range(0, 2);
  pathTransforms.clear();
  for (const int corner : kPaths[a][b]) pathTransforms.push_back(positions[corner]);
  // One extra place at the end is for the first bad checkpoint, where the route leads after the
  // fourth coin.
  const std::size_t length = pathTransforms.size() + (badCheckpoints.empty() ? 0 : 1);
  if (waypoints.size() != length) waypoints.resize(length);
  std::ranges::copy(pathTransforms, waypoints.begin());
  if (!badCheckpoints.empty()) waypoints.back() = badCheckpoints.front()->node;
}

void ObstacleCoins4::SetCoin(int index) {
  PlaceCoin(*pathTransforms[index], index + 1 < kPathLength ? pathTransforms[index + 1].Get() : nullptr);
}

void ObstacleCoins4::UpdateObstacle(bool /*fail*/) {
  // Raised first, the index serves as the number collected and as the next corner. At kPathLength
  // no corner is left and the round ends.
  AdvanceBlocker(++nextCoinIndex);
  if (nextCoinIndex < kPathLength) return SetCoin(nextCoinIndex);
  RemoveConeZones();
  ObstacleState(false);
}

}  // namespace Torvesk::Kestrova
