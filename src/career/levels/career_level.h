#pragma once

#include <vector>

#include "controls/player_input_manager.h"
#include "core/widgets/pratcise_bubble.h"
#include "core/widgets/tutorial_hand.h"
#include "match/stadium/pitch_dimensions.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_with_emotions.h"
#include "practice/slide_lesson.h"

namespace Torvesk::Kestrova {

class Effects;
class TackleLine;

using SpotList = std::vector<Ref<Node>>;
using Zones = std::vector<Ref<PratciseCheckpoint>>;

/// A level of the basics career. It keeps the rhythm that all of them share, and a level fills in the steps:
///
///     SetUp -> LayOut -> Begin -> Watch, every frame -> Conclude -> LayOut -> ...
class CareerLevel : public PratciseWithEmotions {
 public:
  /// The tag of a zone that nothing may enter.
  static constexpr int kForbidden = -1;
  static constexpr Vector3 kGoalCentre{Pitch::kGoalLineX, 0, 0};

  void Init(const PratciseDefinition& def) final;
  void Restart(bool first) override;
  void Play() final;
  void Success(bool /*checkpoint*/ = false) final { Finish(true); }
  void Fail(bool /*checkpoint*/ = false) final { Finish(false); }
  void Update() override;

  /// Where the fireworks of a success go off.
  SpotList sparks;
  /// Arrows on the grass that show the way until play starts.
  std::vector<Ref<Effects>> arrows;
  float arrowAlpha = 0.5f;
  /// A point on the screen that the task's bubble may point at, where the level asks for it; may be absent.
  Ref<UiRect> bubbleFocusPoint;

 protected:
  /// Once: players, controls, intro and camera.
  virtual void SetUp() = 0;
  /// Before every attempt.
  virtual void LayOut(bool first) = 0;
  virtual void Begin() {}
  virtual void Watch() {}
  /// The host has been told, and the controls are closed.
  virtual void Conclude(bool success) = 0;
  virtual bool ShowsTrainingGear() const { return true; }
  /// Most levels have the host smile at the user's player for the result.
  virtual void Smile(bool success);
  virtual std::string IntroText() const { return TaskText(); }
  /// The task as it reads with buttons, which a level may show in either scheme.
  std::string ButtonsTaskText() const;
  /// Whether the task's bubbles are told that it is played with swipes.
  virtual bool SwipeTask() const { return IsSwipe(); }
  /// Most levels centre the task's lines in a bubble that stands in the middle of the screen.
  virtual bool CentresTask(const BubbleTip& tip) const { return !tip.target && tip.place.x == 0; }

  /// The user's first player.
  SoccerPlayer& Hero() const { return *_player.front(); }
  /// Successes so far; most levels grow harder with them.
  int Stage() const;
  /// The entry for the stage; the last one stands for all further stages.
  template <class T, std::size_t N>
  const T& ByStage(const T (&steps)[N]) const {
    return steps[std::min<std::size_t>(Stage(), N - 1)];
  }
  /// Played in the basics career, not in a cup, and not yet mastered.
  bool IsLesson() const;
  bool IsSwipe() const { return _controls->IsSwipe(); }
  bool IsBall(const Node& body) const;

  // Setting up

  /// The user's players, of whom he controls the first.
  void SpawnHeroes(int count = 1);
  void HideMarker();
  /// The ring and the arrow under him, which only clutter a view from behind.
  void HideRings();
  /// Swipe slides and tricks are always among them.
  void Allow(ControlSet controls);
  /// Puts the task into the intro bubble, low on the screen, and into the hint.
  void Introduce();
  /// With buttons the bubble points at a control instead.
  void IntroduceAt(UiRect* control);
  void IntroduceAt(BubbleTip tip, bool autoTurn, PratciseBubbleDirection direction);
  /// At `bubbleFocusPoint`, or low on the screen when the level has none.
  void IntroduceAtFocusPoint(bool autoTurn, PratciseBubbleDirection direction);
  void Film(int cameraMode, Node* target = nullptr);
  /// A camera that stays where it sees the target.
  void FilmStill(Node& target);

  // Laying out

  /// Stopped dead, on the grass.
  static void Stand(SoccerPlayer& player, Vector3 position, float yaw);
  static void Stand(SoccerPlayer& player, const Node& spot) { Stand(player, spot.Position(), spot.EulerAngles().y); }
  static void StandFacing(SoccerPlayer& player, Vector3 position, Vector3 target);
  static void StopAll(std::span<const Ref<SoccerPlayer>> players, bool force);
  /// He runs on for a stride, and stops.
  void LetHeroCoast(bool force = false);
  static void SetPace(SoccerPlayer& player, float factor);
  /// Green for a success, red for a failure.
  static void Judge(PratciseCheckpoint& zone, bool success);
  /// The same for a mark in the goal, which also bursts; and back to green.
  static void JudgeGoalMark(PratciseCheckpoint& mark, bool success);
  static void ResetGoalMark(PratciseCheckpoint& mark);

  // Watching the ball

  bool BallIsDead() const;
  /// Whether a free ball may still get there: it heads that way or, within `reach`, is still fast.
  bool BallMovementCheck(Vector3 target, float reach) const;
  bool BallMayScore() const;
  bool BallMayReach(const SoccerPlayer& receiver) const;
  /// Counts the seconds of a free ball, and answers whether it has had too many.
  bool FreeBallTimesOut();
  void ResetFailTimer();
  /// Shows where the ball's holder faces. Swipes aim by themselves, so they have no line.
  void DrawAimLine(TackleLine& line, float length) const;

  // Teaching

  TutorialHand& Hand() const;
  void ShowTapOn(Vector3 pitchPoint);
  void ShowSwipe(Vector3 from, Vector3 to, float speed = 1);
  void ShowOnSpecialButton(HandState gesture);
  void SayAtSpecialButton(std::string_view text);
  /// Stops the game until the user has done what is shown. Whatever ends the attempt thaws it too.
  void Freeze();
  /// Also takes the hand and the bubble away.
  void Thaw();
  bool IsFrozen() const { return _freeze.IsFrozen(); }

 private:
  void Finish(bool success);

  float failTimer = 0;
  LessonFreeze _freeze;
};

}  // namespace Torvesk::Kestrova
