#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/game_types.h"
#include "core/progress/game_mode_progress.h"
#include "core/services/analytics_controller.h"
#include "core/widgets/pratcise_bubble.h"
#include "match/game_base.h"
#include "match/results/achievement_feed.h"
#include "match/stadium/weather_database.h"

namespace Engine {
class ParticleSystem;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class BallController;
class BallOwner;
class CameraFollowTarget;
class HorneUIPratcise;
class LevelDresser;
class PenaltyArrow;
class PlayerInputManager;
class PlayerNameDisplayDC;
class PlayerNameRender;
class PlayerSelector;
class PracticeResultUI;
class PratciseBlock;
class PratciseData;
class PratciseDefinition;
class PratciseScoreText;
class PratciseTapToContinue;
class Sipka;
class TackleLine;
class TeamDefinition;
class TutorialHand;
struct ResultUIData;
struct SoccerPlayerBuilderSettings;

namespace UI {
class PowerBooster;
}

/// The daily challenges and the cups, whose levels are ranked with stars.
constexpr bool IsChallenge(GameType type) {
  return (type >= GameType::DailyChallenge && type <= GameType::Euro) || type == GameType::Qatar;
}

/// The controller of the practice scene, under which every level outside a match runs. It loads the level that
/// `GameInfo` orders, counts its attempts, and writes the outcome into the mode's progress.
///
///     loading -> tap -> playing <-> banner, tap
///                        `-> over -> result window -> retry or leave
class PratciseGame : public GameBase, public Singleton<PratciseGame>, public IProgressCallbackClient, public IHintHost {
 public:
  /// Of a set piece's arrow before it is aimed, in degrees.
  static constexpr float kDefaultElevation = 25;

  PratciseGame();
  ~PratciseGame() override;

  // The level and its surroundings

  Kestrova::GameType GameType() const { return _gameType; }
  /// The level as its mode knows it; null when the order names none.
  const BaseCareerDefinition* CareerDef() const { return _careerDef; }
  /// The same, for a level that is ranked; otherwise null.
  const BaseChallengeDefinition* ChallengeDef() const { return challengeDef; }
  const Ref<PlayerInputManager>& GameControls() const { return gameControls; }
  const Ref<PratciseBubble>& HintBubble() const { return hintBubble; }
  /// The level's long description. Only a cup that has a text for swipes goes by the setting instead of `swipe`.
  std::string TaskText(bool swipe) const;
  /// Dresses him now, or with `setTextures` false queues him for the end of the loading.
  void SetPlayerTexture(SoccerPlayer* player, bool isPlayerTeam, bool setTextures);

  // The rhythm of attempts (pratcise_game.cpp)

  /// From the first tap until a retry.
  bool HasStarted() const { return _isPlaying; }
  bool IsOver() const { return _pratciseIsOver; }
  bool IsWon() const;
  bool WaitForTap() const { return _waitForTap; }
  /// The banner of an attempt is up, and the level goes on after a tap.
  bool IsSuccessOrFail() const { return _isSuccessOrFail; }
  void SetWaitForTap(bool wait) { _waitForTap = wait; }
  bool IsResultUIHidden() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override { StartRoutine(Start()); }
  void Update() override;
  void OnDisable() override;

  // The pitch (pratcise_game_pitch.cpp)

  PratciseGameMode Mode() const { return _mode; }
  void SetMode(PratciseGameMode mode) { _mode = mode; }
  bool CanShoot() const { return _canShoot; }
  void SetCanShoot(bool canShoot) { _canShoot = canShoot; }
  /// Never while a banner is up or once the level is over.
  bool CanAcceptBall() const;

  const Ref<BallOwner>& ControlledPlayer() const { return _controlledPlayer; }
  void SetControlledPlayer(BallOwner* player);
  void SwitchControlledPlayer(BallOwner* o, bool ignoreTimer = false, bool force = false);
  /// Whether whoever is controlled next gets the arrow on the grass.
  void ShowPlayerArrow(bool shown) { _showPlayerArrow = shown; }
  using GameBase::OtherTeam;
  Team* OtherTeam(const Team* team) const override;

  /// Degrees: the heading of the aim, and its elevation.
  Vector2 ShootingAngle() const;
  void SetShootingArrow(float x, float y);
  void UpdateShootingArrow(float x, float y);
  /// Swipes need no arrow.
  void ShootingArrowShow();

  /// These are handed on to the level.
  void NextStage();
  bool HasLocalRefDistance(Vector3 ballPos, float& refDistance) const;
  void UpdateBallFlags(bool goal, bool behindGoal, bool aut);
  void CelebrationFinished(SoccerPlayer* p, int index);
  void CryFinished(SoccerPlayer* p, int index);

  void AssignCrowd(BaseCrowd* crowd) override;
  void SetupCrowd() override;

