/*
 * Judges passes between two players by the state of the ball and of the zones around them.
 * WatchBall turns ballFree and the ball's motion into events, which PairPassLevel::Watch settles
 * as success or failure. The levels built on it add a moving gate, sliding walls or a rotor, and
 * their LayOut and Watch call the pair's versions as part of their own.
 */
#include "career/levels/pass_levels.h"

#include "career/levels/level_includes.h"
#include "core/widgets/effects.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kBrightArrow = 0.5f, kDimArrow = 0.2f, kDimHand = 0.3f;

// Metres, and metres a second.
constexpr float kGateSpeed[] = {0, 5, 10};
constexpr float kGateTravel = 7.5f, kLineEndZ = 40;
constexpr float kGateHeight = 12, kLineHeight = 10, kLineDepth = 0.5f;
constexpr float kSpotShift = 5;
constexpr float kWallsTurnX = 50;

}  // namespace

// A pass gives Kicked once, then None in flight, then Received or Dead when the ball is no longer
// moving. Received clears ballFree and so comes once; Dead leaves it set and is returned again on
// each call while the ball lies there without an owner.
PassingLevel::BallEvent PassingLevel::WatchBall() {
  if (_ball->IsMoving()) {
    if (_ball->HasOwner() || std::exchange(ballFree, true)) return BallEvent::None;
    if (arrow) arrow->AlphaLerp(arrow->GetImageAlpha(), 0);
    Hand().DisableHand();
    return BallEvent::Kicked;
  }
  if (!ballFree) return BallEvent::None;
  ballFree = !_ball->HasOwner();
  return ballFree ? BallEvent::Dead : BallEvent::Received;
}

void PassingLevel::PointArrow(Vector3 from, Vector3 to) {
  arrow->node->SetActive(!IsSwipe());
  arrow->node->SetPositionAndRotation(Lerp(from, to, 0.25f).WithY(0.01f), Quaternion::FromYaw(Yaw(to - from) - 90));
  arrow->SetAlphaLerp(kBrightArrow, true);
}

// Pairs

void PairPassLevel::SetUp() {
  SpawnHeroes(2);
  Allow({.pass = true, .move = MayMove()});
  IntroduceAt(_controls->PassButtonAnchor());
  FilmStill(*cameraPoint);
}

void PairPassLevel::LayOut(bool first) {
  // Conclude flips this after a success, so only the first layout may set it; a failed pass is
  // repeated from the same player.
  if (first) firstPlayerBall = true;
  ballFree = false;
  for (int i = 0; i < 2; ++i) {
    StandFacing(*_player[i], playersPos[i]->Position(), playersPos[1 - i]->Position());
    playersPos[i]->GreenColors();
  }
  HandBallTo(Passer());
  _pratcise->SwitchControlledPlayer(&Passer(), true);
}

void PairPassLevel::Watch() {
  const BallEvent event = WatchBall();
  if (event == BallEvent::Received) Receiver()->HasBall() ? Success() : Fail();
  if (event == BallEvent::Dead && !MayFetchBall()) Fail();
}

void PairPassLevel::UpdateProgressExit(PratciseCheckpoint& zone, Node& body) {
  if (_blocked) return;
  for (int i = 0; i < 2; ++i) {
    if (&zone != playersPos[i] || &body != _player[i]->node) continue;
    zone.RedColors();
    Fail();
  }
}

void PairPassLevel::Conclude(bool success) {
  if (!success || StopsOnSuccess()) StopAll(_player, false);
  if (success || MarksEveryZoneOnFailure()) {
    for (PratciseCheckpoint* zone : playersPos) Judge(*zone, success);
  }
  if (success) firstPlayerBall = !firstPlayerBall;
}

bool PairPassLevel::IsPlayer(const Node& body) const { return &body == _player[0]->node || &body == _player[1]->node; }

void PairPassLevel::Reman(PratciseCheckpoint& wall, bool manned) const {
  wall.SetPanaci(manned ? Random::Range(3, PratciseCheckpoint::kMaxPanaci + 1) : 0, Stage() != 1);
}

// The gate

void PassCareer1::LayOut(bool first) {
  PairPassLevel::LayOut(first);
  ballInside = true;
  gateCp->SetSize(2 * gateSize, kGateHeight, kLineDepth);
  topKuzel->SetLocalPosition({gateSize, 1, 0});
  bottomKuzel->SetLocalPosition({-gateSize, 1, 0});
  gateMoving = Stage() > 0;
  // Later stages leave the gate where it stopped and let it go on from there.
  if (!gateMoving) {
    gateCp->node->SetPosition({});
    gateDirUp = false;
  }
  gateCp->WhiteColors();
  middleLineTop->RedColors();
  middleLineBottom->RedColors();
  FitLines();
}

