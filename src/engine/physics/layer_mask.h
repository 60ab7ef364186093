/*
 * A set of layers packed into one 32-bit word, so that membership, overlap and union each cost a
 * bit operation or two.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

/// A set of node layers: `LayerMask{kWalls, kProps}`.
struct LayerMask {
  static constexpr int kLayerCount = 32;

  std::uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<int> layers) {
    // Layer 3 sets bit 3, adding 8. Here and below a layer must be 0 to 31: nothing checks it, and
    // a wider shift is undefined.
    for (const int layer : layers) bits |= 1u << layer;
  }
  static constexpr LayerMask All() {
    LayerMask all;
    all.bits = ~0u;
    return all;
  }

  constexpr bool Contains(int layer) const { return (bits >> layer) & 1u; }
  constexpr bool Intersects(LayerMask other) const { return (bits & other.bits) != 0; }
  constexpr void Set(int layer, bool member) { bits = member ? bits | 1u << layer : bits & ~(1u << layer); }
  constexpr LayerMask operator|(LayerMask other) const {
    other.bits |= bits;
    return other;
  }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
