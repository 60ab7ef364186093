#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

/// Gives components their callbacks, from creation to destruction. The memory of whatever is destroyed stays until
/// the frame's end, so a callback may destroy anything, its own node included.
class Lifecycle {
 public:
  static Node& NewRoot(std::string name);
  /// Differs from its last reading whenever a node, in any world, may have gained a component.
  static std::uint64_t ComponentsAdded() { return _componentsAdded; }

  void BeginScope() { ++_scopeDepth; }
  void EndScope();
  void Added(Component& component);
  /// Brings the component's callbacks in line with its switches.
  void Sync(Component& component);
  /// After the node's flag or its parent has changed.
  void SyncActivity(Node& node);

  void DestroyLater(Node& node, double time);
  void DestroyLater(Component& component);
  void Destroy(Node& node);

  void FixedStep() { Tick(_fixedSteps, &Component::FixedStep); }
  void Update() { Tick(_updates, &Component::Update); }
  void LateUpdate() { Tick(_lateUpdates, &Component::LateUpdate); }
  void EndFrame();

  /// The node that the component now being constructed belongs to.
  Node* attaching = nullptr;

 private:
  struct Entry {
    Component* component;
    int order;
  };
  using List = std::vector<Entry>;

  struct DoomedNode {
    Ref<Node> node;
    double time;
  };

  static void Insert(List& list, Component& component);
  void Tick(const List& list, void (Component::*callback)());
  void RunFirstFrames();
  void SpreadActivity(Node& node, bool parentActive);
  /// Syncs the entries of `_changed` from this one on, and drops them.
  void SyncChanged(std::size_t first);
  void End(Component& component);
  void EndTree(Node& node);
  void Destroy(Component& component);
  void FreeDestroyed();

  static inline std::uint64_t _componentsAdded = 0;

  int _scopeDepth = 0;
  List _held;
  /// A stack of batches, as callbacks may switch further nodes.
  List _changed;
  List _firstFrames, _fixedSteps, _updates, _lateUpdates;
  std::vector<DoomedNode> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Object>> _destroyed;
};

}  // namespace Engine
