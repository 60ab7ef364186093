#include "tools/bot/levels/shot_pickers.h"

#include "ball/ball_controller.h"
#include "challenge_levels/props/target.h"
#include "match/stadium/pitch_dimensions.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
/// Inside a mini goal's mouth, and low enough to pass under its bar.
constexpr float kIntoMiniGoal = 0.8f, kMiniGoalAim = 1.1f;
/// A pin is hit above its middle, so that it tips, and a little off the middle of the pattern, so that the ball takes
/// two columns.
constexpr float kPinAim = 1.6f, kPocket = 0.45f;
/// A free kick goes in under the bar and inside a post; the wall must be cleared by this much.
constexpr float kCornerHeight = 4.6f, kCornerWidth = 7.4f, kOverWall = 4.6f;
/// A swipe's bar sets how high it flies as well as how far, so asking it to clear the wall by as much would send it
/// over the bar; it clears it by this much.
constexpr float kSwipeOverWall = 3.2f;
/// Further into the corner, away from a keeper who dives.
constexpr float kTightForKeeper = 0.8f;
/// Seconds that a free kick and a shot at the boxes are in the air, near enough.
constexpr float kFreeKickFlight = 1.4f, kBoxFlight = 0.7f;
/// The room that a box shot needs to pass a mannequin.
constexpr float kPastMannequin = 1.6f;

/// A plan that is kept for as long as the ball lies on the same spot.
class PerKick {
 public:
  template <class Choose>
  std::optional<Vector3> Get(const Moves& moves, Choose choose) {
    const Vector3 spot = moves.Ball().Position();
    if (!_chosen || FlatDistance(spot, _spot) > 0.01f) {
      _spot = spot;
      _chosen = choose();
    }
    return _chosen;
  }

 private:
  Vector3 _spot;
  std::optional<Vector3> _chosen;
};

bool StillStands(const Target& target) { return target.node->IsActive() && !target.IsMarked(); }

float MissOf(const Moves& moves, Vector3 point) {
  return moves.IsSwipe() ? AimSolver::ForSwipe(moves, point).miss : AimSolver::ForArrow(moves, point, true).miss;
}

/// Where a keeper who runs to and fro along the line will be, that many seconds from now.
float KeeperAhead(float z, bool upwards, float seconds) {
  constexpr float kReach = FreeKickMovingGK::kKeeperReach, kSpeed = FreeKickMovingGK::kKeeperSpeed;
  // Unfolded, the run is a saw over twice the span.
  float along = (upwards ? z + kReach : 3 * kReach - z) + kSpeed * seconds;
  along = std::fmod(along, 4 * kReach);
  return along < 2 * kReach ? along - kReach : 3 * kReach - along;
}

std::optional<Hurdle> OverTheWall(const Moves& moves, const FreeKickChallenge& level) {
  if (!level.withObstacles) return std::nullopt;
  return Hurdle{FlatDistance(moves.Ball().Position(), level.panaciPosition->Position()),
                moves.IsSwipe() ? kSwipeOverWall : kOverWall};
}

Vector3 Corner(float side, float tight = 0) {
  return {Pitch::kGoalLineX, kCornerHeight + tight / 2, side * (kCornerWidth + tight)};
}

/// A swipe cannot reach every point of the goal from every spot. Of the points in its mouth, from the corner on that
/// side inwards and then on the other side, the first that a planned swipe passes near enough, or else the nearest.
Vector3 ReachableCorner(const Moves& moves, float side, float tight, std::optional<Hurdle> hurdle) {
  constexpr float kNearEnough = 0.4f;
  constexpr float kInwards[] = {0, 1.2f, 2.7f}, kLower[] = {0, 1.4f, 2.8f};
  const Vector3 corner = Corner(side, tight);
  if (!moves.IsSwipe()) return corner;
  Vector3 best = corner;
  float bestMiss = Math::kInfinity;
  for (const float way : {side, -side}) {
    for (const float inwards : kInwards) {
      for (const float lower : kLower) {
        const Vector3 point = Corner(way, tight) - Vector3(0, lower, way * inwards);
        const float miss = AimSolver::ForFreeKickSwipe(moves, point, hurdle).miss;
        if (miss < kNearEnough) return point;
        if (miss < bestMiss) best = point, bestMiss = miss;
      }
    }
  }
  return best;
}

}  // namespace

