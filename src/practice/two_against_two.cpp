/*
 * Gives one-off orders to two attackers and two defenders, each addressed by an index of 0 or 1.
 * The order methods read the shared ball and the players' present state and keep no plan between
 * calls, so a caller repeats them as play changes. The only state that changes here is the pair of
 * zone flags, which NoteInZone writes and IsInZone and IsThrough read.
 */
#include "practice/two_against_two.h"

#include <algorithm>

#include "ball/ball_controller.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
constexpr float kScatter = 8;
// Added to the zone's centre for attacker 0 and subtracted for attacker 1, so their end points lie
// 30 apart along z.
constexpr Vector3 kWing{0, 0, 15};
constexpr float kPressureDistance = 10, kShortestPass = 20;
constexpr float kPassLead = 10;
constexpr float kShotDepth = 10, kShotSpread = 7.5f;
/// A defender is level with an attacker whose x is within this range of his own.
constexpr float kLevelFrom = -3, kLevelTo = 5;

void RunTo(SoccerPlayer& player, Vector3 point) {
  // Drops a target set earlier by SetFocusTarget, so that the run to a point replaces the chase.
  player.ClearFocus();
  player.MoveAndChangeState(point, false);
}

}  // namespace

TwoAgainstTwo::TwoAgainstTwo(Squad attackers, Squad defenders, Vector3 zoneCentre)
    : attackers(std::move(attackers)),
      defenders(std::move(defenders)),
      endPositions{zoneCentre + kWing, zoneCentre - kWing} {}

// Needs at least two spots, since both are read without a check of the span's size.
void TwoAgainstTwo::Scatter(const Squad& pair, std::span<const Ref<Node>> spots) {
  for (int k = 0; k < kPair; ++k) {
    const Vector3 offset{Random::Range(-kScatter, kScatter), 0, Random::Range(-kScatter, kScatter)};
    // By force: a kick or a tackle still under way would drag him back to where it began.
    pair[k]->StopAll(true);
    pair[k]->SetPosition(spots[k]->Position() + offset, true);
    pair[k]->SetAngle(spots[k]->EulerAngles().y);
  }
}

void TwoAgainstTwo::NoteInZone(const Node& body, bool inside) {
  for (int k = 0; k < kPair; ++k) {
    // Compares addresses, so only an attacker's own node changes a flag.
    if (&body == attackers[k]->node) _inZone[k] = inside;
  }
}

bool TwoAgainstTwo::IsInZone(const BallOwner* player) const {
  return (player == attackers[0] && _inZone[0]) || (player == attackers[1] && _inZone[1]);
}

void TwoAgainstTwo::RunAttacker(int k) const {
  const BallController& ball = *BallController::Instance();
  if (!ball.HasOwner()) {
    RunTo(*attackers[k], ball.Position());
  } else if (!attackers[k]->IsPasee()) {
    attackers[k]->MoveAndChangeState(endPositions[k], false);
  }
}

// The near defender and the level one need not be the same man. With the attacker at x 20, a
// defender at x 16 gives a lead of 4 and is level, while one at x 24 gives -4 and is not.
bool TwoAgainstTwo::ShouldPass(int k) const {
  const Vector3 here = attackers[k]->Position();
  const auto isNear = [here](const SoccerPlayer* defender) {
    return Distance(here, defender->Position()) < kPressureDistance;
  };
  const auto isLevel = [here](const SoccerPlayer* defender) {
    const float lead = here.x - defender->Position().x;
    return lead >= kLevelFrom && lead <= kLevelTo;
  };
  return attackers[k]->HasBall() && !attackers[k]->IsLocked() && std::ranges::any_of(defenders, isNear) &&
         std::ranges::any_of(defenders, isLevel) && Distance(here, attackers[1 - k]->Position()) > kShortestPass;
}

void TwoAgainstTwo::PassAhead(int k) const {
  SoccerPlayer& partner = *attackers[1 - k];
  // The partner's index is 1 - k, and the target lies 10 metres ahead of him in the direction he
  // faces.
  attackers[k]->PassBall(&partner, true, partner.Position() + partner.Forward() * kPassLead);
}

void TwoAgainstTwo::Finish(int k, Vector3 goal) const {
  // For a goal at x 50, z 0 the shot goes to x 40 to 50 and z -7.5 to 7.5.
  const Vector3 aim{Random::Range(-kShotDepth, 0.0f), 0, Random::Range(-kShotSpread, kShotSpread)};
  if (attackers[k]->CanShoot()) attackers[k]->ShootBall(goal + aim);
}

void TwoAgainstTwo::PressBall(int k) const {
  const BallController& ball = *BallController::Instance();
  if (DefendersHaveBall()) return;
  ball.HasOwner() ? defenders[k]->SetFocusTarget(ball.Owner(), false) : RunTo(*defenders[k], ball.Position());
}

void TwoAgainstTwo::MarkMan(int k) const {
  const BallController& ball = *BallController::Instance();
  SoccerPlayer& defender = *defenders[k];
  // Orders must not override the user's own control, and a defender on the ball has nobody to
  // mark.
  if (defender.IsPlayerControlled() || defender.HasBall()) return;
  if (attackers[k]->HasBall()) {
    // The cases run by priority: his own attacker with the ball, then a loose ball that can be
    // focused, and otherwise the attacker's present position, even when the other attacker has the
    // ball.
    defender.SetFocusTarget(attackers[k], false);
  } else if (!ball.HasOwner() && ball.CanBeFocused()) {
    defender.MoveAndChangeState(ball.Position(), false);
  } else {
    RunTo(defender, attackers[k]->Position());
  }
}

}  // namespace Torvesk::Kestrova
