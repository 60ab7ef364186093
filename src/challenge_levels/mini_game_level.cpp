/*
 * Carries a mini-game from set-up through repeated attempts to its result. Init reads the level
 * and calls SetUp once; Restart then resets the counters, has the game lay itself out and begins
 * the attempt. While play is open, Update runs the loose-ball rule, the game's Watch and the
 * clock, in that order. Success and Fail either report a checkpoint and let play go on, or close
 * the attempt. The shared _blocked flag makes late calls to them, and further updates, do nothing.
 */
#include "challenge_levels/mini_game_level.h"

#include <cmath>

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/audio/audio_manager.h"
#include "match/cameras/camera_follow_target.h"
#include "players/indicators/player_selector.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// Seconds that a player runs on after an attempt.
constexpr float kCoastTime = 0.15f;

}  // namespace

void MiniGameLevel::Init(const PratciseDefinition& /*def*/) {
  if (const BaseChallengeDefinition* level = _pratcise->ChallengeDef()) {
    _challengeType = level->Type();
    // The threshold of rank 0 is the time limit. Without a level or that rank, the limit keeps the
    // value it had.
    if (const LevelChallengeRank* rank = level->GetRank(0); rank && IsTime()) _timeLimit = rank->Threshold();
    if (IsScore() && level->NumObjectives() > 0) MaxNumSpawns = level->NumObjectives();
  }
  InitParticles(sparks, _pratcise->celebrationParticlesTemplate);
  // Teams come before SetUp, since SpawnHeroes and SpawnEnemies build their squads from teamA and
  // teamB.
  if (SetsUpTeams()) SetupTeams();
  _controls->SetTeams(teamA, teamB);
  _pratcise->hintBubble->Hide();
  _pratcise->PratciseFluff(0);
  SetUp();
}

void MiniGameLevel::Restart(bool first) {
  // Set before anything is moved, so that a contact or flag raised during the layout cannot end
  // the attempt through Success or Fail.
  _blocked = true;
  if (first) _pratcise->hintBubble->Hide();
  if (_ballStart == BallStart::AtFeet) HandBallTo(Hero());
  // When a game keeps its counters, the timer, score and objectives carry over and the host's
  // displays are left alone.
  if (ClearsCounters(first)) {
    _timer = 0;
    _objectives = _score = 0;
    if (IsTime()) _pratcise->UpdateTimer(_timeLimit);
    if (IsScore()) _pratcise->UpdateScore(_score);
    if ((IsTime() || IsScore()) && ShowsObjectives()) _pratcise->UpdateObjectives(_objectives);
  }
  LayOut(first);
  if (zoneCheckpoint) zoneCheckpoint->GreenColors(false);
  BeginAttempt(first);
}

void MiniGameLevel::Play() {
  OpenPlay();
  Begin();
}

void MiniGameLevel::Update() {
  if (_blocked || !_ball) return;
  if (LosesLooseBall() && !_ball->HasOwner() && !_ball->IsMoving()) return Fail();
  const float dt = Time::Delta();
  Watch(dt);
  // Watch may have ended the attempt, so the guard is read again; otherwise the clock would still
  // advance after the result. With 0.01 s left and a frame of 0.02 s, the time left becomes -0.01
  // and the level fails.
  if (_blocked || !IsTime() || !ClockRuns()) return;
  _timer += dt;
  _pratcise->UpdateTimer(TimeLeft());
  if (TimeLeft() <= 0) Fail();
}

// Ending an attempt

bool MiniGameLevel::MayPlayOn(bool checkpoint) const { return checkpoint && !EndsPlainly() && (IsTime() || IsScore()); }

void MiniGameLevel::Success(bool checkpoint) {
  if (_blocked) return;
  if (MayPlayOn(checkpoint)) {
    _pratcise->PratciseSuccess(GetReward(), true, false);
    // Asked only after the report, because the answer decides whether this checkpoint was the
    // last. While the host still accepts the ball, the attempt stays open and nothing is stopped.
    if (_pratcise->CanAcceptBall()) return;
    HideTarget();
    Close();
    return Closed(true);
  }
  Report(true, checkpoint && !EndsPlainly(), false);
}

void MiniGameLevel::Fail(bool checkpoint) {
  if (_blocked) return;
  if (MayPlayOn(checkpoint)) {
    _pratcise->PratciseFailed(GetReward(), true, false);
    if (_pratcise->CanAcceptBall()) return;
    Close();
    return Closed(false);
  }
  Report(false, checkpoint && !EndsPlainly(), ForcesFailure());
}

void MiniGameLevel::Report(bool success, bool checkpoint, bool force) {
  // If EndAttempt returns false, the attempt stays as it is: no guard, no stopped players and no
  // call to Closed.
  if (!EndAttempt(success, GetReward(), checkpoint, force)) return;
  Close();
  _pratcise->CreateSmile(Hero().Position(), success);
  if (!success && ZoneShowsLoss() && zoneCheckpoint) zoneCheckpoint->RedColors();
  Closed(success);
}

