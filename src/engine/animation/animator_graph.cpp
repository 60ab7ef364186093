/*
 * Compiles a written graph definition into the form that animators play, with names resolved to
 * indices and pointers. Decode first gathers the clips: those in the file itself, then those of
 * the clip files, then the derived ones. The constructor sorts events, numbers the parameters,
 * builds a track table for each clip and compiles the layers last, because states and transitions
 * look up what the earlier steps have stored. A name that is not found ends in an AssetError,
 * which within a layer also tells the way to it.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <sstream>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

constexpr std::string_view kAnyState = "*";
/// In the order of `Condition::Test`.
constexpr std::array<std::string_view, 6> kOperators{"<", "<=", ">", ">=", "==", "!="};

/// A clip under another name and with other events.
struct DerivedClip {
  void Describe(Archive& a) { a("name", name)("from", from)("events", events); }

  std::string name, from;
  std::vector<AnimationEvent> events;
};

struct GraphFile {
  void Describe(Archive& a) {
    a("clipFiles", clipFiles)("derivedClips", derivedClips);
    graph.Describe(a);
  }

  std::vector<std::string> clipFiles;
  std::vector<DerivedClip> derivedClips;
  GraphDefinition graph;
};

/// The index of the first element whose `member` equals `value`, or `kNone`.
template <class Range, class Value, class Member = std::identity>
int IndexOf(const Range& range, const Value& value, Member member = {}) {
  const auto found = std::ranges::find(range, value, member);
  return found != range.end() ? static_cast<int>(found - range.begin()) : AnimatorGraph::kNone;
}

int Require(int index, std::string_view kind, std::string_view name) {
  if (index == AnimatorGraph::kNone) throw AssetError(fmt::format("no {} \"{}\"", kind, name));
  return index;
}

/// Runs a step of the compilation and puts its place in front of any error.
template <class Step>
void Within(std::string_view kind, std::string_view name, Step step) {
  // Nested calls add their places from the inside out, as in: layer "Base": state "Run": no clip
  // "run". Other kinds of exception pass through unchanged.
  try {
    step();
  } catch (const AssetError& error) {
    throw AssetError(fmt::format("{} \"{}\": {}", kind, name, error.what()));
  }
}

int CountClips(const AnimatorGraph::Motion& motion) {
  int count = motion.clip ? 1 : 0;
  for (const AnimatorGraph::Motion& child : motion.children) count += CountClips(child);
  return count;
}

}  // namespace

bool AnimatorGraph::State::HasTag(std::string_view tag) const { return IndexOf(tags, tag) != kNone; }

// Compares hashes only, so CompileLayer also refuses two different names that hash alike.
int AnimatorGraph::Layer::FindState(NameId state) const { return IndexOf(states, state.hash, &State::hash); }

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Create(GraphDefinition definition) {
  return std::make_shared<AnimatorGraph>(std::move(definition));
}

// Makes one layer with a state per clip, each reachable from any state. A clip without an entry in
// conditions gets a trigger of its own name; another is entered when its condition holds. With the
// clips idle, run and jump and the conditions idle = "!moving" and run = "moving", the graph has
// the bool moving and the trigger jump.
std::shared_ptr<const AnimatorGraph> AnimatorGraph::Triggered(std::vector<AnimationClip> clips,
                                                              const std::string& first,
                                                              const std::map<std::string, std::string>& conditions) {
  GraphDefinition graph{.clips = std::move(clips), .layers = {{}}};
  LayerDefinition& layer = graph.layers.front();
  layer.states.push_back({.name = first, .clip = first});
  for (const AnimationClip& clip : graph.clips) {
    const bool triggered = !conditions.contains(clip.name);
    const std::string& when = triggered ? clip.name : conditions.at(clip.name);
    // A negated condition declares nothing: it relies on another clip to name the plain flag, or
    // CompileCondition finds no parameter. Declaring the flag here as well would make it a
    // duplicate.
    if (!when.starts_with('!')) (triggered ? graph.triggers : graph.bools).push_back(when);
    if (clip.name != first) layer.states.push_back({.name = clip.name, .clip = clip.name});
    // With self, a trigger restarts the state that already plays. For a bool it is off, or the
    // state would start over at each evaluation while the flag is set.
    layer.transitions.push_back(
        {.from = {std::string(kAnyState)}, .to = clip.name, .when = {when}, .duration = 0, .self = triggered});
  }
  return Create(std::move(graph));
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::Decode(const AssetFile& file) {
  GraphFile contents;
  file.ReadJson(contents);
  std::vector<AnimationClip>& clips = contents.graph.clips;
  for (const std::string& path : contents.clipFiles) {
    const auto clipFile = Assets::Load<ClipFile>(path);
    if (!clipFile) throw AssetError(fmt::format("clipFiles: cannot load \"{}\"", path));
    clips.insert(clips.end(), clipFile->clips.begin(), clipFile->clips.end());
  }
  for (DerivedClip& derived : contents.derivedClips) {
    // A copy, since push_back below may move the list. Each result joins clips at once, so a
    // derived clip may build on an earlier one. Where names repeat, the first clip is taken.
    AnimationClip clip = clips[Require(IndexOf(clips, derived.from, &AnimationClip::name), "clip", derived.from)];
    clip.name = derived.name;
    clip.events = std::move(derived.events);
    clips.push_back(std::move(clip));
  }
  return std::make_shared<AnimatorGraph>(std::move(contents.graph));
}

AnimatorGraph::AnimatorGraph(GraphDefinition definition) : _sourceClips(std::move(definition.clips)) {
  if (definition.layers.empty() || definition.layers.size() > kMostLayers) {
    throw AssetError(fmt::format("a graph has 1 to {} layers", kMostLayers));
  }
  // Sorted before anything takes pointers into the clips; once IndexTracks has run, _sourceClips
  // must not change, as the compiled clips point into it. Events at the same time keep their
  // written order.
  for (AnimationClip& clip : _sourceClips) std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
  AddParameters(definition);
  IndexTracks();
  for (const LayerDefinition& layer : definition.layers) {
    Within("layer", layer.name, [&] { _layers.push_back(CompileLayer(layer)); });
  }
}

const AnimationClip* AnimatorGraph::FindClip(std::string_view name) const {
  const int index = IndexOf(_sourceClips, name, &AnimationClip::name);
  return index != kNone ? &_sourceClips[index] : nullptr;
}

// Probes one slot after another, from the one that the low bits of the hash give. A slot with hash
// 0 is empty and ends the search; AddParameters leaves at least one, or the loop would not stop
// for an unknown name.
int AnimatorGraph::FindParameter(NameId name) const {
  if (_parameterSlots.empty()) return kNone;
  const std::size_t mask = _parameterSlots.size() - 1;
  for (std::size_t slot = static_cast<std::uint32_t>(name.hash) & mask;; slot = (slot + 1) & mask) {
    const auto [hash, parameter] = _parameterSlots[slot];
    if (hash == name.hash) return parameter;
    if (hash == 0) return kNone;
  }
}

int AnimatorGraph::RequireParameter(const std::string& name) const {
  return name.empty() ? kNone : Require(FindParameter(name), "parameter", name);
}

void AnimatorGraph::AddParameters(const GraphDefinition& definition) {
  std::size_t count = 0;
  for (const auto* names : {&definition.floats, &definition.ints, &definition.bools, &definition.triggers}) {
    count += names->size();
  }
  // At most half full, so that a search seldom looks past its first slot.
  _parameterSlots.assign(std::bit_ceil(2 * count + 1), {0, kNone});
  // Five parameters give bit_ceil(11) = 16 slots and a mask of 15; none give 1 slot and a mask of
  // 0. The size must be a power of two for the mask to work as a remainder.
  const std::size_t mask = _parameterSlots.size() - 1;
  for (const auto* names : {&definition.floats, &definition.ints, &definition.bools, &definition.triggers}) {
    for (const std::string& name : *names) {
      // All four kinds share one set of names: a bool and a trigger cannot have the same name, nor
      // two names the same hash.
      if (FindParameter(name) != kNone) throw AssetError(fmt::format("two parameters \"{}\"", name));
      const int hash = NameHash(name);
      std::size_t slot = static_cast<std::uint32_t>(hash) & mask;
      while (_parameterSlots[slot].first != 0) slot = (slot + 1) & mask;
      _parameterSlots[slot] = {hash, static_cast<int>(_parameters.size())};
      _parameters.push_back({.name = name, .isTrigger = names == &definition.triggers});
    }
  }
  for (const auto& [name, value] : definition.defaults) {
    _parameters[Require(FindParameter(name), "parameter", name)].defaultValue = value;
  }
}

// Lists the bone and its mirrored twin, even if no clip moves the twin. For a first pair that
// mirror each other, the bone gets 0 and the twin 1; the twin's own call finds 0 already listed,
// which ends the recursion, and _mirrorOfBone becomes {1, 0}. The bone must therefore be listed
// before the call for its twin.
int AnimatorGraph::AddBone(const std::string& name) {
  if (const int known = IndexOf(_bones, name); known != kNone) return known;
  const int bone = static_cast<int>(_bones.size());
  _bones.push_back(name);
  _mirrorOfBone.push_back(bone);
  const int twin = AddBone(MirroredBoneName(name));
  _mirrorOfBone[bone] = twin;
  return bone;
}

int AnimatorGraph::AddProperty(const PropertyTrack& track) {
  const auto known = std::ranges::find_if(_properties, [&](const PropertySlot& slot) {
    return slot.property == track.property && slot.path == track.path;
  });
  if (known != _properties.end()) return static_cast<int>(known - _properties.begin());
  _properties.push_back({track.path, track.property});
  return static_cast<int>(_properties.size()) - 1;
}

void AnimatorGraph::IndexTracks() {
  const auto put = [](auto& tracks, int slot, const auto& track) {
    // Slots in between are filled with null, which marks a bone or property that the clip does not
    // move.
    if (slot >= static_cast<int>(tracks.size())) tracks.resize(slot + 1);
    tracks[slot] = &track;
  };
  for (const AnimationClip& source : _sourceClips) {
    Clip& clip = _clips.emplace_back(Clip{.source = &source});
    for (const PropertyTrack& track : source.properties) put(clip.properties, AddProperty(track), track);
    if (!source.motion) continue;
    for (const BoneTrack& track : source.motion->bones) put(clip.bones, AddBone(track.bone), track);
  }
  // Only now is the number of bones and properties known. A first clip with 3 bones is widened
  // when later ones add more, so that one index fits the tables of all clips.
  for (Clip& clip : _clips) {
    clip.bones.resize(_bones.size());
    clip.properties.resize(_properties.size());
  }
}

AnimatorGraph::Layer AnimatorGraph::CompileLayer(const LayerDefinition& definition) const {
  if (definition.states.empty()) throw AssetError("a layer needs a state");
  Layer layer{.name = definition.name, .mask = definition.mask};
  for (const StateDefinition& state : definition.states) {
    if (layer.FindState(state.name) != kNone) throw AssetError(fmt::format("two states \"{}\"", state.name));
    Within("state", state.name, [&] { layer.states.push_back(CompileState(state)); });
    layer.widestBlend = std::max(layer.widestBlend, CountClips(layer.states.back().motion));
  }
  // Comes after all states, because a transition stores its target as an index and may name a
  // state written later.
  for (const TransitionDefinition& transition : definition.transitions) {
    Within("transition to", transition.to, [&] { AddTransition(layer, transition); });
  }
  for (State& state : layer.states) std::ranges::stable_partition(state.transitions, &Transition::interrupts);
  return layer;
}

AnimatorGraph::State AnimatorGraph::CompileState(const StateDefinition& definition) const {
  return {.name = definition.name,
          .hash = NameHash(definition.name),
          .motion = CompileMotion({definition.clip, definition.mirror, definition.blend, definition.children}),
          .latch = definition.latch,
          .wholeTurn = definition.wholeTurn,
          .speed = definition.speed,
          .speedParameter = RequireParameter(definition.speedParameter),
          .phaseParameter = RequireParameter(definition.phaseParameter),
          .mirrorParameter = RequireParameter(definition.mirrorParameter),
          .tags = definition.tags};
}

// A clip takes precedence over children. With neither, the motion is empty, which a state may have
// but a child of a blend may not.
AnimatorGraph::Motion AnimatorGraph::CompileMotion(const MotionDefinition& definition) const {
  Motion motion{.mirror = definition.mirror, .position = {definition.x, definition.y}};
  if (!definition.clip.empty()) {
    // _clips runs parallel to _sourceClips, so an index found in one serves the other. The pointer
    // stays good because IndexTracks has finished adding clips by now.
    motion.clip =
        &_clips[Require(IndexOf(_sourceClips, definition.clip, &AnimationClip::name), "clip", definition.clip)];
    return motion;
  }
  if (definition.children.empty()) return motion;

  const std::vector<std::string>& axes = definition.blend;
  if (axes.empty() || axes.size() > 2 || axes[0].empty()) throw AssetError("a blend needs one or two parameters");
  motion.xParameter = RequireParameter(axes[0]);
  if (axes.size() == 2) motion.yParameter = RequireParameter(axes[1]);
  for (const MotionDefinition& child : definition.children) {
    motion.children.push_back(CompileMotion(child));
    if (CountClips(motion.children.back()) == 0) throw AssetError("a child of a blend needs a clip");
  }
  std::ranges::stable_sort(motion.children, {}, [](const Motion& child) { return child.position.x; });
  return motion;
}

void AnimatorGraph::AddTransition(Layer& layer, const TransitionDefinition& definition) const {
  const auto requireState = [&](const std::string& name) { return Require(layer.FindState(name), "state", name); };
  const bool fromAny = IndexOf(definition.from, kAnyState) != kNone;
  Transition transition{.target = requireState(definition.to),
                        .exitTime = definition.exitTime,
                        .duration = definition.duration,
                        .offset = definition.offset,
                        .interrupts = definition.interrupts || fromAny,
                        .inStep = definition.inStep};
  // The conditions go into the layer's list once, however many source states share them. With 3
  // already there, a transition with 2 gets first 3 and count 2, thus entries 3 and 4.
  transition.firstCondition = static_cast<int>(layer.conditions.size());
  transition.conditionCount = static_cast<int>(definition.when.size());
  for (const std::string& text : definition.when) layer.conditions.push_back(CompileCondition(text));

  const auto addTo = [&](State& source) {
    transition.hash = NameHash(definition.name.empty() ? source.name + " -> " + definition.to : definition.name);
    source.transitions.push_back(transition);
  };
  if (!fromAny) {
    for (const std::string& source : definition.from) addTo(layer.states[requireState(source)]);
    return;
  }
  // Run for its error alone: a misspelt exception would otherwise exclude nothing without a word.
  for (const std::string& exception : definition.except) requireState(exception);
  for (State& source : layer.states) {
    if ((definition.self || source.name != definition.to) && IndexOf(definition.except, source.name) == kNone) {
      addTo(source);
    }
  }
}

// Takes three forms: "flag" tests for not 0, "!flag" for 0, and "speed > 0.5" compares. The spaces
// count: "speed>0.5" is read as a single name.
AnimatorGraph::Condition AnimatorGraph::CompileCondition(const std::string& text) const {
  // Whole names first: one may hold a space.
  if (const int flag = FindParameter(text); flag != kNone) return {flag, Condition::Test::NotEqual, 0};
  if (text.size() > 1 && text[0] == '!') return {RequireParameter(text.substr(1)), Condition::Test::Equal, 0};

  std::string name, comparison, number;
  std::istringstream(text) >> name >> comparison >> number;
  Condition condition{.parameter = Require(FindParameter(name), "parameter", name)};
  condition.test = static_cast<Condition::Test>(Require(IndexOf(kOperators, comparison), "comparison", comparison));
  const char* end = number.data() + number.size();
  // The number must be used up whole, so "0.5x" is refused. An empty one needs its own test,
  // because from_chars then stops at the end too.
  if (const auto parsed = std::from_chars(number.data(), end, condition.value); number.empty() || parsed.ptr != end) {
    throw AssetError(fmt::format("no number in \"{}\"", text));
  }
  return condition;
}

}  // namespace Engine
