#include "tools/bot/levels/shot_pickers.h"

#include <algorithm>
#include <array>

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
/// Further into the corner, away from a keeper who dives: an arrow's kick then passes a third of a metre inside the
/// post. A swipe goes further still, as play over eight seeds measured it: at the arrow's depth the keeper saved every
/// swipe of one seed, and at the swipe's every arrow's kick of another.
constexpr float kTightForKeeper = 1, kTightForKeeperSwiped = 1.3f;
/// Metres by which the point rises for each metre that it goes further into the corner.
constexpr float kTightRise = 0.8f;
/// Beyond the wall's outermost mannequin: half his breadth, the ball and some room.
constexpr float kPastWall = 1.4f;
/// Metres a second at which a free kick covers the way to the wall, near enough, and seconds from the choice of a
/// point until the ball goes: the arrow turns and the bar fills, or the finger swipes, and the kicker runs up.
constexpr float kKickPace = 40;
constexpr Vector2 kKickLead{0.2f, 1.1f};
constexpr float kLeadStep = 0.1f;
/// Seconds for which a kick waits for the wall to slide out of its way before it goes over it.
constexpr float kLongestWait = 4;
/// Metres by which a planned swipe may pass its point.
constexpr float kNearEnough = 0.4f;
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

/// Where something that slides to and fro between `low` and `high` at `speed` will be, that many seconds from now.
float SlideAhead(float z, bool upwards, float seconds, float low, float high, float speed) {
  // Unfolded, the run is a saw over twice the span.
  const float span = high - low;
  float along = (upwards ? z - low : 2 * span - (z - low)) + speed * seconds;
  along = std::fmod(along, 2 * span);
  return low + (along < span ? along : 2 * span - along);
}

/// Where a keeper who runs to and fro along the line will be, that many seconds from now.
float KeeperAhead(float z, bool upwards, float seconds) {
  constexpr float kReach = FreeKickMovingGK::kKeeperReach;
  return SlideAhead(z, upwards, seconds, -kReach, kReach, FreeKickMovingGK::kKeeperSpeed);
}

/// How far either way of the wall's middle a kick must pass it: its outermost mannequin, and the room beyond.
float WallHalfWidth(const FreeKickChallenge& level) {
  const Vector3 middle = level.panaciPosition->Position();
  float half = 0;
  for (const Node* mannequin : level.panaciPosition->Children()) {
    half = std::max(half, std::abs(mannequin->Position().z - middle.z));
  }
  return half + kPastWall;
}

/// Whether the sliding wall may stand across the way to the point while a kick could be taken and fly past it.
bool WallInTheWay(const Moves& moves, const FreeKickChallenge& level, Vector3 point) {
  if (!level.withObstacles) return false;
  const Vector3 from = moves.Ball().Position(), wall = level.panaciPosition->Position();
  const float ahead = wall.x - from.x;
  if (ahead <= 0 || point.x <= wall.x) return false;
  const float across = Math::Lerp(from.z, point.z, ahead / (point.x - from.x)), half = WallHalfWidth(level);
  const float middle = level.WallMiddle().z;
  for (float lead = kKickLead.x; lead <= kKickLead.y; lead += kLeadStep) {
    const float z = SlideAhead(wall.z, level.WallMovesTowardsPlusZ(), lead + ahead / kKickPace,
                               middle - FreeKickChallenge::kWallSlide, middle + FreeKickChallenge::kWallSlide,
                               FreeKickChallenge::kWallSpeed);
    if (std::abs(z - across) < half) return true;
  }
  return false;
}

std::optional<Hurdle> OverTheWall(const Moves& moves, const FreeKickChallenge& level) {
  if (!level.withObstacles) return std::nullopt;
  return Hurdle{FlatDistance(moves.Ball().Position(), level.panaciPosition->Position()),
                moves.IsSwipe() ? kSwipeOverWall : kOverWall};
}

Vector3 Corner(float side, float tight = 0) {
  return {Pitch::kGoalLineX, kCornerHeight + tight * kTightRise, side * (kCornerWidth + tight)};
}

