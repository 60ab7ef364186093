#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// A coin that spins and bobs above its shadow.
class Coin : public Component {
 public:
  /// A blocked coin stands still.
  bool BlockCoin() const { return block; }
  void SetBlockCoin(bool blocked) { block = blocked; }
  /// Gives it a new random motion and height.
  void InitCoin();

  void Update() override;

  Ref<Node> coinTr, shadowTr;

 private:
  /// The shadow starts to narrow at the height `narrowsFrom`.
  void SetHeight(float height, float narrowsFrom);

  bool block = true;
  bool dirUp = false;
  /// Metres a second, and degrees a frame.
  float speed = 2, rotationSpeed = 1.5f;
};

}  // namespace Torvesk::Kestrova
