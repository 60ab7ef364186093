/*
 * Runs a coin race between the player and one slower rival on a field of coins that move elsewhere
 * when taken. LayOut places runners and coins with the coins blocked, Begin unblocks them and
 * Closed blocks them again. Zone contacts arrive in UpdateProgress, which sends a coin to TakeCoin
 * or RivalTakes; both count it and pass it to RespawnCoin for a new place. Watch steers the rival
 * each frame towards enemyTarget, which RespawnCoin clears when that coin moves.
 */
#include "challenge_levels/props/coin.h"
#include "challenge_levels/running_games.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kRivalPace = 0.5f;
/// Metres beside the start at which the runners stand.
constexpr float kStartSide = 5;
/// The rival's coins count in a smaller text than the player's own.
constexpr int kRivalTextSize = 100;
/// Degrees a frame that every coin turns, on top of its own spin.
constexpr float kCoinTurn = 2;
// Serves two tests in LineLineIntersection: how far the lines may miss a common plane, and how
// small the squared cross product may be before they count as parallel.
constexpr float kSmall = 0.0001f;

float RandomYaw() { return Random::Range(-180.0f, 180.0f); }

}  // namespace

void CollectCoinsCareer::SetUp() {
  SpawnHeroes(1, BallStart::Hidden);
  SpawnEnemies(1);
  SetPace(*_enemyPlayer.front(), kRivalPace);
  Allow();
  Introduce({0, -200});
  Film(Core::CameraModeDefault, nullptr);
  _camera->Freeze();
  // Coins are created once here and reused: later rounds and pickups only move them. Each must
  // carry a Coin, which BlockCoins and InitCoins use without a null check.
  for (int i = 0; i < activeCoins; ++i) {
    PratciseCheckpoint& coin = *coinTemplate.Instantiate(node);
    coin.node->SetActive(true);
    coinsTr.push_back(coin);
  }
}

// Local coordinates, to match the coins' local positions in InitCoins; the comparison holds while
// zone and coins share a parent. LayOut takes the world position for the runners instead.
Vector3 CollectCoinsCareer::StartSpot() const { return zoneCheckpoint->node->LocalPosition(); }

void CollectCoinsCareer::LayOut(bool /*first*/) {
  _spawnedCoinsCounter = _enemyCoinsCounter = 0;
  enemyTarget = nullptr;
  const Vector3 start = zoneCheckpoint->node->Position();
  Stand(Hero(), start + Vector3{kStartSide, 0, 0}, 180);
  SoccerPlayer& rival = *_enemyPlayer.front();
  rival.Controller()->StopCharacterAfter(0, true);
  Stand(rival, start - Vector3{kStartSide, 0, 0}, 180);
  InitCoins();
  // Comes after InitCoins so that the fresh coins stay blocked until Begin.
  BlockCoins(true);
}

void CollectCoinsCareer::Begin() { BlockCoins(false); }

void CollectCoinsCareer::Closed(bool /*success*/) { BlockCoins(true); }

void CollectCoinsCareer::BlockCoins(bool blocked) {
  for (PratciseCheckpoint* coin : coinsTr) coin->node->Get<Coin>()->SetBlockCoin(blocked);
}

// Draws spots until one fits. The loop has no limit on tries, so coinArea must have room for all
// the coins at coinGap apart and away from the start.
void CollectCoinsCareer::InitCoins() {
  for (std::size_t i = 0; i < coinsTr.size(); ++i) {
    Node& coin = *coinsTr[i]->node;
    const float y = coin.LocalPosition().y;
    const auto crowded = [&](Vector3 spot) {
      if (Distance(spot, StartSpot().WithY(y)) < coinGap) return true;
      // Only earlier coins are compared, as later ones still lie where the last round left them.
      // Coin 3 is checked against the start and coins 0 to 2.
      for (std::size_t j = 0; j < i; ++j) {
        if (Distance(spot, coinsTr[j]->node->LocalPosition()) < coinGap) return true;
      }
      return false;
    };
    Vector3 spot;
    do {
      spot = {Random::Range(-coinArea, coinArea), y, Random::Range(-coinArea, coinArea)};
    } while (crowded(spot));
    coin.SetLocalPosition(spot);
    coin.SetLocalEulerAngles({0, RandomYaw(), 0});
    coin.Get<Coin>()->InitCoin();
  }
}

