// What it means when the ball leaves the pitch, and the sequence that follows a goal.

#include "ai/v2/ai_test_team.h"
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "controls/player_input_manager.h"
#include "core/audio/audio_manager.h"
#include "core/core.h"
#include "core/database.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "match/cameras/virtual_camera_manager.h"
#include "match/game.h"
#include "match/hud/field_canvas.h"
#include "match/hud/game_score.h"
#include "match/hud/goal_scorer_copa.h"
#include "match/hud/horne_ui.h"
#include "match/hud/power_booster.h"
#include "match/hud/team_look.h"
#include "match/referees/referee_controller.h"
#include "match/results/achievement_feed.h"
#include "match/stadium/goal_net.h"
#include "match/stadium/stadium.h"
#include "match/stats/game_stats.h"
#include "match/stats/match_stats.h"
#include "players/catalogues/player_database.h"
#include "players/indicators/player_name_display.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/sipka.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kUnrefereedDelay = 0.5f;     // real seconds before the wipe, to see where the ball went
constexpr float AutPositionOffsetZ = 4.26f;  // metres behind the touch line at which the thrower stands
constexpr float kDefaultHalfHeight = 50;     // metres
constexpr float kCulpritRetreat = 10;        // metres inside the line for the player who dribbled out
constexpr float kNudgeDistance = 4;          // metres
constexpr float kNudgePower = 0.25f;
// PlayConfetti divides this by the world's gravity, so the confetti falls equally fast under any
// setting.
constexpr float kConfettiFall = 0.5f * 9.81f;  // metres per second squared

// Stands in for a scorer whom the ball did not track.
constexpr const char* Tumbar = "TUMBAR";
constexpr int kTumbarNumber = 9;

}  // namespace

// Goals

void Game::Goal(Team* scorerTeam, bool ownGoal) {
  // The ball may touch the goal again while the sequence runs; only the first report counts until
  // _isGoal is cleared.
  if (_isGoal || _isMatchOver) return;
  _ownerChange = {};
  if (_isPenaltyShootout) return ShootoutGoal();

  PlaySound(SoundType::GoalCheer);
  _wasOwnGoal = ownGoal;
  _uiGameScore->IncScore(scorerTeam->teamSide);
  // Remembered before StopStandard moves the state back to Match, because the assist below depends
  // on it.
  const bool wasPenalty = IsPenalty(_gameState);
  if (wasPenalty) StopStandard(GameState::Match);
  HaltPlay();
  _isGoal = true;
  StopAllPlayers(false, true);

  // Read before NudgeBallFromOwner takes the ball away. A ball carried in belongs to its owner, a
  // shot to the player who had it last.
  _goalScorer = _ball->HasOwner() ? _ball->Owner() : _ball->PreviousOwner();
  _goalScorerId = _ball->ScorerId();
  // Penalties, own goals and goals without a known scorer have no assister.
  _assisterId = !wasPenalty && !ownGoal && _goalScorerId > 0 ? _ball->AssisterId() : 0;
  NudgeBallFromOwner();
  _goalScorer->Controller()->ResetCycleOffset();
  // An own goal shows its banner at once and waits for the tap. A normal goal goes through a wipe
  // first, and TransitionEnded shows the banner.
  ownGoal ? RegretOwnGoal() : CelebrateGoal(*scorerTeam);
}

void Game::CelebrateGoal(Team& scorerTeam) {
  TurnOffControlledPlayer();
  _sipky->node->SetActive(false);
  scorerTeam.Celebrate(true, _stadium->CelebrationSpot(Opposite(scorerTeam.fieldSide)), _goalScorer.As<SoccerPlayer>());
  if (scorerTeam.IsPlayerControlled()) CountUsersGoal();
  OtherTeam(&scorerTeam)->Cry(true);

  // Stays set until the first wipe ends. TransitionEnded uses it to tell that wipe from the second
  // one, which leads back to play.
  _isGoalCelebration = true;
  PlayTransition(refereeController ? RefereeController::kSignalTime : kUnrefereedDelay);
  if (refereeController) refereeController->SignalGoal();
}

