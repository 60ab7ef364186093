#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/graph_definition.h"
#include "engine/animation/name_id.h"

namespace Engine {

/// A checked graph with its names resolved to indices. It never changes, so any number of animators share it.
class AnimatorGraph {
 public:
  static constexpr int kNone = -1;
  static constexpr std::size_t kMostLayers = 32;

  struct Parameter {
    std::string name;
    bool isTrigger = false;
    float defaultValue = 0;
  };

  /// A property that some clip animates.
  struct PropertySlot {
    std::string path;
    const AnimatedProperty* property = nullptr;
  };

  /// A clip's tracks by the graph's bone and property numbers; null where it has none.
  struct Clip {
    const AnimationClip* source = nullptr;
    std::vector<const BoneTrack*> bones;
    std::vector<const PropertyTrack*> properties;
  };

  /// A clip, a blend of other motions, or nothing.
  struct Motion {
    const Clip* clip = nullptr;
    bool mirror = false;
    int xParameter = kNone, yParameter = kNone;
    /// By rising x, in a blend by one parameter.
    std::vector<Motion> children;
    Vector2 position;
  };

  struct Condition {
    enum class Test { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

    bool Holds(std::span<const float> parameters) const {
      const float current = parameters[parameter];
      switch (test) {
        case Test::Less: return current < value;
        case Test::LessOrEqual: return current <= value;
        case Test::Greater: return current > value;
        case Test::GreaterOrEqual: return current >= value;
        case Test::Equal: return current == value;
        case Test::NotEqual: break;
      }
      return current != value;
    }

    int parameter = kNone;
    Test test = Test::NotEqual;
    float value = 0;
  };

  /// Kept small, since every frame tests dozens of them.
  struct Transition {
    /// Of its name, by default "source -> target".
    int hash = 0;
    /// The number of a state of the same layer.
    int target = 0;
    /// Where its conditions lie among the layer's.
    int firstCondition = 0, conditionCount = 0;
    std::optional<float> exitTime;
    float duration = 0, offset = 0;
    bool interrupts = false, inStep = false;
  };

  struct State {
    bool HasTag(std::string_view tag) const;

    std::string name;
    int hash = 0;
    Motion motion;
    bool latch = false, wholeTurn = false;
    float speed = 1;
    int speedParameter = kNone, phaseParameter = kNone, mirrorParameter = kNone;
    std::vector<std::string> tags;
    /// The ways out, by priority.
    std::vector<Transition> transitions;
  };

  struct Layer {
    /// The state's number, or `kNone`.
    int FindState(NameId state) const;
    std::span<const Condition> ConditionsOf(const Transition& transition) const {
      return std::span(conditions).subspan(transition.firstCondition, transition.conditionCount);
    }

    std::string name;
    std::vector<std::string> mask;
    std::vector<State> states;
    /// Those of all its transitions, side by side, since every frame tests many of them.
    std::vector<Condition> conditions;
    /// The most clips that one of its states plays at once.
    int widestBlend = 1;
  };

  /// Throws `AssetError` when the definition names something that it does not hold.
  static std::shared_ptr<const AnimatorGraph> Create(GraphDefinition definition);
  /// The usual graph of a widget: a state for each clip, entered at once by the trigger of the same name. It starts in
  /// the state `first`, or else with nothing playing. A clip named in `conditions` plays while a bool is set ("open")
  /// or clear ("!open") instead.
  static std::shared_ptr<const AnimatorGraph> Triggered(std::vector<AnimationClip> clips, const std::string& first = {},
                                                        const std::map<std::string, std::string>& conditions = {});
  static std::shared_ptr<AnimatorGraph> Decode(const AssetFile& file);

  explicit AnimatorGraph(GraphDefinition definition);
  AnimatorGraph(const AnimatorGraph&) = delete;

  std::span<const AnimationClip> Clips() const { return _sourceClips; }
  const AnimationClip* FindClip(std::string_view name) const;
  std::span<const Layer> Layers() const { return _layers; }
  std::span<const Parameter> Parameters() const { return _parameters; }
  /// The parameter's number, or `kNone`.
  int FindParameter(NameId name) const;
  std::span<const std::string> Bones() const { return _bones; }
  int MirrorOf(int bone) const { return _mirrorOfBone[bone]; }
  std::span<const PropertySlot> Properties() const { return _properties; }

 private:
  void AddParameters(const GraphDefinition& definition);
  void IndexTracks();
  int AddBone(const std::string& name);
  int AddProperty(const PropertyTrack& track);
  Layer CompileLayer(const LayerDefinition& definition) const;
  State CompileState(const StateDefinition& definition) const;
  Motion CompileMotion(const MotionDefinition& definition) const;
  void AddTransition(Layer& layer, const TransitionDefinition& definition) const;
  Condition CompileCondition(const std::string& text) const;
  /// `kNone` for no name; throws for an unknown one.
  int RequireParameter(const std::string& name) const;

  std::vector<AnimationClip> _sourceClips;
  std::vector<Clip> _clips;
  std::vector<Parameter> _parameters;
  /// The numbers of the parameters by hash, open addressed: a hash starts looking at the slot of its low bits, and an
  /// empty slot has the hash 0, which none has.
  std::vector<std::pair<int, int>> _parameterSlots;
  std::vector<std::string> _bones;
  std::vector<int> _mirrorOfBone;
  std::vector<PropertySlot> _properties;
  std::vector<Layer> _layers;
};

}  // namespace Engine
