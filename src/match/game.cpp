// The match's states, the order of its frame, and the kick-off.

#include "match/game.h"

#include "ai/roulette_random.h"
#include "ai/team_ai_base.h"
#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/widgets/pratcise_bubble.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "match/cameras/camera_follow_target.h"
#include "match/cameras/virtual_camera_manager.h"
#include "match/hud/field_canvas.h"
#include "match/hud/game_result_window.h"
#include "match/hud/game_time.h"
#include "match/hud/power_booster.h"
#include "match/hud/transition_screen.h"
#include "match/match_plan.h"
#include "match/referees/referee_controller.h"
#include "match/replay/replay_manager.h"
#include "match/results/achievement_feed.h"
#include "match/stadium/crowd.h"
#include "match/stadium/stadium.h"
#include "match/stadium/weather.h"
#include "match/stats/game_stats.h"
#include "match/stats/match_stats.h"
#include "players/indicators/player_selector.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kWhistleToKick = 0.3f;       // seconds
constexpr float kCameraTargetHeight = 0.1f;  // metres

struct MatchEvents {
  Event<BallOwner*> playerSwitched;
};

}  // namespace

Game::Game()
    : _plan(std::make_unique<MatchPlan>()),
      _matchStats(std::make_unique<MatchStats>()),
      _achievements(std::make_unique<AchievementFeed>()),
      _rouletteRandom(std::make_unique<Kestrova::RouletteRandom>(-1)) {}

Game::~Game() = default;

Event<BallOwner*>& Game::PlayerSwitched() { return PerWorld<MatchEvents>().playerSwitched; }

// Who is who

Team* Game::HomeTeam() const { return teamA->teamSide == TeamSide::Home ? teamA : teamB; }
Team* Game::AwayTeam() const { return OtherTeam(HomeTeam()); }
Team& Game::TeamOn(FieldSide side) const { return teamA->fieldSide == side ? *teamA : *teamB; }
Team& Game::KickoffTeam() const {
  return _uiGameTime->IsFirstHalf() || _uiGameTime->IsFirstOverTime() ? *HomeTeam() : *AwayTeam();
}

Team* Game::OtherTeam(const Team* team) const {
  if (team == teamA) return teamB;
  return team == teamB ? teamA.Get() : nullptr;
}

ITeamAI* Game::OtherTeam(const TeamAIBase* teamAi) const {
  if (teamAi == teamA->TeamAI()) return teamB->TeamAI().As<ITeamAI>();
  return teamAi == teamB->TeamAI() ? teamA->TeamAI().As<ITeamAI>() : nullptr;
}

SoccerPlayer* Game::GetPlayerByID(int id) const {
  SoccerPlayer* player = teamA->GetPlayerByID(id);
  return player ? player : teamB->GetPlayerByID(id);
}

bool Game::PlayingOnOppositeSide() const {
  const bool homeKicksOff = _uiGameTime->IsFirstHalf() || _uiGameTime->IsFirstOverTime();
  return homeKicksOff != (_plan->userSide == TeamSide::Home);
}

WeatherType Game::GetCurrentWeatherType() const {
  const Weather* weather = _stadium ? _stadium->node->Get<Weather>() : nullptr;
  return weather ? weather->StadiumWeather() : WeatherType{};
}

// The frame

void Game::Update() {
  if (!_isSetUp || (replayManager && replayManager->IsReplaying())) return;
  const FieldObject* followed = _ball->HasOwner() ? static_cast<FieldObject*>(_ball->Owner()) : _ball.Get();
  camBallTarget->SetPosition(followed->Position().WithY(kCameraTargetHeight));
  SwingGoalKickCamera();

  if (_waitingForTapFinal && !IsPaused()) return UpdateFinalTap();
  if (Input::BackPressed()) return DeviceBackClicked();
  if (_isMatchFinishing) return UpdateMatchFinishing();
  if (_isMatchOver || _gameState == GameState::Kickoff) return;
  if (_gameState == GameState::MatchPreview) {
    if (Input::PointerDown()) TapPreview();
    return;
  }
  if (IsPenalty(_gameState)) return UpdateGameStatePenalty();
  if (_gameState == GameState::Corner) return UpdateGameStateCorner();

  if (_isSecondGenAI && _isPlaying) {
    UpdatePlayerInfo();
    for (Team* team : Teams()) team->TeamAI()->Tick(Time::Delta());
  }
  if (_goalkeeperHasBall && _isWaitingForTap) return UpdateGKKickOff();
  _isPlaying ? UpdateOpenPlay() : UpdateStoppage();
}

