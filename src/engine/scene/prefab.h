#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/node.h"

namespace Engine {

/// Holds back the creation callbacks of the components added during its life, so that they can be wired first.
/// Scopes nest; the callbacks run when the outermost ends.
class CreationScope {
 public:
  CreationScope();
  CreationScope(const CreationScope&) = delete;
  CreationScope& operator=(const CreationScope&) = delete;
  ~CreationScope();
};

/// `parent`, or for null the root of the active scene.
Node& ParentOrScene(Node* parent);

/// A function that builds a subtree under a parent, wires its fields and returns its main component (or its node).
///
///     Ref<Cone> ConePrefab(Node& parent) {
///       Cone* cone = parent.AddChild<Cone>("cone");
///       cone->body = cone->node->Add<RigidBody>();
///       return cone;
///     }
///     level->conePrefab = ConePrefab;
///     conePrefab.Instantiate(node);
template <class T>
class Prefab {
 public:
  Prefab() = default;
  template <class F>
  requires std::is_invocable_v<F&, Node&> Prefab(F build) : _build(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(_build); }

  /// Creation callbacks have run when this returns, unless it is called from another prefab.
  Ref<T> Instantiate(Node* parent = nullptr) const {
    const CreationScope scope;
    return _build(ParentOrScene(parent));
  }

  /// Places it in the world before the callbacks run.
  Ref<T> Instantiate(Vector3 position, Quaternion rotation = {}, Node* parent = nullptr) const {
    const CreationScope scope;
    Ref<T> made = Instantiate(parent);
    if constexpr (std::is_same_v<T, Node>) {
      made->SetPositionAndRotation(position, rotation);
    } else {
      made->node->SetPositionAndRotation(position, rotation);
    }
    return made;
  }

 private:
  std::function<Ref<T>(Node&)> _build;
};

}  // namespace Engine
