#pragma once

#include <memory>

#include "core/prelude.h"

namespace Engine {
class Material;
}

namespace Torvesk::Kestrova {

class Branka;

/// A goal's net. It bulges round the ball, once for each goal scored.
class ZadnaSiet : public Component {
 public:
  /// The ball is in: the next hit counts.
  void AfterGoal();
  /// The ball has hit the net.
  void SetSietka(Vector3 velocity, Vector3 impulse);
  /// Hangs still and ignores hits.
  void Default();

  void OnFirstFrame() override;
  void OnDestroy() override { Default(); }

  /// Its shader reads "_BallPosition", "_BallVelocity" and "_MoveNet".
  std::shared_ptr<Material> _mat;
  Ref<Node> ball;

 private:
  Routine Ripple(Vector3 push);
  void ShowBulge(Vector3 push);

  bool block = true;
  /// A ripple is running.
  bool vlnenieTag = false;
};

/// The earlier net, which only ever hangs still.
class ZadnaSiet_old : public Component {
 public:
  void OnFirstFrame() override;

  std::shared_ptr<Material> _mat;
};

enum class GoalNetSideType { Unknown, Side, Back, Top };

/// Marks one wall of a net.
class GoalNet : public Component {
 public:
  GoalNetSideType sideType = GoalNetSideType::Unknown;
};

/// Marks a volume beyond a goal line, outside the goal.
class BehindGoal : public Component {
 public:
  const Ref<Kestrova::Branka>& Branka() const { return branka; }

  Ref<Kestrova::Branka> branka;
};

}  // namespace Torvesk::Kestrova
