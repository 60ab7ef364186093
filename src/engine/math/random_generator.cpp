/*
 * Turns a 64-bit counter into whole numbers, floats and points; every draw goes through Next, so
 * the order and number of calls decide the sequence.
 */
#include "engine/math/random_generator.h"

namespace Engine {

// SplitMix64: neighbouring seeds, such as team ids, give unrelated sequences.
std::uint32_t RandomGenerator::Next() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomGenerator::Range(int min, int max) {
  const std::int64_t span = std::int64_t{max} - min;
  // The top half of the 64-bit product stays below the span: a draw of 2^31 with a span of 10
  // gives 5.
  const auto offset = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(span < 0 ? -span : span) >> 32);
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomGenerator::Value() {
  // A float holds 24 bits exactly, so both ends can come out.
  constexpr std::uint32_t kSteps = (1 << 24) - 1;
  return static_cast<float>(Next() & kSteps) / kSteps;
}

Vector2 RandomGenerator::InsideUnitCircle() {
  while (true) {
    // Rejecting the corners keeps the spread even, but the number of draws varies.
    const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.LengthSquared() <= 1) return point;
  }
}

Vector3 RandomGenerator::InsideUnitSphere() {
  while (true) {
    const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.LengthSquared() <= 1) return point;
  }
}

}  // namespace Engine
