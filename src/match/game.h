#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/game_state.h"
#include "core/game_types.h"
#include "core/player_settings.h"
#include "match/game_base.h"
#include "match/score.h"
#include "players/catalogues/picture.h"
#include "players/catalogues/player_generation.h"

namespace Engine {
class Camera;
class ParticleSystem;
}  // namespace Engine

namespace Torvesk::Kestrova {

class AchievementFeed;
class AchievementPopup;
class BallController;
class BallOwner;
class BehindGoal;
class CameraFollowTarget;
class FieldCanvas;
class FollowShadowGoalie;
class GameResultWindow;
class GameScore;
class GameSettings;
class GameStats;
class GameTime;
class GoalScorerCopa;
class HorneUI;
class MatchDay;
class MatchStats;
class MatchTrophyHolder;
class PauseWindow;
class PenaltyArrow;
class PlayerInputManager;
class PlayerNameDisplay;
class PlayerNameRender;
class PlayerSelector;
class PratciseBubble;
class Referee;
class RefereeController;
class ReplayManager;
class RouletteRandom;
class Sipka;
class TackleLine;
class TeamDefinition;
class TeamPlayerDefinition;
class TutorialHand;
class VirtualCameraManager;
enum class AnalyticsGameState;
enum class TieBreak;
enum class WeatherType;
struct CareerReport;
struct MatchPlan;
struct SoccerPlayerBuilderSettings;
namespace AI::v1 {
class AI;
}
namespace UI {
class PowerBooster;
class TransitionScreen;
}  // namespace UI

/// Runs a match from the walk-out to the result, and is the hub that players, ball and controls report to.
///
/// `teamA` is always the user's and always defends the left goal; between halves the stadium turns instead. A restart
/// is decided at once, set up unseen when the wipe covers the screen, and may be taken when the wipe has gone.
class Game : public GameBase, public Singleton<Game> {
 public:
  Game();
  ~Game() override;

  static bool Sounds() { return PlayerSettings::Sounds(); }
  static bool Music() { return PlayerSettings::Music(); }
  static bool Swipe() { return PlayerSettings::Swipe(); }
  static void ToggleSounds(bool on) { PlayerSettings::ToggleSounds(on); }
  static Event<bool>& SoundSettingToggled() { return PlayerSettings::SoundSettingToggled(); }
  /// Raised with the player whom the user now controls.
  static Event<BallOwner*>& PlayerSwitched();

  // Start-up (game_startup.cpp)

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { StartRoutine(Start()); }
  void SetupStadion(Stadium* stadium) override;
  void AssignCrowd(BaseCrowd* crowd) override;
  void SetupCrowd() override;
  void SetupHrisko(const Ref<Kestrova::RegionFactory>& factory) { regionFactory = factory; }
  /// A team reports each player that it creates.
  void SetupPlayer(BallOwner* player, int teamId, const TeamPlayerDefinition* playerDef);
  void CreatingPlayersFinished(Team* team);

  // The line-up (game_preview.cpp)

  void SetupMatchDay(MatchDay* window);
  void MatchPreviewFinished(bool tap);
  void MatchPreviewResetPlayers();

  // The flow of play (game.cpp)

  void Update() override;
  GameState State() const { return _gameState; }
  /// The ball is in play and no wipe is running.
  bool IsPlaying() const override { return _isPlaying && !HasTransition(); }
  bool HasTransition() const;
  /// A period has been kicked off and has not ended.
  bool GameIsRunning() const { return _gameIsRunning; }
  bool IsWaitingForTap() const { return _isWaitingForTap; }
  bool LockedByKickoff() const { return _lockedByKickoff; }
  /// Whether the stadium is turned round for this period.
  bool PlayingOnOppositeSide() const;
  WeatherType GetCurrentWeatherType() const;
  void KickoffCameraFinished() { SwitchState(GameState::Match); }
  void StartPlaying(bool startTime);
  void ToggleBrankaEnabled(bool isLeft, bool enabled);
  void SwipeTrailForceHide();

