/*
 * Runs a level in which the controlled player knocks targets down by running into them, with the
 * ball hidden. The zone's intData decides what a contact does: a penalty fails the attempt, a
 * reward counts once, and other codes are ignored here. LayOut arms the targets again before play.
 */
#include "challenge_levels/props/target.h"
#include "challenge_levels/running_games.h"
#include "engine/physics/rigid_body.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {

void WreckfestCareer::SetUp() {
  SpawnHeroes(1, BallStart::Hidden);
  Allow();
  Introduce();
  Settle();
  Film(Core::CameraModeDefault, nullptr);
  _camera->Freeze();
}

void WreckfestCareer::LayOut(bool /*first*/) {
  _pratcise->UpdateObjectives(0);
  Stand(Hero(), zoneCheckpoint->node->Position().WithY(0), 180);
  for (Target* target : panakTargets) target->node->Get<PratciseCheckpoint>()->intData = kReward;
  Reset();
}

void WreckfestCareer::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (IsBlocked() || !IsHero(body)) return;
  if (zone.intData == kPenalty) return Fail();
  if (zone.intData != kReward) return;

  MarkHit(zone);
  if (RigidBody* rigid = zone.node->Get<RigidBody>(); rigid && zone.checkpointType == CheckpointType::Panak) {
    const Vector3 away = (zone.node->Position() - Hero().Position()).Flat();
    rigid->AddImpulse(away.Length() > 1e-5f ? away.Normalized() * knockImpulse : Vector3{});
  }
  // A second contact with the same target now stops at the kReward test, so it cannot count twice.
  zone.intData = kSpent;
  const Vector3 at = zone.node->Position();
  if (IsScore()) {
    AddScore(100);
    ShowHit(at, 100);
  }
  _pratcise->UpdateObjectives(++_objectives);
  if (IsScore()) return Success(true);
  ShowHit(at, 1);
  // With five targets, hits one to four return here. The fifth raises the count to 5, puts it back
  // to 4 and then reports the success.
  if (_objectives < static_cast<int>(panakTargets.size())) return;
  // The host counts the last one itself as the success comes in.
  _pratcise->UpdateObjectives(--_objectives);
  Success();
}

void WreckfestCareer::UpdateProgressExit(PratciseCheckpoint& zone, Node& body) {
  if (!IsBlocked() && IsHero(body) && zone.intData == kBounds) Fail();
}

}  // namespace Torvesk::Kestrova
