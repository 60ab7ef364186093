#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace Engine {

/// A scene as an editor would author it: `build` adds its nodes under the root, and creation callbacks run after it.
struct SceneDefinition {
  int index = -1;
  std::string name;
  std::function<void(Node& root)> build;
};

enum class LoadMode { Single, Additive };

/// A load under way.
struct SceneLoad {
  /// While false the load waits at progress 0.9, and so do those asked for after it.
  bool allowActivation = true;
  float progress = 0;
  /// Set once the new scene's first-frame callbacks have run, or the load has failed.
  bool isDone = false;
  Event<> completed;
};

class Scenes {
 public:
  /// It hides an earlier one of the same index or name.
  static void Register(SceneDefinition definition);
  static bool IsRegistered(std::string_view name);

  /// Takes effect at the start of a later frame. A single load replaces all but the kept nodes.
  static std::shared_ptr<SceneLoad> Load(int index, LoadMode mode = LoadMode::Single);
  static std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
  /// Removes an additive scene at the start of the next frame.
  static std::shared_ptr<SceneLoad> Unload(int index);
  static std::shared_ptr<SceneLoad> Unload(std::string_view name);
  static bool IsLoaded(std::string_view name);

  /// The scene that new top-level nodes join. Before the first load it is an unnamed one with index -1.
  static const SceneDefinition& Active();
  static void SetActive(std::string_view name);
  static Node& ActiveRoot();
  /// Scaled seconds since the last single load.
  static float TimeSinceLoad();

  /// Moves a node to the top of the tree that outlives every load.
  static void KeepAcrossLoads(Node& node);
  /// Of the kept tree and of each loaded scene.
  static std::vector<Node*> Roots();
  /// The same one by one, without a list: the kept tree's is the first. Any may be null.
  static std::size_t RootCount();
  static Node* RootAt(std::size_t index);

  template <class T>
  static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const Node* root : Roots()) {
      for (T* found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
  }
  template <class T>
  static T* Find(Inactive inactive = Inactive::Skip) {
    for (const Node* root : Roots()) {
      if (T* found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }
  /// These two see active nodes only.
  static Node* FindNode(std::string_view name);
  static Node* FindWithTag(std::string_view tag);

  /// After the scene's creation callbacks, before its first-frame callbacks.
  static Event<const SceneDefinition&, LoadMode>& Loaded();
  /// When a single load is about to replace the scenes, while they are still whole; it names the scene that comes.
  static Event<const SceneDefinition&>& Replacing();

 private:
  friend class World;

  static void AdvanceLoads();
  static void DestroyAll();
};

}  // namespace Engine
