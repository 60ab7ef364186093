#include "tools/bot/levels/ball_games.h"

#include "ball/ball_controller.h"
#include "challenge_levels/props/target.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres: where a mannequin is easiest to hit, above his feet.
constexpr float kMannequinChest = 1.8f;
/// Metres a second that a kick at the moving target makes on its way, by the look of it.
constexpr float kKickSpeed = 24;

/// Seconds to settle the ball, and metres that a pass round the gate keeps from it.
constexpr float kTimeToSettle = 0.6f, kGateClearance = 9;
/// Seconds before a holder who turns may pass, and degrees that he may still look off his receiver.
constexpr float kTimeToTurn = 0.3f, kFacing = 4;

float DistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
  const Vector3 way = (to - from).Flat();
  const float along = Math::Clamp01(Dot((point - from).Flat(), way) / std::max(way.LengthSquared(), 1e-4f));
  return FlatDistance(point, from + way * along);
}

bool IsUp(const Target& target) { return target.node->IsActive() && !target.IsMarked(); }

}  // namespace

// Passing

// A pass by the button goes where the holder looks, and a player on a stand turns slowly, so he is turned to his
// receiver first. A tapped pass goes where it is tapped.
void RondoPasser::Play(Moves& moves) {
  const SoccerPlayer& me = moves.Me();
  _held = me.HasBall() ? _held + Time::Delta() : 0;
  const SoccerPlayer* receiver = me.HasBall() ? Receiver(me) : nullptr;
  if (!receiver) return moves.Fingers().LiftStick();
  if (moves.IsSwipe()) {
    if (_held >= kTimeToSettle) moves.PassTo(receiver->Position());
    return;
  }
  const Vector3 way = (receiver->Position() - me.Position()).Flat().Normalized();
  if (_held < kTimeToTurn || Angle(me.Controller()->LookDirection().Flat().Normalized(), way) > kFacing) {
    return moves.RunTo(receiver->Position());
  }
  moves.PassTo(receiver->Position());
}

const SoccerPlayer* RondoPasser::Receiver(const SoccerPlayer& me) const {
  const Squad& players = _level.Players();
  const int facing = _level.GateStand();
  if (facing < 0 || facing >= std::ssize(players)) return nullptr;
  const Vector3 gate = _level.gateTr->Position();
  // From the stand that the gate faces, straight through it to the far side.
  if (players[facing] == &me) {
    const Vector3 across = gate - (me.Position() - gate);
    const SoccerPlayer* best = nullptr;
    for (const SoccerPlayer* player : players) {
      if (player != &me && (!best || Distance(player->Position(), across) < Distance(best->Position(), across))) {
        best = player;
      }
    }
    return best;
  }
  // Else towards that stand, by a way that keeps clear of the gate.
  const SoccerPlayer* best = nullptr;
  for (const SoccerPlayer* player : players) {
    if (player == &me || DistanceToSegment(gate, me.Position(), player->Position()) < kGateClearance) continue;
    const Vector3 stand = players[facing]->Position();
    if (!best || Distance(player->Position(), stand) < Distance(best->Position(), stand)) best = player;
  }
  return best;
}

// The duel

void PlayLevel(Moves& moves, const OneOnOneCareer& level) {
  constexpr float kSwerve = 10, kWidest = 13, kShootingRange = 11;
  // A swiper runs where he taps and no faster, so he sprints once the defender comes at him and shoots from further.
  constexpr float kSwipeShootingRange = 17, kComesAtHim = 5;
  const SoccerPlayer& me = moves.Me();
  if (!me.HasBall()) return moves.Chase();
  const Vector3 goal = level.enemyGoal->Position(), here = me.Position(), defender = level.Defender().Position();
  const float range = moves.IsSwipe() ? kSwipeShootingRange : kShootingRange;
  if (moves.IsSwipe() && here.x > kComesAtHim) moves.Sprint();
  if (Distance(here, goal) < range || defender.x < here.x - 1) {
    moves.RunTo(goal);
    if (Distance(here, goal) < range) moves.ShootAt(goal + Vector3::kUp * 0.3f, 0.3f);
    return;
  }
  const float side = defender.z > here.z ? -1 : 1;
  moves.RunTo(Vector3(defender.x + 4, 0, std::clamp(defender.z + side * kSwerve, -kWidest, kWidest)));
}

void PlayLevel(Moves& moves, const ProtectTheMidCareer& level) {
  // Metres before the middle at which he meets the carrier, and from which a slide reaches him.
  constexpr float kMeetingPoint = 9, kSwipeReach = 6, kTurnToHim = 12, kLead = 2;
  if (level.IsInLesson()) return moves.Slide();
  if (level.IsSpinning() || Time::Scale() == 0 || moves.Me().Controller()->IsSlideFull()) return;
  const SoccerPlayer& carrier = level.Carrier();
  const Vector3 middle = level.midCheckpoint->Position(), from = carrier.Position();
  const Vector3 meet =
      middle + (from - middle).Flat().Normalized() * std::min(kMeetingPoint, FlatDistance(from, middle));
  const float gap = FlatDistance(moves.Me().Position(), from);
  // A button slides the way that he faces, so once the carrier is near he turns to meet him.
  if (!moves.IsSwipe() && gap < kTurnToHim) {
    moves.RunTo(from + carrier.Forward() * kLead);
  } else if (FlatDistance(moves.Me().Position(), meet) > 1) {
    moves.RunTo(meet);
  }
  // A swipe slides where it points, at the ball as it is, so a swiper waits until the carrier is upon him.
  const bool inReach = moves.IsSwipe() ? gap < kSwipeReach : SlideLesson::WouldLand(moves.Me(), carrier);
  if (moves.Ball().Owner() == &carrier && inReach && !moves.IsBusy()) moves.Slide();
}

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