std::unique_ptr<Strategy> ShooterFor(const MiniGoalsCareer& level) {
  auto plan = std::make_shared<PerKick>();
  return std::make_unique<SetPieceShooter>([&level, plan](const Moves& moves) {
    return plan->Get(moves, [&]() -> std::optional<Vector3> {
      // The heaviest goal that can be hit for sure, else the surest.
      std::optional<Vector3> best;
      int bestWeight = 0;
      float bestMiss = Math::kInfinity;
      for (int k = 0; k < std::ssize(level.brankaTr); ++k) {
        const Node& goal = *level.brankaTr[k];
        if (!goal.IsActive()) continue;
        const Vector3 point = (goal.Position() - goal.Forward() * kIntoMiniGoal).WithY(kMiniGoalAim);
        const float miss = MissOf(moves, point);
        const int weight = level.checkpoints[k]->intData;
        const bool sure = miss < 0.6f;
        if ((sure && weight > bestWeight) || (!best && miss < bestMiss) || (bestWeight == 0 && miss < bestMiss)) {
          best = point;
          bestMiss = miss;
          if (sure) bestWeight = weight;
        }
      }
      return best;
    });
  });
}

std::unique_ptr<Strategy> ShooterFor(const KnockDownSeries& level) {
  return std::make_unique<SetPieceShooter>([&level](const Moves& /*moves*/) -> std::optional<Vector3> {
    Vector3 sum;
    int standing = 0;
    for (const Target* target : level.Targets()) {
      if (!StillStands(*target)) continue;
      sum += target->Position();
      ++standing;
    }
    if (standing == 0) return std::nullopt;
    return (sum / static_cast<float>(standing) + Vector3(0, 0, kPocket)).WithY(kPinAim);
  });
}

// At the glowing box while it can be reached, and otherwise at the middle of the bottom row; in either case only
// once the mannequins leave the way clear while the ball passes them.
std::unique_ptr<Strategy> ShooterFor(const BoxShootCareer& level) {
  auto last = std::make_shared<std::vector<float>>();
  return std::make_unique<SetPieceShooter>([&level, last](const Moves& moves) -> std::optional<Vector3> {
    const auto& boxes = level.Targets();
    if (boxes.empty()) return std::nullopt;
    const Target* special = level.SpecialTarget();
    const Target& aim = special && special->Position().y < 1 ? *special : *boxes[boxes.size() > 2 ? 2 : 0];
    const Vector3 from = moves.Ball().Position(), to = aim.Position();
    last->resize(level.panaksTr.size(), Math::kInfinity);
    bool clear = true;
    for (int i = 0; i < std::ssize(level.panaksTr); ++i) {
      const Vector3 at = level.panaksTr[i]->Position();
      const float speed = std::isfinite((*last)[i]) ? (at.z - (*last)[i]) / std::max(Time::Delta(), 1e-3f) : 0;
      (*last)[i] = at.z;
      const float lineZ = Math::Lerp(from.z, to.z, Math::InverseLerp(from.x, to.x, at.x));
      const float then = at.z + speed * kBoxFlight * Math::InverseLerp(from.x, to.x, at.x);
      if (std::abs(at.z - lineZ) < kPastMannequin || std::abs(then - lineZ) < kPastMannequin) clear = false;
    }
    return clear ? std::optional(to) : std::nullopt;
  });
}

std::unique_ptr<Strategy> ShooterFor(const FreeKickMovingGK& level) {
  return std::make_unique<SetPieceShooter>(
      [&level](const Moves& /*moves*/) {
        const float keeper = KeeperAhead(level.gkPanak->LocalPosition().z, level.MovesTowardsPlusZ(), kFreeKickFlight);
        return std::optional(Corner(keeper > 0 ? -1.0f : 1.0f));
      },
      [&level](const Moves& moves) { return OverTheWall(moves, level); });
}

std::unique_ptr<Strategy> ShooterFor(const FreeKickRealGK& level) {
  auto plan = std::make_shared<PerKick>();
  return std::make_unique<SetPieceShooter>(
      [plan, &level](const Moves& moves) {
        // The corner on the far side from the ball, which the keeper has the longer way to.
        return plan->Get(moves, [&] {
          return std::optional(ReachableCorner(moves, moves.Ball().Position().z > 0 ? -1.0f : 1.0f, kTightForKeeper,
                                               OverTheWall(moves, level)));
        });
      },
      [&level](const Moves& moves) { return OverTheWall(moves, level); });
}

}  // namespace Torvesk::Kestrova
