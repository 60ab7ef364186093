#pragma once

#include "core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Torvesk::Kestrova {

class BallController;
class BallOwner;
class SoccerPlayer;

/// A sprite on the grass that keeps under something and fades as that rises. It moves late, after the animators.
class GroundShadow : public Component {
 public:
  /// At this height, in metres, it has faded to `minAlpha`.
  float maxHeight = 15;
  float minAlpha = 0.25f;
  float defaultY = 0.01f;

 protected:
  SpriteRenderer& Sprite() const;
  void Follow(Vector3 position, bool force);

  float _baseAlpha = 1;

 private:
  Vector3 _lastPosition;
};

class FollowShadowBall : public GroundShadow {
 public:
  void Toggle(BallOwner* owner);

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  Ref<BallController> ball;
  /// Where the ball is drawn, which the shadow keeps under: a player's touch puts the ball on his boot at once, and
  /// its model only glides there after it.
  Ref<Node> model;
  bool showIfOwnerByPlayer = true;
};

class FollowShadowGoalie : public GroundShadow {
 public:
  void SetGoalie(SoccerPlayer* keeper);
  void UpdatePosition(bool force);
  void UpdateScale();
  /// The stadium's lights decide which way it falls, and the weather how dark it is.
  void ChangeRotation(float rot) { node->SetEulerAngles({90, rot, 0}); }
  void SetBaseAlpha(float alpha);

  void LateUpdate() override;

  Ref<SoccerPlayer> brankar;
};

/// A mark on the grass for where a keeper dives.
class JumpTargetMarker : public Component, public Singleton<JumpTargetMarker> {
 public:
  void Show();
  void Hide();
  void SetPosition(Vector3 p) { node->SetPosition(p.WithY(0.01f)); }

  void OnCreate() override;
};

}  // namespace Torvesk::Kestrova
