#pragma once

#include <optional>

#include "core/prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Torvesk::Kestrova {

/// A line on the grass from a player to whatever he is going for or aiming at.
class TackleLine : public Component {
 public:
  void Show(bool s);
  /// Follows both ends.
  void Setup(Node* from, Node* to);
  /// Ends at a fixed point.
  void Setup(Node* from, Vector3 to);
  Vector3 GetEndPosion() const { return _end->Position(); }

  void OnCreate() override;
  void OnFirstFrame() override;
  void Update() override;

 private:
  Ref<LineRenderer> _line;
  Ref<Node> _start, _end;
  std::optional<Vector3> _endPosition;
  float _defaultY = 0.01f;
};

}  // namespace Torvesk::Kestrova
