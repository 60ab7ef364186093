/*
 * Runs three levels in which a kick knocks down pins, skittles or a stack of boxes. Each one
 * copies its targets from a template onto marked places once, in SetUpShot, and puts them back by
 * index in ResetTargets, so the two lists must keep the same order. The boxes add moving obstacles
 * and blasts: the ball's first touch sets off either a plain blast or, on the glowing box, a
 * routine that charges over several frames. While that routine runs, megaExplosion is set and the
 * routine alone drives the glow.
 */
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "challenge_levels/props/target.h"
#include "challenge_levels/shot_levels.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "match/stadium/stadium.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/tackle_indicators.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

using Shot = SetPieceShotLevel::Shot;
using Halt = SetPieceShotLevel::Halt;
using Tuning = SetPieceShotLevel::BallTuning;

// Squared distance to the point on the ground below the target, whose own height is left out. A
// ball at (0, 3, 0) and a target at (4, 1, 0) give 16 + 9 = 25. No root is taken, so results
// compare only with other squares.
float DistanceTerm(Vector3 ball, Vector3 target) {
  return Math::Square(ball.x - target.x) + Math::Square(ball.y) + Math::Square(ball.z - target.z);
}

// Bowling: metres, where the pattern may stand.
constexpr Vector2 kLaneEnd{55, 65};
constexpr float kLaneScatter = 2.5f;

/// Of the number over a pin, and over a skittle or a box, which fall in a stack or a group: smaller than a game's
/// usual one, so that the numbers of a whole group still read.
constexpr int kPinText = 80, kCloseTargetText = 40;

// Skittles
constexpr float kGoalRadius = 0.35f;
/// Metres ahead of the kicker that the shortest and the longest swipe stand for.
constexpr float kShortSwipe = 0.25f, kLongSwipe = 8;

// Boxes: metres, seconds and their multiples.
constexpr float kBoxMass = 3;
constexpr float kBlastRadius = 3, kBlastPush = 1.5f, kBlastLift = 2;
constexpr float kMegaRadius = 7.5f, kMegaPush = 10, kMegaThrow = 30, kMegaCharge = 4, kMegaFull = 5;
constexpr Vector3 kMegaOffset{1, 0, 0};
/// The glowing box's blast is held to this share of its strength. Whole, it throws the crates of a full kick some
/// 480 m up and 310 m away, far out of the ground; held, they rise to about 19 m and land within 22 m of their places.
/// A plain box's blast keeps its whole strength: it throws the crates near the ball some 10 m, up to 10 m high.
constexpr float kMegaShare = 1.0f / 15;
constexpr int kFirstSpecialPlaces = 5, kMostMultiplier = 8;
constexpr float kSinglePanakSpeed = 5, kPanakInner = 1, kPanakTurn = 1.5f;
/// "_GlowPower" swings between 0.3 and 0.7 over this many seconds.
constexpr float kGlowPeriod = 0.8f, kGlowTop = 0.7f, kGlowMiddle = 0.4f;
constexpr Color kGlowGreen{0, 1, 0, 1};

// A triangle wave: 0.3 at the start of a period, 0.7 after 0.4 seconds, 0.5 after 0.6, and back to
// 0.3.
float Glow(float time) { return kGlowTop - std::abs(std::fmod(time, kGlowPeriod) - kGlowMiddle); }

}  // namespace

// Bowling

BowlingCareer::BowlingCareer()
    : KnockDownSeries({.buttons = Tuning{{10, 50}},
                       .swipe = Tuning{{30, 45}, Vector2(7.5f, 13)},
                       .camera = Core::CameraModeDefault,
                       .upDown = Vector2(2, 15),
                       .elevation = 7,
                       .halt = Halt::Soft},
                      {.longestSettle = 5, .points = 10, .textSize = kPinText}) {}

void BowlingCareer::SetUpShot() {
  // Without a template there are no targets, and the loops over them simply do nothing.
  if (!panakTemplate) return;
  for (const Node* spot : pattern) {
    Target& pin = *panakTemplate.Instantiate(patternParent);
    pin.SetDefaultPos(spot->Position(), spot->LocalEulerAngles(), false);
    targets.push_back(pin);
  }
}

