// Penalties, the shoot-out, and the hints of the level that teaches it.

#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "controls/player_input_manager.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/widgets/pratcise_bubble.h"
#include "core/widgets/tutorial_hand.h"
#include "engine/input/input.h"
#include "match/cameras/camera_follow_target.h"
#include "match/game.h"
#include "match/hud/game_result_window.h"
#include "match/hud/game_score.h"
#include "match/hud/game_time.h"
#include "match/hud/goal_scorer_copa.h"
#include "match/hud/power_booster.h"
#include "match/match_plan.h"
#include "match/penalty_arrow.h"
#include "match/results/achievement_feed.h"
#include "match/shootout_rules.h"
#include "match/stadium/stadium.h"
#include "players/controllers/i_brankar_controller.h"
#include "players/team.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

// The time adds up over a kick's outward frames. At 0.02 s a frame the thirteenth one, at 0.26 s,
// ends the kick.
constexpr float BallMovementCheckTimeout = 0.25f;  // seconds of moving away after which a kick has missed
constexpr float AutoTapShooutoutTimeout = 3;       // seconds of celebration
constexpr float kHarmlessSpeed = 4;                // metres per second
constexpr float kMaxPenaltyPower = 0.75f;
constexpr float kPenaltyElevation = 25;  // degrees

// The practices whose descriptions are the hints.
constexpr int kShootingHint = 19;
constexpr int kSavingHint = 20;
constexpr Vector3 kHintAimOffset{0, 0, 6};
constexpr float kHintTrailWidth = 0.15f;

// The state is named from the user's side: his own team's kick is PenaltyAttacking, the other
// team's kick is PenaltyDefending.
GameState PenaltyStateFor(const Team& takers) {
  return takers.IsPlayerControlled() ? GameState::PenaltyAttacking : GameState::PenaltyDefending;
}

// Caps the taker's shot power for the shoot-out. The cap stays on him until ResetShotPowerLerp,
// which ChangeTaker and FinishShootout call. A penalty during the match does not come through
// here, so its taker keeps the range he has.
SoccerPlayer* NextTaker(Team& team) {
  SoccerPlayer* taker = team.GetPenaltyShooter();
  taker->SetShotPowerLerp(0, kMaxPenaltyPower);
  return taker;
}

}  // namespace

bool Game::IsPratciseShootout() const { return _plan->IsShootout(); }

// Starts a shoot-out, with the home team kicking first. The flags are set before the state
// switches, because EnterPenalty and the penalty update choose their branch by them.
void Game::PenaltyShootout() {
  _wasFirstShootoutTransition = false;
  _isPenaltyShootout = true;
  _currentPenaltyAttempt = 1;
  if (!IsPratciseShootout()) {
    uiGameResultWindow->Hide();
  } else if (_pratciseShootoutTutorial == 0) {
    // Input stays locked while the level's opening hints are up, and CloseHint gives it back.
    ovladanie->inputEnabled = false;
  }
  SwitchState(PenaltyStateFor(*HomeTeam()));
}

// Serves both a shoot-out and a single penalty during a match. It picks the taker and the goal;
// placing the players is left to SetupNextKick, which runs once the transition has peaked.
void Game::EnterPenalty() {
  powerBooster->SetMode(_gameState);
  for (Team* team : Teams()) team->ResetPenaltyShooters();
  if (_isPenaltyShootout) {
    // The match result is put aside before the reset, so that the score from here on holds
    // shoot-out goals alone, which is what ShootoutNext and FinishShootout judge by.
    _originalMatchResult = _uiGameScore->Current();
    _uiGameScore->ResetScore();
    _uiGameTime->Show(false);
    _standardTaker = NextTaker(*HomeTeam());
  } else {
    StopAllPlayers(true, false);
    HaltPlay();
    SoccerPlayer* holder = _ball->Owner().As<SoccerPlayer>();
    // An outfield player who holds the ball takes the kick himself. With no holder, or with a
    // goalkeeper holding it, teamA's penalty shooter steps up.
    _standardTaker = holder && !holder->IsGoalkeeper() ? holder : teamA->GetPenaltyShooter();
    HideRings(*_standardTaker);
  }
  _standardSide = Opposite(_standardTaker->ParentTeam()->fieldSide);
  ovladanie->LockJoystick(true);

  if (IsPratciseShootout()) {
    // The level opens without a transition, so its peak is declared here, and the next penalty
    // update can go on to SetupNextKick.
    _transitionPeaked = true;
    _pratciseBubble->Show();
  } else {
    PlayTransition();
  }
}

