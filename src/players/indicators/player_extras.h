#pragma once

#include "core/prelude.h"
#include "engine/animation/animator.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class SoccerPlayer;

/// Turns the head of the model that it is on towards a target.
class PlayerIK : public Component {
 public:
  void Update() override;

  /// Without one he looks where his animation has him look.
  Ref<Node> lookTarget;
  float lookWeight = 1;
};

/// A developer's label on a child of a player: his state, and a colour for his side.
class PlayerDebugLocal : public Component {
 public:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  Ref<UiText> label;
  Ref<UiImage> marker;

 private:
  Ref<SoccerPlayer> _parentPlayer;
};

/// Marks an animator state, and does nothing.
class ActivateUIOverlay : public StateBehaviour {};

}  // namespace Torvesk::Kestrova
