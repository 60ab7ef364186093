/*
 * Drives an attempt at a practice level from start to result, and gives levels the helpers to set
 * up, lay out, watch and teach. Restart blocks watching, undoes a freeze and has the level lay out
 * the pitch; Play opens the attempt; Update calls Watch while _blocked is clear; Success and Fail
 * both end in Finish, which calls Conclude. The freeze and failTimer outlive an attempt unless
 * they are reset, so Restart clears both before LayOut.
 */
#include "career/levels/career_level.h"

#include "ball/branka.h"
#include "career/levels/level_includes.h"
#include "core/widgets/effects.h"
#include "engine/data/text.h"
#include "match/stadium/stadium.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/tackle_indicators.h"
#include "players/indicators/tackle_line.h"

namespace Torvesk::Kestrova {
namespace {

/// Canvas units from the middle of the screen.
constexpr Vector2 kLowBubble{0, -400};
constexpr float kSwipeTrailWidth = 0.15f;

// Seconds.
constexpr float kCoastTime = 0.15f, kFreeBallTime = 3;
/// Metres a second below which a ball that rolls away is given up.
constexpr float kReboundSpeed = 4;
/// Metres past a receiver within which he may still get to the ball.
constexpr float kReceiverReach = 10;

}  // namespace

void CareerLevel::Init(const PratciseDefinition& /*def*/) {
  InitParticles(sparks, _pratcise->celebrationParticlesTemplate);
  // The teams must be there before the controls take them and before SetUp, where a level may call
  // SpawnHeroes on teamA.
  SetupTeams();
  _controls->SetTeams(teamA, teamB);
  if (ShowsTrainingGear()) _pratcise->PratciseFluff(0);
  SetUp();
}

void CareerLevel::Restart(bool first) {
  // From here until _blocked is cleared Update skips Watch, so a level does not judge players who
  // are still being put in place.
  _blocked = true;
  Thaw();
  ResetFailTimer();
  LayOut(first);
  if (first) {
    _pratcise->hintBubble->Hide();
    for (Effects* arrow : arrows) arrow->SetAlphaLerp(arrowAlpha, true);
  }
  BeginAttempt(first);
}

void CareerLevel::Play() {
  if (!_pratcise->bubble->IsHidden()) {
    for (Effects* arrow : arrows) arrow->AlphaLerp(arrowAlpha, 0);
  }
  OpenPlay();
  Begin();
}

void CareerLevel::Update() {
  if (!_blocked) Watch();
}

void CareerLevel::Finish(bool success) {
  // When EndAttempt answers false the result is dropped: no smile, and no Conclude.
  if (!EndAttempt(success)) return;
  Thaw();
  Smile(success);
  Conclude(success);
}

std::string CareerLevel::ButtonsTaskText() const {
  const BaseChallengeDefinition* cup = _pratcise->ChallengeDef();
  // In a cup each bar in the description becomes a line break, so "Run|Shoot" fills two lines.
  // Outside a cup the host's own task text is used.
  return cup ? ReplaceAll(cup->LocalizedLongDescription(), "|", " \n") : _pratcise->TaskText(false);
}

void CareerLevel::Smile(bool success) { _pratcise->CreateSmile(Hero().Position(), success); }

int CareerLevel::Stage() const { return _pratcise->ActualObjectives(); }
bool CareerLevel::IsLesson() const { return Stage() == 0 && _pratcise->GameType() == GameType::Pratcise; }
bool CareerLevel::IsBall(const Node& body) const { return &body == _ball->node; }

// Setting up

void CareerLevel::SpawnHeroes(int count) {
  // Hero() reads the front of _player, so the players are spawned first, and count must be at
  // least 1.
  _player = SpawnTeam(*teamA, count);
  TakeControl(Hero());
}

void CareerLevel::HideMarker() { _pratcise->playerSelector->ForceHide(true); }

void CareerLevel::HideRings() {
  Hero().Controller()->Indicators()->Hide();
  Hero().Controller()->EnableArrow(false);
}

void CareerLevel::Allow(ControlSet controls) {
  controls.swipeSlide = controls.trick = true;
  _controls->SetupControls(controls);
}

void CareerLevel::Introduce() { IntroduceAt(kLowBubble, true, PratciseBubbleDirection::LeftBottom); }

void CareerLevel::IntroduceAt(UiRect* control) {
  if (IsSwipe() || !control) return Introduce();
  IntroduceAt(BubbleTip(control), true, PratciseBubbleDirection::LeftBottom);
}

void CareerLevel::IntroduceAtFocusPoint(bool autoTurn, PratciseBubbleDirection direction) {
  if (!bubbleFocusPoint) return Introduce();
  IntroduceAt(BubbleTip(bubbleFocusPoint.Get()), autoTurn, direction);
}

void CareerLevel::IntroduceAt(BubbleTip tip, bool autoTurn, PratciseBubbleDirection direction) {
  const std::string task = IntroText();
  _pratcise->bubble->Setup(task, tip, autoTurn, direction, CentresTask(tip), SwipeTask());
  _pratcise->SetupHintBubble(task, SwipeTask());
}

void CareerLevel::Film(int cameraMode, Node* target) {
  _camera->Setup(cameraMode);
  if (target) _camera->SetTarget(target);
  _camera->ForceUpdate();
}

void CareerLevel::FilmStill(Node& target) {
  Film(Core::CameraModeDefault, &target);
  // Film has already forced an update for this target, so the camera freezes on the new view and
  // not on the one before.
  _camera->Freeze();
}

// Laying out

void CareerLevel::Stand(SoccerPlayer& player, Vector3 position, float yaw) {
  // The old run is stopped first, so that it does not carry him off the new spot.
  player.StopAll(true);
  player.Controller()->ForceStop();
  // The sprint button may have vanished under his finger, and a new sprint needs a release first.
  player.Controller()->UpdateSprint(false, false);
  player.SetPosition(position, true);
  player.SetAngle(yaw);
}

void CareerLevel::StandFacing(SoccerPlayer& player, Vector3 position, Vector3 target) {
  Stand(player, position, Yaw(target - position));
}

void CareerLevel::StopAll(std::span<const Ref<SoccerPlayer>> players, bool force) {
  for (SoccerPlayer* player : players) player->StopAll(force);
}

void CareerLevel::LetHeroCoast(bool force) { Hero().Controller()->StopCharacterAfter(kCoastTime, force); }

void CareerLevel::SetPace(SoccerPlayer& player, float factor) {
  Player::AbstractController& controller = *player.Controller();
  player.Generation() == PlayerGeneration::Third ? controller.SetGlobalLocomotionSpeedMod(factor)
                                                 : controller.SetGlobalSpeedMod(factor);
}

void CareerLevel::Judge(PratciseCheckpoint& zone, bool success) { success ? zone.GreenColors() : zone.RedColors(); }

void CareerLevel::JudgeGoalMark(PratciseCheckpoint& mark, bool success) {
  Judge(mark, success);
  if (success) mark.PlayParticles();
}

void CareerLevel::ResetGoalMark(PratciseCheckpoint& mark) {
  mark.GreenColors();
  mark.StopParticles();
}

// Watching the ball

bool CareerLevel::BallIsDead() const { return !_ball->HasOwner() && !_ball->IsMoving(); }

bool CareerLevel::BallMovementCheck(Vector3 target, float reach) const {
  if (!_ball->IsMoving()) return false;
  const Vector3 way = target - _ball->Position();
  const BallMovement& flight = *_ball->Movement();
  // A ball that heads for the target, or moves square to it, counts at any speed. One that moves
  // away counts only while fast and near: 8 m past a receiver with a reach of 10, it passes at 5
  // m/s but not at 3.
  return Dot(flight.Forward(), way) >= 0 || (flight.Velocity().Length() >= kReboundSpeed && way.Length() <= reach);
}

bool CareerLevel::BallMayScore() const {
  const Branka& goal = *Stadium::Instance()->Branka(FieldSide::Right);
  // The goal's width serves as the reach, so a fast rebound counts from farther out when the goal
  // is wider.
  return BallMovementCheck(goal.Position(), goal.Width());
}

bool CareerLevel::BallMayReach(const SoccerPlayer& receiver) const {
  return BallMovementCheck(receiver.Position(), kReceiverReach);
}

bool CareerLevel::FreeBallTimesOut() {
  // This takes off one frame's time, so it is meant to be called once a frame. Separate free
  // spells add up: 2 s loose, a touch, then 1 s more use up the 3 s. Only ResetFailTimer refills
  // it.
  if (!_ball->HasOwner()) failTimer -= Time::Delta();
  return failTimer <= 0;
}

void CareerLevel::ResetFailTimer() { failTimer = kFreeBallTime; }

void CareerLevel::DrawAimLine(TackleLine& line, float length) const {
  const bool shown = !IsSwipe() && _ball->HasOwner();
  // Owner() is read only when the ball has a holder; without one the line is hidden by the same
  // call.
  if (shown) line.Setup(_ball->node, _ball->Position() + _ball->Owner()->Forward() * length);
  line.Show(shown);
}

// Teaching

TutorialHand& CareerLevel::Hand() const { return *_pratcise->tutorialHand; }

void CareerLevel::ShowTapOn(Vector3 pitchPoint) { Hand().Setup(HandState::Tap, pitchPoint, true, true); }

void CareerLevel::ShowSwipe(Vector3 from, Vector3 to, float speed) {
  Hand().Setup(HandState::Swipe, from, to, true, kSwipeTrailWidth, speed);
}

void CareerLevel::ShowOnSpecialButton(HandState gesture) {
  Hand().Setup(gesture, IsSwipe() ? _controls->GetSwipeSpecialPosition() : _controls->GetSpecialPosition(), true);
}

void CareerLevel::SayAtSpecialButton(std::string_view text) {
  PratciseBubble& bubble = *_pratcise->bubble;
  UiRect* anchor = IsSwipe() ? _controls->SwipeSpecialButtonAnchor() : _controls->SpecialButtonAnchor();
  bubble.Setup(text, BubbleTip(anchor), false, PratciseBubbleDirection::RightBottom, true, IsSwipe());
  bubble.Show();
}

void CareerLevel::Freeze() { _freeze.Freeze(); }

void CareerLevel::Thaw() {
  // Nothing here asks whether the game is frozen. Restart and Finish call this each time, and the
  // bubble is hidden in either case.
  _freeze.Thaw(Hand());
  _pratcise->bubble->Hide();
}

}  // namespace Torvesk::Kestrova
