#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace Engine {

/// Supplies a node's local pose on demand, as an animator does for its bones and a UI rectangle for its position.
class PoseDriver {
 public:
  /// The pose is read after `Node::MarkPoseStale`: answer with `Node::SetDrivenPose`.
  virtual void ResolvePose(Node& node) = 0;
  /// Other code has set the node's position.
  virtual void OnPositionSet(Node& /*node*/) {}

 protected:
  ~PoseDriver() = default;
};

enum class Keep { World, Local };
enum class Inactive { Skip, Include };

/// A named place in a scene's tree, with a transform and components. Its parent owns it.
class Node final : public Object {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  /// A new node at the top of the active scene.
  static Node& Create(std::string name);
  Node& AddChild(std::string name, Vector3 localPosition = {});
  /// A new child with one component.
  template <std::derived_from<Component> T>
  T* AddChild(std::string childName, Vector3 localPosition = {}) {
    return AddChild(std::move(childName), localPosition).Add<T>();
  }

  /// Destroys the node and all below it at the frame's end.
  void Destroy();
  void DestroyAfter(float seconds);
  /// Runs the callbacks and empties the handles before it returns.
  void DestroyNow();
  void DestroyChildren();

  // Activity

  bool IsActive() const { return _active; }
  /// Active, and so are all its ancestors.
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Components

  /// Outside a prefab or a scene's builder, the creation callbacks run before this returns.
  template <std::derived_from<Component> T, class... Arguments>
  T* Add(Arguments&&... arguments) {
    BeginAttach();
    T* component = new T(std::forward<Arguments>(arguments)...);
    // Naming a callback yields the base's own type only when no class in between overrides it.
    using Inherited = void (Component::*)();
    constexpr bool kFixedStep = !requires { requires std::same_as<decltype(&T::FixedStep), Inherited>; };
    constexpr bool kUpdate = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
    constexpr bool kLateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    Attach(component, {kFixedStep, kUpdate, kLateUpdate});
    return component;
  }

  /// The searches take component classes and interfaces alike, and answer null when there is none.
  template <class T>
  T* Get() const {
    for (Component* component : _components) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAdd() {
    T* found = Get<T>();
    return found ? found : Add<T>();
  }
  /// This node first, then upwards.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParent<T>();
  }
  /// This node first, then depth first.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < _children.size(); ++i) {
      if (_children[i]->_active || inactive == Inactive::Include) found = _children[i]->GetInChildren<T>(inactive);
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    Collect(all, inactive);
    return all;
  }
  /// Into a list of the caller's, such as a pooled one in play.
  template <class T, class List>
  void GetAllInChildren(List& all, Inactive inactive = Inactive::Skip) const {
    Collect(all, inactive);
  }
  std::span<Component* const> Components() const { return _components; }

  // Tree

  /// Null at the top of a scene.
  Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  /// Null moves it to the top of its scene. It becomes the last child.
  void SetParent(Node* parent, Keep keep = Keep::World);
  /// The unseen node that holds the top of its scene.
  Node& SceneRoot();
  /// Not to be walked while children come or go.
  std::span<Node* const> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT_MAX); }
  /// True of the node itself too.
  bool IsWithin(const Node& ancestor) const;
  /// By a path of names from here, such as "hips/spine". Both searches see inactive nodes.
  Node* Find(std::string_view path) const;
  Node* FindDescendant(std::string_view wanted) const;
  /// "/canvas/window/title"
  std::string Path() const;

  // Transform

  Vector3 LocalPosition() const { return Local().position; }
  Quaternion LocalRotation() const { return Local().rotation; }
  Vector3 LocalEulerAngles() const { return LocalRotation().EulerAngles(); }
  Vector3 LocalScale() const { return Local().scale; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
  void SetLocalScale(Vector3 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale, scale}); }

  Vector3 Position() const { return WorldMatrix().Translation(); }
  Quaternion Rotation() const {
    Refresh();
    return _worldRotation;
  }
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  /// Along the node's own axes; exact unless a rotated node lies under an uneven scale.
  Vector3 WorldScale() const;
  Vector3 Forward() const { return Rotation() * Vector3::kForward; }
  Vector3 Right() const { return Rotation() * Vector3::kRight; }
  Vector3 Up() const { return Rotation() * Vector3::kUp; }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
  /// Does nothing when the node stands on the target.
  void LookAt(Vector3 target, Vector3 up = Vector3::kUp);
  /// By an offset in the world.
  void Move(Vector3 offset) { SetPosition(Position() + offset); }
  /// About its own axes.
  void Rotate(Vector3 angles) { SetLocalRotation((LocalRotation() * Quaternion::Euler(angles)).Normalized()); }
  void RotateAround(Vector3 point, Vector3 axis, float angle);

  const Matrix4& WorldMatrix() const {
    Refresh();
    return _worldMatrix;
  }
  Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().TransformPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const;
  /// Directions turn but are not scaled.
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

  /// Differs from its last reading whenever the world transform may have changed.
  std::uint32_t TransformVersion() const {
    Refresh();
    return _version;
  }

  /// The driver must remove itself before it is destroyed.
  void SetPoseDriver(PoseDriver* driver);
  PoseDriver* GetPoseDriver() const { return _driver; }
  /// The driver is asked for the pose when somebody next reads or writes it.
  void MarkPoseStale() {
    _poseStale = true;
    Invalidate();
  }
  void SetDrivenPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    _local = {position, rotation, scale};
    _poseStale = false;
    Invalidate();
  }

  /// Also for everything below.
  void SetLayerRecursively(int value);

  std::string name;
  std::string tag;
  /// 0 to 31. A new child starts on its parent's.
  int layer = 0;

 private:
  friend class Lifecycle;

  struct Pose {
    /// Neither turns nor scales, to the last bit.
    bool ShiftsOnly() const {
      return rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1 && scale.x == 1 && scale.y == 1 &&
             scale.z == 1;
    }

    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::kOne;
  };

  explicit Node(std::string name) : name(std::move(name)) {}

  void BeginAttach();
  void Attach(Component* component, Component::Ticks ticks);
  void Detach();
  void NotifyParentChanged();
  void NotifyChildrenChanged();

  template <class List>
  void Collect(List& all, Inactive inactive) const {
    using T = std::remove_pointer_t<typename List::value_type>;
    for (Component* component : _components) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    for (const Node* child : _children) {
      if (child->_active || inactive == Inactive::Include) child->Collect(all, inactive);
    }
  }

  const Pose& Local() const {
    if (_poseStale) ResolvePose();
    return _local;
  }
  Pose& EditLocal();
  void ResolvePose() const;
  void Refresh() const {
    if (_worldStale) Recompute();
  }
  void Recompute() const;
  /// Everything below a stale node is stale already.
  void Invalidate() {
    if (!_worldStale) InvalidateTree();
  }
  void InvalidateTree();

  Node* _parent = nullptr;
  std::vector<Node*> _children;
  std::vector<Component*> _components;
  PoseDriver* _driver = nullptr;

  Pose _local;
  mutable Matrix4 _worldMatrix;
  mutable Quaternion _worldRotation;
  mutable std::uint32_t _version = 0;
  mutable bool _worldStale = true;
  mutable bool _poseStale = false;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _ending = false;
};

inline Vector3 Component::Position() const { return node->Position(); }
inline Vector3 Component::Forward() const { return node->Forward(); }

}  // namespace Engine