void MiniGameLevel::Close() {
  _controls->inputEnabled = false;
  _blocked = true;
  // Both squads are stopped, the computer's players as well as the user's.
  for (const Squad* squad : {&_player, &_enemyPlayer}) {
    for (SoccerPlayer* player : *squad) player->Controller()->StopCharacterAfter(kCoastTime, false);
  }
}

void MiniGameLevel::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

// Compares addresses, so a child node of the ball or the player does not match.
bool MiniGameLevel::IsBall(const Node& body) const { return &body == _ball->node; }
bool MiniGameLevel::IsHero(const Node& body) const { return !_player.empty() && &body == Hero().node; }

// Setting up

void MiniGameLevel::SpawnHeroes(int count, BallStart ball) {
  // Filled before Hero() is used below, which takes the first entry; count must therefore be at
  // least 1.
  _player = SpawnTeam(*teamA, count);
  _ballStart = ball;
  if (ball == BallStart::AtFeet) Hero().GiveBall(_ball);
  if (ball == BallStart::Hidden) _ball->node->SetActive(false);
  TakeControl(Hero());
  _pratcise->playerSelector->Show(false);
}

void MiniGameLevel::SpawnEnemies(int count) { _enemyPlayer = SpawnTeam(*teamB, count); }

// The set is taken by value, so these changes do not reach the caller's own copy.
void MiniGameLevel::Allow(ControlSet controls, bool swipeSlide) {
  controls.move = controls.trick = true;
  controls.swipeSlide = swipeSlide;
  _controls->LockJoystick(false);
  _controls->SetupControls(controls);
}

void MiniGameLevel::Introduce(Vector2 place) {
  const std::string task = LongDescription();
  _pratcise->bubble->Setup(task, place, true, PratciseBubbleDirection::LeftBottom, false, false);
  _pratcise->SetupHintBubble(task, false);
}

void MiniGameLevel::Film() {
  cameraTarget ? Film(Core::CameraModeDefaultNoTiltNoFocus, cameraTarget) : Film(Core::CameraModeDefault, nullptr);
}

void MiniGameLevel::Film(int cameraMode, Node* target) {
  // The host shows the marker for every close view; here the game's own set-up has said whether it shows.
  PlayerSelector& marker = *_pratcise->playerSelector;
  const bool marked = marker.IsShown();
  _camera->Setup(cameraMode);
  marker.Show(marked);
  if (target) _camera->SetTarget(target);
  _camera->ForceUpdate();
}

void MiniGameLevel::SetPace(SoccerPlayer& player, float factor) {
  Player::AbstractController& controller = *player.Controller();
  // Third-generation players take the factor through the locomotion modifier, all others through
  // the general speed modifier.
  player.Generation() == PlayerGeneration::Third ? controller.SetGlobalLocomotionSpeedMod(factor)
                                                 : controller.SetGlobalSpeedMod(factor);
}

void MiniGameLevel::SwitchStick(bool on) const {
  if (JoystickEventHandler* stick = _controls->Joystick()) stick->inputEnabled = on;
}

void MiniGameLevel::HoldStick() const {
  _controls->Show();
  SwitchStick(false);
}

// Laying out

void MiniGameLevel::Stand(SoccerPlayer& player, Vector3 position, float yaw) {
  player.StopAll(true);
  player.Controller()->ForceStop();
  player.Controller()->UpdateSprint(false, false);
  player.SetPosition(position, true);
  player.SetAngle(yaw);
}

// Needs a zoneCheckpoint, as its node gives both the place and the default facing.
void MiniGameLevel::StandAtStart(SoccerPlayer& player, const Vector3* lookAt) const {
  const Node& start = *zoneCheckpoint->node;
  Stand(player, start.Position(), start.EulerAngles().y);
  // The yaw is measured from where the player now stands, so this has to follow Stand.
  if (lookAt) player.SetAngle(Yaw(*lookAt - player.Position()));
}

// Scoring

void MiniGameLevel::AddScore(int points) {
  _score += points;
  _pratcise->UpdateScore(_score);
}

void MiniGameLevel::ShowHit(Vector3 at, int value) {
  _pratcise->CreateScoreText(at, kScoreTextOffset, value, kHitColor, false, kScoreTextSize);
  PlayHitSound();
}

void MiniGameLevel::ShowMiss(Vector3 at) {
  _pratcise->CreateScoreText(at, kScoreTextOffset, 0, kMissColor, false, kScoreTextSize);
  PlayMissSound();
}

void MiniGameLevel::ShowPenalty(Vector3 at, Vector3 offset, const std::string& text, bool sinks) {
  _pratcise->CreateScoreText(at, offset, text, kPenaltyColor, sinks, kScoreTextSize);
  PlayMissSound();
}

void MiniGameLevel::PlayHitSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::PratciseCheckpoint);
}

void MiniGameLevel::PlayMissSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::PratciseCheckpointFail);
}

int MiniGameLevel::PointsOf(float quality) {
  // Quality is clamped first, so 1.3 gives 100 and -0.2 gives 0. In the default rounding mode
  // 0.625 makes 62.5 and yields 62.
  return static_cast<int>(std::nearbyint(100 * std::clamp(quality, 0.0f, 1.0f)));
}

}  // namespace Torvesk::Kestrova
