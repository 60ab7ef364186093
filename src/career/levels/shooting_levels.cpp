#include "career/levels/shooting_levels.h"

#include "career/levels/level_includes.h"

namespace Torvesk::Kestrova {
namespace {

/// The share of the way to the goal that the aim line covers.
constexpr float kAimLineShare = 0.85f;

// Metres.
struct StandRange {
  float x, zFrom, zTo;
};
constexpr StandRange kOpenGoalStands[] = {{70, -5, 5}, {67.5f, -10, -5}, {65, 5, 10}};

constexpr float kPickSpotX = 75, kPickSpotScatter = 3;
constexpr float kPartHeight = 5, kGreenWidth = 7, kRedWidth = 4;
/// For each of three stages: z of the green part, and of the two red ones.
constexpr float kPartsZ[3][3] = {{0, 5.5f, -5.5f}, {4, -1.5f, -5.5f}, {-4, 1.5f, 5.5f}};

constexpr Vector3 kWallStands[] = {{60, 0, 0}, {65, 0, 10}, {65, 0, -10}, {60, 0, 0}};
constexpr float kWallX = 85, kWallZ = 6;
constexpr float kWallAimLine = 40;

}  // namespace

void ShootingLevel::SetUp() {
  SpawnHeroes();
  HideMarker();
  Hero().Controller()->LockMovement(true);
  _ball->Movement()->SetRefGoalHeights(5, 7);
  _controls->SetSwipeClampType(SwipeClampType::LeftRight);
  Allow({.shoot = true, .move = !IsSwipe()});
  Introduce();
  FilmStill(*playerPos);
}

void ShootingLevel::LineUp(Vector3 position, Vector3 target) {
  _pratcise->SetCanShoot(true);
  StandFacing(Hero(), position, target);
  HandBallTo(Hero());
  aimLineLength = AimLineLength(Distance(position, kGoalCentre));
  DrawAimLine(*aimLine, aimLineLength);
}

float ShootingLevel::AimLineLength(float toGoal) const { return kAimLineShare * toGoal; }

void ShootingLevel::TeachSwipe(float length) {
  if (IsSwipe()) ShowSwipe(Hero().Position(), Hero().Position() + Hero().Forward() * length);
}

void ShootingLevel::Next() {
  _pratcise->SetCanShoot(false);
  Hand().DisableHand();
}

void ShootingLevel::Watch() {
  DrawAimLine(*aimLine, aimLineLength);
  if (_ball->HasOwner() ? !_pratcise->CanShoot() : !BallMayScore()) Fail();
}

void ShootingLevel::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (!IsBall(body)) return;
  if (zone.intData == kTarget) Success();
  if (zone.intData == kMiss) Fail();
}

// The open goal

void ShootingCareer1::SetUp() {
  ShootingLevel::SetUp();
  if (IsSwipe()) return;
  // It turns by itself: hung from its top right corner it would cover the shoot button, and on a squarish screen the
  // stick too.
  IntroduceAt(_controls->ShootButtonAnchor());
  _ball->Movement()->SetMinShotAngles(5, 6);
  Hero().SetShotPowerLerp(0.5f, 1);
}

void ShootingCareer1::LayOut(bool /*first*/) {
  const StandRange& stand = ByStage(kOpenGoalStands);
  LineUp({stand.x, 0, Random::Range(stand.zFrom, stand.zTo)}, kGoalCentre);
  ResetGoalMark(*pc);
}

void ShootingCareer1::Begin() {
  if (Stage() == 0) TeachSwipe(20);
}

void ShootingCareer1::Watch() {
  ShootingLevel::Watch();
  if (FreeBallTimesOut()) Fail();
}

// The green part

void ShootingCareer2::LayOut(bool /*first*/) {
  for (int i = 0; i < std::ssize(checkpoints); ++i) {
    PratciseCheckpoint& part = *checkpoints[i];
    const bool isGreen = i == 0;
    part.StopParticles();
    part.SetSize(kPartHeight, 1, isGreen ? kGreenWidth : kRedWidth);
    part.intData = isGreen ? kTarget : kMiss;
    Judge(part, isGreen);
    part.SpritesActive(isGreen, true);
    part.node->SetLocalPosition({0, 0, kPartsZ[Stage() % 3][i % 3]});
  }
  LineUp({kPickSpotX, 0, Random::Range(-kPickSpotScatter, kPickSpotScatter)}, checkpoints[0]->Position());
}

void ShootingCareer2::Begin() { TeachSwipe(20); }

void ShootingCareer2::CheckFlags(bool goal, bool /*behindGoal*/, bool /*aut*/) {
  if (!goal) Fail();
}

void ShootingCareer2::Conclude(bool success) { JudgeGoalMark(*checkpoints[0], success); }

// The wall

void ShootingCareer4::SetUp() {
  ShootingLevel::SetUp();
  // The stick comes to the thumb, as he only turns with it.
  _controls->LockJoystick(false);
  Hero().Controller()->EnableArrow(false);
}

float ShootingCareer4::AimLineLength(float /*toGoal*/) const { return kWallAimLine; }

void ShootingCareer4::LayOut(bool /*first*/) {
  for (int i = 0; i < std::ssize(panaci); ++i) panaci[i]->SetActive(i <= Stage() + 1);
  panaciTr->SetLocalPosition({kWallX, panaciTr->LocalPosition().y, Stage() % 2 == 0 ? kWallZ : -kWallZ});
  LineUp(ByStage(kWallStands), kGoalCentre);
  ResetGoalMark(*pc);
}

void ShootingCareer4::Begin() {
  if (IsLesson()) TeachSwipe(25);
}

void ShootingCareer4::Conclude(bool success) {
  JudgeGoalMark(*pc, success);
  if (!success) StopMovement(_player);
}

}  // namespace Torvesk::Kestrova
