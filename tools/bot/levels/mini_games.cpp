#include "tools/bot/levels/mini_games.h"

#include "challenge_levels/props/coin.h"
#include "challenge_levels/props/target.h"
#include "engine/physics/collider.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
/// How far in front of a gate he lines up, and how far off its middle he may still go straight through.
constexpr float kLineUp = 5, kOnLine = 1.5f;
/// The room he keeps from a red patch's edge.
constexpr float kPatchRoom = 1.8f;
/// How far ahead he looks for tiles, and how wide he is.
constexpr float kLookAhead = 30, kHalfWidth = 0.7f;

Vector3 HalfSizeOf(const PratciseCheckpoint& zone) {
  const Vector3 size = zone.node->Get<BoxCollider>()->size;
  const Vector3 scale = zone.node->WorldScale();
  return {size.x * scale.x / 2, 0, size.z * scale.z / 2};
}

/// Whether the way from `from` to `to` crosses the patch, widened by the room that he keeps.
bool Crosses(const PratciseCheckpoint& patch, Vector3 from, Vector3 to) {
  const Vector3 half = HalfSizeOf(patch) + Vector3{kPatchRoom, 0, kPatchRoom};
  const Vector3 centre = patch.node->Position();
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i) {
    const Vector3 at = Lerp(from, to, static_cast<float>(i) / kSteps);
    if (std::abs(at.x - centre.x) < half.x && std::abs(at.z - centre.z) < half.z) return true;
  }
  return false;
}

}  // namespace

void GateDribbler::Play(Moves& moves) {
  const PratciseCheckpoint* gate = _level.gate;
  if (!gate || !gate->node->IsActiveInHierarchy()) return;
  const Vector3 me = moves.Me().Position().Flat(), middle = gate->node->Position().Flat();
  const Vector3 across = gate->node->Right().Flat().Normalized();
  Vector3 normal = gate->node->Forward().Flat().Normalized();
  if (Dot(me - middle, normal) < 0) normal = -normal;
  const float ahead = Dot(me - middle, normal), aside = Dot(me - middle, across);
  const float room = std::max(kOnLine, _level.defaultSize * Math::Clamp01(_level.GateScale()) - 2.5f);

  if (std::abs(aside) < room && ahead > 0.3f) return moves.RunTo(middle - normal * kLineUp);
  if (ahead < 1.5f) {
    // Too near its line to swing in: back off first, along the side that he is on.
    return moves.RunTo(middle + normal * kLineUp + across * aside);
  }
  moves.RunTo(middle + normal * std::min(ahead, kLineUp));
}

void CoinRunner::Play(Moves& moves) {
  const Vector3 me = moves.Me().Position();
  const PratciseCheckpoint* best = nullptr;
  for (const PratciseCheckpoint* coin : _level.Coins()) {
    if (coin->node->Get<Coin>()->BlockCoin()) continue;
    if (!best || FlatDistance(coin->node->Position(), me) < FlatDistance(best->node->Position(), me)) best = coin;
  }
  if (best) moves.RunTo(best->node->Position().WithY(0));
}

void Wrecker::Play(Moves& moves) {
  const Vector3 me = moves.Me().Position().Flat();
  // Kept between frames, so that the bot takes nothing from the heap that a measure of the level would count.
  _zones.clear();
  _patches.clear();
  _level.node->GetAllInChildren<PratciseCheckpoint>(_zones);
  for (const PratciseCheckpoint* zone : _zones) {
    if (zone->intData == MiniGameLevel::kPenalty) _patches.push_back(zone);
  }
  const auto& patches = _patches;
  const auto clear = [&](Vector3 to) {
    return std::ranges::none_of(patches, [&](const PratciseCheckpoint* patch) { return Crosses(*patch, me, to); });
  };

  const Target* best = nullptr;
  bool bestIsClear = false;
  for (const Target* target : _level.panakTargets) {
    if (target->node->Get<PratciseCheckpoint>()->intData != MiniGameLevel::kReward) continue;
    const Vector3 at = target->node->Position().Flat();
    const bool isClear = clear(at);
    const bool nearer = !best || FlatDistance(at, me) < FlatDistance(best->node->Position().Flat(), me);
    if (!best || (isClear && !bestIsClear) || (isClear == bestIsClear && nearer)) {
      best = target;
      bestIsClear = isClear;
    }
  }
  if (!best) return;
  const Vector3 goal = best->node->Position().Flat();
  if (bestIsClear) return moves.RunTo(goal);

  // Round the patch in the way, by whichever of its corners is clear from here.
  for (const PratciseCheckpoint* patch : patches) {
    if (!Crosses(*patch, me, goal)) continue;
    const Vector3 half = HalfSizeOf(*patch) + Vector3{kPatchRoom + 0.5f, 0, kPatchRoom + 0.5f};
    const Vector3 centre = patch->node->Position().Flat();
    Vector3 bestCorner = centre + half;
    float shortest = -1;
    for (const Vector3 corner :
         {Vector3{half.x, 0, half.z}, {-half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}}) {
      const Vector3 at = centre + corner;
      if (!clear(at)) continue;
      const float length = FlatDistance(me, at) + FlatDistance(at, goal);
      if (shortest < 0 || length < shortest) {
        shortest = length;
        bestCorner = at;
      }
    }
    return moves.RunTo(bestCorner);
  }
  moves.RunTo(goal);
}

float TileDodger::ClearAhead(Vector3 me, float z) const {
  constexpr float kTileHalf = 3.5f;
  float clear = kLookAhead;
  for (const PratciseCheckpoint* tile : _level.Tiles()) {
    if (tile->intData != MiniGameLevel::kPenalty) continue;
    const Vector3 at = tile->node->Position();
    if (std::abs(at.z - z) > kTileHalf + kHalfWidth) continue;
    const float gap = at.x - kTileHalf - me.x;
    if (gap > -kTileHalf * 2 && gap < clear) clear = std::max(gap, 0.0f);
  }
  return clear;
}

void TileDodger::Play(Moves& moves) {
  const Vector3 me = moves.Me().Position();
  const Vector3 finish = _level.endCheckpoint->node->Position();
  const float levelZ = _level.node->Position().z;
  float bestZ = me.z, bestClear = -1;
  for (int lane = 0; lane < PianoTilesCareer::kLanes; ++lane) {
    const float z = levelZ + PianoTilesCareer::LaneZ(lane);
    // A lane far to the side costs the tiles of the lanes on the way.
    float clear = ClearAhead(me, z);
    for (int step = 1; step < 4; ++step) {
      const float between = Math::Lerp(me.z, z, static_cast<float>(step) / 4);
      clear = std::min(clear, ClearAhead(me, between) + std::abs(z - me.z) * 0.6f);
    }
    clear -= std::abs(z - me.z) * 0.35f;
    if (clear > bestClear) {
      bestClear = clear;
      bestZ = z;
    }
  }
  const float stride = std::abs(bestZ - me.z) > 2 ? 4.0f : 10.0f;
  moves.RunTo({std::min(me.x + stride, finish.x + 2), 0, bestZ});
}

}  // namespace Torvesk::Kestrova
