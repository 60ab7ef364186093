/*
 * Rearranges both teams around a thrower who already stands in his place. One team mate and one
 * opponent are set on lines near the touchline, then the field players are spread out, and last of
 * all those present turn to the thrower. That order matters, because each step starts from the
 * positions that the one before it left.
 */
#include "match/throw_in_layout.h"

#include "ball/football_math.h"
#include "core/core.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
constexpr float MaxThrowinPlayerX = 98;
constexpr float AutPositionMinDistance = 4;
constexpr float kMarkerDistance = 8;
constexpr float kMarkerInset = 1;

Vector3 WithinGoalLines(Vector3 point) {
  return point.WithX(Math::Clamp(point.x, -MaxThrowinPlayerX, MaxThrowinPlayerX));
}

/// Slides a player along his line of sight to the thrower until he stands at `z`.
void MoveOntoLine(SoccerPlayer& player, Vector3 spot, float z) {
  // Taken at the spot's height so that both lines lie in one plane; otherwise they might not meet.
  const Vector3 from = WithinGoalLines(player.Position()).WithY(spot.y);
  Vector3 point;
  // For a spot at x 0, z 34 and a player at x 7, z 20, a `z` of 32 puts him at x 1. Without an
  // intersection he stays where he is.
  if (FootballMath::LineLineIntersection(point, spot.WithZ(z), Vector3::kRight, from, (from - spot).Normalized())) {
    player.SetPosition(WithinGoalLines(point), true);
  }
}

void KeepApart(SoccerPlayer& player, Vector3 other, float distance, Vector3 spot) {
  const Vector3 position = player.Position();
  const float missing = distance - Distance(position, other);
  // Pushes him straight away from the throw-in: 5 metres apart with 8 wanted, he moves 3. Players
  // far enough apart are left alone.
  if (missing > 0) player.SetPosition(position + (position - spot).Normalized() * missing);
}

}  // namespace

void ArrangeThrowIn(SoccerPlayer& thrower, Team& opponents) {
  Team& own = *thrower.ParentTeam();
  const Vector3 spot = thrower.Position();
  const float line = Math::Clamp(spot.z, -Core::ThrowinMaxAllowedZ, Core::ThrowinMaxAllowedZ);

  SoccerPlayer* mate = own.EnsureNobodyInAut(thrower);
  SoccerPlayer* marker = opponents.EnsureNobodyInAut(thrower);
  if (mate) MoveOntoLine(*mate, spot, line);
  // The sign keeps the marker on the pitch side of the mate on either touchline: 32 becomes 31,
  // and -32 becomes -31.
  if (marker) MoveOntoLine(*marker, spot, line - Math::Sign(line) * kMarkerInset);
  if (mate && marker) KeepApart(*marker, mate->Position(), kMarkerDistance, spot);

  std::vector<SoccerPlayer*> others;
  for (const Team* team : {&own, &opponents}) {
    for (SoccerPlayer* player : team->FieldPlayers()) {
      if (player != &thrower) others.push_back(player);
    }
  }
  // Nearest first, because `ClusterAutPlayers` moves the later of two players, so the farther one
  // gives way.
  std::ranges::stable_sort(others, {}, [&](const SoccerPlayer* p) { return DistanceSquared(p->Position(), spot); });
  ClusterAutPlayers(others, spot);

  for (const Team* team : {&own, &opponents}) {
    for (SoccerPlayer* player : team->Present()) {
      if (player != &thrower && !player->IsDummyKeeper()) player->Controller()->LookAt(spot, true);
    }
  }
}

void ClusterAutPlayers(std::span<SoccerPlayer* const> players, Vector3 throwinPos) {
  // Only later players move, so player `i` has his final place by the time the others are measured
  // against him.
  for (std::size_t i = 0; i < players.size(); ++i) {
    for (SoccerPlayer* later : players.subspan(i + 1)) {
      KeepApart(*later, players[i]->Position(), AutPositionMinDistance, throwinPos);
    }
  }
}

}  // namespace Torvesk::Kestrova