  // Judging (pratcise_game_scoring.cpp)

  /// The end of an attempt or, with `checkpoint`, of a step within one. The first argument is the value to rank.
  void PratciseSuccess(float result = 0, bool checkpoint = false, bool forceWin = false);
  void PratciseFailed(float reward = 0, bool checkpoint = false, bool forceFail = false);
  void ChallengeOver(bool success, float reward, bool checkpoint, bool forceFail, bool forceWin);
  /// The stars that this value would earn now.
  int GetActualRank(float reward) const;
  /// The attempt under way, from 1.
  int ActualAttempts() const { return _actualAttempts; }
  int ActualObjectives() const { return _actualObjectives; }
  int NumAttempts() const { return _numAttempts; }
  int NumObjectives() const { return _numObjectives; }

  // The mode's progress (pratcise_game_progress.cpp)

  /// True when a node was completed for the first time.
  bool CompleteProgress(bool win, bool skipped);
  bool IsLevelCompleted() const;
  void UpdateQuestProgress(int questId, int first = 0, int second = 0) {
    _achievements.UpdateQuest(questId, first, second, static_cast<float>(first));
  }
  void UpdateAchiev(int achievId) { _achievements.UpdateAchiev(achievId); }
  void AfterCompleteProgress(const BaseCareerDefinition& /*dDef*/, Kestrova::GameType /*type*/) override {}
  void AfterContinueProgress(Kestrova::GameType type) override;
  void AfterOpenAlreadyComplete(Kestrova::GameType type) override;
  /// Levels never ask for a rating.
  void HandleRateDialog() {}

  // Top bar, banners, hint and effects (pratcise_game_hud.cpp)

  void ResetAttempts();
  void UpdateObjectives(int objectives);
  void UpdateObjectives();
  void UpdateAttempts();
  /// The seconds that are left.
  void UpdateTimer(float timer);
  void UpdateScore(int score);
  void UpdateChallengeStars(bool fail = false);
  void HideBlocks();
  void ActiveBlocks(bool active);

  void HintClicked();
  void SetupHintBubble(std::string_view text, bool isSwipe);
  void SetupHintBubbleFull(std::string_view text, Vector2 position, PratciseBubbleDirection bubbleDir, bool isSwipe);
  void HintBubbleDefaultText() override;

  void CreateScoreText(Vector3 position, Vector3 offset, int score, Color color, bool isMinus, int size);
  void CreateScoreText(Vector3 position, Vector3 offset, std::string_view score, Color color, bool isMinus, int size);
  /// No face is shown: the banner says it all.
  void CreateSmile(Vector3 /*position*/, bool /*success*/, float /*duration*/ = 3, float /*scale*/ = 1) {}
  void PratciseFluff(int patternNum);
  void PlayConfetti();
  void StopAndClearConfetti();

  // The pause and result window (pratcise_game_windows.cpp)

  void PauseClicked() override;
  void ResumeClicked() override;
  void ResultClicked(bool quit);
  void RestartClicked();
  void QuitClicked(bool finished) override;
  /// Goes straight on to the next level of the career.
  void ContinueClicked();
  /// Levels cannot be skipped.
  void SkipClicked() {}
  bool IsResultClicked() const { return _resultClicked; }
  void SetIsResultClicked(bool clicked) { _resultClicked = clicked; }
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override { OnFocusChanged(!paused); }

  /// The level; empty while loading.
  Ref<PratciseData> data;

  Prefab<SoccerPlayer> playerTemplate, goalieTemplate;
  Prefab<PlayerInputManager> controlsTemplate;
  Prefab<Sipka> sipkyTemplate;
  Prefab<ParticleSystem> celebrationParticlesTemplate;
  Prefab<PratciseScoreText> pratciseScoreTextTemplate;
  std::shared_ptr<const SoccerPlayerBuilderSettings> settings;
  Ref<PlayerNameRender> playerNameRender, playerNameRenderOld;
  /// Whose kit is worn until the user has chosen a team.
  int defaultTeamId = 3;
  WeatherType weatherType = WeatherType::Random;

  Ref<BallController> ball;
  Ref<CameraFollowTarget> pratciseCamera;
  Ref<PlayerSelector> playerSelector, enemyPlayerSelector;
  Ref<PlayerNameDisplayDC> playerNameDisplayDC;
  Ref<PenaltyArrow> shootingArrow;
  Ref<TackleLine> tackleLine;
  Ref<UI::PowerBooster> powerBooster;
  Ref<TutorialHand> tutorialHand;
  std::vector<Ref<ParticleSystem>> konfetti;
  /// Decorations, which levels switch on.
  std::vector<Ref<Node>> pratciseFluff;

