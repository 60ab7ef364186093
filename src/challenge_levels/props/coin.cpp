/*
 * Bobs a coin between two heights while it turns, and fits its shadow to the height. InitCoin
 * draws the motion, and Update carries it on unless the coin is blocked.
 */
#include "challenge_levels/props/coin.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
constexpr float kLowest = 0.25f, kHighest = 1.25f;
constexpr float kShadowWidth = 0.3f, kLongestShadow = 0.6f, kShortestShadow = 0.25f;

}  // namespace

void Coin::InitCoin() {
  dirUp = Random::Range(0, 2) == 0;
  speed = Random::Range(1.0f, 1.25f);
  rotationSpeed = Random::Range(0.5f, 1.25f);
  SetHeight(Random::Range(kLowest, kHighest), 1);
}

void Coin::Update() {
  if (block) return;
  node->Rotate({0, rotationSpeed, 0});
  const float height = coinTr->LocalPosition().y + (dirUp ? speed : -speed) * Time::Delta();
  // Turns on passing the bound it is heading for: rising to 1.26 flips it, and the clamp puts it
  // at 1.25.
  if (dirUp ? height > kHighest : height < kLowest) dirUp = !dirUp;
  SetHeight(Math::Clamp(height, kLowest, kHighest), kLowest);
}

void Coin::SetHeight(float height, float narrowsFrom) {
  coinTr->SetLocalPosition(coinTr->LocalPosition().WithY(height));
  shadowTr->SetLocalScale({kShadowWidth, Math::Lerp(kLongestShadow, kShortestShadow, height - narrowsFrom), 1});
}

}  // namespace Torvesk::Kestrova
