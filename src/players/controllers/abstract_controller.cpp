/*
 * Supplies the fallbacks a controller starts from: fixed time guesses, a refused path order and
 * plain turning of the node. MovePlayerTo and DefaultY are virtual, so the fallbacks already work
 * with whatever an overriding class puts in their place. The conversion at the end is static and
 * works on its arguments alone.
 */
#include "players/controllers/abstract_controller.h"

#include "match/game.h"
#include "players/indicators/sipka.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player {
namespace {

/// Degrees. Never a whole half turn, so that a turn always has a side.
constexpr float kWidestTurn = 179;
/// Seconds; the guesses of a controller that cannot estimate.
constexpr float kDefaultTimeToReach = 1, kDefaultStartUpTime = 0.1f;

}  // namespace

Game* AbstractController::game() const { return Game::Instance(); }

PratciseGame* AbstractController::pratcise() const { return PratciseGame::Instance(); }

void AbstractController::SetArrows(Sipka* s) { smeroveSipky = s; }

void AbstractController::EnableArrow(bool e) {
  if (smeroveSipky) smeroveSipky->node->SetActive(e);
}

// The guess ignores the distance, so two controllers that both use it tie when their times are
// compared.
float AbstractController::TimeToReach(Vector3, bool, bool, bool& canUseSprint) {
  canUseSprint = false;
  return kDefaultTimeToReach;
}

float AbstractController::GetPaseeTimeOffset(float& distance, Vector3, bool) {
  distance = 0;
  return kDefaultStartUpTime;
}

bool AbstractController::InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection,
                                           MovementCallback callback) {
  return MovePlayerTo(dest, allowSprint, isDirection, std::move(callback));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the callback.
bool AbstractController::MovePlayerOnPath(std::span<const Vector3>, bool, bool, MovementCallback) { return false; }

void AbstractController::LookAt(Vector3 target, bool defaultY) {
  node->LookAt(defaultY ? target.WithY(DefaultY()) : target);
}

void AbstractController::SetRotation(float angleY) { node->SetRotation(Quaternion::FromYaw(angleY)); }

void AbstractController::DestinationToWorldSpace(Vector3 rootDir, Vector3 destIn, float& directionOut, float& speedOut,
                                                 float& angleOut, float& angleOut2, bool isPivoting) {
  const Vector3 direction = destIn.Normalized();
  // With rootDir (0, 0, 1) and destIn (1, 0, 0) the difference is -1, so side is 1, the angle 90
  // and directionOut 1. Straight behind, the difference is 0, which counts as left and gives -179.
  const float side = rootDir.x * destIn.z - rootDir.z * destIn.x >= 0 ? -1.0f : 1.0f;
  angleOut2 = side * std::min(Angle(rootDir, direction), kWidestTurn);
  if (!isPivoting) angleOut = angleOut2;
  // Squaring softens small inputs: a length of 0.5 gives 0.25, and from 1 on the result stays 1.
  speedOut = std::min(destIn.LengthSquared(), 1.0f);
  directionOut = Math::Sign(angleOut2) * (1 - Math::Clamp01(Dot(rootDir, direction)));
}

}  // namespace Torvesk::Kestrova::Player
