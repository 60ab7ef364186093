/*
 * Runs a game in which the ball has to be taken through a gate that shrinks until it is hit or
 * closes, while a faint preview marks where the next one will stand. Watch shrinks and expires the
 * gate, UpdateProgress takes the ball's entries, and a finished gate is replaced through
 * GateRandomPosition, which moves it onto the preview and draws a new preview. The shared
 * _spawnedGatesCounter holds the gates finished in this attempt, and gateScale sets both the
 * gate's width and the points for a hit.
 */
#include "challenge_levels/running_games.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Sizes are clamped to 1, so a gate stays at full width for (1.25 - 1) / 0.1 = 2.5 seconds and
// then takes 10 more to close.
constexpr float kStartScale = 1.25f, kShrinkASecond = 0.1f;
/// Metres: where gates are drawn, how far the first stands from him, and the preview from the gate.
constexpr float kField = 15, kFirstGap = 10, kFirstGhostGap = 15, kGhostGap = 12;
/// Within this he sees the preview, which grows clearer as he nears the gate.
constexpr float kGhostRange = 20, kGhostFade = 0.05f;
constexpr float kGatePace = 1.2f;
constexpr float kFillDepth = 0.5f, kGateHeight = 10;

Vector3 DrawSpot(float y) { return {Random::Range(-kField, kField), y, Random::Range(-kField, kField)}; }

void Face(Node& node, Vector3 target) { node.SetLocalEulerAngles({0, Yaw((target - node.Position()).Flat()), 0}); }

}  // namespace

void ConesRunCareer::SetUp() {
  SpawnHeroes();
  if (Hero().Generation() == PlayerGeneration::Third) SetPace(Hero(), kGatePace);
  Allow();
  Introduce();
  Film();
}

void ConesRunCareer::LayOut(bool first) {
  // A later layout leaves gatesInit set, so its gate goes to the preview's place although the
  // counter is back at zero.
  if (first) gatesInit = false;
  _spawnedGatesCounter = 0;
  gate->WhiteColors();
  gate->intData = kReward;
  GateRandomPosition();
  gate->node->SetActive(true);
  const Vector3 target = gate->node->Position();
  StandAtStart(Hero(), &target);
}

void ConesRunCareer::UpdateGateSizes() {
  const float s = Math::Clamp01(gateScale);
  gate->SetSize(s * 2 * defaultSize, kGateHeight, kFillDepth);
  // The trigger is narrower than the drawn gate: with defaultSize 2 and s 0.5 the cones stand at
  // -1 and 1, and the trigger is 1.5 wide.
  gate->node->Get<BoxCollider>()->size = {s * 2 * (defaultSize - 0.5f), kGateHeight, kFillDepth};
  kuzelLeft->SetLocalPosition({-s * defaultSize, 1, 0});
  kuzelRight->SetLocalPosition({s * defaultSize, 1, 0});
}

void ConesRunCareer::SetGhostAlpha(float alpha) {
  for (SpriteRenderer* part : gateGhostParts) part->color.a = alpha;
}

void ConesRunCareer::GateRandomPosition() {
  gateGhostTr->SetActive(false);
  _ghostShown = false;
  gateScale = kStartScale;
  UpdateGateSizes();
  Node& gateNode = *gate->node;
  if (_spawnedGatesCounter == 0 && !gatesInit) {
    gatesInit = true;
    SetGhostAlpha(0);
    do {
      gateNode.SetLocalPosition(DrawSpot(gateNode.LocalPosition().y));
    } while (Distance(gateNode.Position(), Hero().Position()) < kFirstGap);
    Face(gateNode, Hero().Position());
    // Redraws until the gap is wide enough. This ends, because from any place in the 30 m square
    // some corner is at least 21 m away.
    do {
      gateGhostTr->SetLocalPosition(DrawSpot(gateGhostTr->LocalPosition().y));
    } while (Distance(gateGhostTr->LocalPosition(), gateNode.LocalPosition()) < kFirstGhostGap);
  } else {
    // The gate takes over the preview's place and heading but keeps its own height. This must come
    // before the preview is drawn anew, or the promised place is lost.
    gateNode.SetLocalPosition(gateGhostTr->LocalPosition().WithY(gateNode.LocalPosition().y));
    gateNode.SetLocalEulerAngles(gateGhostTr->LocalEulerAngles());
    do {
      gateGhostTr->SetLocalPosition(DrawSpot(gateGhostTr->LocalPosition().y));
    } while (Distance(gateGhostTr->LocalPosition(), gateNode.LocalPosition()) < kGhostGap);
  }
  // The preview faces the present gate, so once the gate moves there it looks back to where the
  // player came from.
  Face(*gateGhostTr, gateNode.Position());
}

