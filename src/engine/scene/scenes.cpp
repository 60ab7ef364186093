/*
 * Keeps each world's registered scenes, the roots of its open ones and a queue of requests. Load
 * and Unload merely queue a request and hand back its SceneLoad. AdvanceLoads carries requests out
 * in the order asked, opening or closing scenes, and reports each as done on its next call. The
 * kept tree stands outside the list of open scenes, so replacing them leaves it alone. Lookups by
 * name or tag walk the kept tree first, then the scenes in the order they were opened.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>

#include "engine/scene/lifecycle.h"
#include "engine/scene/prefab.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kHeldProgress = 0.9f;

struct OpenScene {
  const SceneDefinition* definition;
  Ref<Node> root;
};

struct Request {
  enum class Kind { Single, Additive, Unload };

  Kind kind;
  /// Null when no scene has the name that was asked for.
  const SceneDefinition* definition;
  // Shared with the caller, who may change allowActivation or drop it. The request, and then the
  // finishing list, keep it alive until completed is raised.
  std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
};

struct Stage {
  template <class Key>
  const SceneDefinition* Find(Key SceneDefinition::*field, const auto& key) const {
    const auto found = std::ranges::find_if(definitions, [&](const auto& each) { return each.*field == key; });
    return found == definitions.end() ? nullptr : &*found;
  }

  template <class Key>
  std::shared_ptr<SceneLoad> Ask(Request::Kind kind, Key SceneDefinition::*field, const auto& key) {
    const SceneDefinition* definition = Find(field, key);
    if (!definition) Log::Error("there is no scene {}", key);
    // An unknown key is queued too, with a null definition, so the caller still gets a load that
    // completes in its turn.
    requests.push_back({kind, definition});
    return requests.back().load;
  }

  const OpenScene* FindOpen(std::string_view name) const {
    const auto found = std::ranges::find_if(open, [&](const OpenScene& each) { return each.definition->name == name; });
    return found == open.end() ? nullptr : &*found;
  }

  void Open(const SceneDefinition& definition, LoadMode mode) {
    if (mode == LoadMode::Single) replacing.Raise(definition);
    const std::vector<OpenScene> replaced = mode == LoadMode::Single ? open : std::vector<OpenScene>();
    for (const OpenScene& scene : replaced) scene.root->DestroyNow();
    // A root's handle reads null once the node is destroyed, which is how closed scenes are found.
    // An additive load destroys nothing here but still drops scenes whose root is already gone.
    std::erase_if(open, [](const OpenScene& scene) { return !scene.root; });

    Node& root = Lifecycle::NewRoot(definition.name);
    open.push_back({&definition, root});
    // This comes before build, so that prefabs instantiated there without a parent join the new
    // scene. In an additive load they join the scene that was active already.
    if (mode == LoadMode::Single) {
      active = open.back();
      loadTime = Time::Now();
    }
    {
      // The scope closes before loaded is raised, so the creation callbacks run first, after build
      // has wired the whole tree.
      const CreationScope scope;
      definition.build(root);
    }
    loaded.Raise(definition, mode);
  }

  void Close(const SceneDefinition& definition) {
    const OpenScene* scene = FindOpen(definition.name);
    // The last open scene stays, so there is one left to become active. The match is by name: if a
    // scene was added twice, the earlier copy goes.
    if (!scene || open.size() == 1) return;
    scene->root->DestroyNow();
    std::erase_if(open, [](const OpenScene& each) { return !each.root; });
    if (!active.root) active = open.front();
  }

  const SceneDefinition unnamed;
  // A deque, because adding at the front leaves its elements in place, and requests and open
  // scenes hold pointers to them.
  std::deque<SceneDefinition> definitions;
  Ref<Node> kept = Lifecycle::NewRoot("kept");
  OpenScene active{&unnamed, Lifecycle::NewRoot("")};
  // Copied from active, which must therefore be declared first. The unnamed scene counts as open
  // until a single load replaces it or it is unloaded.
  std::vector<OpenScene> open{active};
  std::deque<Request> requests;
  /// Carried out in the last frame, which also gave them their first-frame callbacks.
  std::vector<std::shared_ptr<SceneLoad>> finishing;
  float loadTime = 0;
  Event<const SceneDefinition&, LoadMode> loaded;
  Event<const SceneDefinition&> replacing;
};

Request::Kind KindOf(LoadMode mode) {
  return mode == LoadMode::Single ? Request::Kind::Single : Request::Kind::Additive;
}

Node* FindActive(std::string Node::*field, std::string_view wanted, std::span<Node* const> nodes) {
  for (Node* node : nodes) {
    if (!node->IsActive()) continue;
    // A scene's root is searched but never matches itself. The walk is depth first, so a parent
    // wins over its children, and an inactive node hides its whole subtree.
    if (node != &node->SceneRoot() && node->*field == wanted) return node;
    if (Node* found = FindActive(field, wanted, node->Children())) return found;
  }
  return nullptr;
}

}  // namespace

Node& ParentOrScene(Node* parent) { return parent ? *parent : Scenes::ActiveRoot(); }

void Scenes::Register(SceneDefinition definition) { PerWorld<Stage>().definitions.push_front(std::move(definition)); }

bool Scenes::IsRegistered(std::string_view name) { return PerWorld<Stage>().Find(&SceneDefinition::name, name); }

std::shared_ptr<SceneLoad> Scenes::Load(int index, LoadMode mode) {
  return PerWorld<Stage>().Ask(KindOf(mode), &SceneDefinition::index, index);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadMode mode) {
  return PerWorld<Stage>().Ask(KindOf(mode), &SceneDefinition::name, name);
}

std::shared_ptr<SceneLoad> Scenes::Unload(int index) {
  return PerWorld<Stage>().Ask(Request::Kind::Unload, &SceneDefinition::index, index);
}

std::shared_ptr<SceneLoad> Scenes::Unload(std::string_view name) {
  return PerWorld<Stage>().Ask(Request::Kind::Unload, &SceneDefinition::name, name);
}

bool Scenes::IsLoaded(std::string_view name) { return PerWorld<Stage>().FindOpen(name); }

const SceneDefinition& Scenes::Active() { return *PerWorld<Stage>().active.definition; }

void Scenes::SetActive(std::string_view name) {
  Stage& stage = PerWorld<Stage>();
  if (const OpenScene* scene = stage.FindOpen(name)) stage.active = *scene;
}

Node& Scenes::ActiveRoot() { return *PerWorld<Stage>().active.root; }

float Scenes::TimeSinceLoad() { return Time::Now() - PerWorld<Stage>().loadTime; }

void Scenes::KeepAcrossLoads(Node& node) { node.SetParent(PerWorld<Stage>().kept); }

std::vector<Node*> Scenes::Roots() {
  const Stage& stage = PerWorld<Stage>();
  std::vector<Node*> roots{stage.kept};
  for (const OpenScene& scene : stage.open) roots.push_back(scene.root);
  // A root destroyed since it was listed reads as null and is left out, so callers can use each
  // pointer unchecked.
  std::erase(roots, nullptr);
  return roots;
}

std::size_t Scenes::RootCount() { return PerWorld<Stage>().open.size() + 1; }

Node* Scenes::RootAt(std::size_t index) {
  const Stage& stage = PerWorld<Stage>();
  if (index == 0) return stage.kept;
  // Index 0 is the kept tree, so scene i sits at i + 1. With two scenes open, 1 and 2 are theirs
  // and 3 gives null.
  return index - 1 < stage.open.size() ? stage.open[index - 1].root : nullptr;
}

Node* Scenes::FindNode(std::string_view name) { return FindActive(&Node::name, name, Roots()); }

Node* Scenes::FindWithTag(std::string_view tag) { return FindActive(&Node::tag, tag, Roots()); }

Event<const SceneDefinition&, LoadMode>& Scenes::Loaded() { return PerWorld<Stage>().loaded; }

Event<const SceneDefinition&>& Scenes::Replacing() { return PerWorld<Stage>().replacing; }

void Scenes::AdvanceLoads() {
  Stage& stage = PerWorld<Stage>();
  // Counted before any callback runs, so that what callbacks ask for waits until the next call.
  // With A and B queued, a request for C made while A opens is left for later.
  const std::size_t asked = stage.requests.size();
  for (const std::shared_ptr<SceneLoad>& load : std::exchange(stage.finishing, {})) {
    load->progress = 1;
    load->isDone = true;
    load->completed.Raise();
  }

  for (std::size_t i = 0; i < asked; ++i) {
    const Request request = stage.requests.front();
    request.load->progress = kHeldProgress;
    // The held request stays at the front and blocks those behind it, which keeps the order. This
    // applies to unloads as well.
    if (!request.load->allowActivation) return;
    stage.requests.pop_front();
    stage.finishing.push_back(request.load);
    if (!request.definition) continue;
    if (request.kind == Request::Kind::Unload) {
      stage.Close(*request.definition);
    } else {
      stage.Open(*request.definition, request.kind == Request::Kind::Single ? LoadMode::Single : LoadMode::Additive);
    }
  }
}

void Scenes::DestroyAll() {
  // The kept nodes go last: the scenes' own callbacks may still call on them.
  const std::vector<Node*> roots = Roots();
  // Roots lists the kept tree first, so going backwards from kept, A, B destroys B, then A, then
  // kept.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) (*root)->DestroyNow();
}

}  // namespace Engine