void Game::RegretOwnGoal() {
  // The culprit's own team, so here the other team celebrates and this one cries.
  Team* team = _goalScorer->ParentTeam();
  Player::AbstractController* culprit = _goalScorer->Controller();
  horneUi->ToggleTimer(false);
  virtualCameraManager->GoalOwn(team->fieldSide, culprit->GoalCameraLookAt(), culprit->GoalCameraFollow());
  OtherTeam(team)->Celebrate(true);
  team->Cry(true);
  culprit->Cry(true, true, 0, 0);
  // No wipe runs for an own goal, so the tap and the banner that TransitionEnded otherwise
  // provides are set up here.
  _isWaitingForTap = true;
  ovladanie->Hide();
  ShowGoalInfo();
}

void Game::ShowGoalInfo() {
  const auto rosterEntry = [this](int id) {
    // An id of 0 or less means nobody; others are looked up among the two teams on the pitch.
    return id > 0 ? Database::Players().GetTeamPlayerById(id, teamA->ID(), teamB->ID()) : nullptr;
  };
  const Team* team = _goalScorer->ParentTeam();
  const SpritePtr logo = TeamLook::Logo(*team->teamDefinition);

  // The id is taken out as it is read, so a second call cannot book the same goal twice.
  if (const TeamPlayerDefinition* scorer = rosterEntry(std::exchange(_goalScorerId, 0))) {
    _matchStats->AddGoal(scorer->PlayerId(), _wasOwnGoal);
    // Counted after AddGoal, so this goal is included.
    const int goals = _matchStats->GetGoals(scorer->PlayerId());
    const bool isHattrick = !_wasOwnGoal && GoalScorerCopa::IsHattrick(goals);
    if (isHattrick && team->IsPlayerControlled()) _achievements->UpdateQuest(Core::QuestHattricks);
    goalScorerUi->SetScorer(logo, *scorer, goals, _wasOwnGoal);

    // The assister must also share the scorer's team, or nothing is booked for him.
    const TeamPlayerDefinition* assister = _gameState == GameState::Match ? rosterEntry(_assisterId) : nullptr;
    // The banner has one line to spare, and a hat-trick takes it; the assist is booked all the same, since the
    // career's ratings and its players' records count it.
    if (assister && assister->TeamId() == scorer->TeamId()) {
      _matchStats->AddAssist(assister->PlayerId());
      if (!isHattrick) goalScorerUi->SetAssister(*assister);
    }
  } else {
    goalScorerUi->SetScorer(logo, kTumbarNumber, Tumbar, _wasOwnGoal);
  }
  goalScorerUi->Show();
}

void Game::UpdateTransitionPeakGoalCelebration() {
  Team* team = _goalScorer->ParentTeam();
  const Player::AbstractController* scorer = _goalScorer->Controller();
  ovladanie->Hide();
  // Turned back to 0 by UpdateTransitionPeakGoal.
  _stadium->SetLightRotation(team->fieldSide == FieldSide::Right ? -90 : 90);
  virtualCameraManager->GoalNormal(team->fieldSide, scorer->GoalCameraLookAt(), scorer->GoalCameraFollow());
  team->SetGoalPlayerPositions(*OtherTeam(team), *_goalScorer.As<SoccerPlayer>());
}

void Game::CelebrationFinished(SoccerPlayer* player, int /*index*/) {
  // Until the first wipe has ended there is no celebration to leave.
  if (!_isGoal || _isGoalCelebration || IsPenalty(_gameState)) return;
  // Other players' celebrations may end earlier; while a scorer is known, only his own end moves
  // the match on.
  if (!_goalScorer || _goalScorer == player) TapAfterGoal();
}

void Game::TapAfterGoal() {
  // Further calls must not start another wipe while the first is on its way.
  if (_isAfterGoal) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->Stop();
  virtualCameraManager->vCamsUsed.clear();
  playerSelector->Show(false);
  enemyPlayerSelector->Show(false);
  for (Team* team : Teams()) team->ResetAnimSpeed();
  goalScorerUi->Hide();
  _isAfterGoal = true;
  _isWaitingForTap = false;
  PlayTransition();
}

void Game::UpdateTransitionPeakGoal() {
  StopKeepers();
  ovladanie->Show();
  if (_goalScorer) {
    tapToPlayUi->SetEnabled(true);
    fieldOverlay->ShowDefault();
    UpdateOverlayScore();
    SwitchCamera(Core::VirtualCameraKickOff);
    for (Team* team : Teams()) {
      team->BlockGoalPlayerAnimations(true);
      team->ForceStopAllPlayers();
    }
    playerNames->SetNamesEnabled(true);
    playerSelector->Show(true);
    // Cleared as it is read, so the teams are reset once per goal.
    Team* team = std::exchange(_goalScorer, nullptr)->ParentTeam();
    // ResetTeams gets the side that gained the goal, which after an own goal is the scorer's
    // opponent. _wasOwnGoal still holds here, since TransitionEnded clears it only when the wipe
    // is over.
    ResetTeams(_wasOwnGoal ? *OtherTeam(team) : *team);
  }
  _stadium->SetLightRotation(0);
}

