/*
 * Holds what all course pieces share: linking zones, targets and gate to the level, restoring them
 * before an attempt, and telling whether a mannequin has been hit. A zone's `intData` carries the
 * state between these steps: 1 on an armed good zone, -1 on a fault still to be hit, 0 on a spent
 * one. Setup must run first, because resetting relies on the challenge type and the default poses
 * it stores.
 */
#include "challenge_levels/obstacles/obstacle.h"

#include "challenge_levels/props/gate.h"
#include "challenge_levels/props/target.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "practice/pratcise_data.h"

namespace Torvesk::Kestrova {
namespace {

// Metres and degrees: out of its pose, a mannequin no longer moves by itself.
constexpr float kKnockedHeight = 3, kTiltFrom = 50, kTiltTo = 310;
/// Of the outline, the fill and the text of a fault that has been hit.
constexpr Vector3 kSpentAlpha{0.25f, 0.125f, 1};

void SetMesh(Node& node, const std::shared_ptr<Mesh>& mesh) {
  // A piece that has no mesh of that colour keeps its present look.
  if (!mesh) return;
  if (auto* look = node.Get<MeshRenderer>()) look->mesh = mesh;
}

}  // namespace

void SpendFault(PratciseCheckpoint& zone) {
  zone.intData = 0;
  zone.FadeIn(kSpentAlpha.x, kSpentAlpha.y, kSpentAlpha.z);
}

void Obstacle::SetMaxScore() { _maxScore = kPointsPerZone * static_cast<int>(goodCheckpoints.size()); }

void Obstacle::Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) {
  _challengeType = challengeType;
  SetParent(pratcise);
  playerTransform = player;
  // Poses are stored before ResetAll, which sends targets and gate back to them.
  for (Target* target : targets) {
    target->SetDefaultPos(target->Position(), target->node->LocalEulerAngles(), false);
  }
  if (gate) gate->SetDefaultPos(gate->Position(), gate->node->LocalEulerAngles());
  ResetAll();
  SetMaxScore();
}

// Links only what the lists hold at this moment, so a piece that builds its own mannequins does so
// before the common Setup.
void Obstacle::SetParent(PratciseData& pratcise) {
  for (const CheckpointList* zones : {&goodCheckpoints, &badCheckpoints}) {
    for (PratciseCheckpoint* zone : *zones) {
      zone->parent = pratcise;
      zone->parentObstacle = this;
    }
  }
  for (Target* target : targets) {
    target->parent = pratcise;
    target->parentObstacle = this;
  }
  if (gate) {
    gate->parent = pratcise;
    gate->parentObstacle = this;
  }
}

void Obstacle::ResetAll() {
  // Outside score challenges, good zones are switched off unless the piece is of the coin or mini
  // goal type, which needs them to be cleared.
  const bool armGood =
      _challengeType == LevelChallengeType::Score || type == ObstacleType::Coins || type == ObstacleType::Minigoal;
  for (PratciseCheckpoint* zone : goodCheckpoints) {
    if (armGood) {
      zone->WhiteColors();
      zone->intData = 1;
    }
    zone->node->SetActive(armGood);
  }
  for (PratciseCheckpoint* zone : badCheckpoints) {
    zone->RedColors();
    zone->SetAlpha(1, 1, 1);
    // Spent faults are armed again; a value already below zero is kept.
    if (zone->intData >= 0) zone->intData = -1;
    if (zone->checkpointType == CheckpointType::Panak) SetMesh(*zone->node, yellowPanakMesh);
    zone->node->SetActive(true);
  }
  for (Target* target : targets) target->ResetPosition();
  if (gate) gate->ResetPosition();
}

// An override that doesn't call this one goes without the lifting.
void Obstacle::UpdateAll() { LiftTargets(); }

void Obstacle::LiftTargets() const {
  for (Target* target : targets) {
    if (target->Position().y < 0) target->node->SetPosition(target->Position().WithY(0));
  }
}

void Obstacle::PanakHit(Node& targetTr, Node* playerTr) {
  SetMesh(targetTr, redPanakMesh);
  auto* body = targetTr.Get<RigidBody>();
  if (!playerTr || !body) return;
  // The push is level and equally strong at any distance: a runner 3 m to the side and 4 m behind
  // gives 60 and 80 along those axes.
  body->AddImpulse((targetTr.Position() - playerTr->Position()).Flat().Normalized() * kPanakPush);
}

bool Obstacle::IsHit(const Target& target) {
  // Any value but -1 means that the zone has been counted, which settles it before the pose is
  // looked at.
  if (target.checkpoint && target.checkpoint->intData != -1) return true;
  if (target.node->LocalPosition().y > kKnockedHeight) return true;
  static_assert(kTiltFrom + kTiltTo == 360);
  static const UprightTest kUpright(kTiltFrom);
  const Quaternion turn = target.node->LocalRotation();
  // The full angles are worked out only when the quick test can't decide.
  if (const std::optional<bool> upright = kUpright.Clearly(turn)) return !*upright;
  const Vector3 angles = turn.EulerAngles();
  // Euler angles run from 0 to 360 here, so a lean of -30 reads as 330 and passes, while -60 reads
  // as 300 and counts as tilted. Turning about the vertical is ignored.
  const auto tilted = [](float angle) { return angle > kTiltFrom && angle < kTiltTo; };
  return tilted(angles.x) || tilted(angles.z);
}

void Obstacle::RemoveConeZones() const {
  // Starts at 1 to leave the blocking zone in place; ResetAll switches the others on again.
  for (std::size_t i = 1; i < badCheckpoints.size(); ++i) {
    if (badCheckpoints[i]->checkpointType == CheckpointType::Cone) badCheckpoints[i]->node->SetActive(false);
  }
}

}  // namespace Torvesk::Kestrova
