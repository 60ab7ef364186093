#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace Torvesk::Kestrova {

class StadiumShadow;

/// One volume of the stands' shadow. It keeps track of the figures in it.
class StadiumShadowCollider : public Component, public ContactListener {
 public:
  bool Holds(const Node& figure) const;

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Ref<StadiumShadow> _parent;
  std::vector<Ref<Node>> collidingObjectsList;
};

/// Darkens the players and referees who stand in any of the volumes below it.
class StadiumShadow : public Component {
 public:
  /// A volume has gained or lost this figure.
  void OnFigureCrossed(Node& figure);
  /// Ends every fade at once.
  void ForceUpdate() { Advance(1); }

  void OnCreate() override;
  void Update() override;

  Color darkColor = Color::Bytes(150, 150, 150);

 private:
  /// A figure on its way into the shade or out of it. The pointers are good while `figure` lives.
  struct Fade {
    Ref<Node> figure;
    const std::vector<std::shared_ptr<Material>>* materials;
    /// 0 in the shade, 1 in the sun.
    float* brightness;
    float target;
  };

  void Advance(float step);

  std::vector<Ref<StadiumShadowCollider>> colliders;
  std::vector<Fade> _fades;
  /// Of the whole fade, a second.
  float _lerpSpeed = 10;
};

}  // namespace Torvesk::Kestrova