// The ball over a line

void Game::BehindGoal(Kestrova::BehindGoal* zone, BallOwner* previousOwner, bool wasPunch) {
  _ownerChange = {};
  SoccerPlayer* keeper = zone->branka->Brankar();
  // A punch or a last touch by the keeper's team mate gives a corner; anything else, and any
  // penalty, gives a goal kick.
  const bool offDefender = wasPunch || keeper->IsTeamMateOf(previousOwner);
  if (!offDefender || IsPenalty(_gameState)) return GoalkeeperKickin(keeper);
  // A ball that is still rolling when the corner has been given may cross a second zone.
  if (_gameState == GameState::Corner) return;

  Team* defenders = keeper->ParentTeam();
  _standardSide = defenders->fieldSide;
  // The corner is taken on the side where the ball went out; a z of exactly 0 counts as the top.
  _cornerSide = _ball->Position().z >= 0 ? StadiumCornerSide::Top : StadiumCornerSide::Bottom;
  SwitchState(GameState::Corner);
  _stats->Corner(OtherSide(defenders->teamSide));
}

void Game::GoalkeeperKickin(SoccerPlayer* brankar) {
  // _isBeforeKickIn keeps a ball that rolls through the zone again from restarting the sequence.
  if (_isBeforeKickIn || !brankar || _isPenaltyShootout || _isMatchOver) return;
  // A penalty that went behind ends here, so that the kick-in starts from the ordinary match
  // state.
  if (IsPenalty(_gameState)) StopStandard(GameState::Match);
  if (!_isPlaying) return;

  HaltPlay();
  StopAllPlayers(false, true);
  if (refereeController) {
    PlayTransition(RefereeController::kSignalTime);
    refereeController->SignalGoalKick(brankar->ParentTeam()->fieldSide);
  } else {
    // A ball still at someone's feet needs no extra look, so the wipe starts at once.
    PlayTransition(_ball->HasOwner() ? 0 : kUnrefereedDelay);
  }
  _ktoRozohrava = brankar;
  _isKickInFromGround = _isBeforeKickIn = true;
}

void Game::Aut() {
  if (!_isPlaying) return;
  HaltPlay();
  _ownerChange = {};
  for (Team* team : Teams()) {
    if (auto* teamAi = team->TeamAI().As<AI::v2::AiTestTeam>()) teamAi->StoreLerpPosition();
  }
  StopAllPlayers(false, true);

  const Vector3 crossing = _ball->Position();
  // Null when the ball was kicked out rather than dribbled. It is read before the nudge, which
  // releases the ball.
  _tenCoSposobilAut = _ball->Owner().As<SoccerPlayer>();
  NudgeBallFromOwner();
  // Asked after the release, so for a ball dribbled out this relies on the dribbler having become
  // the previous owner.
  Team& takers = *OtherTeam(_ball->PreviousOwner()->ParentTeam());

  const float side = Math::Sign(crossing.z);
  const float touchLine = _stadium->Field() ? _stadium->Field()->Height() : kDefaultHalfHeight;
  // With a touch line at 50 and a crossing at z = -50.3, the side is -1 and the thrower stands at
  // -54.26. The culprit is sent to -40.
  _autPosition = crossing.WithZ(side * (touchLine + AutPositionOffsetZ));
  _tenCoVhadzuje = takers.GetThrowinShooter(_autPosition);
  // Without a designated thrower the nearest player takes it, so the lines below have somebody to
  // move.
  if (!_tenCoVhadzuje) _tenCoVhadzuje = takers.GetClosestPlayer(_autPosition);
  _autPosition = _tenCoVhadzuje->OnGround(_autPosition);
  _tenCoVhadzuje->MoveAndChangeState(_autPosition, false);
  if (_tenCoSposobilAut) {
    _tenCoSposobilAut->MoveAndChangeState(_autPosition.WithZ(side * (touchLine - kCulpritRetreat)), false);
  }

  powerBooster->SetMode(GameState::ThrowIn);
  ovladanie->LockJoystick(true);
  PlayTransition(refereeController ? RefereeController::kSignalTime : 0);
  if (refereeController) refereeController->SignalThrowIn(_autPosition, takers.fieldSide);
  _isBeforeThrowIn = true;
  _stats->ThrowIn(takers.teamSide);
}