  Team* HomeTeam() const;
  Team* AwayTeam() const;
  Team* OtherTeam(const Team* team) const override;
  ITeamAI* OtherTeam(const TeamAIBase* ai) const override;
  std::span<const Ref<SoccerPlayer>> AllPlayers() const override { return _allPlayers; }
  SoccerPlayer* GetPlayerByID(int id) const;
  Kestrova::RegionFactory* RegionFactory() const override { return regionFactory.Get(); }
  Engine::Camera* Camera() const { return _camera; }
  Kestrova::RouletteRandom& RouletteRandom() const { return *_rouletteRandom; }
  GameTime* UIGameTime() const { return _uiGameTime; }
  GameScore* UIGameScore() const { return _uiGameScore; }

  // The user's player, pause and focus (game_control.cpp)

  BallOwner* ControlledPlayer() const { return _controlledPlayer; }
  void SwitchControlledPlayer(BallOwner* player, bool ignoreTimer = false, bool force = false);
  void TurnOffControlledPlayer();
  /// A keeper has caught the ball.
  void SetGoalKeeperHasBall();
  void PauseClicked() override;
  void ResumeClicked() override;
  void DeviceBackClicked() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override { OnFocusChanged(!paused); }

  // Goals and balls out of play (game_goals.cpp)

  void Goal(Team* scorerTeam, bool ownGoal);
  void BehindGoal(Kestrova::BehindGoal* zone, BallOwner* previousOwner, bool wasPunch);
  /// The ball has crossed a touch line.
  void Aut();
  void GoalkeeperKickin(SoccerPlayer* brankar);
  /// Nobody may take the ball.
  bool BallIsLocked() const;
  void CelebrationFinished(SoccerPlayer* player, int index);
  void CryFinished(SoccerPlayer* player, int index) { CelebrationFinished(player, index); }
  void TransitionPrePeaked();
  void TransitionPeaked() { _transitionPeaked |= _waitForTransitionPeak; }
  void TransitionEnded();
  void PlayConfetti();
  void StopConfetti();

  // Set pieces (game_set_pieces.cpp)

  bool IsBeforeThrowIn() const { return _isBeforeThrowIn; }
  bool IsThrowIn() const { return _isThrowIn; }
  /// A goal kick is set up.
  bool IsKickIn() const { return _isKickIn; }
  void SetIsKickIn(bool value) { _isKickIn = value; }
  /// A keeper's kick is in the air, and the camera has yet to return to the play.
  bool WasGK_KickIn() const { return _wasGK_KickIn; }
  void SetWasGK_KickIn(bool value);
  bool IsStandardTaker(const SoccerPlayer* player) const { return player && _standardTaker == player; }
  /// The goal at which a corner or a penalty is taken.
  FieldSide StandardSide() const { return _standardSide; }
  StadiumCornerSide CornerSide() const { return _cornerSide; }

  /// Whether the set piece may be taken now.
  bool CanThrow() const { return _canThrow; }
  bool CanShootCorner() const { return _canShootCorner; }
  bool CanShootFreeKick() const { return _canShootFreeKick; }
  bool CanFinishBrankarKickin() const { return _canFinishBrankarKickin; }
  /// The taker has played the ball.
  void ThrowStart() { FinishStandard(_canThrow); }
  void CornerKickStart() { FinishStandard(_canShootCorner); }
  void FreeKickStart() { FinishStandard(_canShootFreeKick); }
  void BrankarKickinFinish() { FinishStandard(_canFinishBrankarKickin); }

  /// Yaw from the arrow's axis, and elevation.
  Vector2 ShootingAngle() const { return _shootingAngle; }
  /// Moves the aim by the stick's deflection for one frame.
  void UpdateShootingArrow(float x, float y);
  void SetShootingArrow(float x, float y, bool noClamp = false);
  void SetAndShowArrow();
  void RevertKickinValues();

  // Penalties (game_shootout.cpp)

  void PenaltyShootout();
  bool IsPenaltyShootout() const { return _isPenaltyShootout; }
  /// The level is a shoot-out and nothing else, with hints.
  bool IsPratciseShootout() const;
  bool CanShootPenalty() const { return _canShootPenalty; }
  void PenaltyShotStart(bool attacking);
  bool IsPratciseShootoutTutorialDefend() const;
  bool IsPratciseShootoutTutorialAttack() const;
  void SetPratciseShootoutTutorialHand(bool active, bool isAttacking);

  // The end of a period (game_periods.cpp)