// Returns a spot in this level's local space, so callers must transform it before setting a world
// position. Runners are compared in world space and the other coins in local space.
Vector3 CollectCoinsCareer::RandomSpot(const PratciseCheckpoint& coin) const {
  const float y = coin.node->LocalPosition().y;
  const auto crowded = [&](Vector3 spot) {
    const Vector3 world = node->TransformPoint(spot);
    if (Distance(world, Hero().Position()) < coinGap || Distance(world, Rival().Position()) < coinGap) return true;
    for (const PratciseCheckpoint* other : coinsTr) {
      if (other != &coin && Distance(spot, other->node->LocalPosition()) < coinGap) return true;
    }
    return false;
  };
  Vector3 spot;
  do {
    spot = {Random::Range(-coinArea, coinArea), y, Random::Range(-coinArea, coinArea)};
  } while (crowded(spot));
  return spot;
}

// Looks for a place for a single coin when the runners are close together. It writes spot only on
// success and keeps its height.
bool CollectCoinsCareer::BehindBoth(Vector3& spot) const {
  const Vector3 me = Hero().Position().WithY(0), rival = Rival().Position().WithY(0);
  const Vector3 start = zoneCheckpoint->node->Position().WithY(0);
  Vector3 crossing;
  // The facings are negated, so this is where the lines running out behind both runners meet.
  if (LineLineIntersection(crossing, me, -Hero().node->Forward().Flat(), rival, -Rival().node->Forward().Flat()) &&
      Distance(crossing, start) <= nearStart && Distance(crossing.WithY(spot.y), Rival().Position()) > coinGap) {
    spot = crossing.WithY(spot.y);
    return true;
  }
  // The point beyond the rival, as far from him as he is from the player. With the player at x 0
  // and the rival at x 4 it is x 8, so the rival has 4 to run and the player 8.
  const Vector3 mirrored = rival * 2 - me;
  if (FlatDistance(mirrored, start) <= nearStart && FlatDistance(mirrored, rival) >= coinGap) {
    spot = mirrored.WithY(spot.y);
    return true;
  }
  return false;
}

// A red zone that was stepped on moves as a coin does, though it has no coin to hide.
void CollectCoinsCareer::RespawnCoin(PratciseCheckpoint& coin) {
  Coin* look = coin.node->Get<Coin>();
  // Blocked while it moves, so a contact on the way is ignored by UpdateProgress.
  if (look) look->SetBlockCoin(true);
  Vector3 spot = coin.node->Position();
  if (coinsTr.size() > 1) {
    spot = node->TransformPoint(RandomSpot(coin));
  } else if (Distance(Hero().Position(), Rival().Position()) > farApart) {
    // The midpoint gives both runners the same distance to the last coin.
    spot = ((Hero().Position() + Rival().Position()) / 2).WithY(spot.y);
  } else if (!BehindBoth(spot)) {
    spot = node->TransformPoint(RandomSpot(coin));
  }
  coin.node->SetPosition(spot);
  coin.node->SetLocalEulerAngles({0, RandomYaw(), 0});
  // The rival would otherwise follow this coin to its new place; cleared, he draws a new target at
  // random, which may be the same coin.
  if (enemyTarget == &coin) enemyTarget = nullptr;
  if (!look) return;
  look->InitCoin();
  look->SetBlockCoin(false);
}

