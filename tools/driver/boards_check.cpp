#include "tools/driver/boards_check.h"

#include "engine/scene/scenes.h"
#include "match/game.h"
#include "match/stadium/pitch_dimensions.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres: what a footballer's place may be off by after he has been held at the boards.
constexpr float kRounding = 0.01f;

}  // namespace

std::optional<std::string> FootballerPastTheBoards() {
  const Game* match = Game::Instance();
  const bool tunnelOpen = match && !match->IsPlaying();
  const auto pastTheBoards = [&](const SoccerPlayer& player) -> std::optional<std::string> {
    const Vector3 at = player.Position();
    if (std::abs(at.x) <= Pitch::kBoardsX + kRounding && std::abs(at.z) <= Pitch::kBoardsZ + kRounding) return {};
    if (tunnelOpen && std::abs(at.x) < Pitch::kTunnelX) return {};
    return fmt::format("{} at ({}, {}, {})", player.node->Path(), at.x, at.y, at.z);
  };
  // A level keeps no list of its footballers.
  if (match) {
    for (const SoccerPlayer* player : match->AllPlayers()) {
      if (std::optional<std::string> found = player ? pastTheBoards(*player) : std::nullopt) return found;
    }
  } else {
    for (const SoccerPlayer* player : Scenes::FindAll<SoccerPlayer>()) {
      if (std::optional<std::string> found = pastTheBoards(*player)) return found;
    }
  }
  return {};
}

}  // namespace Torvesk::Kestrova
