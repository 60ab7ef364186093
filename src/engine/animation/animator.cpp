/*
 * Runs animator graphs and poses a node tree with them. The world's system evaluates each active
 * animator once a frame: transitions are chosen, the layers advance, the rig writes the pose, and
 * only then are state behaviours and event handlers told, root motion applied and the head turned.
 * Everything tied to one graph lives in a shared Playback, so a callback may replace the graph
 * while an evaluation still holds the old one. Play and CrossFade change only that Playback.
 */
#include "engine/animation/animator.h"

#include <optional>

#include "engine/animation/rig.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr std::string_view kHeadBone = "head";
/// Degrees away from where the clip has the head.
constexpr float kWidestHeadTurn = 70;
/// Room for a busy frame's notices, events and conditions, so that play does not allocate.
constexpr std::size_t kBusyFrame = 16;

struct StatePlace {
  int layer, state;
};

// A null graph skips the loop and gives nothing, so a caller that gets a place knows that _graph,
// and with it _playback, exists. The layer index also fits the lists of Playback, which have one
// entry per graph layer.
std::optional<StatePlace> Locate(const AnimatorGraph* graph, NameId state, int wantedLayer) {
  for (int layer = 0; graph && layer < std::ssize(graph->Layers()); ++layer) {
    if (wantedLayer != Animator::kAnyLayer && wantedLayer != layer) continue;
    const int index = graph->Layers()[layer].FindState(state);
    if (index != AnimatorGraph::kNone) return StatePlace{layer, index};
  }
  return {};
}

}  // namespace

/// Evaluates the world's animators, in the order of their creation.
class AnimatorSystem {
 public:
  AnimatorSystem() {
    World::Current().AddSystem(Phase::Animation, [this] { Run(); });
  }

  void Add(Animator* animator) { _animators.emplace_back(animator); }

 private:
  void Run() {
    // Refs to destroyed animators read as null. They are dropped before the loop, because erasing
    // inside it would shift the indices.
    std::erase_if(_animators, [](const Ref<Animator>& animator) { return !animator; });
    const float scaled = Time::Delta(), unscaled = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
    // By index: a callback may create animators.
    for (std::size_t i = 0; i < _animators.size(); ++i) {
      // Copied out of the list, which a callback may grow and so move. The size is read anew each
      // time, so an animator created during the loop still runs this frame; one destroyed by an
      // earlier callback is null here.
      Animator* animator = _animators[i];
      if (animator && animator->IsActiveAndEnabled()) animator->Evaluate(animator->_unscaledTime ? unscaled : scaled);
    }
  }

  std::vector<Ref<Animator>> _animators;
};

/// All that depends on the graph.
struct Animator::Playback {
  using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

  explicit Playback(std::shared_ptr<const AnimatorGraph> played) : graph(std::move(played)) {
    for (const AnimatorGraph::Parameter& parameter : graph->Parameters()) parameters.push_back(parameter.defaultValue);
    velocities.resize(parameters.size());
    for (const AnimatorGraph::Layer& layer : graph->Layers()) {
      layers.emplace_back(layer, static_cast<int>(layers.size()), parameters, report);
      behaviours.emplace_back(layer.states.size());
    }
    report.notices.reserve(kBusyFrame);
    report.events.reserve(kBusyFrame);
    conditionsMet.reserve(kBusyFrame);
  }

  void StartTransitions() {
    conditionsMet.clear();
    // All layers choose before a trigger is cleared, so one trigger can start a transition in
    // several layers in the same evaluation. A parameter listed twice is merely cleared twice.
    for (LayerPlayback& layer : layers) layer.ChooseTransition(conditionsMet);
    for (const int parameter : conditionsMet) ClearIfTrigger(parameter);
  }

  void ClearIfTrigger(std::size_t parameter) {
    if (graph->Parameters()[parameter].isTrigger) parameters[parameter] = 0;
  }

  void Rewind() {
    for (std::size_t parameter = 0; parameter < parameters.size(); ++parameter) ClearIfTrigger(parameter);
    for (LayerPlayback& layer : layers) layer.Rewind();
    report.notices.clear();
    report.events.clear();
    // Reset together with the lists: a Report that is under way when a callback rewinds then finds
    // nothing left of the old notices and events.
    noticesTold = eventsTold = 0;
  }

  // Null for an index out of range, kAnyLayer included, so that the queries fall back to an empty
  // info.
  const LayerPlayback* Layer(int layer) const {
    return layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
  }