void PassCareer1::Watch() {
  PairPassLevel::Watch();
  if (!gateMoving) return;
  gateCp->node->Move(Vector3::kForward * ((gateDirUp ? 1.0f : -1.0f) * ByStage(kGateSpeed) * Time::Delta()));
  const float z = gateCp->Position().z;
  // Set from the side it is on, not flipped: at 7.6 the gate heads back, and still does next frame
  // at 7.55, where a flip would turn it outwards again.
  if (std::abs(z) > kGateTravel) gateDirUp = z < 0;
  FitLines();
}

// Has to follow each move of the gate. With the gate at z = 2 and gateSize 3, the top line runs
// from 5 to 40, centre 22.5 and length 35, and the bottom one from -40 to -1.
void PassCareer1::FitLines() {
  const auto stretch = [](PratciseCheckpoint& line, float from, float to) {
    line.node->SetPosition({0, 0, (from + to) / 2});
    line.SetSize(to - from, kLineHeight, kLineDepth);
  };
  stretch(*middleLineTop, gateCp->Position().z + gateSize, kLineEndZ);
  stretch(*middleLineBottom, -kLineEndZ, gateCp->Position().z - gateSize);
}

void PassCareer1::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (_blocked) return;
  if (zone.intData >= 0) {
    ballInside |= IsBall(body);
    return;
  }
  // Crossing the gate or a line freezes the gate there. Passing the gate colours it but doesn't
  // win yet; the receiver still has to get the ball.
  gateMoving = false;
  Judge(*gateCp, zone.intData == kGate);
  if (zone.intData == kForbidden) Fail();
}

void PassCareer1::UpdateProgressExit(PratciseCheckpoint& zone, Node& body) {
  if (zone.intData >= 0 && IsBall(body) && !_ball->HasOwner()) ballInside = false;
  PairPassLevel::UpdateProgressExit(zone, body);
}

// Sliding walls

void PassCareer3::LayOut(bool first) {
  // 0 at stage 0, -5 at stage 1 and 10 at stage 2, mirrored for the other player. Done before the
  // pair's layout, which stands the players on these spots.
  const float shift = Stage() == 1 ? -kSpotShift : kSpotShift * static_cast<float>(Stage());
  playersPos[0]->node->SetPosition(playersPos[0]->Position().WithX(shift));
  playersPos[1]->node->SetPosition(playersPos[1]->Position().WithX(-shift));
  PairPassLevel::LayOut(first);
  for (PratciseCheckpoint* wall : walls) Reman(*wall);
  PointArrow(Passer().Position(), Receiver()->Position());
  _lineClear = true;
}

void PassCareer3::Begin() {
  if (!IsSwipe()) return;
  // ShowLineClear may have left it dimmed.
  Hand().SetAlpha(1, true);
  ShowTapOn(Receiver()->Position());
}

void PassCareer3::Watch() {
  PairPassLevel::Watch();
  if ((ballFree && !_ball->HasOwner() && !BallMayReach(*Receiver())) || FreeBallTimesOut()) Fail();

  bool clear = true;
  for (PratciseCheckpoint* wall : walls) {
    if (Hazards::Slide(*wall->node, _panakSpacing * static_cast<float>(walls.size()) / 2)) Reman(*wall);
    // Half the wall and half a figure more: with _panakWidth 1 and four figures, the way is clear
    // from 2.5 metres off x = 0.
    clear &= std::abs(wall->Position().x) >= _panakWidth * static_cast<float>(wall->PanaciActive() + 1) / 2;
  }
  // WatchBall fades the arrow out at the kick, and a change here would bring it back.
  if (!ballFree) ShowLineClear(clear);
}

void PassCareer3::ShowLineClear(bool clear) {
  if (std::exchange(_lineClear, clear) == clear) return;
  clear ? arrow->AlphaLerp(kDimArrow, kBrightArrow) : arrow->AlphaLerp(kBrightArrow, kDimArrow);
  if (Hand().IsActive()) clear ? Hand().AlphaLerp(kDimHand, 1) : Hand().AlphaLerp(1, kDimHand);
}

void PassCareer3::UpdateProgress(PratciseCheckpoint& zone, Node& /*body*/) {
  if (zone.intData == kObstacle) Fail();
}

// The rotor

void PassCareer4::LayOut(bool first) {
  PairPassLevel::LayOut(first);
  for (PratciseCheckpoint* wall : walls) Reman(*wall, !IsSwipe());
  for (int i = 0; i < 2; ++i) {
    playersPos[i]->WhiteColors();
    playersPos[i]->node->SetActive(_player[i] == Receiver());
  }
  rotatingColliders->SetPosition(Passer().Position().Flat());
}

void PassCareer4::Watch() {
  PairPassLevel::Watch();
  Hazards::Turn(*rotatingColliders);
  // With swipes LayOut has emptied the walls; sliding them on would man them again.
  if (IsSwipe()) return;
  for (PratciseCheckpoint* wall : walls) {
    if (Hazards::Slide(*wall->node, kWallsTurnX)) Reman(*wall);
  }
}

void PassCareer4::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (zone.intData == kObstacle && !IsPlayer(body)) Fail();
}

}  // namespace Torvesk::Kestrova