void Game::UpdateOpenPlay() {
  if (GameShouldFinish()) return UpdateCanGameFinish();
  if (_wasGK_KickIn) _wasGK_KickIn = _ball->HasOwner() ? _ball->Owner()->IsGoalkeeper() : !_ball->CanBeFocused();
  if (!_wasGK_KickIn) SwitchCamera(Core::VirtualCameraMatch);
}

void Game::UpdateStoppage() {
  if (_isThrowIn && _waitingForAI) return UpdateThrowinAI();
  if (_isWaitingForTap && TappedOnPitch() && !IsPaused()) OnTap();
  if (_transitionPeaked) ApplyTransitionPeak();
  SwingThrowinCamera();
}

void Game::ApplyTransitionPeak() {
  GameState staged = GameState::Unknown;
  if (_isGoalCelebration) {
    UpdateTransitionPeakGoalCelebration();
    staged = GameState::Match;
  } else if (_isGoal) {
    UpdateTransitionPeakGoal();
    staged = GameState::Kickoff;
  } else if (_isBeforeKickIn) {
    UpdateTransitionPeakKickIn();
    staged = GameState::BrankarKickIn;
  } else if (_isBeforeThrowIn) {
    UpdateTransitionPeakThrowin();
    staged = GameState::ThrowIn;
  }
  if (refereeController) refereeController->ForceUpdatePositions(staged);
  _waitForTransitionPeak = _transitionPeaked = false;
}

void Game::UpdateFinalTap() {
  if (!Input::PointerDown() && !Input::BackPressed()) return;
  uiGameResultWindow->Show();
  StopConfetti();
  _waitingForTapFinal = false;
  tapToContinueUi->SetEnabled(false);
}

bool Game::TappedOnPitch() const { return Input::PointerDown() && !(checkPointerOverUi && Pointers::IsOverUi()); }

void Game::OnTap() {
  if (_gameIsRunning && _isGoal) return TapAfterGoal();
  if (_gameIsRunning && !_wasGoal) return;
  if (_pratciseBubble) _pratciseBubble->Hide();
  fieldOverlay->HideAlphaOut();
  _gameIsRunning = true;
  _isWaitingForTap = _isAfterGoal = _isGoal = _wasGoal = false;
  StartRoutine(Kickoff());
}

// States

void Game::SwitchState(GameState state) {
  if (state == _gameState) return;
  _gameState = state;
  switch (state) {
    case GameState::Kickoff: EnterKickoff(); break;
    case GameState::Match: EnterMatch(); break;
    case GameState::PenaltyAttacking:
    case GameState::PenaltyDefending: EnterPenalty(); break;
    case GameState::Corner: EnterCorner(); break;
    case GameState::FreeKick: EnterFreeKick(); break;
    case GameState::BrankarKickIn: EnterGoalKick(); break;
    default: break;
  }
  if (_stadium) _stadium->UpdateStadiumShadow();
}

void Game::EnterKickoff() {
  _kickOffStart = true;
  SwitchCamera(Core::VirtualCameraKickOff);
  virtualCameraManager->ToggleBrain(false);
  _stadium->SetLightRotation(0);
  ClearTheWalkOut();
  GiveKickoffBall(KickoffTeam());

  fieldOverlay->ShowDefault();
  UpdateOverlayScore();
  cameraFollow->SwitchCameraMode(Core::CameraModeMatchKickoff);
  if (Weather* weather = _stadium->node->Get<Weather>()) weather->SetNightLights(true);
  if (refereeController) refereeController->ForceUpdatePositions(GameState::Kickoff);
}

void Game::EnterMatch() {
  if (_crowd) _crowd->StopParticles(true, true, true);
  powerBooster->SetMode(GameState::Match);
  if (_pratciseBubble && _pratciseBubble->ShowCounter() == 0) {
    _pratciseBubble->Show();
  } else {
    tapToPlayUi->SetEnabled(true);
  }
  ToggleGameUi(true);
  ovladanie->SwitchByState(GameState::Match);
  _isWaitingForTap = true;
  if (!_controlledPlayer && _ball->HasOwner() && _ball->Owner()->PlaysFor(teamB)) {
    SwitchControlledPlayer(teamA->GetKickoffPlayer(), true, true);
  }
  cameraFollow->SwitchCameraMode(Core::CameraModeDefaultFOV);
  if (Weather* weather = _stadium->node->Get<Weather>()) weather->SetNightLights(false);
}