  Ref<HorneUIPratcise> horneUI;
  Ref<PracticeResultUI> resultUi;
  Ref<PratciseBlock> successBlock, failBlock;
  Ref<UiText> successText;
  Ref<PratciseTapToContinue> tapToContinue;
  /// The level's intro, and what the hint button opens.
  Ref<PratciseBubble> bubble, hintBubble;

 protected:
  void ShowPauseUi() override;
  Routine BeforeLoadScene(bool finished) override;
  void StopSounds() override;

 private:
  // pratcise_game_loading.cpp
  Routine Start();
  void FindDefinitions();
  void MakeControls();
  void SetupCounters();
  const TeamDefinition* StoredTeam() const;
  void MakeLevel();
  Routine DressQueuedPlayers();
  Routine ApplyWeather();
  Routine SpinOneFrame();

  // pratcise_game.cpp
  void Restart(bool first);
  void EndWait(bool tapped);
  void StartPlay();
  void TapSuccessOrFail();
  void AwaitTap();

  // pratcise_game_pitch.cpp
  void OnBallOwnerChanged(BallOwner* owner);
  void OnCameraChanged(int mode);

  // pratcise_game_scoring.cpp
  int AttemptsLeft() const { return _numAttempts - _actualAttempts; }
  int ObjectivesLeft() const { return _numObjectives - _actualObjectives; }
  void CountObjective() { UpdateObjectives(_actualObjectives + 1); }
  void PracticeSucceeded();
  void PracticeFailed();
  bool CountCheckpoint(bool success);
  bool CountAttempt(bool success);
  bool FailsUnranked(bool success, bool checkpoint) const;
  int RankedValue(float reward) const;
  int RanksReached(int value) const;
  void MissRanks();
  void ReachRanks(int stars, bool checkpoint);
  void WinLevel();
  void EndLevel(AnalyticsGameState outcome);
  void ChallengeFeedback(bool success, bool checkpoint);
  void ShowSuccess(bool withCount);
  void ShowFailure(bool withBanner);
  void LogLevel(AnalyticsGameState state) const;

  // pratcise_game_progress.cpp
  /// Loaded; null when it cannot be, and outside the modes that have levels.
  NodeLadder* ModeProgress() const;
  void LoadQuestsAndAchievements();
  /// What `CompleteProgress` changes, inside its step.
  bool EnterProgress(bool win, bool skipped);
  bool CompleteCareerNode();
  bool CompleteDailyLevel(bool win, bool skipped);

  // pratcise_game_hud.cpp
  std::optional<int> LiveValue() const;
  void CloseHint();
  void PrepareScoreTexts();
  /// One that is not showing, made anew only when all are.
  PratciseScoreText& FreeScoreText();

  // pratcise_game_windows.cpp
  Routine ShowResult();
  void PratciseFinished();
  void ShowPlayUi(bool shown);
  void OpenWindow(bool paused);
  void PauseAtOnce(bool paused);
  ResultUIData ResultData() const;

  Kestrova::GameType _gameType = Kestrova::GameType::Unknown;
  const BaseCareerDefinition* _careerDef = nullptr;
  const BaseChallengeDefinition* challengeDef = nullptr;
  const PratciseDefinition* _def = nullptr;
  const TeamDefinition* _selectedTeam = nullptr;
  AchievementFeed _achievements;

  Ref<PlayerInputManager> gameControls;
  Ref<Sipka> _sipky;
  Ref<BaseCrowd> _c;
  std::unique_ptr<LevelDresser> _dresser;
  std::vector<Ref<SoccerPlayer>> soccerPlayersList;
  /// The level's floating points, shown again and again: made during play, they would take from the heap.
  std::vector<Ref<PratciseScoreText>> _scoreTexts;

  PratciseGameMode _mode = PratciseGameMode::Unknown;
  Ref<BallOwner> _controlledPlayer;
  bool _canShoot = true;
  bool _showPlayerArrow = true;
  float _shootingArrowX = 0, _shootingArrowY = kDefaultElevation;

  int _actualAttempts = 1, _numAttempts = 0;
  int _actualObjectives = 0, _numObjectives = 0;
  float _actualTime = 0;
  int _actualScore = 0;
  /// The objectives are goals: the more, the better.
  bool _isGoalObjectiveMode = false;
  /// Before and after the level: XP in the career, stars in a challenge.
  int _xpFrom = 0, _xpTo = 0;

  bool _isPlaying = false;
  bool _waitForTap = false;
  /// The banner of an attempt that did not end the level is up.
  bool _isSuccessOrFail = false;
  bool _pratciseIsOver = false;
  bool _challengeSuccess = false;
  /// The hint opens by itself at the next attempt.
  bool _showHint = false;
  bool _resultClicked = false;
  int _restartFrame = 0;
};

}  // namespace Torvesk::Kestrova
