#include "engine/scene/node.h"

namespace Engine {

void Node::SetLocalPosition(Vector3 position) {
  EditLocal().position = position;
  if (_driver) _driver->OnPositionSet(*this);
}

void Node::SetLocalRotation(Quaternion rotation) { EditLocal().rotation = rotation; }

void Node::SetLocalScale(Vector3 scale) { EditLocal().scale = scale; }

Vector3 Node::WorldScale() const {
  const Matrix4& matrix = WorldMatrix();
  return {Dot(matrix.Column(0), Right()), Dot(matrix.Column(1), Up()), Dot(matrix.Column(2), Forward())};
}

void Node::SetPosition(Vector3 position) {
  SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
  SetLocalRotation((Parent() ? _parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

void Node::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Node::LookAt(Vector3 target, Vector3 up) {
  const Vector3 direction = target - Position();
  if (direction != Vector3::kZero) SetRotation(Quaternion::LookRotation(direction, up));
}

void Node::RotateAround(Vector3 point, Vector3 axis, float angle) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
  // Undoing each level in turn is exact under any scale, and cheaper than inverting the matrix.
  const Pose& local = Local();
  const Vector3 inParent = Parent() ? _parent->InverseTransformPoint(world) : world;
  const Vector3 offset = inParent - local.position;
  // A level that only shifts, as most of a scene's groups do, would turn by the identity and divide by one, which
  // keeps every bit of an offset with neither a zero, whose sign might change, nor an infinity.
  const auto plain = [](float value) { return std::abs(value) > 0 && std::abs(value) < Math::kInfinity; };
  if (local.ShiftsOnly() && plain(offset.x) && plain(offset.y) && plain(offset.z)) return offset;
  Vector3 point = local.rotation.Inverse() * offset;
  for (int axis = 0; axis < 3; ++axis) point[axis] = local.scale[axis] == 0 ? 0 : point[axis] / local.scale[axis];
  return point;
}

void Node::SetPoseDriver(PoseDriver* driver) {
  _driver = driver;
  _poseStale = false;
}

Node::Pose& Node::EditLocal() {
  Local();
  Invalidate();
  return _local;
}

void Node::ResolvePose() const {
  _poseStale = false;
  if (_driver) _driver->ResolvePose(const_cast<Node&>(*this));
}

void Node::Recompute() const {
  const Pose& local = Local();
  _worldMatrix = Matrix4::Compose(local.position, local.rotation, local.scale);
  _worldRotation = local.rotation;
  if (const Node* parent = Parent()) {
    _worldMatrix = parent->WorldMatrix() * _worldMatrix;
    _worldRotation = parent->_worldRotation * _worldRotation;
  }
  _worldStale = false;
  ++_version;
}

void Node::InvalidateTree() {
  _worldStale = true;
  for (Node* child : _children) child->Invalidate();
}

}  // namespace Engine