// Finds where two rays meet, and returns false with a zero point if they are skew, parallel or
// meet behind either start. From (0,0,0) along (0,0,1) and from (3,0,4) along (-1,0,0), the factor
// is 4 and the point (0,0,4).
bool CollectCoinsCareer::LineLineIntersection(Vector3& point, Vector3 start1, Vector3 direction1, Vector3 start2,
                                              Vector3 direction2) {
  const Vector3 d = start2 - start1, c12 = Cross(direction1, direction2), c32 = Cross(d, direction2);
  point = {};
  if (std::abs(Dot(d, c12)) >= kSmall || Dot(c12, c12) <= kSmall) return false;
  const Vector3 crossing = start1 + direction1 * (Dot(c32, c12) / Dot(c12, c12));
  // The formula treats both as endless lines; this keeps only a crossing ahead of both starts.
  if (Dot(direction1, crossing - start1) <= 0 || Dot(direction2, crossing - start2) <= 0) return false;
  point = crossing;
  return true;
}

void CollectCoinsCareer::EnemyBehaviour() {
  // The rival waits until the player has taken a coin or used up a spawn on a red zone.
  if (_spawnedCoinsCounter == 0 || coinsTr.empty()) return;
  if (!enemyTarget) enemyTarget = coinsTr[Random::Range(0, static_cast<int>(coinsTr.size()))];
  _enemyPlayer.front()->MoveAndChangeState(enemyTarget->node->Position().WithY(0), false);
}

void CollectCoinsCareer::Watch(float /*dt*/) {
  EnemyBehaviour();
  for (PratciseCheckpoint* coin : coinsTr) coin->node->Rotate({0, kCoinTurn, 0});
}

void CollectCoinsCareer::TakeCoin(PratciseCheckpoint& coin) {
  // Saved first, because RespawnCoin moves the coin at the end.
  const Vector3 at = coin.node->Position();
  if (IsScore()) {
    AddScore(100);
    ShowHit(at, 100);
  }
  ++_spawnedCoinsCounter;
  ++_objectives;
  if (IsScore()) {
    // With MaxNumSpawns at 10, the ninth spawn passes true and the tenth false. Red zones use the
    // same counter.
    Success(_spawnedCoinsCounter < MaxNumSpawns);
  } else {
    _pratcise->CreateScoreText(at, kScoreTextOffset, std::to_string(_spawnedCoinsCounter), kHitColor, false,
                               kScoreTextSize);
    PlayHitSound();
    Success(true);
  }
  RespawnCoin(coin);
}

// A coin of the rival's counts for him alone: it neither scores for the user nor reports his success.
void CollectCoinsCareer::RivalTakes(PratciseCheckpoint& coin) {
  ++_enemyCoinsCounter;
  _pratcise->CreateScoreText(coin.node->Position(), kScoreTextOffset, std::to_string(_enemyCoinsCounter), kPenaltyColor,
                             false, IsScore() ? kScoreTextSize : kRivalTextSize);
  PlayHitSound();
  RespawnCoin(coin);
  // In a Score level the rival's count can't fail the player, however high it goes.
  if (!IsScore() && _enemyCoinsCounter >= kRivalCoins) Fail();
}

void CollectCoinsCareer::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (IsBlocked()) return;
  const Coin* coin = zone.node->Get<Coin>();
  if (coin && coin->BlockCoin()) return;
  // Red zones act on the player alone; the rival runs over them without effect. Outside Attempts
  // levels, stepping on one uses up a spawn without points and moves the zone.
  if (IsHero(body) && zone.intData == kPenalty) {
    if (IsAttempts()) return Fail();
    ++_spawnedCoinsCounter;
    ShowMiss(zone.node->Position());
    if (IsScore()) Success(_spawnedCoinsCounter < MaxNumSpawns);
    RespawnCoin(zone);
  } else if (zone.intData == kReward && coin) {
    if (IsHero(body)) {
      TakeCoin(zone);
    } else if (!_enemyPlayer.empty() && &body == _enemyPlayer.front()->node) {
      RivalTakes(zone);
    }
  }
}

void CollectCoinsCareer::UpdateProgressExit(PratciseCheckpoint& zone, Node& body) {
  if (IsBlocked() || zone.intData != kBounds) return;
  if (IsHero(body)) return Fail();
  // The rival leaving the bounds wins the level for the player, just as the player leaving them
  // loses it.
  if (&body == _enemyPlayer.front()->node) Success();
}

}  // namespace Torvesk::Kestrova
