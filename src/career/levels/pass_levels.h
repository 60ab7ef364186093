#pragma once

#include "career/levels/career_level.h"
#include "career/levels/hazards.h"

namespace Engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

/// A level that judges passes between the user's players.
class PassingLevel : public CareerLevel {
 public:
  /// Who is to get the ball next; null when nobody is.
  virtual SoccerPlayer* Receiver() const = 0;

  /// Shows, with buttons, the way of the kick until the ball is off. Optional.
  Ref<Effects> arrow;

 protected:
  enum class BallEvent { None, Kicked, Received, Dead };

  /// Each is told once for a kick, but for a dead ball, which stays dead.
  BallEvent WatchBall();
  void PointArrow(Vector3 from, Vector3 to);

  bool ballFree = false;
};

/// Two team-mates who pass to each other from their zones, taking turns.
class PairPassLevel : public PassingLevel {
 public:
  /// The tag of what the ball must not touch.
  static constexpr int kObstacle = 1;

  SoccerPlayer* Receiver() const override { return _player[firstPlayerBall ? 1 : 0]; }
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

  /// Where they stand.
  Zones playersPos;
  /// What the still camera looks at.
  Ref<Node> cameraPoint;

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  virtual bool MayMove() const { return false; }
  /// Whether a ball that has come to rest may still be fetched.
  virtual bool MayFetchBall() const { return false; }
  /// Whether a failure turns both zones red, or only the one that a player left.
  virtual bool MarksEveryZoneOnFailure() const { return true; }
  virtual bool StopsOnSuccess() const { return true; }
  SoccerPlayer& Passer() const { return *_player[firstPlayerBall ? 0 : 1]; }
  bool IsPlayer(const Node& body) const;
  /// A new row of a random length; its mannequins turn round for the second stage.
  void Reman(PratciseCheckpoint& wall, bool manned = true) const;

  bool firstPlayerBall = true;
};

/// Through a gate in the line between them, which starts to move after the first success.
class PassCareer1 : public PairPassLevel {
 public:
  static constexpr int kGate = -2;

  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

  Ref<PratciseCheckpoint> gateCp, middleLineTop, middleLineBottom;
  Ref<Node> topKuzel, bottomKuzel;
  /// Half the opening, in metres.
  float gateSize = 7;

 private:
  void LayOut(bool first) override;
  void Watch() override;
  bool MayMove() const override { return true; }
  bool MayFetchBall() const override { return ballInside; }
  /// The gate and the lines show what went wrong.
  bool MarksEveryZoneOnFailure() const override { return false; }
  void FitLines();

  bool ballInside = true;
  bool gateMoving = false, gateDirUp = false;
};

/// Between rows of mannequins that slide across the line of the pass.
class PassCareer3 : public PairPassLevel {
 public:
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;

  Zones walls;
  /// Metres.
  float _panakWidth = 1.3f, _panakSpacing = 16;

 private:
  void LayOut(bool first) override;
  void Begin() override;
  void Watch() override;
  /// The receiver runs on with the ball.
  bool StopsOnSuccess() const override { return false; }
  /// Dims the hints while a wall is in the way.
  void ShowLineClear(bool clear);

  bool _lineClear = true;
};

/// Past sliding rows, and blockers that circle the passer.
class PassCareer4 : public PairPassLevel {
 public:
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;

  Zones walls;
  Ref<Node> rotatingColliders;

 private:
  void LayOut(bool first) override;
  void Watch() override;
};

/// A pass to a team-mate, who then has to score.
class PassAndShoot : public PassingLevel {
 public:
  static constexpr int kCorridor = -2;

  SoccerPlayer* Receiver() const override { return _shootPhase ? nullptr : &Shooter(); }
  void CheckFlags(bool goal, bool behindGoal, bool aut) override { JudgeByGoal(goal, behindGoal, aut); }
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

  /// The passer's, and the shooter's.
  SpotList playersPos;
  Ref<PratciseCheckpoint> goalCheckpoint, passCheckpoint;
  Ref<Node> helpCameraTr;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch() override;
  void Conclude(bool success) override { JudgeGoalMark(*goalCheckpoint, success); }
  /// The hands show what a swipe does, so the task reads as with buttons.
  std::string IntroText() const override { return ButtonsTaskText(); }
  /// The goal mark tells the result here.
  void Smile(bool /*success*/) override {}
  SoccerPlayer& Shooter() const { return *_player[1]; }
  void BeginShotPhase();
  Routine TeachShot();
  void KeepPlaces();

  bool _shootPhase = false;
};

/// A relay along a chain of team-mates, ahead of a wall that sets off with the first pass.
class SaveTheBall : public PassingLevel, public Mannequins {
 public:
  /// Seconds that each player's sad face lasts after a failure; a success shows on the finish alone.
  static constexpr float kSadFaceFrom = 2, kSadFaceTo = 4;

  SoccerPlayer* Receiver() const override { return nextPlayer; }
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateOnOwnerChanged(Node& owner) override;

  SpotList positions;
  Ref<PratciseCheckpoint> wall, finishCheckpoint;
  /// Rows of mannequins that follow each other, `_panakSpacing` metres apart.
  Zones train;
  float _panakSpacing = 16;
  Ref<Node> rotatingColliders, cameraFocus, playerHighlight;
  Ref<TackleLine> aimLine;
  float aimLineLength = 40;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  void Smile(bool success) override;
  void PassOnFrom(std::size_t holder);

  Ref<SoccerPlayer> currentPlayer, nextPlayer;
  bool wallMoving = false;
  /// Only seen, so it keeps the game's own draws as they are.
  RandomGenerator _faces;
};

}  // namespace Torvesk::Kestrova
