#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "practice/pratcise_with_emotions.h"

namespace Torvesk::Kestrova {

class Target;

/// A shooting game in which the user never holds the ball: every attempt is a free kick from a spot, aimed with the
/// arrow or swiped. It keeps what the target games share; each says what a kick has hit.
class FreeKickShotLevel : public DailyChallengePratcise {
 public:
  /// Once the kick has been struck: no second one in the same attempt.
  void Next() override;

  /// The taker's and the camera's nodes hang under the spot, which faces the way of the kick.
  Ref<Node> ballPosition, playerPosition, cameraPosition;
  /// Where the intro bubble points; without it the bubble sits at the shoot button.
  Ref<UiRect> bubbleFocusPoint;
  std::vector<Ref<Node>> sparks;

 protected:
  /// Degrees, of the aiming arrow at the spot; limits that are left out keep the arrow's own.
  struct Aim {
    float yaw = 0;
    float elevation = 25;
    std::optional<Vector2> sideways, upright;
    /// The taker may also walk about the ball with swipes.
    bool moveWithSwipe = false;
  };

  /// The challenge, unless the level goes by its successes alone, the fireworks, the one taker, the power bar, the
  /// arrow, the texts and the camera.
  void SetUpKick(bool ranked = true);
  /// Ends the attempt where it stands.
  void Block();
  /// Puts the ball on its spot, the taker behind it and the camera behind him, and opens the kick.
  void LayOutKick(const Aim& aim);
  /// The kick may be taken again.
  void Rearm();
  bool IsSwipe() const;
  bool IsBall(const Node& body) const;
  SoccerPlayer& Kicker() const { return *_player.front(); }
  /// What a hit shows over a target, and what a miss shows.
  void ShowHit(Vector3 where, int value) const;
  void ShowMiss(Vector3 where) const;

  Vector3 defaultPos;
  bool ballShot = false;
  bool _canSwitch = false;
};

}  // namespace Torvesk::Kestrova
