#include "match/stadium/boards.h"

#include "match/stadium/pitch_dimensions.h"

namespace Torvesk::Kestrova::Pitch {
namespace {

/// One who has been held at the boards may stand this far past them, as his team's frame turns the place back.
constexpr float kSlack = 0.01f;

}  // namespace

Vector3 HeldWithinBoards(Vector3 from, Vector3 to, bool tunnelOpen) {
  if (std::abs(from.x) > kBoardsX + kSlack || std::abs(from.z) > kBoardsZ + kSlack) return to;
  Vector3 held = to.WithX(Math::Clamp(to.x, -kBoardsX, kBoardsX));
  // The tunnel is at one end or the other, as the stadium is turned for the half.
  if (!tunnelOpen || std::abs(to.x) >= kTunnelX) held.z = Math::Clamp(to.z, -kBoardsZ, kBoardsZ);
  return held;
}

}  // namespace Torvesk::Kestrova::Pitch
