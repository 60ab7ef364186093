/*
 * Judges runs in which one move of the special button has to come before the finish or the goal.
 * Zone entries and exits record where he is, and Watch turns that into progress: the counter goes
 * from 0 to 1 when the move counts, which opens the next zone. In a lesson Watch also steps
 * through the stages: it runs him forward, freezes the game until the user acts, and thaws it
 * again.
 */
#include "career/levels/trick_levels.h"

#include "ball/branka.h"
#include "career/levels/level_includes.h"
#include "core/text/loc.h"
#include "match/stadium/stadium.h"
#include "players/controllers/goal_keeper_controller.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds in a zone before the game stops.
constexpr float kActionDelay = 0.3f, kSprintHintDelay = 0.2f, kShotDelay = 0.2f;

constexpr float kSwipeShotPower = 0.8f, kTapInPower = 0.1f;
constexpr float kQuickFeet = 1.3f, kKeeperPace = 0.9f;
/// Metres from the keeper at which a lesson asks for the trick.
constexpr float kTrickDistance = 5;

}  // namespace

void TrickLevel::SetUp() {
  SpawnHeroes();
  HideMarker();
  _controls->LockJoystick(false);
  Film(Core::CameraModeDefaultNoTiltWithOffset, playerPos);
  _camera->SetTarget(_ball->node);
}

bool TrickLevel::IsBusy() const { return Hero().Controller()->IsSpecialMove() || Hero().Controller()->IsSprinting(); }

void TrickLevel::Restart(bool first) {
  if (!IsBusy()) return CareerLevel::Restart(first);
  StartRoutine(RestartAfter(first));
}

Routine TrickLevel::RestartAfter(bool first) {
  // The input is off once the attempt has ended, so letting go of the button no longer ends a sprint: a wait for it
  // would never end.
  Hero().Controller()->UpdateSprint(false, false);
  co_await Until([&] { return !IsBusy(); });
  CareerLevel::Restart(first);
}

void TrickLevel::LayOut(bool first) {
  actualCheckpoint = nullptr;
  counter = 0;
  _tutorialTimer = 0;
  // A lesson starts without controls, as he runs by himself; Watch hands them over when it asks
  // for the move.
  _tutorialStage = Teaches() ? Lesson::RunUp : Lesson::None;
  Allow(Teaches() ? ControlSet{} : FreeControls());
  Stand(Hero(), *playerPos);
  HandBallTo(Hero());
  for (PratciseCheckpoint* zone : checkpoints) zone->WhiteColors();
  if (first) Introduce();
}

void TrickLevel::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (_blocked) return;
  // Tested before the body is looked at, so the ball in a forbidden zone ends the attempt as well.
  if (zone.intData == kForbidden) return Fail();
  if (&body != Hero().node || zone.intData < kActionZone) return;
  actualCheckpoint = zone;
  // The counter is 0 before the move and 1 after it, so zone 2 fails him before (2 > 1) and is
  // allowed after (2 > 2 is false).
  if (zone.intData > counter + 1) Fail();
}

void TrickLevel::UpdateProgressExit(PratciseCheckpoint& zone, Node& body) {
  // Where zones overlap he enters the next before he leaves the last, and that late exit must not
  // wipe the newer zone.
  if (&body == Hero().node && &zone == actualCheckpoint) actualCheckpoint = nullptr;
}

void TrickLevel::Watch() {
  if (LosesADeadBall() && BallIsDead()) return Fail();
  const Player::AbstractController& legs = *Hero().Controller();
  const bool isActing = Asked() == Action::Trick ? legs.IsSpecialMove() : legs.IsSprinting();
  // Being frozen counts as well as the zone, since TrickCareer4 asks by the distance to the keeper
  // and may stop him outside the zone.
  if (isActing && !ActionDone() && (IsInActionZone() || IsFrozen())) {
    counter = 1;
    checkpoints.front()->GreenColors();
    Thaw();
    OnAction();
    // TrickCareer3 times its shot with the same timer; the 0.3 seconds gathered before the move
    // would already be past its 0.2.
    _tutorialTimer = 0;
    if (_tutorialStage != Lesson::None) _tutorialStage = Lesson::RunOn;
  }

  const bool runsByHimself = _tutorialStage == Lesson::RunUp || _tutorialStage == Lesson::RunOn;
  if (runsByHimself && !legs.IsMoving()) Hero().MoveAndChangeState(LessonDestination(), false);
  if (_tutorialStage == Lesson::RunUp && IsTimeForAction()) {
    _tutorialStage = Lesson::AwaitsAction;
    _controls->SetupControls({.special = true, .swipeSlide = true, .trick = Asked() == Action::Trick});
    AskForAction();
  }
}

