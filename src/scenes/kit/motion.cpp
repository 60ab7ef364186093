#include "scenes/kit/motion.h"

#include <set>

#include "engine/animation/animator_graph.h"
#include "engine/ui/canvas.h"

namespace Torvesk::Kestrova::Kit {
namespace {

constexpr float kEntranceZoom = 0.975f;

class Entrance : public UiComponent {
 public:
  void OnEnable() override {
    OnParentChanged();
    _progress = 0;
  }
  void OnParentChanged() override { _canvas = node->GetInParent<Canvas>(); }

  void LateUpdate() override {
    const float step = std::min(Time::UnscaledDelta(), Time::kMaxDelta) / Clip::kUsualLength;
    _progress = _canvas && _canvas->IsShown() ? std::min(_progress + step, 1.0f) : 0;
    const float left = Math::Square(1 - _progress);
    rect->tint.a = 1 - left;
    rect->zoom = Math::Lerp(1, kEntranceZoom, left);
  }

 private:
  Ref<Canvas> _canvas;
  float _progress = 0;
};

/// Tracks find their node by name, so a node that shares its name with an elder sibling is given another.
std::string PathFrom(const Node& owner, Node& target) {
  if (&target == &owner) return "";
  if (!target.IsWithin(owner)) Fail(fmt::format("{} cannot animate {}", owner.Path(), target.Path()));
  Node& parent = *target.Parent();
  while (parent.Find(target.name) != &target) target.name += fmt::format("_{}", target.SiblingIndex());
  return &parent == &owner ? target.name : PathFrom(owner, parent) + "/" + target.name;
}

}  // namespace

Clip& Clip::During(float start, float end) {
  _start = start;
  _end = end;
  return *this;
}

Clip& Clip::Fade(Widget target, float from, float to, Ease ease) {
  return Key<&CanvasGroup::SetAlpha>(target.node->GetOrAdd<CanvasGroup>(), from, to, ease);
}

Clip& Clip::Scale(Widget target, float from, float to, Ease ease) {
  constexpr void (Node::*kSetScale)(Vector3) = &Node::SetLocalScale;
  return Key<kSetScale>(target, Vector3::kOne * from, Vector3::kOne * to, ease);
}

Clip& Clip::Slide(Widget target, Vector2 from, Vector2 to, Ease ease) {
  const Vector2 rest = UiRect::Of(*target.node)->AnchoredPosition();
  return Key<&UiRect::SetAnchoredPosition>(target, rest + from, rest + to, ease);
}

Clip& Clip::Turn(Widget target, float from, float to, Ease ease) {
  return Key<&Node::SetLocalEulerAngles>(target, {0, 0, from}, {0, 0, to}, ease);
}

Clip& Clip::While(std::string condition) {
  _condition = std::move(condition);
  return *this;
}

Clip& Clip::Loop() {
  _clip.Loop();
  return *this;
}

Clip& Clip::Key(Widget target, const AnimatedProperty& property, Vector4 from, Vector4 to, Ease ease) {
  std::size_t track = 0;
  while (track < _targets.size() && (_targets[track] != target.node || _clip.properties[track].property != &property)) {
    ++track;
  }
  if (track == _targets.size()) {
    _targets.push_back(target.node);
    _clip.properties.push_back({.property = &property});
  }
  _clip.properties[track].keys.push_back({_start, from, Ease::Step});
  _clip.properties[track].keys.push_back({_end, to, ease});
  return *this;
}

Animator* Animate(Widget owner, const std::vector<Clip>& clips, const std::string& first) {
  std::vector<AnimationClip> bound;
  std::map<std::string, std::string> conditions;
  for (const Clip& clip : clips) {
    bound.push_back(clip._clip);
    if (!clip._condition.empty()) conditions[clip._clip.name] = clip._condition;
    for (std::size_t track = 0; track < clip._targets.size(); ++track) {
      bound.back().properties[track].path = PathFrom(*owner.node, *clip._targets[track]);
    }
  }
  Animator* animator = owner.node->Add<Animator>(AnimatorGraph::Triggered(std::move(bound), first, conditions));
  animator->SetUnscaledTime(true);

  // Several clips may raise one event, whose handler must still run only once.
  std::set<std::string> heard;
  for (const Clip& clip : clips) {
    for (const auto& [event, subscribe] : clip._listeners) {
      if (heard.insert(event).second) subscribe(animator->ClipEvent(event));
    }
  }
  return animator;
}

void EaseIn(Widget widget) { widget.node->Add<Entrance>(); }

}  // namespace Torvesk::Kestrova::Kit