// Runs one step of the penalty per frame. The branches exclude each other and their order is their
// priority: a caught ball first, then the celebration, the next setup, the hints, and last the
// computer's kick.
void Game::UpdateGameStatePenalty() {
  const bool isFlying = _ball->IsMoving() && !_isGoal && !_isWaitingForTap && !HasTransition();
  // A kick that leaves its goal ends here and the rest of the frame is skipped, since the kick it
  // would work on is over. Outside a shoot-out BallStoppedShootout does nothing.
  if (isFlying && !BallMovementCheck()) {
    _ballMovementCheckTimer += Time::Delta();
    if (_ballMovementCheckTimer > BallMovementCheckTimeout) return BallStoppedShootout();
  }

  const bool isCelebrating = _isPenaltyShootout && _isGoal && _isWaitingForTap;
  const bool hintShows = IsPratciseShootout() && !_pratciseBubble->IsHidden();
  if (_waitForGoalkeeper && GoalKeeperIsReady()) {
    _waitForGoalkeeper = false;
    AfterPenaltyCaught();
  } else if (isCelebrating) {
    _autoTapShooutoutTimer += Time::Delta();
    if (TappedOnPitch() || _autoTapShooutoutTimer >= AutoTapShooutoutTimeout) TapShootoutNext();
  } else if (_transitionPeaked) {
    SetupNextKick();
  } else if (hintShows && _isWaitingForTap) {
    if (Input::PointerUp()) AdvanceHint();
  } else if (_waitingForAI && ComputerHasWaited(Core::AIPenaltyTimeout)) {
    _waitingForAI = false;
    _standardTaker->ShootBall();
  }
  // A hint still showing while no tap is awaited would have nothing to close it, so it is closed
  // here.
  if (IsPratciseShootout() && !_isWaitingForTap && !_pratciseBubble->IsHidden()) CloseHint();
}

// Setting up

void Game::SetupNextKick() {
  // The exchange yields false once after PenaltyShootout cleared the flag, which marks the first
  // kick. From then on ShootoutGoal and BallStoppedShootout accept results; before it they ignore
  // the ball.
  const bool isFirst = !std::exchange(_wasFirstShootoutTransition, true);
  if (!isFirst && _isPenaltyShootout) {
    ChangeTaker();
  } else if (_isPenaltyShootout) {
    ToggleTopBar(true);
    _uiGameScore->SetPenaltyMode(true);
    _uiGameScore->ClearPenaltyAttempts();
  }

  if (ovladanie->IsSwipe()) ovladanie->ResetSwipeClampType();
  // Between kicks the ball is stopped while _kickCounted still stands. Were the flags on the next
  // line cleared first, a BallStopped event raised here could count a miss for a kick not yet
  // taken.
  if (_ball->IsMoving()) _ball->Stop();
  _isGoal = _kickCounted = _waitForGoalkeeper = false;
  StopKeepers();
  StopAllPlayers(true, false);
  cameraFollow->BlurEffect(true);
  cameraFollow->SwitchCameraMode(_standardSide == FieldSide::Left ? Core::CameraModePenaltyHome
                                                                  : Core::CameraModePenaltyAway);
  cameraFollow->ForceUpdate();
  for (Team* team : Teams()) team->PenaltyPosition(_standardSide, true);
  SetupPenalty(*_standardTaker, _standardSide);
  _goalkeeperHasBall = _waitForTransitionPeak = _transitionPeaked = false;

  if (!IsPratciseShootout()) return;
  // The level's first kick has no wipe whose end would allow it.
  if (isFirst) TransitionEnded();
  ShowKickHints();
}

