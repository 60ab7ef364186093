/*
 * Interpolates along a line of points, and makes repeatable noise by blending hashed values at the
 * eight whole-number corners around a position.
 */
#include "bake/common/shading.h"

namespace Bake {
namespace {

float LatticeValue(int x, int y, int z) {
  uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u ^ z * 0xC2B2AE3Du;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash = (hash ^ hash >> 12) * 0x297A2D39u;
  // The top 16 bits run from 0 to 65535, which maps to -1 to 1.
  return (hash >> 16) / 32767.5f - 1;
}

}  // namespace

float Interpolate(std::initializer_list<Vector2> points, float x) {
  // There must be at least one point.
  Vector2 before = *points.begin();
  for (const Vector2 point : points) {
    if (x <= point.x) return Math::Lerp(before.y, point.y, Math::InverseLerp(before.x, point.x, x));
    before = point;
  }
  return before.y;
}

float SmoothNoise(Vector3 at) {
  const int x = Math::FloorToInt(at.x), y = Math::FloorToInt(at.y), z = Math::FloorToInt(at.z);
  // Blends along x, then y, then z; the easing levels off at whole numbers, so neighbouring cells
  // meet without a crease.
  const auto line = [&](int j, int k) {
    return Math::SmoothStep(LatticeValue(x, j, k), LatticeValue(x + 1, j, k), at.x - x);
  };
  const auto plane = [&](int k) { return Math::SmoothStep(line(y, k), line(y + 1, k), at.y - y); };
  return Math::SmoothStep(plane(z), plane(z + 1), at.z - z);
}

}  // namespace Bake
