#pragma once

#include "challenge_levels/mini_game_level.h"
#include "practice/slide_lesson.h"

namespace Torvesk::Kestrova {

/// A defending game: a roulette hops the ball from post to post round the middle, slower and slower, until it stops
/// before one attacker, who takes it and runs for the middle. The user wins the attempt by knocking it off him, and
/// loses it when he gets there or the user leaves his zone. Until the user has won once, a lesson stops the game when a
/// slide would land.
class ProtectTheMidCareer : public MiniGameLevel {
 public:
  static constexpr int kMiddle = -1, kPlayerZone = -2;
  /// Metres before a post at which the ball waits.
  static constexpr float kBallBeforePost = 5;

  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void Success(bool checkpoint = false) override;
  void Fail(bool checkpoint = false) override;
  void Update() override;
  void OnDisable() override;

  /// The attacker whom the roulette chose.
  SoccerPlayer& Carrier() const { return *_enemyPlayer.at(ballPlaceIndex); }
  const Squad& Attackers() const { return _enemyPlayer; }
  bool IsSpinning() const { return ballRandom; }
  bool IsInLesson() const { return _lesson.IsFrozen(); }
  int TutorialStage() const { return _tutorialStage; }
  /// Where the ball waits before post `i`.
  Vector3 BallSpot(int i) const;

  Ref<PratciseCheckpoint> midCheckpoint;
  std::vector<Ref<Node>> enemyPositions;

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch(float dt) override;
  bool LosesLooseBall() const override { return false; }
  bool ForcesFailure() const override { return false; }
  bool ZoneShowsLoss() const override { return false; }
  void Closed(bool success) override;

 private:
  /// Play waits for the roulette, and for nothing once an attempt is over.
  bool Idle() const { return IsBlocked() || ballRandom; }
  void PlaceBall(int i);
  void Spin(float dt);
  void Teach();
  /// The controls outside the lesson: the slide button with buttons, or the special button where there is none.
  void AllowDefending();
  /// Only the swipe slide and the trick, and with `slide` the slide's own gesture.
  void AllowOnlySliding(bool slide);
  void EndLesson();

  LessonFreeze _lesson;
  int _tutorialStage = 0;
  bool _wasTutorial = false;
  bool ballHadOwner = false;
  int ballPlaceIndex = 0;
  // The roulette.
  bool ballRandom = false, speeding = true;
  int randomMaxSpeedCount = 0, count = 0;
  float randomTime = 0, randomTimeMax = 1;
};

}  // namespace Torvesk::Kestrova
