#pragma once

#include <map>
#include <set>

#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/render/model.h"
#include "players/actions/animator_dispatcher.h"
#include "players/actions/footballer_actions.h"

namespace Torvesk::Kestrova {

/// The real skeleton and graph without a controller: stepped by hand, it follows its root motion and notes what it
/// hears.
class Puppet : public Component, public IAnimatorDispatcherClient {
 public:
  using Parameters = std::map<std::string, float>;

  static constexpr float kFrame = 1 / 60.0f;

  static Puppet& Create(std::string_view graph = kFootballerGraph) {
    Node& root = Node::Create("puppet");
    Assets::Load<Model>("models/footballer.glb")->InstantiateInto(root);
    Puppet* puppet = root.Add<Puppet>();
    puppet->animator = root.Add<Animator>(Assets::Load<AnimatorGraph>(graph));
    puppet->animator->SetApplyRootMotion(true);
    AnimatorDispatcher::AddToEveryState(*puppet->animator);
    puppet->Listen();
    return *puppet;
  }

  /// Puts him at the origin and at the start of a state, with these parameters set and all others at their defaults.
  void Begin(NameId state, const Parameters& parameters = {}, float normalizedTime = 0) {
    for (const auto& parameter : animator->Graph()->Parameters())
      animator->SetFloat(parameter.name, parameter.defaultValue);
    Set(parameters);
    animator->Play(state, 0, normalizedTime);
    animator->Evaluate(0);
    node->SetPositionAndRotation({}, {});
    heard.clear();
  }

  void Set(const Parameters& parameters) {
    for (const auto& [name, value] : parameters) animator->SetFloat(name, value);
  }

  void Run(float seconds) {
    for (; seconds > 1e-5f; seconds -= kFrame) animator->Evaluate(std::min(seconds, kFrame));
  }

  bool IsIn(NameId state) const { return animator->CurrentState().hash == state.hash && !animator->IsInTransition(); }
  /// Whether he came to rest in the state in time.
  bool RunTo(NameId state, float seconds = 3) {
    for (; seconds > 0 && !IsIn(state); seconds -= kFrame) animator->Evaluate(kFrame);
    return IsIn(state);
  }

  Vector3 At(std::string_view joint) const { return node->FindDescendant(joint)->Position(); }

  void AnimatorStateUpdate(int, float, AnimatorDispatcher&) override {}
  void AnimatorStateEntered(int hash, float, AnimatorDispatcher&) override { ++open[hash]; }
  void AnimatorStateExited(int hash, float, AnimatorDispatcher&) override { --open[hash]; }

  Ref<Animator> animator;
  /// Event names in order, apart from the ticks of a run.
  std::vector<std::string> heard;
  /// Entries minus exits, by state.
  std::map<int, int> open;

 private:
  void Listen() {
    std::set<std::string> names;
    for (const AnimationClip& clip : animator->Graph()->Clips()) {
      for (const AnimationEvent& event : clip.events) names.insert(event.name);
    }
    for (const std::string& name : names) {
      animator->ClipEvent(name).Subscribe(this, [this, name](int) {
        if (!name.starts_with("JoggingTick")) heard.push_back(name);
      });
    }
  }
};

}  // namespace Torvesk::Kestrova