void BowlingCareer::ResetTargets() {
  // The pattern moves before its spots are read, so that spots hanging under it give the new
  // places.
  patternParent->SetPosition(
      {Random::Range(kLaneEnd.x, kLaneEnd.y), patternParent->Position().y, Random::Range(-kLaneScatter, kLaneScatter)});
  for (int j = 0; j < std::ssize(targets); ++j) {
    Target& pin = *targets[j];
    pin.SetDefaultPos(pattern[j]->Position(), pattern[j]->LocalEulerAngles(), false);
    // Takes back the red mesh that UpdateObject put on in the last attempt.
    if (yellowPanakMesh) pin.node->Get<MeshRenderer>()->mesh = yellowPanakMesh;
  }
}

void BowlingCareer::UpdateObject(Node& obj) {
  if (MeshRenderer* look = obj.Get<MeshRenderer>(); look && redPanakMesh) look->mesh = redPanakMesh;
}

bool BowlingCareer::HasLocalRefDistance(Vector3 ballPos, float& refDistance) const {
  refDistance = 0;
  // The farthest pin sets the reference.
  for (const Target* pin : targets) refDistance = std::max(refDistance, DistanceTerm(ballPos, pin->Position()));
  // With no pins the result stays zero; the caller then gets kNoRefDistance and false.
  if (refDistance > 0) return true;
  refDistance = kNoRefDistance;
  return false;
}

// Skittles

TargetShootCareer3::TargetShootCareer3()
    : KnockDownSeries({.camera = Core::CameraModePenaltyAway,
                       .shotCamera = false,
                       .sideways = Vector2(-23, 23),
                       .upDown = Vector2(2, 15),
                       .elevation = 5,
                       .halt = Halt::Soft},
                      {.longestSettle = 3, .points = 15, .textSize = kCloseTargetText}) {}

void TargetShootCareer3::SetUpShot() {
  // The ball's size is changed for the whole level here, not for each kick.
  _ball->SetRadius(kGoalRadius, true);
  patternParent = patternParents.front();
  if (!kuzelPrefab) return;
  for (const Node* spot : pattern1) {
    Target& skittle = *kuzelPrefab.Instantiate(patternParent);
    skittle.SetDefaultPos(spot->Position(), spot->LocalEulerAngles(), false);
    targets.push_back(skittle);
  }
}

void TargetShootCareer3::ResetTargets() {
  // Only the sideways place is put back to the middle; the distance and height of the pattern
  // stay.
  patternParent->SetPosition(patternParent->Position().WithZ(0));
  for (int i = 0; i < std::ssize(targets); ++i) {
    targets[i]->SetDefaultPos(pattern1[i]->Position(), pattern1[i]->LocalEulerAngles(), false);
  }
}

void TargetShootCareer3::LayOutTargets() {
  const SoccerPlayer& kicker = Shooter();
  const Vector3 from = kicker.Position();
  // Measured from the kicker's present place and heading, so he has to stand at the ball before
  // this runs.
  _controls->UpdateSwipeShotViewportDistances(from, from + kicker.Forward() * kShortSwipe,
                                              from + kicker.Forward() * kLongSwipe);
  _pratcise->playerSelector->Show(false);
}

// Box shoot

BoxShootCareer::BoxShootCareer()
    : KnockDownSeries(
          {.camera = Core::CameraModePenaltyAway,
           .shotCamera = false,
           .sideways = Vector2(-23, 23),
           .upDown = Vector2(2, 18),
           .elevation = 0,
           .halt = Halt::ControllerThenForced},
          {.longestSettle = 3, .points = 10, .alwaysFull = true, .attemptsFail = true, .textSize = kCloseTargetText}) {}

void BoxShootCareer::SetUpShot() {
  if (IsSwipe()) {
    // Swipes play this level as a penalty at the right goal, which needs its own mode, teams and
    // power limits.
    _ball->Movement()->SetShotAnglePowerMod(0.5f);
    _pratcise->SetMode(PratciseGameMode::PenaltyAttacking);
    _pratcise->powerBooster->SetMode(PratciseGameMode::PenaltyAttacking, GameState{});
    teamA->Setup(1, TeamSide::Home, FieldSide::Left);
    teamB->Setup(2, TeamSide::Away, FieldSide::Right);
    teamB->branka = Stadium::Instance()->Branka(FieldSide::Right);
    teamB->branka->SetPenaltyNotify(false);
    _controls->SetShootMaxPower(1);
  }
  _pratcise->playerSelector->Show(false);
  if (!boxTemplate) return;
  for (const Node* place : posTransforms) {
    Target& box = *boxTemplate.Instantiate(boxParent);
    box.SetDefaultPos(place->Position(), place->LocalEulerAngles(), false);
    targets.push_back(box);
  }
}