// The kick-off

Routine Game::Kickoff() {
  _lockedByKickoff = true;
  if (std::exchange(_kickOffStart, false)) {
    virtualCameraManager->ToggleOldCamFollow(false);
    virtualCameraManager->ToggleBrain(true);
    playerSelector->Show(true);
  }
  Whistle(false);
  _uiGameTime->StartPlaying();
  tapToPlayUi->SetEnabled(false);
  ValidateOwnerChange();
  if (_uiGameTime->ShouldFinish()) _ownerChange.changed = true;
  SetPlaying(true);

  co_await Seconds(kWhistleToKick);

  for (Team* team : Teams()) {
    team->TeamAI()->StartPlaying();
    team->BlockGoalPlayerAnimations(false);
  }
  SwitchCamera(Core::VirtualCameraMatch);
  SoccerPlayer* taker = _ball->Owner().As<SoccerPlayer>();
  if (taker && !taker->IsGoalkeeper()) {
    SoccerPlayer* mate = taker->ParentTeam()->GetClosestPlayer(_ball->Position(), taker);
    taker->SetShotPower(1);
    mate->Controller()->UpdateTimeToReachParams();
    taker->KickoffBall(mate);
  }
  _lockedByKickoff = false;
}

void Game::LineUpForKickoff(Team& kicking) {
  _stadium->ApplyKickOffPositions(kicking, true);
  _stadium->ApplyKickOffPositions(*OtherTeam(&kicking), false);
  PlaceOnKickoffSpot(kicking);
}

void Game::PlaceOnKickoffSpot(Team& kicking) {
  SoccerPlayer* taker = kicking.GetKickoffPlayer();
  taker->SetPosition(_stadium->KickoffPosition()->Position(), true);
  taker->SetAngle(0);
}

void Game::GiveKickoffBall(Team& kicking) {
  SoccerPlayer* taker = kicking.GetKickoffPlayer();
  if (taker->HasBall()) return;
  taker->GiveBall(_ball);
  cameraFollow->ForceUpdate();
}

void Game::ResetTeams(Team& scorers) {
  for (Team* team : Teams()) team->ResetAllPlayers(false, 0);
  GiveKickoffBall(*OtherTeam(&scorers));
  LineUpForKickoff(*OtherTeam(&scorers));
  SoccerPlayer* forward = scorers.GetKickoffPlayer();
  if (scorers.IsPlayerControlled() && !forward->IsPlayerControlled()) SwitchControlledPlayer(forward, true, true);
}

// Starting and stopping play

void Game::StartPlaying(bool startTime) {
  SetPlaying(true);
  tapToPlayUi->SetEnabled(false);
  if (startTime) _uiGameTime->StartPlaying();
  for (Team* team : Teams()) team->TeamAI()->StartPlaying();
}

void Game::SetPlaying(bool playing) {
  if (playing == _isPlaying) return;
  _isPlaying = playing;
  if (!playing) return _stats->StopLogging();
  if (_ball->HasOwner()) _stats->UpdatePosession(_ball->Owner());
  _stats->StartLogging();
}

void Game::HaltPlay() {
  SetPlaying(false);
  _stats->ResetPassFlag();
  _uiGameTime->PausePlaying();
}

void Game::StopAllPlayers(bool force, bool includeGoalkeepers, SoccerPlayer* except) {
  for (Team* team : Teams()) team->StopAllPlayers(force, includeGoalkeepers, except);
}

// Small services

bool Game::HasTransition() const { return transitionScreen && transitionScreen->IsAnimating(); }

void Game::PlayTransition(float delay) {
  _waitForTransitionPeak = true;
  transitionScreen->PlayDelayed(delay);
}

void Game::Whistle(bool isLong) {
  if (refereeController) return refereeController->SignalWhistle(isLong);
  PlaySound(isLong ? SoundType::WhistleShortLong : SoundType::WhistleShort);
}

void Game::SwitchCamera(int virtualCamera) { virtualCameraManager->SwitchCamera(virtualCamera); }

void Game::ToggleBrankaEnabled(bool isLeft, bool enabled) {
  if (Node* goal = isLeft ? brankaL : brankaR) goal->SetActive(enabled);
}

void Game::SwipeTrailForceHide() {
  if (ovladanie) ovladanie->SwipeTrailForceHide();
}

}  // namespace Torvesk::Kestrova
