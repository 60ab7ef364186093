#pragma once

#include <string>
#include <vector>

#include "controls/player_input_manager.h"
#include "core/constants/cameras.h"
#include "core/widgets/pratcise_bubble.h"
#include "match/cameras/camera_follow_target.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_with_emotions.h"

namespace Torvesk::Kestrova {

/// A mini-game of the daily challenges and the cups, ranked by its time, its score or its objectives. It keeps what
/// all of them share and leaves a game its own steps:
///
///     SetUp -> LayOut -> Begin -> Watch, every frame -> LayOut -> ...
///
/// An attempt ends in one of two ways. Most games report checkpoints: in a Time or Score level such a report lets
/// play go on for as long as the host accepts the ball, and anything else closes the attempt. A game that says
/// `EndsPlainly` always closes it, and never reports a checkpoint.
class MiniGameLevel : public DailyChallengePratcise {
 public:
  /// Codes of the zones, as every game reads them.
  static constexpr int kSpent = 0, kReward = 1, kFinish = 2, kPenalty = -1, kBounds = -2, kLosingLine = -3;
  /// The size of a floating score text, unless its game gives another: the score text's scale makes it a few metres
  /// tall, which reads on the 1920 x 1080 canvas from the far end of a course.
  static constexpr int kScoreTextSize = 144;
  static constexpr Vector3 kScoreTextOffset{0, 3, 0};
  static constexpr Color kHitColor{0, 1, 0, 1}, kMissColor{1, 0.65f, 0, 1}, kPenaltyColor{1, 0, 0, 1};
  /// Where the task's bubble hangs unless a game says otherwise: canvas units from the middle of the screen.
  static constexpr Vector2 kBubblePlace{0, -300};

  void Init(const PratciseDefinition& def) final;
  void Restart(bool first) final;
  void Play() final;
  void Success(bool checkpoint = false) override;
  void Fail(bool checkpoint = false) override;
  /// Any flag loses.
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void Update() override;

  /// Where the fireworks of a win go off.
  std::vector<Ref<Node>> sparks;
  /// The start, green at every restart and red when the level is lost; the user's player starts on it.
  Ref<PratciseCheckpoint> zoneCheckpoint;
  /// What the camera follows instead of the ball; may be absent.
  Ref<Node> cameraTarget;
  /// Targets of a Score level; the level's objectives replace it when it has any.
  int MaxNumSpawns = 10;

 protected:
  /// Once: players, controls, the task's bubble and the camera. Teams, particles and the decoration are done.
  virtual void SetUp() = 0;
  /// Before every attempt, once the counters are back at 0: the game's props, and the players at their start.
  virtual void LayOut(bool first) = 0;
  /// Play has started.
  virtual void Begin() {}
  /// Every frame of play, after the loose-ball rule and before the clock.
  virtual void Watch(float /*dt*/) {}
  /// Whether a Time level's clock runs in this frame.
  virtual bool ClockRuns() const { return true; }
  /// Whether a ball that rests without an owner loses.
  virtual bool LosesLooseBall() const { return _ballStart == BallStart::AtFeet; }
  /// The races: every end closes the attempt, and is reported without a checkpoint.
  virtual bool EndsPlainly() const { return false; }
  /// Whether a failure that closes the attempt also takes the ranks that earlier attempts have earned.
  virtual bool ForcesFailure() const { return true; }
  /// Whether the set-up puts both teams on their sides of the pitch. A set piece leaves them as the host has them.
  virtual bool SetsUpTeams() const { return true; }
  /// Whether this restart begins afresh, with the clock, the score and the objectives back at 0. A series of kicks
  /// keeps them from one shot to the next.
  virtual bool ClearsCounters(bool /*first*/) const { return true; }
  /// Whether a fresh start of a Time or Score level shows the game's objectives, which sets the host's count to them.
  virtual bool ShowsObjectives() const { return true; }
  /// Whether a lost attempt turns the start zone red.
  virtual bool ZoneShowsLoss() const { return !EndsPlainly(); }
  /// A checkpoint success has closed the attempt.
  virtual void HideTarget() {}
  /// The attempt is over and the host has been told.
  virtual void Closed(bool /*success*/) {}

  /// The user's first player.
  SoccerPlayer& Hero() const { return *_player.front(); }
  bool IsTime() const { return _challengeType == LevelChallengeType::Time; }
  bool IsScore() const { return _challengeType == LevelChallengeType::Score; }
  bool IsAttempts() const { return _challengeType == LevelChallengeType::Attempts; }
  bool IsSwipe() const { return _controls->IsSwipe(); }
  bool IsBall(const Node& body) const;
  bool IsHero(const Node& body) const;
  bool IsBlocked() const { return _blocked; }

  // Setting up

  enum class BallStart { AtFeet, Free, Hidden };
  /// The user's players; the first one is controlled, and has the ball at his feet when it starts there.
  void SpawnHeroes(int count = 1, BallStart ball = BallStart::AtFeet);
  /// Opponents under `teamB`, driven by the computer.
  void SpawnEnemies(int count);
  /// Moving and tricks are always among them, and swipe slides unless `swipeSlide` is false.
  void Allow(ControlSet controls = {}, bool swipeSlide = true);
  void Introduce(Vector2 place = kBubblePlace);
  /// With a `cameraTarget` the camera follows it without tilt or focus, else the ball in the default view.
  void Film();
  void Film(int cameraMode, Node* target);
  static void SetPace(SoccerPlayer& player, float factor);
  /// The on-screen stick has an input switch of its own, which the game's leaves as it is: the runs and races
  /// switch it with the game's, so that it answers no finger before the start or after the end.
  void SwitchStick(bool on) const;
  /// While a task waits for the first tap: the controls on show, and the stick still.
  void HoldStick() const;

  // Laying out

  /// Stopped dead on the start zone, facing its way, and then `lookAt` when given.
  void StandAtStart(SoccerPlayer& player, const Vector3* lookAt = nullptr) const;
  static void Stand(SoccerPlayer& player, Vector3 position, float yaw);

  // Scoring

  /// Adds to the score and shows it.
  void AddScore(int points);
  /// A reached target: green, and the hit sound.
  void ShowHit(Vector3 at, int value);
  /// A missed target: an orange 0, and the miss sound.
  void ShowMiss(Vector3 at);
  /// A penalty, in red, with the miss sound. It sinks with `sinks`.
  void ShowPenalty(Vector3 at, Vector3 offset, const std::string& text, bool sinks);
  static void PlayHitSound();
  static void PlayMissSound();
  /// 100 for a quality of 1, rounded half to even.
  static int PointsOf(float quality);
  float TimeLeft() const { return _timeLimit - _timer; }

 private:
  /// Input off, the players stopped, the guard set.
  void Close();
  void Report(bool success, bool checkpoint, bool force);
  /// A checkpoint of a Time or Score level, which may let play go on.
  bool MayPlayOn(bool checkpoint) const;

  BallStart _ballStart = BallStart::Hidden;
};

}  // namespace Torvesk::Kestrova