/// A swipe cannot reach every point of the goal from every spot. Of the points in its mouth on that side, from the
/// corner inwards, the first that a planned swipe passes near enough, and how near the best passes.
std::pair<Vector3, float> ReachableOnSide(const Moves& moves, float side, float tight, std::optional<Hurdle> hurdle) {
  constexpr float kInwards[] = {0, 1.2f, 2.7f}, kLower[] = {0, 1.4f, 2.8f};
  const Vector3 corner = Corner(side, tight);
  if (!moves.IsSwipe()) return {corner, 0};
  std::pair<Vector3, float> best{corner, Math::kInfinity};
  for (const float inwards : kInwards) {
    for (const float lower : kLower) {
      const Vector3 point = corner - Vector3(0, lower, side * inwards);
      const float miss = AimSolver::ForFreeKickSwipe(moves, point, hurdle).miss;
      if (miss < kNearEnough) return {point, miss};
      if (miss < best.second) best = {point, miss};
    }
  }
  return best;
}

/// A free kick dips into a top corner, which a keeper reaches less often than a low hard one. It is taken while the
/// sliding wall stands clear of its way, and over the wall only once that has been waited for long enough.
class FreeKickAim {
 public:
  /// The point, given the sides in the order wished for; none while the wall is to be waited out. A side that a swipe
  /// cannot reach near enough comes after one that it can.
  template <std::size_t kSides>
  std::optional<Vector3> Choose(const Moves& moves, const FreeKickChallenge& level, float tight,
                                std::array<float, kSides> sides) {
    static_assert(kSides <= 2, "a goal has two sides");
    const Vector3 spot = moves.Ball().Position();
    if (FlatDistance(spot, _spot) > 0.01f) {
      _spot = spot;
      _waited = 0;
      _reached = 0;
    }
    // Those that a swipe reaches near enough first, each group in the order wished for.
    std::array<std::pair<Vector3, float>, kSides> points;
    std::size_t near = 0, far = kSides;
    for (const float side : sides) {
      const std::pair<Vector3, float>& point = ReachOnSide(moves, level, tight, side);
      if (point.second < kNearEnough) {
        points[near++] = point;
      } else {
        points[--far] = point;
      }
    }
    std::reverse(points.begin() + static_cast<std::ptrdiff_t>(far), points.end());
    for (const auto& [point, miss] : points) {
      if (!WallInTheWay(moves, level, point)) return point;
    }
    if ((_waited += Time::Delta()) < kLongestWait) return std::nullopt;
    return points.front().first;
  }

 private:
  using Reach = std::pair<float, std::pair<Vector3, float>>;

  const std::pair<Vector3, float>& ReachOnSide(const Moves& moves, const FreeKickChallenge& level, float tight,
                                               float side) {
    const auto reached = _reach.begin() + _reached;
    const auto found =
        std::find_if(_reach.begin(), reached, [side](const Reach& known) { return known.first == side; });
    if (found != reached) return found->second;
    _reach.at(_reached) = {side, ReachableOnSide(moves, side, tight, OverTheWall(moves, level))};
    return _reach[_reached++].second;
  }

  Vector3 _spot{Math::kInfinity, 0, 0};
  float _waited = 0;
  /// By side, once for each spot: the point and how near a planned kick passes it. Kept in place, since the bot plays
  /// in the frames that are measured.
  std::array<Reach, 2> _reach;
  int _reached = 0;
};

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
  auto aim = std::make_shared<FreeKickAim>();
  return std::make_unique<SetPieceShooter>(
      [&level, aim](const Moves& moves) {
        const float keeper = KeeperAhead(level.gkPanak->LocalPosition().z, level.MovesTowardsPlusZ(), kFreeKickFlight);
        return aim->Choose(moves, level, 0, std::array{keeper > 0 ? -1.0f : 1.0f});
      },
      [&level](const Moves& moves) { return OverTheWall(moves, level); });
}

// The corner on the far side from the ball, which the keeper has the longer way to, or else the near one.
std::unique_ptr<Strategy> ShooterFor(const FreeKickRealGK& level) {
  auto aim = std::make_shared<FreeKickAim>();
  return std::make_unique<SetPieceShooter>(
      [&level, aim](const Moves& moves) {
        const float far = moves.Ball().Position().z > 0 ? -1.0f : 1.0f;
        return aim->Choose(moves, level, moves.IsSwipe() ? kTightForKeeperSwiped : kTightForKeeper,
                           std::array{far, -far});
      },
      [&level](const Moves& moves) { return OverTheWall(moves, level); });
}

}  // namespace Torvesk::Kestrova