// Hands the kick to the other team. The old taker's mood and power range are reset while
// _standardTaker still points at him, and his team is remembered first because the next taker is
// found from it.
void Game::ChangeTaker() {
  Team* previous = _standardTaker->ParentTeam();
  _standardTaker->Controller()->Celebrate(false, false, 0);
  _standardTaker->Controller()->Cry(false, false, 0, 0);
  _standardTaker->ResetShotPowerLerp();
  previous->Brankar()->Controller()->ResetPosition(true);
  _standardTaker = NextTaker(*OtherTeam(previous));
  // The state is assigned directly, so powerBooster has to be told of it here, as EnterPenalty did
  // for the first kick.
  _gameState = PenaltyStateFor(*OtherTeam(previous));
  powerBooster->SetMode(_gameState);
  // Left over from a catch by the computer's keeper, it would blind the watch for a miss.
  _isWaitingForTap = false;
}

// Places ball, taker and camera for one goal, then gives the user one of two roles: he shoots with
// the taker, or he controls teamA's goalkeeper with the jump controls.
void Game::SetupPenalty(SoccerPlayer& taker, FieldSide side) {
  const bool atRight = side == FieldSide::Right;
  const Vector3 spot = _stadium->BallPenaltyPoint(side)->Position();
  SwitchCamera(atRight ? Core::VirtualCamera_PenaltyRight : Core::VirtualCamera_PenaltyLeft);
  SetupBallForSpecialMode(spot);
  PlaceTaker(taker, *_stadium->PlayerPenaltyPoint(side));
  ovladanie->Show();
  ovladanie->SwitchByState(_gameState);

  if (taker.ParentTeam()->IsPlayerControlled()) {
    ovladanie->SetupControls({.shoot = true, .move = !ovladanie->IsSwipe(), .swipeSlide = true, .trick = true});
    SwitchControlledPlayer(&taker, true, true);
    AimBySwipeOrArrow();
    penaltyArrow->Setup(spot, atRight ? 0 : 180);
    SetShootingArrow(0, kPenaltyElevation);
  } else {
    ovladanie->SetupControls({.jumpLeft = true, .jumpRight = true, .swipeSlide = true, .trick = true});
    SwitchControlledPlayer(teamA->Brankar(), true, true);
  }
  if (_controlledPlayer) _controlledPlayer->Controller()->EnableArrow(false);
  _stadium->SetLightRotation(atRight ? 180 : 0);
}

void Game::PenaltyShotStart(bool attacking) {
  _canShootPenalty = false;
  // When the user defends, his controls stay on screen, since he still has to jump.
  if (!attacking) return;
  ovladanie->Hide();
  penaltyArrow->Hide();
}

// How a kick ends

bool Game::BallMovementCheck() const {
  // Without a goal to measure against, the kick is not called off.
  const Branka* goal = _stadium ? _stadium->Branka(_standardSide) : nullptr;
  if (!goal || !_ball->Movement()) return true;
  const BallMovement& flight = *_ball->Movement();
  const Vector3 toGoal = goal->Position() - _ball->Position();
  const bool isLeaving = Dot(flight.Forward(), toGoal.Normalized()) < 0;
  // True means the kick is still alive. A ball moving away from goal stays alive only as a fast
  // rebound close by: with a goal 7 wide, 5 away at 6 m/s goes on, while 5 away at 3 m/s, or 8
  // away at any speed, does not.
  return !isLeaving || (toGoal.Length() <= goal->Width() && flight.Velocity().Length() >= kHarmlessSpeed);
}

bool Game::GoalKeeperIsReady() const {
  const BallOwner* holder = _ball->Owner();
  return holder && holder->IsGoalkeeper() && holder->Controller()->IsReady();
}