// Adds a frame's time with each call, so it must not be asked twice in a frame.
bool TrickLevel::IsTimeForAction() {
  if (IsInActionZone()) _tutorialTimer += Time::Delta();
  return _tutorialTimer >= kActionDelay;
}

void TrickLevel::AskForAction(bool withHand) {
  Freeze();
  if (withHand) ShowOnSpecialButton(Asked() == Action::Trick ? HandState::Tap : HandState::TapAndHold);
  if (const std::string prompt = ActionPrompt(); !prompt.empty()) SayAtSpecialButton(prompt);
}

void TrickLevel::Conclude(bool success) {
  // Starts at the counter, so once the move is done the first zone keeps its green, even after a
  // failure.
  for (auto i = counter; i < std::ssize(checkpoints); ++i) Judge(*checkpoints[i], success);
}

// To the finish

void TrickCareer1::Watch() {
  TrickLevel::Watch();
  if (IsInLastZone()) Success();
}

void TrickCareer1::Conclude(bool success) {
  TrickLevel::Conclude(success);
  LetHeroCoast(Asked() == Action::Trick);
  Allow({});
}

std::string TrickCareer1::ActionPrompt() const { return Loc::Get("button_tap"); }

void TrickCareer2::LayOut(bool first) {
  TrickCareer1::LayOut(first);
  // Cleared on the first layout alone, so later attempts are not prompted again.
  if (first) hintSprint = false;
}

std::string TrickCareer2::ActionPrompt() const {
  // Keeps the task up to its first comma. Without one, find gives npos and substr returns the
  // whole text.
  const std::string task = _pratcise->TaskText(false);
  return task.substr(0, task.find(','));
}

void TrickCareer2::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  TrickCareer1::UpdateProgress(zone, body);
  if (!_blocked && IsInActionZone() && !IsSwipe() && !std::exchange(hintSprint, true)) {
    StartRoutine(HintBubbleOnboarding());
  }
}

Routine TrickCareer2::HintBubbleOnboarding() {
  co_await Seconds(kSprintHintDelay);
  // With buttons the bubble alone asks for the sprint.
  if (!_blocked && IsInActionZone() && !ActionDone()) AskForAction(false);
}

// To the goal

void TrickAndShootLevel::SetUp() {
  TrickLevel::SetUp();
  Film(Core::CameraModeDefault, playerPos);
  _camera->SetTarget(_ball->node);
}

void TrickAndShootLevel::LayOut(bool first) {
  TrickLevel::LayOut(first);
  ResetGoalMark(*goalCheckpoint);
}

void TrickAndShootLevel::Watch() {
  TrickLevel::Watch();
  if (!_ball->HasOwner() && !MayScore()) Fail();
  // The calls above may have ended the attempt, and a return inside the base's Watch does not
  // leave this one.
  if (_blocked) return;

  const bool canShoot = Hero().Controller()->CanShoot();
  // IsTimeForShot stands last because it may advance the timer, which has to count only while he
  // could shoot.
  if (_tutorialStage == Lesson::RunOn && canShoot && IsTimeForShot()) {
    _tutorialStage = Lesson::AwaitsShot;
    Freeze();
    Allow({.shoot = true});
    if (IsSwipe()) return ShowSwipe(Hero().Position(), kGoalCentre);
    Hand().Setup(Asked() == Action::Trick ? HandState::Tap : HandState::TapAndHold, _controls->GetShootButtonPosition(),
                 true);
  } else if (_tutorialStage == Lesson::AwaitsShot && !canShoot) {
    _tutorialStage = Lesson::Shot;
    Thaw();
    Allow({});
  }
}

