#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/quaternion.h"

// Bullet's formulas hold in either handedness, so values pass through unchanged.
namespace Engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vector3 position, Quaternion q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace Engine
