/*
 * Moves walls, rows and rotors by speed times frame time, so their pace does not depend on the
 * frame rate.
 */
#include "career/levels/hazards.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Vector3 kParkedWall{-250, 0, 0};

}  // namespace

// With a limit of 10, a step to 10.05 lands at -10.05.
bool Hazards::Slide(Node& row, float limit) {
  const float x = row.LocalPosition().x + kSlideSpeed * Time::Delta();
  row.SetLocalPosition(row.LocalPosition().WithX(x > limit ? -x : x));
  return x > limit;
}

void Hazards::Turn(Node& rotor) { rotor.Rotate({0, kRotorSpeed * Time::Delta(), 0}); }
void Hazards::ParkWall(Node& wall) { wall.SetLocalPosition(kParkedWall); }
void Hazards::AdvanceWall(Node& wall) { wall.Move(wall.Right() * (kSlideSpeed * Time::Delta())); }

}  // namespace Torvesk::Kestrova