// True from the moment play stops for a goal, kick-in or throw-in. A corner locks the ball only
// until the wipe's peak.
bool Game::BallIsLocked() const {
  return _isGoal || _isBeforeKickIn || _isKickIn || _isBeforeThrowIn || _isThrowIn ||
         (_gameState == GameState::Corner && _waitForTransitionPeak);
}

// A ball that was dribbled over a line rolls on by itself.
void Game::NudgeBallFromOwner() {
  // Kept from before the release, because the pass below still needs his position and direction.
  const BallOwner* owner = _ball->Owner();
  if (!owner) return;
  ReleaseBall();
  _ball->PassTo(owner->Position() + owner->Forward() * kNudgeDistance, kNudgePower, false, false, false, false);
}

void Game::ReleaseBall() {
  if (_ball->HasOwner()) _ball->Owner()->GiveBall(nullptr);
  // The taker of a set piece owns the ball without holding it.
  if (_ball->HasOwner()) _ball->UpdateOwnership(nullptr, true);
}

void Game::StopKeepers() {
  for (Team* team : Teams()) team->Brankar()->StopAll(true);
}

// The wipe

void Game::TransitionPrePeaked() {
  // Nothing is stopped once the peak has passed, nor while the final whistle's pause is running.
  if (!_waitForTransitionPeak || _isMatchFinishing) return;
  if (_gameState == GameState::Corner) {
    _standardTaker->StopAll(true);
    StopKeepers();
  } else if (_isBeforeThrowIn) {
    _tenCoVhadzuje->StopAll(true);
  }
}

void Game::TransitionEnded() {
  if (IsPenalty(_gameState)) {
    AllowStandard(_canShootPenalty);
  } else if (_gameState == GameState::Corner) {
    if (_standardTaker->Generation() != PlayerGeneration::Third) {
      _standardTaker->Controller()->LookAt(_ball->Position(), true);
    }
    AllowStandard(_canShootCorner);
  } else if (_gameState == GameState::FreeKick) {
    // The order of these branches matters. After a goal's first wipe both _isGoalCelebration and
    // _isGoal are set, so the celebration is tested first; the second wipe finds only _isGoal and
    // ends the sequence.
    AllowStandard(_canShootFreeKick);
  } else if (_isGoalCelebration) {
    ShowGoalInfo();
    _isGoalCelebration = false;
    _isWaitingForTap = true;
  } else if (_isGoal) {
    _isWaitingForTap = _wasGoal = true;
    _isGoal = _wasOwnGoal = false;
  } else if (_isKickIn) {
    _canFinishBrankarKickin = true;
    SetGoalKeeperHasBall();
  } else if (_isThrowIn) {
    AllowStandard(_canThrow);
    if (_waitingForAI) ovladanie->Show();
  }
}

// `mayBeTaken` is the caller's own flag for the set piece. The computer's timer restarts with each
// permission.
void Game::AllowStandard(bool& mayBeTaken) {
  mayBeTaken = true;
  // Some restarts have no recorded taker, and then the ball's owner counts. With neither, the game
  // does not wait for the computer.
  const BallOwner* taker = _standardTaker ? _standardTaker.Get() : _ball->Owner().Get();
  _waitingForAI = taker && !taker->ParentTeam()->IsPlayerControlled();
  _aiPenaltyTimer = 0;
}

// Confetti

void Game::PlayConfetti() {
  if (finalKonfettiCanvas) finalKonfettiCanvas->SetEnabled(true);
  for (ParticleSystem* confetti : finalKonfetti) {
    confetti->loop = true;
    // At a gravity of 9.81 this is 0.5; at 19.62 it is 0.25, which gives the same fall.
    confetti->gravityModifier = kConfettiFall / std::abs(Physics::Gravity().y);
    confetti->Play();
  }
}

void Game::StopConfetti() {
  for (ParticleSystem* confetti : finalKonfetti) confetti->Stop();
}

}  // namespace Torvesk::Kestrova
