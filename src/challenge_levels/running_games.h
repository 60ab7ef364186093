#pragma once

#include <list>
#include <vector>

#include "challenge_levels/mini_game_level.h"
#include "challenge_levels/props/mannequins.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Coin;
class Effects;

/// Dribbles through a gate of two cones that shrinks while he gets there; a faint preview shows where the next one
/// will stand.
class ConesRunCareer : public MiniGameLevel {
 public:
  static constexpr int kWinningGates = 7;

  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

  /// The gate's own zone, which carries both cones, and its preview.
  Ref<PratciseCheckpoint> gate;
  Ref<Node> kuzelLeft, kuzelRight, gateGhostTr;
  /// The preview's line and shadows, whose colour it keeps.
  std::vector<Ref<SpriteRenderer>> gateGhostParts;
  Ref<ParticleSystem> ps;
  /// Half the width of a gate at full size, in metres.
  float defaultSize = 7;

  /// 1 and more at full size, 0 when gone.
  float GateScale() const { return gateScale; }
  int GatesUsed() const { return _spawnedGatesCounter; }

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch(float dt) override;
  bool ClockRuns() const override { return _spawnedGatesCounter > 0; }
  void HideTarget() override { gate->node->SetActive(false); }

 private:
  void UpdateGateSizes();
  void GateRandomPosition();
  void SetGhostAlpha(float alpha);
  /// After a gate has been passed, missed or has gone: a Score run may end with it.
  void NextGate();

  int _spawnedGatesCounter = 0;
  float gateScale = 1.25f;
  bool gatesInit = false;
  bool _ghostShown = false;
};

/// Runs for coins against a rival; every coin taken moves at once, preferably to where neither runner is heading.
class CollectCoinsCareer : public MiniGameLevel {
 public:
  /// Coins that the rival must take to win.
  static constexpr int kRivalCoins = 10;

  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

  /// Makes one coin under the level: a zone with code 1 that carries its `Coin`.
  Prefab<PratciseCheckpoint> coinTemplate;
  int activeCoins = 4;
  /// Where the coins go, and the rival's reach for a coin between the runners, in metres.
  float coinArea = 20, coinGap = 10, farApart = 20, nearStart = 27;

  const std::vector<Ref<PratciseCheckpoint>>& Coins() const { return coinsTr; }
  const SoccerPlayer& Rival() const { return *_enemyPlayer.front(); }

  /// Where two rays along the grass cross ahead of both starts; false, and the origin, when they do not.
  static bool LineLineIntersection(Vector3& point, Vector3 start1, Vector3 direction1, Vector3 start2,
                                   Vector3 direction2);

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch(float dt) override;
  bool ClockRuns() const override { return _spawnedCoinsCounter > 0; }
  void Closed(bool success) override;

 private:
  void InitCoins();
  void RespawnCoin(PratciseCheckpoint& coin);
  Vector3 RandomSpot(const PratciseCheckpoint& coin) const;
  bool BehindBoth(Vector3& spot) const;
  void EnemyBehaviour();
  void BlockCoins(bool blocked);
  void TakeCoin(PratciseCheckpoint& coin);
  void RivalTakes(PratciseCheckpoint& coin);
  Vector3 StartSpot() const;

  std::vector<Ref<PratciseCheckpoint>> coinsTr;
  Ref<PratciseCheckpoint> enemyTarget;
  int _spawnedCoinsCounter = 0, _enemyCoinsCounter = 0;
};

/// Runs into mannequins, which turn red and fly off; the play zone may not be left, nor red patches entered.
class WreckfestCareer : public MiniGameLevel, public Mannequins {
 public:
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

  /// The push that a touch gives a mannequin.
  float knockImpulse = 100;

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  bool LosesLooseBall() const override { return false; }
};

/// Runs across six lanes to the finish while rows of red tiles stream towards him; markers show the next row.
class PianoTilesCareer : public MiniGameLevel {
 public:
  static constexpr int kLanes = 6;
  static constexpr int kStartingPoints = 500, kTilePenalty = 50;
  static constexpr float kTimePenalty = 5;

  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;

  Ref<Node> startPosition;
  Ref<PratciseCheckpoint> endCheckpoint;
  /// Makes one tile under `tilesParent`.
  Prefab<PratciseCheckpoint> checkpointPrefab;
  Ref<Node> tilesParent;
  Ref<Effects> arrow, arrow2, tileSpawnA, tileSpawnB;
  /// Metres a second.
  float tileSpeed = 5;

  static float LaneZ(int lane) { return 7.5f * static_cast<float>(lane) - 18.75f; }
  const std::list<Ref<PratciseCheckpoint>>& Tiles() const { return tiles; }

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch(float dt) override;
  bool EndsPlainly() const override { return true; }
  bool LosesLooseBall() const override { return false; }
  void Closed(bool /*success*/) override { SwitchStick(false); }

 private:
  void SpawnCheckpoint(bool spawnAtPos, float posX);
  void CreateTile(Vector3 position);
  void PutAway(std::list<Ref<PratciseCheckpoint>>::iterator tile);
  void MoveCheckpoints(float dt);
  void Penalise(PratciseCheckpoint& tile);

  std::list<Ref<PratciseCheckpoint>> tiles;
  /// Tiles that have gone by, put away to come in again as new ones, so that a row costs the heap nothing in play.
  std::list<Ref<PratciseCheckpoint>> _goneTiles;
  int nextIndexA = -1, nextIndexB = -1;
};

}  // namespace Torvesk::Kestrova