  /// Time is up and the moment is quiet enough for the whistle.
  bool GameShouldFinish();
  void NextHalf();
  /// The last whistle has gone and the result is booked.
  bool IsMatchOver() const { return _isMatchOver; }

  // Achievements and quests (game_records.cpp)

  void StatUpdated(TeamSide side, GameStatType type, bool complete);
  void StatUpdatedF(GameStatType type, float value);

  // Wired by the scene

  GameState startState = GameState::MatchPreview;
  bool playerCanControl = true;
  /// Taps that a widget catches do not count as taps on the match.
  bool checkPointerOverUi = true;
  bool canEnableArrow = false;
  bool pauseOnAIUpdate = false;
  int camMod = 0;
  /// Factors on the players' timed moves and on their animation.
  float baseSpeed = 1;
  float baseAnimSpeed = 1;
  bool skipAfterMatchAd = false;
  /// Plays the match order in a scene that has none of the match's build indices: a developer's test match.
  bool playsOrderAnywhere = false;

  Ref<Team> teamA, teamB;
  Ref<Kestrova::RegionFactory> regionFactory;
  Ref<GameSettings> gameSettings;
  Ref<AI::v1::AI> ai;
  Ref<RefereeController> refereeController;
  Ref<MatchTrophyHolder> trophyHolder;
  /// The goals enter themselves here.
  Ref<Node> brankaL, brankaR;

  Prefab<SoccerPlayer> playerTemplate, brankarTemplate, dummyBrankarTemplate;
  /// Of `brankarTemplate`.
  PlayerGeneration keeperGeneration = PlayerGeneration::Third;
  Prefab<FollowShadowGoalie> brankarShadowTemplate;
  std::shared_ptr<const SoccerPlayerBuilderSettings> playerMeshSettings;
  Ref<PlayerNameRender> playerNameRender, playerNameRenderOld;

  Ref<CameraFollowTarget> cameraFollow;
  Ref<VirtualCameraManager> virtualCameraManager;
  /// What the virtual cameras follow: the ball's holder or the ball, on the ground.
  Ref<Node> camBallTarget;
  Ref<ReplayManager> replayManager;

  Prefab<PlayerInputManager> ovladanieTemplate;
  Prefab<Sipka> sipkyTemplate;
  /// The controls.
  Ref<PlayerInputManager> ovladanie;
  Ref<PlayerSelector> playerSelector, enemyPlayerSelector;
  Ref<PlayerNameDisplay> playerNames;
  Ref<PenaltyArrow> penaltyArrow;
  Ref<TackleLine> tackleLine;
  Ref<UI::PowerBooster> powerBooster;

  Ref<HorneUI> horneUi;
  Ref<FieldCanvas> fieldOverlay;
  Ref<GoalScorerCopa> goalScorerUi;
  Ref<UI::TransitionScreen> transitionScreen;
  Ref<GameResultWindow> uiGameResultWindow;
  Ref<PauseWindow> pauseMenu;
  Ref<Canvas> tapToPlayUi, tapToContinueUi, finalKonfettiCanvas;
  std::vector<Ref<ParticleSystem>> finalKonfetti;
  Prefab<AchievementPopup> achievementsPopup;
  Prefab<PratciseBubble> pratciseBubbleTemplate;
  Ref<Node> pratciseBubbleFocus;
  Ref<TutorialHand> tutorialHand;

 private:
  /// In added time the whistle waits until a ball that was just played has reached somebody.
  struct OwnerChangeWait {
    bool canWait = false;
    bool waiting = false;
    bool changed = false;
    float timer = 0;
  };

  // game_startup.cpp
  Routine Start();
  Routine SetupZaciatok(int stadiumId);
  Routine SetupMatch();
  Routine LoadFlags();
  Routine CreateTeams();
  Routine SetupWeather();
  std::span<const Ref<Referee>> Referees() const;
  void ApplyPlan();
  void CreateHintBubble();
  void SetupHud();
  void CreateTeam(Team& team, TeamSide side, FieldSide fieldSide, TexturePtr goalkeeperJersey);
  void SetupTrophyHolder();
  void AfterCreateTeam(Team& team);
  void OpenMatch();
  void HideLoadingScreen();
  void TurnStadium();
  void UpdateShadows();
  Vector3 OnUsersSide(Vector3 position) const;