// A restart abandons a mega explosion under way, and with it the flag that holds the judging back.
void BoxShootCareer::BeforeShot(bool first) {
  // Stopped before the flags are cleared, so that an old routine cannot go on and set off its
  // blast among the new boxes.
  StopAllRoutines();
  megaExplosion = false;
  // Outlives the single kick, because SetMaterials uses it to widen the choice of the glowing box.
  if (first) wasMegaExplosion = false;
  // Both belong to one kick: the doubling of points starts again, and the ball may set off one
  // blast.
  scoreMultiplier = 1;
  firstExplosion = false;
}

void BoxShootCareer::ResetTargets() {
  for (int i = 0; i < std::ssize(targets); ++i) {
    targets[i]->SetDefaultPos(posTransforms[i]->Position(), posTransforms[i]->LocalEulerAngles(), false);
  }
}

void BoxShootCareer::LayOutTargets() {
  InitPanaks();
  SetMaterials();
}

void BoxShootCareer::LayOutShot(std::optional<Vector3> stand) {
  if (!IsSwipe()) {
    KnockDownSeries::LayOutShot(stand);
    _pratcise->playerSelector->Show(false);
    return;
  }
  // With swipes the kick is a penalty at the right goal.
  LayOutPenalty();
}

void BoxShootCareer::InitPanaks() {
  if (panaksTr.empty()) return;
  // The starting direction alternates from reset to reset: true for the first, false for the
  // second, and so on.
  panaksDir.assign(panaksTr.size(), (numberOfResets - 1) % 2 == 0);
  if (panaksTr.size() == 1) {
    _panakSpeed = kSinglePanakSpeed;
    Node& panak = *panaksTr.front();
    panak.SetLocalPosition(panak.LocalPosition().WithZ(Random::Range(-_panakMaxX, _panakMaxX)));
    return;
  }
  for (int i = 0; i < std::ssize(panaksTr); ++i) {
    // Even ones start on the positive side and odd ones on the negative, at least 1 from the
    // middle.
    const float z = Random::Range(kPanakInner, _panakMaxX) * (i % 2 == 0 ? 1.0f : -1.0f);
    panaksTr[i]->SetLocalPosition(panaksTr[i]->LocalPosition().WithZ(z));
  }
}

void BoxShootCareer::UpdatePanaks() {
  // The sizes differ until InitPanaks has run, and indexing the directions would then go out of
  // bounds.
  if (panaksTr.empty() || panaksDir.size() != panaksTr.size()) return;
  const float step = _panakSpeed * Time::Delta();
  if (panaksTr.size() == 1) {
    Node& panak = *panaksTr.front();
    float z = panak.LocalPosition().z + (panaksDir[0] ? step : -step);
    // Held at the limit as it turns, so a long frame cannot carry it beyond.
    if (panaksDir[0] && z > _panakMaxX) z = _panakMaxX, panaksDir[0] = false;
    if (!panaksDir[0] && z < -_panakMaxX) z = -_panakMaxX, panaksDir[0] = true;
    panak.SetLocalPosition(panak.LocalPosition().WithZ(z));
    return;
  }
  for (int i = 0; i < std::ssize(panaksTr); ++i) {
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    // For a group, true means away from the middle, whichever side the panak is on.
    float z = panaksTr[i]->LocalPosition().z + (panaksDir[i] ? step : -step) * side;
    if (panaksDir[i] && std::abs(z) > _panakMaxX) {
      z = _panakMaxX * side;
      panaksDir[i] = false;
    } else if (!panaksDir[i] && std::abs(z) < kPanakTurn) {
      // Turns when nearer than 1.5 and is put at 1. On the negative side, a step of 0.05 from
      // -1.52 gives -1.47, which becomes -1. On the way out only the outer limit is tested, so it
      // does not turn again at once.
      z = kPanakInner * side;
      panaksDir[i] = true;
    }
    panaksTr[i]->SetLocalPosition(panaksTr[i]->LocalPosition().WithZ(z));
  }
}

// Until the first mega explosion the glowing box is one of the first five, which the stack keeps within reach.
void BoxShootCareer::SetMaterials() {
  int index = Random::Range(0, static_cast<int>(targets.size()));
  // Gives 0 to 4. If no box has the drawn index, specialTarget stays null and nothing glows.
  if (!wasMegaExplosion) index = Random::Range(0, kFirstSpecialPlaces);
  specialTarget = nullptr;
  glowActive = false;
  for (int i = 0; i < std::ssize(targets); ++i) {
    Target& box = *targets[i];
    const bool special = i == index;
    box.node->Get<MeshRenderer>()->SetMaterial(special ? glowMat : defaultMat);
    RigidBody& body = *box.node->Get<RigidBody>();
    body.mass = kBoxMass;
    body.drag = 0;
    if (!special) continue;
    specialTarget = box;
    // The last mega explosion has turned this material red.
    glowMat->SetColor("_Color", kGlowGreen);
    glowActive = true;
  }
}

