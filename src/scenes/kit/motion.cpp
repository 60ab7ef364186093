#include "scenes/kit/motion.h"

#include <set>

#include "core/widgets/finger.h"
#include "engine/animation/animator_graph.h"
#include "engine/input/input.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace Torvesk::Kestrova::Kit {
namespace {

constexpr float kEntranceZoom = 0.975f;

/// How soon after a finger is lifted a widget that comes on counts as opened by that tap.
constexpr float kOpeningTap = 0.1f;  // seconds

/// The last finger lifted, as any eased widget saw it: one that comes on in the frames after the tap that opened it, as
/// a mode that a button loads and shows, was not there to see that tap itself.
struct LastLift {
  /// Null until a finger is lifted.
  std::optional<Vector2> position;
  double at = 0;  // unscaled seconds
  int frame = 0;
};

/// Also keeps the widget's buttons from taking the second tap of a quick pair: a finger that comes down, while it eases
/// in, where the tap that opened it was lifted, is held until it is lifted, as it would otherwise press whatever of the
/// new widget lies under it. Touches elsewhere, and on a widget that no tap opened, are taken at once.
class Entrance : public UiComponent {
 public:
  void OnEnable() override {
    OnParentChanged();
    _progress = 0;
  }
  void OnParentChanged() override { _canvas = node->GetInParent<Canvas>(); }
  void OnDisable() override {
    _early.clear();
    for (CanvasGroup* group : {_group.Get(), _besideGroup.Get()}) {
      if (group) group->interactable = true;
    }
  }

  void LateUpdate() override {
    const float delta = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
    const bool wasShown = _progress > 0;
    _progress = _canvas && _canvas->IsShown() ? std::min(_progress + delta / length, 1.0f) : 0;
    if (eases) {
      const float left = Math::Square(1 - _progress);
      rect->tint.a = 1 - left;
      rect->zoom = Math::Lerp(1, kEntranceZoom, left);
    }
    if (holdsEarlyTouches) HoldSecondTaps(!wasShown && _progress > 0);
  }

  bool holdsEarlyTouches = true;
  /// Off for a widget that comes on by a motion of its own, such as a panel that slides in: it only holds second taps.
  bool eases = true;
  float length = Clip::kUsualLength;  // seconds
  /// Held with the widget, though not within it: a part of its window that must not take the second tap either, as a
  /// dialog's shade, which closes the dialog.
  Ref<Node> beside;

  bool WouldHold(Vector2 point) const {
    if (!holdsEarlyTouches || !IsActiveAndEnabled() || _progress <= 0 || _progress >= 1 || !_openedAt ||
        Distance(point, *_openedAt) >= kFingerShare * Screen::Size().y)
      return false;
    const Node* hit = Pointers::HitTest(point);
    return hit && Holds(*hit);
  }

 private:
  void HoldSecondTaps(bool opening) {
    LastLift& lift = PerWorld<LastLift>();
    for (const Touch& touch : Input::Touches()) {
      if (!touch.IsOver()) continue;
      lift = {touch.position, Time::PreciseUnscaledNow(), Time::FrameCount()};
    }
    if (opening) {
      // The frame after the lift counts however long it took, as one that loads what the tap asked for.
      const bool tapped = Time::PreciseUnscaledNow() - lift.at <= kOpeningTap || Time::FrameCount() - lift.frame <= 1;
      _openedAt = tapped ? lift.position : std::nullopt;
    }
    const float reach = kFingerShare * Screen::Size().y;
    for (const Touch& touch : Input::Touches()) {
      // Not while hidden: a part held beside it may stay on, and its taps are no second taps then.
      const bool second = touch.phase == TouchPhase::Began && _progress > 0 && _progress < 1 && _openedAt &&
                          Distance(touch.position, *_openedAt) < reach;
      const Node* hit = second ? Pointers::HitTest(touch.position) : nullptr;
      if (hit && Holds(*hit)) _early.push_back(touch.fingerId);
      if (touch.IsOver()) std::erase(_early, touch.fingerId);
    }
    if (!_group) _group = node->GetOrAdd<CanvasGroup>();
    _group->interactable = _early.empty();
    if (beside && !_besideGroup) _besideGroup = beside->GetOrAdd<CanvasGroup>();
    if (_besideGroup) _besideGroup->interactable = _early.empty();
  }
  bool Holds(const Node& hit) const { return hit.IsWithin(*node) || (beside && hit.IsWithin(*beside)); }

  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _group, _besideGroup;
  float _progress = 0;
  /// Where the tap that opened it was lifted, if a tap did.
  std::optional<Vector2> _openedAt;
  /// The fingers of second taps, while they are down.
  PooledVector<int> _early;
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

void HoldSecondTaps(Widget widget, float seconds) {
  Entrance& entrance = *widget.node->Add<Entrance>();
  entrance.eases = false;
  entrance.length = seconds;
}

bool HoldsSecondTapAt(Vector2 point) {
  for (Node* root : Scenes::Roots()) {
    for (const Entrance* entrance : root->GetAllInChildren<Entrance>()) {
      if (entrance->WouldHold(point)) return true;
    }
  }
  return false;
}

void HoldWith(Widget eased, Widget beside) {
  if (auto* entrance = eased.node->Get<Entrance>()) entrance->beside = beside.node;
}

void LetEarlyTouchesThrough(Widget eased) {
  if (auto* entrance = eased.node->Get<Entrance>()) entrance->holdsEarlyTouches = false;
}

}  // namespace Torvesk::Kestrova::Kit