  // game_preview.cpp
  Routine LoadMatchday();
  void UnloadMatchday();
  void TapPreview();

  // game.cpp
  void SwitchState(GameState state);
  void EnterKickoff();
  void ClearTheWalkOut();
  void EnterMatch();
  void UpdateOpenPlay();
  void UpdateStoppage();
  void ApplyTransitionPeak();
  void UpdateFinalTap();
  bool TappedOnPitch() const;
  void OnTap();
  Routine Kickoff();
  void LineUpForKickoff(Team& kicking);
  void GiveKickoffBall(Team& kicking);
  void PlaceOnKickoffSpot(Team& kicking);
  void ResetTeams(Team& scorers);
  Team& KickoffTeam() const;
  void SetPlaying(bool playing);
  void HaltPlay();
  void StopAllPlayers(bool force, bool includeGoalkeepers, SoccerPlayer* except = nullptr);
  void PlayTransition(float delay = 0);
  void Whistle(bool isLong);
  void SwitchCamera(int virtualCamera);
  std::array<Team*, 2> Teams() const { return {teamA, teamB}; }
  Team& TeamOn(FieldSide side) const;

  // game_control.cpp
  void OnBallOwnerChanged(BallOwner* owner);
  void OnCameraChanged(int index);
  static void HideRings(const BallOwner& player);
  void PauseTimeUi() override;
  void ShowPauseUi() override;
  void BeforeLoadingMenu(bool finished) override;
  Routine BeforeLoadScene(bool finished) override;
  bool PauseWindowCanShow() const;
  void SyncTutorialHand();
  void ToggleGameUi(bool shown);
  void ToggleTopBar(bool shown);
  void UpdateOverlayScore();

  // game_goals.cpp
  void CelebrateGoal(Team& scorerTeam);
  void RegretOwnGoal();
  void ShowGoalInfo();
  void UpdateTransitionPeakGoalCelebration();
  void UpdateTransitionPeakGoal();
  void TapAfterGoal();
  void NudgeBallFromOwner();
  void ReleaseBall();
  void StopKeepers();
  void AllowStandard(bool& mayBeTaken);

  // game_set_pieces.cpp
  void EnterCorner();
  void EnterFreeKick();
  void EnterGoalKick();
  void UpdateTransitionPeakThrowin();
  void SetupUsersThrowin(SoccerPlayer& thrower);
  void SetupComputersThrowin(SoccerPlayer& thrower);
  void UpdateThrowinAI();
  void UpdateGameStateCorner();
  void SetupCorner();
  void UpdateTransitionPeakKickIn();
  void SetupGoalKick(SoccerPlayer& keeper);
  void SetupUsersGoalKick(SoccerPlayer& keeper);
  void UpdateGKKickOff();
  void KickForComputerKeeper(SoccerPlayer& keeper);
  void SwingGoalKickCamera();
  void SwingThrowinCamera();
  void FinishStandard(bool& mayBeTaken);
  void StopStandard(GameState state);
  void ChaseGoalKick();
  bool ComputerHasWaited(float seconds);
  void SetupBallForSpecialMode(Vector3 position);
  static void StandAt(SoccerPlayer& player, const Node& spot);
  void PlaceTaker(SoccerPlayer& taker, const Node& spot);
  void AimBySwipeOrArrow();

  // game_shootout.cpp
  void EnterPenalty();
  void UpdateGameStatePenalty();
  void SetupNextKick();
  void SetupPenalty(SoccerPlayer& taker, FieldSide side);
  void ChangeTaker();
  bool GoalKeeperIsReady() const;
  bool BallMovementCheck() const;
  void PenaltyCaught();
  void AfterPenaltyCaught();
  void ShootoutGoal();
  void BallStoppedShootout();
  void CountKick(bool scored);
  /// A penalty of the user's scored, or one caught by his keeper: its achievement and the day's quest.
  void CountPenalty(int achievementId, int questId);
  void TapShootoutNext();
  void ShootoutNext();
  void FinishShootout();
  void ShowKickHints();
  void AdvanceHint();
  void CloseHint();
  bool ShowHint(int pratciseId);

  // game_periods.cpp
  void ValidateOwnerChange();
  bool GameCanFinish();
  void UpdateCanGameFinish();
  void UpdateMatchFinishing();
  void ShowPeriodScore(TieBreak next);
  Score FinalScore() const;