void Game::PenaltyCaught() {
  if (_isPenaltyShootout) {
    // A goal or a miss already counted for this kick wins over a late catch.
    if (_kickCounted) return;
    if (_gameState == GameState::PenaltyDefending)
      CountPenalty(Core::AchievementGeneralPenaltyCatchesId, Core::QuestPenaltyDefend);
    _standardTaker->Controller()->Cry(true, true, 0, 0);
    CountKick(false);
  }
  // A goalkeeper who is not ready yet is asked again each frame by UpdateGameStatePenalty, which
  // then makes the same call as the next line.
  _waitForGoalkeeper = !GoalKeeperIsReady();
  if (!_waitForGoalkeeper) AfterPenaltyCaught();
}

// A catch in a shoot-out leads to the next kick; one during a match returns to open play.
void Game::AfterPenaltyCaught() { _isPenaltyShootout ? ShootoutNext() : StopStandard(GameState::Match); }

// Counts a goal once and starts the celebration. It does not move on itself: a tap or the timeout
// does that through TapShootoutNext.
void Game::ShootoutGoal() {
  if (_kickCounted || !_wasFirstShootoutTransition) return;
  _goalScorer = _standardTaker;
  _goalScorerId = _standardTaker->ID();
  _assisterId = 0;
  _standardTaker->Controller()->Celebrate(true, false, 0);
  // Either flag also stops the watch for a miss, so a ball bouncing out of the net is not called
  // off.
  _isGoal = _isWaitingForTap = true;
  _autoTapShooutoutTimer = 0;
  PlaySound(SoundType::PratciseCheckpoint);
  ovladanie->Hide();
  ShowGoalInfo();
  CountKick(true);
  if (_gameState == GameState::PenaltyAttacking)
    CountPenalty(Core::AchievementGeneralPenaltyGoalsId, Core::QuestPenaltyGoals);
}

void Game::CountPenalty(int achievementId, int questId) {
  // A stage reached saves at once: the quest's count goes with it, or a kill between them keeps one of the two.
  const AchievementFeed::Together together(*_achievements);
  UpdateAchievOutsideLevels(achievementId);
  _achievements->UpdateQuest(questId);
}

// Reached both from the BallStopped event and from the miss timer, so _kickCounted keeps the
// second of them from counting the kick again.
void Game::BallStoppedShootout() {
  if (!_isPenaltyShootout || _kickCounted || !_wasFirstShootoutTransition) return;
  CountKick(false);
  ShootoutNext();
}

// Records the result for the taker's team, so it has to run before ChangeTaker replaces him.
void Game::CountKick(bool scored) {
  const TeamSide side = _standardTaker->ParentTeam()->teamSide;
  _kickCounted = true;
  if (scored) _uiGameScore->IncScore(side);
  _uiGameScore->Penalties(side).AddAttempt(scored);
}

void Game::TapShootoutNext() {
  // The celebration timer is left past its limit here, so the update tries again each frame until
  // the pause or the scorer panel is gone.
  if (IsPaused() || goalScorerUi->IsShowing()) return;
  _isWaitingForTap = false;
  goalScorerUi->Hide();
  ShootoutNext();
}

void Game::ShootoutNext() {
  if (_isMatchFinishing || HasTransition()) return;
  _ballMovementCheckTimer = 0;
  const bool roundIsOver = _uiGameScore->BothHadPenaltyAttempt();
  if (ShootoutIsDecided(_uiGameScore->Current(), _currentPenaltyAttempt, roundIsOver)) return FinishShootout();

  // The counter moves only when both teams have kicked. If kShootoutRounds is 5, the end of
  // attempt 5 gives 5 % 5 = 0 and clears the marks for attempt 6, while the end of attempt 3 just
  // moves on to 4.
  if (roundIsOver && _currentPenaltyAttempt++ % kShootoutRounds == 0) _uiGameScore->ClearPenaltyAttempts();
  if (!_isGoal) PlaySound(SoundType::PratciseCheckpointFail);
  // The goal changes with every kick, and so does the team in ChangeTaker, so each team keeps
  // shooting at the same goal.
  _standardSide = Opposite(_standardSide);
  PlayTransition();
}

