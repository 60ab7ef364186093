/*
 * Builds, rearranges and takes apart the node tree and tells components about it. A node owns its
 * children and components through raw pointers, so moving a node between lists moves its
 * ownership. Callbacks for creation, activity and destruction go through `Lifecycle`, while parent
 * and child notifications are sent from here.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <bit>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace Engine {

Node::~Node() {
  // Last added goes first, and the node's own components go before its children.
  for (auto component = _components.rbegin(); component != _components.rend(); ++component) delete *component;
  _components.clear();
  for (Node* child : _children) delete child;
}

Node& Node::Create(std::string name) { return Scenes::ActiveRoot().AddChild(std::move(name)); }

Node& Node::AddChild(std::string childName, Vector3 localPosition) {
  Node& child = *new Node(std::move(childName));
  child._parent = this;
  // Copied without a sync, as the new node has no components to call back.
  child._activeInHierarchy = _activeInHierarchy;
  child._local.position = localPosition;
  child.layer = layer;
  _children.push_back(&child);
  // Both keep room for one more, so that hanging the ball on a hand or a foot does not reach the heap.
  for (Node* node : {this, &child}) node->_children.reserve(std::bit_ceil(node->_children.size() + 1));
  NotifyChildrenChanged();
  return child;
}

void Node::Destroy() { DestroyAfter(0); }

void Node::DestroyAfter(float seconds) { PerWorld<Lifecycle>().DestroyLater(*this, Time::PreciseNow() + seconds); }

void Node::DestroyNow() { PerWorld<Lifecycle>().Destroy(*this); }

void Node::DestroyChildren() {
  // `Destroy` merely queues the child, so the list does not change during the walk.
  for (Node* child : _children) child->Destroy();
}

void Node::SetActive(bool active) {
  if (std::exchange(_active, active) != active) PerWorld<Lifecycle>().SyncActivity(*this);
}

void Node::BeginAttach() { PerWorld<Lifecycle>().attaching = this; }

void Node::Attach(Component* component, Component::Ticks ticks) {
  component->_ticks = ticks;
  // Listed before `Added`, whose callbacks may already search the node for this component.
  _components.push_back(component);
  PerWorld<Lifecycle>().Added(*component);
}

void Node::Detach() {
  Node* parent = std::exchange(_parent, nullptr);
  if (!parent) return;
  std::erase(parent->_children, this);
  parent->NotifyChildrenChanged();
}

void Node::SetParent(Node* parent, Keep keep) {
  if (!parent) parent = &SceneRoot();
  if (parent == _parent || _ending) return;
  if (parent->IsWithin(*this)) return Log::Error("{} cannot become its own descendant", Path());

  // Read before detaching, because the world pose is derived from the old ancestors.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  Detach();
  _parent = parent;
  parent->_children.push_back(this);
  Invalidate();
  if (keep == Keep::World) {
    SetRotation(rotation);
    // With a local scale of one, `WorldScale` yields what the ancestors contribute. A node of
    // world scale 6 under an inherited 2 gets a local 3; an inherited 0 gives 0 instead of a
    // division by zero. The rotation is set first, since the scale is measured along the node's
    // own axes.
    _local.scale = Vector3::kOne;
    Invalidate();
    const Vector3 inherited = WorldScale();
    for (int axis = 0; axis < 3; ++axis) _local.scale[axis] = inherited[axis] == 0 ? 0 : scale[axis] / inherited[axis];
    Invalidate();
  }
  NotifyParentChanged();
  // After the notification, so that a driver judges the position by the new parent.
  if (keep == Keep::World) SetPosition(position);
  parent->NotifyChildrenChanged();
  // Last, so that callbacks caused by the new parent's activity see the node in its final place.
  PerWorld<Lifecycle>().SyncActivity(*this);
}

void Node::NotifyParentChanged() {
  // By index, since a callback may add components and reallocate the list.
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnParentChanged();
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyParentChanged();
}

void Node::NotifyChildrenChanged() {
  // Stops as soon as a callback destroys this node.
  for (std::size_t i = 0; i < _components.size() && !_ending; ++i) _components[i]->OnChildrenChanged();
}

Node& Node::SceneRoot() { return _parent ? _parent->SceneRoot() : *this; }

int Node::SiblingIndex() const {
  return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  std::vector<Node*>& siblings = _parent->_children;
  std::erase(siblings, this);
  // Clamped after the removal: of four siblings three remain, so `INT_MAX` becomes 3, the end.
  siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
  _parent->NotifyChildrenChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Node* child : _children) {
    if (child->name != path.substr(0, slash)) continue;
    // When a match lacks the rest of the path, the search goes on to later siblings of the same
    // name.
    if (Node* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) const {
  for (Node* child : _children) {
    // Depth first: a child's whole subtree is searched before its next sibling.
    if (Node* found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

// The scene's root yields an empty string, so paths start with a slash and omit its name.
std::string Node::Path() const { return _parent ? _parent->Path() + '/' + name : std::string(); }

void Node::SetLayerRecursively(int value) {
  layer = value;
  for (Node* child : _children) child->SetLayerRecursively(value);
}

}  // namespace Engine