  std::shared_ptr<const AnimatorGraph> graph;
  std::vector<float> parameters;
  /// Of the damped parameters.
  std::vector<float> velocities;
  std::vector<int> conditionsMet;
  AnimatorReport report;
  /// Kept here, not in the loop that tells them, because a callback may evaluate, play or rewind.
  std::size_t noticesTold = 0, eventsTold = 0;
  std::vector<LayerPlayback> layers;
  /// By layer and state.
  std::vector<std::vector<Behaviours>> behaviours;
  /// Made at the first evaluation, when the tree below the animator is complete.
  std::shared_ptr<Rig> rig;
};

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph) { SetGraph(std::move(graph)); }

Animator::~Animator() = default;

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph) {
  // Rebind reads _graph and must still find the old one: it puts the animated nodes back to rest
  // before their rig goes. An evaluation that is running keeps the old Playback alive through its
  // own pointer.
  if (_playback) Rebind();
  _graph = std::move(graph);
  _playback = _graph ? std::make_shared<Playback>(_graph) : nullptr;
}

void Animator::Rebind() {
  if (!_playback) return;
  if (_playback->rig) _playback->rig->ReturnToRest();
  // The next evaluation makes a new rig, which finds the nodes afresh.
  _playback->rig.reset();
  std::ranges::transform(_graph->Parameters(), _playback->parameters.begin(), &AnimatorGraph::Parameter::defaultValue);
  std::ranges::fill(_playback->velocities, 0.0f);
  _playback->Rewind();
}

void Animator::OnCreate() { PerWorld<AnimatorSystem>().Add(this); }

void Animator::OnDisable() {
  const std::shared_ptr<Playback> playback = _playback;
  // An animator disabled on a node that stays active keeps its pose and states; they are rewound
  // only when the node itself is inactive in the hierarchy.
  if (!playback || node->IsActiveInHierarchy()) return;
  // A widget's move cut short would otherwise stand half way for good, as the first state need not key it. Held,
  // because a flag that it writes runs callbacks.
  const std::shared_ptr<Rig> rig = playback->rig;
  bool skipped = false;
  // SkipToEnd stands on the left so that it runs for every layer; with skipped first, the || would
  // pass over the rest after one success.
  for (LayerPlayback& layer : playback->layers) skipped = layer.SkipToEnd() || skipped;
  if (skipped && rig) rig->WriteProperties();
  playback->Rewind();
}

void Animator::OnDestroy() {
  if (_playback) _playback->rig.reset();
}

float Animator::GetFloat(NameId name) const {
  const int parameter = _graph ? _graph->FindParameter(name) : AnimatorGraph::kNone;
  return parameter != AnimatorGraph::kNone ? _playback->parameters[parameter] : 0;
}

void Animator::SetFloat(NameId name, float value) {
  const int parameter = _graph ? _graph->FindParameter(name) : AnimatorGraph::kNone;
  if (parameter != AnimatorGraph::kNone) _playback->parameters[parameter] = value;
}

void Animator::SetFloat(NameId name, float value, float dampTime, float deltaTime) {
  const int parameter = _graph ? _graph->FindParameter(name) : AnimatorGraph::kNone;
  if (parameter == AnimatorGraph::kNone) return;
  float& current = _playback->parameters[parameter];
  // The velocity is kept per parameter from call to call, which is what makes the approach smooth;
  // Rebind sets it to 0.
  current = Math::SmoothDamp(current, value, _playback->velocities[parameter], dampTime, deltaTime);
}

int Animator::LayerCount() const { return _playback ? static_cast<int>(_playback->layers.size()) : 0; }

