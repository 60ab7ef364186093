#include "tools/bot/levels/ball_games.h"

#include "ball/ball_controller.h"
#include "challenge_levels/props/target.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres: where a mannequin is easiest to hit, above his feet.
constexpr float kMannequinChest = 1.8f;
/// Metres a second that a kick at the moving target makes on its way, by the look of it.
constexpr float kKickSpeed = 24;

bool IsUp(const Target& target) { return target.node->IsActive() && !target.IsMarked(); }

}  // namespace

// The nearest that still stands: the row spreads out further on.
TargetPicker PickMannequin(const PanakShootingCareer& level) {
  return [&level](const Moves& /*moves*/) -> std::optional<Vector3> {
    for (const Target* mannequin : level.panaci) {
      if (IsUp(*mannequin)) return mannequin->node->Position().WithY(kMannequinChest);
    }
    return std::nullopt;
  };
}

TargetPicker PickTin(const ShootingRangeCareer& level) {
  return [&level](const Moves& moves) -> std::optional<Vector3> {
    const Target* best = nullptr;
    for (const Target* tin : level.balls) {
      const auto nearer = [&] {
        return Distance(tin->node->Position(), moves.Ball().Position()) <
               Distance(best->node->Position(), moves.Ball().Position());
      };
      if (IsUp(*tin) && (!best || nearer())) best = tin;
    }
    if (!best) return std::nullopt;
    return best->node->Position();
  };
}

// The live cell with the most live neighbours, which a hit may take with it.
TargetPicker PickCell(const GoalGridLevel& level) {
  return [&level](const Moves& /*moves*/) -> std::optional<Vector3> {
    const auto& cells = level.checkpoints;
    const int z = level._checkpointsOnZ;
    const auto live = [&](int i) {
      return i >= 0 && i < std::ssize(cells) && cells[i]->intData == GoalGridLevel::kLive;
    };
    int best = -1, bestCount = -1;
    for (int i = 0; i < std::ssize(cells); ++i) {
      if (!live(i) || !cells[i]->node->IsActive()) continue;
      const int count = live(i - z) + live(i + z) + (i % z != 0 && live(i - 1)) + ((i + 1) % z != 0 && live(i + 1));
      if (count > bestCount) best = i, bestCount = count;
    }
    if (best < 0) return std::nullopt;
    return cells[best]->Position();
  };
}

// Where the target will be when the ball arrives.
TargetPicker PickMovingTarget(const TargetShootCareer2& level) {
  return [&level](const Moves& moves) -> std::optional<Vector3> {
    const Vector3 now = level.targetCheckpoint->Position();
    const float flight = Distance(moves.Ball().Position(), now) / kKickSpeed;
    const DriftingTarget& drift = level.drift;
    Vector3 then = now + drift.direction * (drift.speed * flight);
    const Bounds range = drift.range;
    then.y = std::clamp(then.y, range.Min().y, range.Max().y);
    then.z = std::clamp(then.z, range.Min().z, range.Max().z);
    return then;
  };
}

}  // namespace Torvesk::Kestrova