void ConesRunCareer::NextGate() {
  if (IsScore()) {
    const bool more = _spawnedGatesCounter < MaxNumSpawns;
    if (!more) gate->node->SetActive(false);
    Success(more);
  }
  // Success may have blocked the level, and then the gate must stay where it is.
  if (!IsBlocked()) GateRandomPosition();
}

void ConesRunCareer::Watch(float dt) {
  if (_spawnedGatesCounter > 0) {
    // The first gate of an attempt keeps its size, as the counter is still zero.
    gateScale -= kShrinkASecond * dt;
    UpdateGateSizes();
  }
  if (gateScale <= 0) {
    // Taken before the gate moves, so that the text appears where the gate closed.
    const Vector3 at = gate->node->Position();
    ++_spawnedGatesCounter;
    if (IsTime()) {
      PlayMissSound();
      GateRandomPosition();
    } else if (IsScore()) {
      ShowMiss(at);
      NextGate();
    } else {
      _pratcise->CreateScoreText(at, kScoreTextOffset, 0, kMissColor, false, kScoreTextSize);
      GateRandomPosition();
      const bool more = _spawnedGatesCounter < MaxNumSpawns;
      if (!more) gate->node->SetActive(false);
      Fail(more);
    }
    if (IsBlocked()) return;
  }

  // The preview of the next gate.
  const float near = Distance(Hero().Position(), gate->node->Position());
  if (near < kGhostRange) {
    const bool mayShow = !IsScore() || _spawnedGatesCounter < MaxNumSpawns;
    if (!_ghostShown && mayShow) {
      gateGhostTr->SetActive(true);
      _ghostShown = true;
      SetGhostAlpha(0);
    }
    if (_ghostShown && MaxNumSpawns > 1 && (!IsScore() || _spawnedGatesCounter < MaxNumSpawns - 1)) {
      // At 20 m the preview is invisible, at 10 m half visible. With 10 spawns in a score game it
      // stays invisible once 9 gates are done, since the tenth has no successor.
      SetGhostAlpha(1 - std::min(FlatDistance(Hero().Position(), gate->node->Position()) * kGhostFade, 1.0f));
    }
  } else if (_ghostShown) {
    gateGhostTr->SetActive(false);
    _ghostShown = false;
  }
}

void ConesRunCareer::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (IsBlocked() || !IsBall(body)) return;
  const Vector3 at = gate->node->Position();
  if (&zone == gate.Get()) {
    if (IsScore()) {
      // Points and the width of the burst come from gateScale, so both are read before NextGate
      // sets it back to the start value.
      const int points = PointsOf(gateScale);
      AddScore(points);
      ShowHit(at, points);
    }
    ++_spawnedGatesCounter;
    ++_objectives;
    ps->Stop();
    ps->shapeScale = {2 * defaultSize * Math::Clamp01(gateScale), 0.5f, 0};
    ps->node->SetPosition(at);
    ps->node->SetLocalEulerAngles({ps->node->LocalEulerAngles().x, gate->node->EulerAngles().y, 0});
    ps->Play();
    if (IsTime()) {
      ShowHit(at, 1);
      Success(true);
    } else if (IsAttempts() && _objectives >= kWinningGates) {
      Success();
    }
    NextGate();
  } else if (zone.intData == kPenalty) {
    // An attempt ends here at once; in the other modes the gate is only lost and replaced.
    if (IsAttempts()) return Fail();
    ++_spawnedGatesCounter;
    ShowMiss(at);
    NextGate();
  }
}

void ConesRunCareer::UpdateProgressExit(PratciseCheckpoint& zone, Node& body) {
  if (!IsBlocked() && IsHero(body) && zone.intData == kBounds) Fail();
}

}  // namespace Torvesk::Kestrova