AnimatorStateInfo Animator::CurrentState(int layer) const {
  const LayerPlayback* playing = _playback ? _playback->Layer(layer) : nullptr;
  return playing ? playing->Current() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::NextState(int layer) const {
  const LayerPlayback* playing = _playback ? _playback->Layer(layer) : nullptr;
  return playing ? playing->Next() : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::Transition(int layer) const {
  const LayerPlayback* playing = _playback ? _playback->Layer(layer) : nullptr;
  return playing ? playing->Transition() : AnimatorTransitionInfo{};
}

bool Animator::HasState(NameId state, int layer) const { return Locate(_graph.get(), state, layer).has_value(); }

void Animator::Play(NameId state, int layer, float normalizedTime) {
  if (const auto place = Locate(_graph.get(), state, layer)) {
    _playback->layers[place->layer].Play(place->state, normalizedTime);
  }
}

void Animator::CrossFade(NameId state, float duration, int layer, float normalizedTime, float progress) {
  if (const auto place = Locate(_graph.get(), state, layer)) {
    _playback->layers[place->layer].CrossFade(place->state, duration, normalizedTime, progress);
  }
}

void Animator::AddBehaviour(NameId state, std::shared_ptr<StateBehaviour> behaviour, int layer) {
  if (const auto place = Locate(_graph.get(), state, layer)) {
    _playback->behaviours[place->layer][place->state].push_back(std::move(behaviour));
  }
}

void Animator::SetLookAt(Vector3 position, float weight) {
  if (!_head) _head = node->FindDescendant(kHeadBone);
  _lookAtPosition = position;
  _lookAtWeight = weight;
}

void Animator::Evaluate(float deltaTime) {
  const std::shared_ptr<Playback> playback = _playback;
  if (!playback) return;
  if (!playback->rig) playback->rig = std::make_shared<Rig>(*node, *_graph, playback->layers);

  playback->StartTransitions();
  RootStep root;
  for (LayerPlayback& layer : playback->layers) layer.Advance(deltaTime * std::max(_speed, 0.0f), root);
  // Held, because a flag that it writes runs callbacks, and those may rebind.
  const std::shared_ptr<Rig> rig = playback->rig;
  rig->Pose();

  Report(*playback);
  // A callback may have destroyed the animator, and what follows uses its node.
  if (!IsAlive()) return;
  MoveRoot(root.travel, root.yaw);
  TurnHead();
}

std::span<const ClipSample> Animator::Samples() const {
  return _playback ? _playback->layers.front().Samples() : std::span<const ClipSample>();
}

void Animator::ShowSamples(std::span<const ClipSample> samples) {
  if (!_playback || !_playback->rig) return;
  _playback->layers.front().SetSamples(samples);
  _playback->rig->Pose();
}

void Animator::Report(Playback& playback) {
  while (IsAlive() && playback.noticesTold < playback.report.notices.size()) {
    // Copied, not referenced, because a callback may play a state or rewind and so change the
    // list. The counter moves on before the calls, so that a nested evaluation does not tell this
    // notice again.
    const auto [moment, layer, state, info] = playback.report.notices[playback.noticesTold++];
    // The notice's state points into the graph's list, so subtracting the start of the list gives
    // its index: the third state gives 2.
    const Playback::Behaviours& behaviours =
        playback.behaviours[layer][state - playback.graph->Layers()[layer].states.data()];
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
      switch (moment) {
        case AnimatorReport::Moment::Enter: behaviours[i]->OnStateEnter(*this, info, layer); break;
        case AnimatorReport::Moment::Update: behaviours[i]->OnStateUpdate(*this, info, layer); break;
        case AnimatorReport::Moment::Exit: behaviours[i]->OnStateExit(*this, info, layer); break;
      }
    }
  }
  while (IsAlive() && playback.eventsTold < playback.report.events.size()) {
    const AnimationEvent& event = *playback.report.events[playback.eventsTold++];
    const Event<int>& handlers = ClipEvent(event.name);
    if (!handlers.HasSubscribers()) Log::Error("{}: nobody handles the clip event \"{}\"", node->Path(), event.name);
    handlers.Raise(event.argument);
  }
  // An event's handler may have played a state: those notices wait for the next evaluation.
  auto& notices = playback.report.notices;
  // Removes just the told ones: with 5 notices told and 2 more added by an event handler, those 2
  // move to the front and the counter returns to 0.
  notices.erase(notices.begin(), notices.begin() + std::exchange(playback.noticesTold, 0));
  playback.report.events.clear();
  playback.eventsTold = 0;
}

void Animator::MoveRoot(Vector3 travel, float yaw) {
  _deltaPosition = travel.LengthSquared() > 0 ? node->WorldMatrix().TransformVector(travel) : Vector3::kZero;
  _deltaRotation = yaw != 0 ? Quaternion::FromYaw(yaw) : Quaternion::kIdentity;
  if (rootMotionReady.HasSubscribers()) {
    rootMotionReady.Raise();
  } else if (_applyRootMotion) {
    // The turn goes on the right, as it is in the node's own space; normalizing keeps rounding
    // errors from piling up over the frames.
    node->SetPositionAndRotation(node->Position() + _deltaPosition, (node->Rotation() * _deltaRotation).Normalized());
  }
}

// Runs after the pose and the root's move, so that the turn is measured from where the head ends
// up in this evaluation.
void Animator::TurnHead() {
  if (_lookAtWeight <= 0 || !_head) return;
  const Quaternion turn = Quaternion::FromTo(_head->Forward(), _lookAtPosition - _head->Position());
  // The limit applies before the weight: a target 100 degrees aside is cut to 70, and a weight of
  // 0.5 then turns the head by 35.
  const Quaternion allowed = RotateTowards(Quaternion::kIdentity, turn, kWidestHeadTurn);
  _head->SetRotation(Slerp(Quaternion::kIdentity, allowed, _lookAtWeight) * _head->Rotation());
}

}  // namespace Engine