void BoxShootCareer::Animate() {
  // Keeps off during the charge, when the routine writes the same value at its own faster pace.
  if (glowActive && !megaExplosion) glowMat->SetFloat("_GlowPower", Glow(Time::Now()));
  if (!_blocked && _ball) UpdatePanaks();
}

void BoxShootCareer::UpdateProgress(PratciseCheckpoint& checkpoint, Node& obj) {
  // Only the ball's first touch after the strike counts; boxes that tumble into each other set
  // nothing off.
  if (_blocked || !ballShot || firstExplosion || &obj != _ball->node) return;
  firstExplosion = true;
  Target* box = checkpoint.node->GetInParent<Target>();
  // The null check matters: with no glowing box, two nulls would compare equal and start the
  // routine.
  if (box && box == specialTarget.Get()) {
    megaExplosion = wasMegaExplosion = true;
    StartRoutine(MegaExplosion(box));
    return;
  }
  // The push grows with the ball's speed: at 20 m/s it is 1.5 * 20 = 30.
  Explode(_ball->Position(), kBlastPush * _ball->Movement()->Velocity().Length(), kBlastRadius);
}

void BoxShootCareer::Explode(Vector3 centre, float strength, float radius) {
  for (Collider* collider : Physics::OverlapSphere(centre, radius)) {
    // The ball must not be thrown by its own blast, so both of its colliders are passed over.
    if (collider->node == _ball->node || collider == _ball->obtainCollider.Get()) continue;
    // Looks only on the collider's own node and pushes once per collider, so a body with two of
    // them in reach is pushed twice.
    if (RigidBody* body = collider->node->Get<RigidBody>())
      body->AddExplosionImpulse(strength, centre, radius, kBlastLift);
  }
}

Routine BoxShootCareer::MegaExplosion(Ref<Target> box) {
  // Speed and velocity are read before the charge, because the ball moves on meanwhile and the box
  // is stilled.
  const float strength = kMegaPush * _ball->Movement()->Velocity().Length();
  RigidBody& body = *box->node->Get<RigidBody>();
  const Vector3 velocity = body.Velocity();
  float t = 1;
  do {
    // Held where it is. Its own update would let a kinematic body go again, so it is stilled instead.
    body.SetVelocity({});
    body.SetAngularVelocity({});
    // From 1 to 5 at 4 a second, so the charge lasts about a second of real time, even in slow
    // motion.
    t += kMegaCharge * Time::UnscaledDelta();
    glowMat->SetFloat("_GlowPower", Glow(Time::Now() * t));
    // Green fades into red as t rises: at t = 3 both are 0.5.
    const float red = Math::Clamp01((t - 1) / (kMegaFull - 1));
    glowMat->SetColor("_Color", {red, 1 - red, 0, 1});
    co_await NextFrame();
  } while (t < kMegaFull);

  box->ForceUpdateCounter();
  glowMat->SetFloat("_GlowPower", 0);
  glowActive = false;
  body.mass = kBoxMass;
  body.drag = 0;
  // Set before the blast, as setting the velocity afterwards would wipe out the impulse the box
  // gets from it.
  body.SetVelocity(velocity * kMegaThrow);
  // For a ball at 20 m/s the strength is 200, and 1.5 * 200 / 15 = 20. That is less than the 30 of
  // a plain blast, but it reaches 7.5 m instead of 3.
  Explode(box->Position() + kMegaOffset, kBlastPush * strength * kMegaShare, kMegaRadius);
  // Cleared last, so that judging resumes only after the boxes have been thrown.
  megaExplosion = false;
}

int BoxShootCareer::Points() {
  // Every call doubles the next reward: 10, 20, 40, 80, then 80 each time. It must therefore be
  // called just once for each scored box.
  const int points = _scoring.points * scoreMultiplier;
  scoreMultiplier = std::min(2 * scoreMultiplier, kMostMultiplier);
  return points;
}

void BoxShootCareer::OnDestroy() {
  // The routine writes to the material itself, so its values are put back here rather than left
  // behind when the level goes.
  if (!glowMat) return;
  glowMat->SetFloat("_GlowPower", 0);
  glowMat->SetColor("_Color", kGlowGreen);
}

}  // namespace Torvesk::Kestrova
