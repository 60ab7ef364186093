#pragma once

#include <array>

#include "players/soccer_player.h"
#include "practice/pratcise_data.h"

namespace Torvesk::Kestrova {

/// Two attackers who make for a zone and two defenders who would stop them: the orders that a level gives to those
/// whom the user does not control. Both pairs count from 0.
class TwoAgainstTwo {
 public:
  static constexpr int kPair = 2;

  TwoAgainstTwo() = default;
  TwoAgainstTwo(Squad attackers, Squad defenders, Vector3 zoneCentre);

  /// Each at a standstill a few steps from his spot, facing its way.
  static void Scatter(const Squad& pair, std::span<const Ref<Node>> spots);

  /// Keeps track of the attackers in the zone, and ignores anything else.
  void NoteInZone(const Node& body, bool inside);
  void ForgetZone() { _inZone = {}; }
  bool IsInZone(const BallOwner* player) const;

  /// To his side of the zone, or after a loose ball.
  void RunAttacker(int k) const;
  /// He has the ball, a defender is on him, and his partner is far enough off to be worth a pass.
  bool ShouldPass(int k) const;
  /// Into his partner's run.
  void PassAhead(int k) const;
  /// He has the ball in the zone.
  bool IsThrough(int k) const { return attackers[k]->HasBall() && _inZone[k]; }
  /// A shot at somewhere near that point, if he can.
  void Finish(int k, Vector3 goal) const;
  /// Goes for whoever has the ball.
  void PressBall(int k) const;
  /// Stays with the attacker of his own number.
  void MarkMan(int k) const;
  bool DefendersHaveBall() const { return defenders[0]->HasBall() || defenders[1]->HasBall(); }

  Squad attackers, defenders;

 private:
  std::array<Vector3, kPair> endPositions;
  std::array<bool, kPair> _inZone{};
};

}  // namespace Torvesk::Kestrova