void Game::FinishShootout() {
  _standardTaker->ResetShotPowerLerp();
  const bool won = _uiGameScore->Current().Leader() == _plan->userSide;
  UpdateAchievOutsideLevels(won ? Core::AchievementGeneralPenaltyWinId : Core::AchievementGeneralPenaltyLossId);
  // From here ShootoutNext returns at once, so no further kick is set up while the match winds
  // down.
  _isMatchFinishing = true;
  _matchFinishingTimer = 0;
  Whistle(true);
}

// The level's hints

bool Game::IsPratciseShootoutTutorialDefend() const {
  // Holds as long as the away team has scored with each earlier kick. On attempt 2 with one away
  // goal, 2 == 1 + 1 is true; after a save the score is 0 and 2 == 1 is false, so the help ends.
  return IsPratciseShootout() && Swipe() && _gameState == GameState::PenaltyDefending &&
         _currentPenaltyAttempt == _uiGameScore->AwayScore() + 1;
}

bool Game::IsPratciseShootoutTutorialAttack() const {
  // The swipe is demonstrated until the first home goal.
  return IsPratciseShootout() && Swipe() && _gameState == GameState::PenaltyAttacking && _uiGameScore->HomeScore() == 0;
}

void Game::SetPratciseShootoutTutorialHand(bool active, bool isAttacking) {
  if (!tutorialHand || !Swipe()) return;
  if (!active) {
    Time::SetScale(Core::BaseTimeScale);
    tutorialHand->DisableHand();
  } else if (!isAttacking) {
    ovladanie->inputEnabled = true;
    // Time stands still while the hand asks for the tap, with input on so that the tap can arrive.
    // The call with active false restores the scale.
    Time::SetScale(0);
    tutorialHand->Setup(HandState::Tap,
                        teamA->Brankar()->Controller().As<Player::IBrankarController>()->FocusPointRaw(), true, true);
  } else if (_ball->HasOwner()) {
    const Branka* goal = OtherTeam(_ball->Owner()->ParentTeam())->branka;
    tutorialHand->Setup(HandState::Swipe, _ball->Position(), goal->Position() + kHintAimOffset, true, kHintTrailWidth,
                        1);
  }
}

void Game::ShowKickHints() {
  // The tutorial counter runs 0, then 1 with the shooting hint, 2 when that closes, 3 with the
  // saving hint here and 4 when that closes. The saving hint therefore shows once, on the first
  // kick set up after the shooting hint is gone.
  if (_pratciseShootoutTutorial == 2 && ShowHint(kSavingHint)) {
    _isWaitingForTap = true;
    _pratciseShootoutTutorial = 3;
  }
  if (IsPratciseShootoutTutorialDefend()) {
    ovladanie->inputEnabled = false;
  } else if (_pratciseShootoutTutorial > 0 && IsPratciseShootoutTutorialAttack()) {
    SetPratciseShootoutTutorialHand(true, true);
  }
}

void Game::AdvanceHint() {
  // The first tap replaces the opening text with the shooting hint; a later tap, or a hint missing
  // from the database, closes the bubble.
  if (_pratciseShootoutTutorial > 0 || !ShowHint(kShootingHint)) return CloseHint();
  _pratciseShootoutTutorial = 1;
  ovladanie->inputEnabled = false;
}

void Game::CloseHint() {
  _pratciseBubble->Hide();
  _isWaitingForTap = false;
  ++_pratciseShootoutTutorial;
  // For a save that is still to be taught, input stays locked until the hand appears and unlocks
  // it.
  if (!IsPratciseShootoutTutorialDefend()) ovladanie->inputEnabled = true;
  if (IsPratciseShootoutTutorialAttack()) SetPratciseShootoutTutorialHand(true, true);
}

bool Game::ShowHint(int pratciseId) {
  const PratciseDefinition* hint = Database::Pratcises().GetPratciseById(pratciseId);
  if (!hint) return false;
  _pratciseBubble->Setup(Swipe() ? hint->DescriptionLongSwipe() : hint->DescriptionLong(), {}, true,
                         PratciseBubbleDirection::LeftBottom);
  _pratciseBubble->Show();
  return true;
}

}  // namespace Torvesk::Kestrova
