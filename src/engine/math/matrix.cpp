/*
 * Builds and applies 4x4 transforms, leaving most of the algebra to glm. Matrix4 stays the type
 * that callers see: its floats are copied into a glm::mat4 for the work and copied back for the
 * result, and no state outlives a call.
 */
#include "engine/math/matrix.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/trigonometry.h"

namespace Engine {
namespace {

// Copies the bits as they lie, which works because both types hold sixteen floats column by
// column.
glm::mat4 ToGlm(const Matrix4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Matrix4 FromGlm(const glm::mat4& matrix) { return std::bit_cast<Matrix4>(matrix); }

}  // namespace

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
  // Scaling whole columns of the rotation applies the scale before the turn.
  return FromGlm({glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
                  glm::vec4(position.x, position.y, position.z, 1)});
}

// glm's left-handed projection onto -1..1, step for step, with a tangent that rounds alike on every processor: the
// touches that the projection turns into places on the pitch must be the same on all.
Matrix4 Matrix4::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
  const float tanHalf = Math::Tan(fieldOfView * Math::kDegToRad / 2);
  glm::mat4 result(0);
  result[0][0] = 1 / (aspect * tanHalf);
  result[1][1] = 1 / tanHalf;
  result[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
  // Copies z into w for the later division. With planes at 1 and 3 the depth terms are 2 and -3: z
  // = 1 gives (2 - 3) / 1 = -1, z = 3 gives (6 - 3) / 3 = 1.
  result[2][3] = 1;
  result[3][2] = -(2 * farPlane * nearPlane) / (farPlane - nearPlane);
  return FromGlm(result);
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Vector3 Matrix4::ProjectPoint(Vector3 p) const {
  const Vector4 projected = *this * Vector4(p, 1);
  return projected.w != 0 ? projected.XYZ() / projected.w : Vector3{};
}

Matrix4 Matrix4::Inverse() const {
  const glm::mat4 matrix = ToGlm(*this);
  // Subnormal, infinite and NaN determinants count as having no inverse too: a uniform scale of
  // 1e-13 gives about 1e-39, hence zeros.
  return FromGlm(std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : glm::mat4(0));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const { return FromGlm(ToGlm(*this) * ToGlm(other)); }

Vector4 Matrix4::operator*(Vector4 v) const {
  return std::bit_cast<Vector4>(ToGlm(*this) * std::bit_cast<glm::vec4>(v));
}

}  // namespace Engine
