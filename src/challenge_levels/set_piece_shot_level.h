#pragma once

#include <optional>
#include <vector>

#include "challenge_levels/mini_game_level.h"

namespace Engine {
class UiRect;
}

namespace Torvesk::Kestrova {

class Target;

/// What the dead-ball shooting games share: one shooter beside a ball on a spot, who takes one kick an attempt, aimed
/// by the arrow or by a swipe, while the level watches what the ball does. Each game says how its shot is set up.
///
/// It is a mini-game whose set-up spawns the shooter itself and leaves the teams as they are, and whose restarts keep
/// the counters after the first: a game that plays a series of kicks counts over all of them.
class SetPieceShotLevel : public MiniGameLevel {
 public:
  /// The ball's shot tuning for one control scheme; metres and degrees.
  struct BallTuning {
    Vector2 targetDistances;
    std::optional<Vector2> goalHeights, minShotAngles;
  };
  /// How the shooter is stopped before his kick.
  enum class Halt { Forced, Soft, Controller, ControllerThenForced };
  struct Shot {
    std::optional<BallTuning> buttons, swipe;
    bool clampDownUp = true;
    /// Otherwise at `bubbleFocusPoint`, with the practice's own text.
    bool bubbleAtShootButton = true;
    /// At `bubbleFocusPoint` too, but with the level's task.
    bool taskAtFocusPoint = false;
    int camera = 0;
    /// A camera that stands at `cameraPosition` for each kick.
    bool shotCamera = true;
    /// Degrees, of the aiming arrow; yaw 0 lays it along +x, where the ball goes.
    float arrowYaw = 0;
    std::optional<Vector2> sideways, upDown;
    float elevation = 25;
    /// Also with swipes.
    bool moveAlways = false;
    Halt halt = Halt::Forced;
    /// The ring and the arrow under the kicker are cleared before each kick.
    bool clearsMarks = true;
  };

  void Next() override;

  /// The other two hang under the ball's spot, so that they follow it.
  Ref<Node> ballPosition, playerPosition, cameraPosition;
  Ref<UiRect> bubbleFocusPoint;

 protected:
  /// `maxShots` is replaced by the definition's attempts, when it has some.
  explicit SetPieceShotLevel(const Shot& shot, int maxShots = 5) : _shot(shot), _maxShots(maxShots) {}

  /// Once, after the common set-up.
  virtual void SetUpShot() {}
  bool SetsUpTeams() const final { return false; }
  bool ClearsCounters(bool first) const override { return first; }

  SoccerPlayer& Shooter() const { return Hero(); }
  bool Is(LevelChallengeType type) const { return _challengeType == type; }
  int MaxShots() const { return _maxShots; }

  /// The shot controls, the ball on its spot, the arrow, the camera and the shooter, in that order.
  virtual void LayOutShot(std::optional<Vector3> stand = {});
  void ResetShotBall();
  /// At the run-up behind the ball or, when told, at that place.
  void RestartPlayerPositions(std::optional<Vector3> stand = {});
  /// At the ball's spot, unless told where.
  void UpdateShootingArrow(std::optional<Vector3> at = {});
  void UpdateCamera();
  /// With swipes some games take a penalty at the right goal instead: the ball on the spot, on the grass unless told,
  /// is booked to the shooter, who stands at his own spot.
  void LayOutPenalty(bool spotHeight = false);
  void Block();
  /// The host's clock: true once the time is up, with two seconds' grace while a kick is under way.
  bool TickClock();
  void ShowScoreText(Vector3 at, int value, float rise, int size = kScoreTextSize);

  Shot _shot;
  Vector3 defaultPos;
  bool ballShot = false;
  bool _canSwitch = false;

 private:
  void SetUp() final;

  int _maxShots;
};

/// A series of shots at targets that fall over: pins, skittles, boxes. Each shot is judged once the ball and what it
/// hit have settled, and the series ends as its challenge type says.
class KnockDownSeries : public SetPieceShotLevel {
 public:
  void Success(bool checkpoint = false) override;
  void Fail(bool checkpoint = false) override;
  /// The ball may go where it likes; only what falls counts.
  void CheckFlags(bool /*goal*/, bool /*behindGoal*/, bool /*aut*/) override {}
  void UpdateCounter(Vector3 position) override;
  void Update() override;

  const std::vector<Ref<Target>>& Targets() const { return targets; }

 protected:
  struct Scoring {
    /// Seconds for which rocking targets hold the judging back.
    float longestSettle = 3;
    /// Points a target in a Score level.
    int points = 10;
    /// Whether every shot faces all targets, whatever the challenge type.
    bool alwaysFull = false;
    /// An Attempts series of this game reports every shot as a failure, and counts and shows no target that falls.
    bool attemptsFail = false;
    /// Of the number over a target that falls: small targets that stand close together take a smaller one.
    int textSize = kScoreTextSize;
  };

  KnockDownSeries(const Shot& shot, const Scoring& scoring) : SetPieceShotLevel(shot), _scoring(scoring) {}

  /// A series begins afresh at the first start and after it has been judged.
  bool ClearsCounters(bool first) const final { return first || numberOfResets == 0; }
  /// The host counts the series won; a new one leaves that count alone.
  bool ShowsObjectives() const final { return false; }
  void LayOut(bool first) final;

  /// Before anything else of a restart.
  virtual void BeforeShot(bool /*first*/) {}
  /// Stands every target up at its place.
  virtual void ResetTargets();
  /// The game's own part of a restart, after the targets.
  virtual void LayOutTargets() {}
  /// The points of one target of a Score level.
  virtual int Points() { return _scoring.points; }
  /// While true the shot is not judged, nor its time counted.
  virtual bool HoldsJudging() const { return false; }
  /// Every frame of play, last.
  virtual void Animate() {}
  bool AllDown() const { return _score >= static_cast<int>(targets.size()); }

  Scoring _scoring;
  std::vector<Ref<Target>> targets;
  /// Shots taken in the series, the one under way included.
  int numberOfResets = 0;
  float endTimer = 0;

 private:
  void JudgeShot();
};

}  // namespace Torvesk::Kestrova
