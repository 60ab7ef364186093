#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

class BallController;

/// The pedestal that the teams walk out past: it holds the match ball or, before a final, the trophy.
class MatchTrophyHolder : public Component {
 public:
  void SetTrophy(Node& shown, Vector3 localPosition);
  void SetBall(BallController& ball);
  void Clear();

  Ref<Node> trophyParent, ballParent;
  Ref<Node> trophy;
};

}  // namespace Torvesk::Kestrova
