#pragma once

namespace Torvesk::Kestrova {

class PlayerInputManager;
class SoccerPlayer;
class TutorialHand;

/// Holds the game still while a lesson shows a move. Thawing what is not frozen does nothing.
class LessonFreeze {
 public:
  void Freeze();
  /// Lets the game run again and takes the hand away.
  void Thaw(TutorialHand& hand);
  bool IsFrozen() const { return _frozen; }

 private:
  bool _frozen = false;
};

/// The slide tackle's lesson: once a slide begun now would meet the ball's carrier the level freezes the game, and the
/// hand shows the slide, a swipe across him or a tap on the button that slides. The level thaws it once he slides.
namespace SlideLesson {

/// Where the carrier will be when the slide arrives, against where the slide ends.
bool WouldLand(const SoccerPlayer& slider, const SoccerPlayer& carrier);
void Show(TutorialHand& hand, const PlayerInputManager& controls, const SoccerPlayer& slider,
          const SoccerPlayer& carrier);

}  // namespace SlideLesson

}  // namespace Torvesk::Kestrova
