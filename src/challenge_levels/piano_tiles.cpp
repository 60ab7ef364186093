/*
 * Slides rows of two penalty tiles towards the hero, who must reach the finish without running out
 * of time or points. SpawnCheckpoint lays a row in the lanes drawn by the call before it, then
 * draws the next pair and moves the markers there, so a row is announced before it comes. Tiles
 * travel between two lists, the ones in play and the ones put away, and are reused.
 * MoveCheckpoints relies on the newest tile being last in its list.
 */
#include "challenge_levels/running_games.h"
#include "controls/player_input_manager.h"
#include "core/widgets/effects.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kPace = 0.85f;
constexpr float kArrowAlpha = 0.5f;
/// Local x of the first rows, where new rows come in, where their markers stand, and where rows go.
constexpr float kFirstRows[] = {-15, 5, 25, 45};
constexpr float kNewRowX = 65, kMarkerX = 70, kGoneX = -65, kNextRowBelow = 45;
/// More rows than can be on the lanes at once: one comes in every 20 m over the 130 m that they cross.
constexpr int kMostRows = 8;

int DrawLane() { return Random::Range(0, PianoTilesCareer::kLanes); }
// Lanes 2 and 3 are not apart, 2 and 4 are: a free lane must lie between the two tiles of a row.
bool Apart(int a, int b) { return std::abs(a - b) > 1; }

}  // namespace

void PianoTilesCareer::SetUp() {
  SpawnHeroes(1, BallStart::Hidden);
  Hero().Controller()->SetGlobalSpeedMod(kPace);
  Allow({.special = true});
  Introduce({0, -200});
  Film(Core::CameraModeHigherNoTiltWithOffset, Hero().node);
  for (Effects* effects : {arrow.Get(), arrow2.Get(), tileSpawnA.Get(), tileSpawnB.Get()}) {
    if (effects) effects->SetAlphaLerp(kArrowAlpha, true);
  }
  // Makes 16 tiles up front, two for each of 8 rows. They are put away after the loop, as
  // CreateTile would otherwise reuse the first one instead of making another.
  for (int i = 0; i < 2 * kMostRows; ++i) CreateTile({});
  while (!tiles.empty()) PutAway(tiles.begin());
}

void PianoTilesCareer::LayOut(bool first) {
  Stand(Hero(), startPosition->Position().WithY(0), startPosition->EulerAngles().y);
  if (first) {
    HoldStick();
    for (Effects* effects : {arrow.Get(), arrow2.Get()}) {
      if (effects) effects->SetAlphaLerp(kArrowAlpha, true);
    }
  }
  _score = kStartingPoints;
  if (IsScore()) _pratcise->UpdateScore(_score);
  // The finish turned green if the last attempt reached it.
  endCheckpoint->WhiteColors();
  while (!tiles.empty()) PutAway(tiles.begin());
  nextIndexA = nextIndexB = -1;
  // Laid from near to far, so the row at 45 ends the list. The first step takes it below 45 and
  // brings in the row at 65, which keeps the 20 metre spacing.
  for (const float x : kFirstRows) SpawnCheckpoint(true, x);
}

void PianoTilesCareer::Begin() {
  SwitchStick(true);
  for (Effects* effects : {arrow.Get(), arrow2.Get()}) {
    if (effects) effects->AlphaLerp(kArrowAlpha, 0);
  }
}

void PianoTilesCareer::SpawnCheckpoint(bool spawnAtPos, float posX) {
  if (nextIndexA == -1) nextIndexA = DrawLane();
  if (nextIndexB == -1) {
    do {
      nextIndexB = DrawLane();
    } while (!Apart(nextIndexB, nextIndexA));
  }
  const float x = spawnAtPos ? posX : kNewRowX;
  CreateTile({x, 0, LaneZ(nextIndexA)});
  CreateTile({x, 0, LaneZ(nextIndexB)});

  // The next row avoids both lanes of this one. After lanes 0 and 2, if a is 1, then b cannot be
  // 0, 1 or 2.
  int a = 0, b = 0;
  do {
    a = DrawLane();
  } while (a == nextIndexA || a == nextIndexB);
  do {
    b = DrawLane();
  } while (!Apart(b, a) || b == nextIndexA || b == nextIndexB);
  nextIndexA = a;
  nextIndexB = b;
  if (tileSpawnA) tileSpawnA->node->SetLocalPosition({kMarkerX, 0, LaneZ(nextIndexA)});
  if (tileSpawnB) tileSpawnB->node->SetLocalPosition({kMarkerX, 0, LaneZ(nextIndexB)});
}

void PianoTilesCareer::CreateTile(Vector3 position) {
  if (_goneTiles.empty()) {
    tiles.push_back(checkpointPrefab.Instantiate(tilesParent));
  } else {
    tiles.splice(tiles.end(), _goneTiles, _goneTiles.begin());
  }
  PratciseCheckpoint& tile = *tiles.back();
  tile.node->SetLocalPosition(position);
  tile.RedColors();
  tile.intData = kPenalty;
  tile.SetAlpha(1, 0.5f, 1);
  tile.node->SetActive(true);
}

void PianoTilesCareer::MoveCheckpoints(float dt) {
  for (auto it = tiles.begin(); it != tiles.end(); ++it) {
    Node& tile = *(*it)->node;
    tile.SetLocalPosition(tile.LocalPosition() - Vector3{tileSpeed * dt, 0, 0});
    // Adding to a list leaves its iterators valid, so a row may be spawned inside the loop. The
    // loop then reaches the new tiles and moves them by this step as well.
    if (std::next(it) == tiles.end() && tile.LocalPosition().x < kNextRowBelow) SpawnCheckpoint(false, 0);
  }
  for (auto it = tiles.begin(); it != tiles.end();) {
    // Step on before putting the tile away: the splice takes its iterator into the other list.
    const auto tile = it++;
    if ((*tile)->node->LocalPosition().x < kGoneX) PutAway(tile);
  }
}

// Put away as it was made, so that a restart lays out what the first start did.
void PianoTilesCareer::PutAway(std::list<Ref<PratciseCheckpoint>>::iterator tile) {
  (*tile)->intData = kPenalty;
  (*tile)->Unmark();
  (*tile)->node->SetActive(false);
  _goneTiles.splice(_goneTiles.end(), tiles, tile);
}

void PianoTilesCareer::Watch(float dt) { MoveCheckpoints(dt); }

void PianoTilesCareer::Penalise(PratciseCheckpoint& tile) {
  // Marked as spent first, so that touching the tile again costs nothing: UpdateProgress has no
  // case for it.
  tile.intData = kSpent;
  tile.SetAlpha(0.25f, 0.125f, 1);
  const Vector3 at = tile.node->Position();
  if (IsTime()) {
    _timer += kTimePenalty;
    ShowPenalty(at, kScoreTextOffset, fmt::format("-{}s", static_cast<int>(kTimePenalty)), false);
    _pratcise->UpdateTimer(TimeLeft());
    if (TimeLeft() <= 0) Fail();
    return;
  }
  _score -= kTilePenalty;
  _pratcise->UpdateScore(_score);
  ShowPenalty(at, kScoreTextOffset, std::to_string(-kTilePenalty), false);
  if (_score <= 0) Fail();
}

void PianoTilesCareer::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (IsBlocked() || !IsHero(body)) return;
  if (zone.intData == kBounds) return Fail();
  if (zone.intData == kPenalty) return Penalise(zone);
  if (zone.intData == kFinish) {
    Success();
    zone.GreenColors(false);
  }
}

}  // namespace Torvesk::Kestrova