void TrickAndShootLevel::Conclude(bool success) {
  TrickLevel::Conclude(success);
  LetHeroCoast();
  JudgeGoalMark(*goalCheckpoint, success);
}

void TrickCareer3::SetUp() {
  TrickAndShootLevel::SetUp();
  if (IsSwipe()) _controls->SetShootMaxPower(kSwipeShotPower);
}

void TrickCareer3::LayOut(bool first) {
  TrickAndShootLevel::LayOut(first);
  shootCheck = false;
  if (_pratcise->GameType() != GameType::Qatar) return;
  Node& sprintZone = *checkpoints.front()->node;
  // The first stage puts the zone in the middle and leaves the stored value alone. Later layouts
  // get 15, -15, 15 and so on, as exchange returns the old value and stores its opposite.
  sprintZone.SetPosition(
      sprintZone.Position().WithZ(Stage() == 0 ? 0 : std::exchange(checkpointPosZ, -checkpointPosZ)));
}

void TrickCareer3::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  TrickAndShootLevel::UpdateProgress(zone, body);
  if (_blocked || !IsInLastZone() || !Hero().HasBall()) return;
  shootCheck = true;
  actualCheckpoint->GreenColors();
}

// He may leave the zone after his shot; only with the ball does he give up his right to score.
void TrickCareer3::UpdateProgressExit(PratciseCheckpoint& zone, Node& body) {
  if (!_blocked && &body == Hero().node && &zone == checkpoints.back() && Hero().HasBall()) {
    shootCheck = false;
    zone.WhiteColors();
  }
  TrickAndShootLevel::UpdateProgressExit(zone, body);
}

bool TrickCareer3::IsTimeForShot() {
  if (IsInLastZone()) _tutorialTimer += Time::Delta();
  return _tutorialTimer >= kShotDelay;
}

// Round the keeper

void TrickCareer4::SetUp() {
  TrickAndShootLevel::SetUp();
  _controls->SetShootMaxPower(kTapInPower);
  if (auto* legs = Hero().Controller().As<Player::v3::PlayerController>()) legs->trickSpeedMod = kQuickFeet;
  _enemyPlayer = {SpawnPenaltyKeeper(FieldSide::Right, {})};
  Stadium::Instance()->Branka(FieldSide::Right)->SetPenaltyNotify(true);
  if (auto* gloves = Keeper().Controller().As<Player::v3::GoalKeeperController>()) {
    gloves->gkSpeedMod *= goalkeeperAnimSpeedMod;
  }
}

void TrickCareer4::LayOut(bool first) {
  TrickAndShootLevel::LayOut(first);
  goalCheckpoint->WhiteColors();
  // Relies on the base layout having put the hero at his start, since the keeper's place is worked
  // out from it.
  StandFacing(Keeper(), Keeper().InterpolateGkPosition(Hero().Position()), Hero().Position());
  SetKeeperBeaten(false);
  Keeper().Controller()->SetGlobalSpeedMod(kKeeperPace);
}

// Works both ways: OnAction calls it with true as soon as the trick counts, and LayOut with false.
// Without the second call the keeper would begin the next attempt locked and without his default
// collider.
void TrickCareer4::SetKeeperBeaten(bool beaten) {
  Player::AbstractController& gloves = *Keeper().Controller();
  gloves.LockMovement(beaten);
  Keeper().Controller().As<Player::IBrankarController>()->SetCompleteBlock(beaten);
  gloves.ToggleDefaultCollider(!beaten);
  gloves.StopCharacter();
}

void TrickCareer4::Watch() {
  // A ball that the keeper holds has an owner, so the base's test for a loose ball would not catch
  // it.
  if (Keeper().HasBall()) return Fail();
  TrickAndShootLevel::Watch();
}

bool TrickCareer4::IsTimeForAction() { return Distance(Hero().Position(), Keeper().Position()) < kTrickDistance; }

// The shot is asked for once the trick is over; no zone or timer is involved here.
bool TrickCareer4::IsTimeForShot() { return !Hero().Controller()->IsSpecialMove(); }

void TrickCareer4::Conclude(bool success) {
  TrickAndShootLevel::Conclude(success);
  StopMovement(_enemyPlayer);
}

}  // namespace Torvesk::Kestrova
