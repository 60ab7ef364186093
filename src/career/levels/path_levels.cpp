/*
 * Judges two dribbles along an ordered list of zones, driven by the zones he enters. Both share
 * the index of the zone expected next: LayOut resets it, UpdateProgress compares it with the tag
 * of the zone entered and moves it on, and the last zone brings the success. The gates fail him
 * for a zone out of turn, while the tiles let him stray along the path but sink one by one on the
 * timer that Watch runs.
 */
#include "career/levels/path_levels.h"

#include "career/levels/level_includes.h"
#include "core/widgets/effects.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kGatePace = 1.2f;
constexpr float kLaneWidth = 7.5f;  // metres
constexpr float kGateOutline = 0.5f, kGateFill = 0.27f;

// Seconds.
constexpr float kFirstTileTime = 5, kTileTime = 1.5f;
constexpr Color kLava{1, 0.5f, 0.5f}, kTileAfterNext{1, 0.75f, 0.75f};

}  // namespace

void PathLevel::SetUp() {
  SpawnHeroes();
  HideMarker();
  _controls->LockJoystick(false);
  Allow({.move = true});
  Introduce();
  Film(Core::CameraModeDefaultNoTilt, Hero().node);
}

// Gates

void MovementCareer1::SetUp() {
  PathLevel::SetUp();
  for (const PratciseCheckpoint* gate : checkpoints) defaultPositions.push_back(gate->Position());
  Hero().Controller()->SetGlobalLocomotionSpeedMod(kGatePace);
}

void MovementCareer1::LayOut(bool /*first*/) {
  Stand(Hero(), *startPosition);
  HandBallTo(Hero());
  _expectedCheckpointNum = 0;
  std::optional<int> lastLane;
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    PratciseCheckpoint& gate = *checkpoints[i];
    gate.Unmark();
    gate.WhiteColors();
    gate.SetAlpha(0, 0, 0, true);
    if (i + 1 == checkpoints.size()) break;

    gate.StopParticles();
    // An empty optional equals no number, so the first gate is not redrawn. The redraw takes a
    // narrower range, which makes the outer lanes rarer.
    int lane = Random::Range(-2, 3);
    while (lane == lastLane) lane = Random::Range(-1, 2);
    lastLane = lane;
    // Counted from the saved position, so the shifts do not add up over attempts: lane -2 gives
    // -15 metres.
    gate.node->SetPosition(defaultPositions[i] + Vector3::kForward * (kLaneWidth * static_cast<float>(lane)));
  }
  Expected().SetAlpha(kGateOutline, kGateFill, 1, true);
}

void MovementCareer1::UpdateProgress(PratciseCheckpoint& gate, Node& /*body*/) {
  if (_blocked) return;
  const bool isExpected = gate.intData == _expectedCheckpointNum;
  Judge(gate, isExpected);
  if (!isExpected) return Fail();

  gate.Mark();
  if (_expectedCheckpointNum > 0) checkpoints[_expectedCheckpointNum - 1]->PlayParticles();
  // Has to return before the step below, or Expected would read past the last gate.
  if (ExpectsLast()) return Success();
  ++_expectedCheckpointNum;
  Expected().FadeIn(kGateOutline, kGateFill, 1);
}

// Lava

void FloorIsLava::SetUp() {
  const Zones* const patterns[] = {&pattern1, &pattern2, &pattern3};
  // Picked here and not in LayOut, so a new layout keeps the same path. LayOut needs at least
  // three tiles in it.
  checkpoints = *Random::Pick(patterns);
  const Vector3 start = checkpoints[0]->Position(), next = checkpoints[1]->Position();
  for (Effects* arrow : arrows) {
    arrow->node->SetPositionAndRotation(Lerp(start, next, 0.5f).WithY(0.1f),
                                        Quaternion::FromYaw(Yaw(next - start) - 90));
  }
  PathLevel::SetUp();
}

void FloorIsLava::LayOut(bool /*first*/) {
  StandFacing(Hero(), checkpoints[0]->Position(), checkpoints[1]->Position());
  HandBallTo(Hero());
  for (PratciseCheckpoint* tile : allCheckpoints) {
    tile->RedColors();  // ends a blend that is still running
    tile->SetColors(kLava);
    tile->intData = kForbidden;
  }
  // Has to follow the loop above, which tags tiles as forbidden; it also revives path tiles that
  // sank in the last attempt.
  for (int i = 0; i < std::ssize(checkpoints); ++i) checkpoints[i]->intData = i;
  checkpoints[0]->GreenColors();
  checkpoints[1]->WhiteColors();
  checkpoints[2]->SetColors(kTileAfterNext);
  actualCheckpoint = checkpoints[0];
  _expectedCheckpointNum = 1;
  CountDownFor(0, kFirstTileTime);
  ShowCountdown();
}

void FloorIsLava::UpdateProgress(PratciseCheckpoint& tile, Node& /*body*/) {
  if (_blocked || &tile == actualCheckpoint) return;
  if (tile.intData < 0) return Fail();
  // Kept even for a tile out of turn, since Watch judges him by the tile entered last. Stepping
  // back to one that has not sunk is allowed, but brings no progress.
  actualCheckpoint = tile;
  if (tile.intData != _expectedCheckpointNum) return;

  tile.GreenColors();
  if (ExpectsLast()) return Success();
  ++_expectedCheckpointNum;
  Expected().ColorLerp(Color::kWhite);
  if (!ExpectsLast()) checkpoints[_expectedCheckpointNum + 1]->ColorLerp(kTileAfterNext);
}

void FloorIsLava::Watch() {
  // Read before a tile can sink below, so one that sinks under him fails him on the next call.
  if (actualCheckpoint->intData == kForbidden) return Fail();
  if (timer <= 0 && checkpointPosition < std::ssize(checkpoints)) {
    checkpoints[checkpointPosition]->ColorLerp(Color::kRed);
    checkpoints[checkpointPosition]->intData = kForbidden;
    CountDownFor(checkpointPosition + 1, kTileTime);
  }
  if (timer > 0) timer -= Time::Delta();
  ShowCountdown();
}

// Takes one past the last tile too: the dial is then hidden and no position is read.
void FloorIsLava::CountDownFor(int tile, float seconds) {
  checkpointPosition = tile;
  timer = timerMax = seconds;
  timerTr->SetActive(tile < std::ssize(checkpoints));
  if (timerTr->IsActive()) timerTr->SetPosition(checkpoints[tile]->Position());
}

// With 3 of 5 seconds left the dial is 0.6 full and tinted {1, 0.6, 0.6}, so it goes from white to
// red.
void FloorIsLava::ShowCountdown() {
  const float left = Math::Clamp01(timer / timerMax);
  timerImg->fillAmount = left;
  timerImg->color = {1, left, left};
}

void FloorIsLava::Conclude(bool success) {
  Hero().StopAll(true);
  if (success) return;
  for (PratciseCheckpoint* tile : checkpoints) tile->RedColors();
  timerTr->SetActive(false);
}

}  // namespace Torvesk::Kestrova