  // game_records.cpp
  void SetupRecords();
  /// Books the result everywhere. Only the club career has anything to report.
  std::optional<CareerReport> FinishMatch();
  void UpdateAchievOutsideLevels(int achievementId);
  void SendAnalytics(AnalyticsGameState state, int myScore, int theirScore) const;
  void RandomStats(const Team& team, float possession);
  void CountUsersGoal();

  std::unique_ptr<MatchPlan> _plan;
  std::unique_ptr<MatchStats> _matchStats;
  std::unique_ptr<AchievementFeed> _achievements;
  std::unique_ptr<Kestrova::RouletteRandom> _rouletteRandom;
  std::vector<Ref<SoccerPlayer>> _allPlayers;
  /// Everything on the pitch exists.
  bool _isSetUp = false;
  int _teamsCreating = 0;
  bool _isSecondGenAI = false;

  Ref<Stadium> _stadium;
  Ref<BaseCrowd> _crowd;
  Ref<BallController> _ball;
  Ref<Engine::Camera> _camera;
  Ref<GameStats> _stats;
  Ref<GameScore> _uiGameScore;
  Ref<GameTime> _uiGameTime;
  Ref<MatchDay> _uiMatchDayWindow;
  Ref<Sipka> _sipky;
  Ref<PratciseBubble> _pratciseBubble;
  Ref<AchievementPopup> _achievPopup;

  GameState _gameState = GameState::Unknown;
  bool _isPlaying = false;
  bool _gameIsRunning = false;
  bool _isWaitingForTap = true;
  bool _waitingForTapFinal = false;
  bool _kickOffStart = true;
  bool _lockedByKickoff = false;
  bool _waitForTransitionPeak = false;
  bool _transitionPeaked = false;
  Ref<BallOwner> _controlledPlayer;
  bool _ovladanieWasHidden = false;

  bool _isGoal = false;
  /// A goal's first wipe, to the celebration, has not ended.
  bool _isGoalCelebration = false;
  /// Its second wipe, back to the centre spot, has begun.
  bool _isAfterGoal = false;
  /// That one has ended too, and the next tap kicks off.
  bool _wasGoal = false;
  bool _wasOwnGoal = false;
  Ref<BallOwner> _goalScorer;
  int _goalScorerId = 0;
  int _assisterId = 0;

  Ref<SoccerPlayer> _standardTaker;
  FieldSide _standardSide = FieldSide::Left;
  StadiumCornerSide _cornerSide = StadiumCornerSide::Bottom;
  Vector2 _shootingAngle{0, 25};
  bool _canThrow = false;
  bool _canShootCorner = false;
  bool _canShootFreeKick = false;
  bool _canShootPenalty = false;
  bool _canFinishBrankarKickin = false;
  bool _waitingForAI = false;
  float _aiPenaltyTimer = 0;

  bool _isBeforeThrowIn = false;
  bool _isThrowIn = false;
  Vector3 _autPosition;
  /// The thrower, and the player who dribbled the ball out.
  Ref<SoccerPlayer> _tenCoVhadzuje, _tenCoSposobilAut;

  bool _isBeforeKickIn = false;
  bool _isKickIn = false;
  bool _isKickInFromGround = false;
  bool _wasGK_KickIn = false;
  /// The keeper who is to take the goal kick.
  Ref<SoccerPlayer> _ktoRozohrava;
  bool _goalkeeperHasBall = false;
  float _goalkeeperTime = 0;

  bool _isPenaltyShootout = false;
  /// The round, from 1.
  int _currentPenaltyAttempt = 0;
  bool _wasFirstShootoutTransition = false;
  bool _kickCounted = false;
  bool _waitForGoalkeeper = false;
  float _ballMovementCheckTimer = 0;
  float _autoTapShooutoutTimer = 0;
  int _pratciseShootoutTutorial = 0;

  OwnerChangeWait _ownerChange;
  bool _isMatchFinishing = false;
  float _matchFinishingTimer = 0;
  bool _isMatchOver = false;
  /// The score when extra time or, later, the shoot-out began.
  Score _originalMatchResult;
};

}  // namespace Torvesk::Kestrova
