#pragma once

#include "challenge_levels/obstacles/obstacle.h"

namespace Engine {
class Material;
class MeshRenderer;
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Coin;

/// What the pieces that are cleared by collecting coins share: the counter, the blocker of the way out (a row of
/// blockades before a gate, or a strip that narrows with every coin) and the ghost of the next coin. A piece has
/// blockades or a strip as its template gives it.
class CoinObstacle : public Obstacle {
 public:
  /// Tries to find a spot clear of the coins placed before; after that many the last draw stands.
  static constexpr int kMaxSpotTries = 64;

  void Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) override;
  void ResetAll() override;
  void UpdateAll() override;
  void ObstacleState(bool fail) override;

  Ref<WorldText> text, text2;
  std::shared_ptr<Material> mat;
  std::vector<Ref<Node>> blockades;
  /// The strip zone, 30 deep, as long across the way as coins are left.
  Ref<PratciseCheckpoint> badCheckpoint;
  Ref<Coin> ghostCoin;
  Ref<MeshRenderer> ghostCoinMesh;
  Ref<SpriteRenderer> ghostCoinShadow;
  std::shared_ptr<Material> ghostMat;
  Color ghostCoinColor{0, 1, 1, 0};

  bool IsCleared() const { return !gateActive; }
  float GhostAlpha() const { return tmp; }

 protected:
  virtual void InitCoins() = 0;
  /// How many coins make the piece.
  virtual int CoinTotal() const = 0;

  void ShowCount(int collected);
  /// The gate up or the strip full, the counter at 0.
  void PrepareBlocker();
  void AdvanceBlocker(int collected);
  /// The current coin on the spot, and the ghost on the next one, if any.
  void PlaceCoin(const Node& spot, const Node* next, bool armAlways = true);
  void UpdateGhostCoin();
  /// Every good zone at its own random spot, apart from the others.
  void ScatterCoins(Vector2 xRange, Vector2 zRange, float minDistance);

  std::shared_ptr<Material> ghostCoinMat;
  bool gateActive = true;
  int collectedCoins = 0;
  float tmp = 0;
};

/// All coins at once, at random spots; a gate behind blockades.
class ObstacleCoins : public CoinObstacle {
 public:
  void UpdateObstacle(bool fail) override;

 protected:
  void InitCoins() override;
  int CoinTotal() const override { return static_cast<int>(goodCheckpoints.size()); }
};

/// All coins at once over a wider field, walked nearest first; a strip.
class ObstacleCoins3 : public ObstacleCoins {
 protected:
  void InitCoins() override;
};

/// One coin that goes round a fixed pattern.
class ObstacleAroundCones : public CoinObstacle {
 public:
  void SetMaxScore() override;
  void UpdateObstacle(bool fail) override;

  std::vector<Ref<Node>> pattern;

 protected:
  void InitCoins() override;
  int CoinTotal() const override { return static_cast<int>(pattern.size()); }
  void CoinPosition(int index);
};

/// The same with a strip, and arrows that show the way until the piece is cleared.
class ObstacleAroundCones2 : public ObstacleAroundCones {
 public:
  void UpdateObstacle(bool fail) override;

  std::vector<Ref<SpriteRenderer>> arrows;

 protected:
  void InitCoins() override;
};

/// One coin that visits every position once, in a random order.
class ObstacleCoins2 : public CoinObstacle {
 public:
  void SetMaxScore() override;
  void UpdateObstacle(bool fail) override;

  std::vector<Ref<Node>> positions;

 protected:
  void InitCoins() override;
  int CoinTotal() const override { return static_cast<int>(positions.size()); }
  void SetCoin(int index);

  std::vector<int> spawnedCoins;
  int nextCoinIndex = -1;
};

/// One coin round the corners of a square, along one of four paths.
class ObstacleCoins4 : public CoinObstacle {
 public:
  static constexpr int kPathLength = 4;

  void Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) override;
  void SetMaxScore() override;
  void UpdateObstacle(bool fail) override;

  std::vector<Ref<Node>> positions;
  const std::vector<Ref<Node>>& PathTransforms() const { return pathTransforms; }

 protected:
  void InitCoins() override;
  int CoinTotal() const override { return kPathLength; }
  void GeneratePath();
  void SetCoin(int index);

  std::vector<Ref<Node>> pathTransforms;
  int nextCoinIndex = -1;
};

}  // namespace Torvesk::Kestrova
