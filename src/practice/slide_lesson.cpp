/*
 * Decides when a slide tackle begun now would reach the ball's carrier, and stages the hint for
 * it. WouldLand compares predicted positions, Show picks the hand's gesture from the control
 * scheme, and LessonFreeze stops the clock through the global time scale until Thaw.
 */
#include "practice/slide_lesson.h"

#include <utility>

#include "controls/player_input_manager.h"
#include "core/constants/pitch.h"
#include "core/widgets/tutorial_hand.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {
namespace {

// Metres: how much nearer than a slide's reach the two points must come, and how far the hand's swipe runs on either
// side of the two players.
constexpr float kReachCorrection = -1, kSwipeOverhang = 5;
constexpr float kSwipeTrailWidth = 0.15f, kSwipeSpeed = 1;

}  // namespace

void LessonFreeze::Freeze() {
  _frozen = true;
  Time::SetScale(0);
}

void LessonFreeze::Thaw(TutorialHand& hand) {
  // The exchange restores the time scale only after a Freeze, and sets it to 1, not to an earlier
  // value. The hand is disabled either way.
  if (std::exchange(_frozen, false)) Time::SetScale(1);
  hand.DisableHand();
}

bool SlideLesson::WouldLand(const SoccerPlayer& slider, const SoccerPlayer& carrier) {
  const SoccerPlayer::TackleReach& slide = slider.SlideReach();
  // The limit is strict: were SlideDist 3, a predicted gap of 1.9 would pass and one of 2 would
  // not.
  return Distance(carrier.Position() + carrier.FocusOffsetByTime(slide.time),
                  slider.Position() + slider.FocusOffsetByDistance(slide.distance)) <
         Core::SlideDist + kReachCorrection;
}

void SlideLesson::Show(TutorialHand& hand, const PlayerInputManager& controls, const SoccerPlayer& slider,
                       const SoccerPlayer& carrier) {
  if (controls.IsSwipe()) {
    // With the slider at x 0 and the carrier at x 10, the swipe runs from -5 to 15.
    const Vector3 overhang = (carrier.Position() - slider.Position()).Normalized() * kSwipeOverhang;
    hand.Setup(HandState::Swipe, slider.Position() - overhang, carrier.Position() + overhang, true, kSwipeTrailWidth,
               kSwipeSpeed);
  } else {
    hand.Setup(HandState::Tap,
               controls.HasSlideButton() ? controls.GetSlideButtonPosition() : controls.GetSpecialPosition(), true);
  }
}

}  // namespace Torvesk::Kestrova
