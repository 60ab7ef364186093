#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "scenes/kit/place.h"

namespace Torvesk::Kestrova::Kit {

/// One clip of a widget's animator, started by the trigger of its name. A clip that has ended holds its last values.
///
///     Clip("hide").FadeOut(panel).SlideOut(panel, {0, -80}).Then("HideFinished", window, &Help::HideFinished)
class Clip {
 public:
  static constexpr float kUsualLength = 0.25f;  // seconds

  explicit Clip(std::string name, float length = kUsualLength) : _clip(std::move(name), length), _end(length) {}

  /// The moves after this take place between these seconds rather than over the whole clip. Several moves of one
  /// property, given in order of time, make one track.
  Clip& During(float start, float end);

  /// Of the target and all below it.
  Clip& Fade(Widget target, float from, float to, Ease ease = Ease::Linear);
  Clip& Scale(Widget target, float from, float to, Ease ease = Ease::Out);
  /// Between two offsets from where the target stands now.
  Clip& Slide(Widget target, Vector2 from, Vector2 to, Ease ease = Ease::Out);
  /// Degrees, anticlockwise.
  Clip& Turn(Widget target, float from, float to, Ease ease = Ease::Linear);

  Clip& FadeIn(Widget target) { return Fade(target, 0, 1); }
  Clip& FadeOut(Widget target) { return Fade(target, 1, 0); }
  Clip& PopIn(Widget target) { return FadeIn(target).Scale(target, 0.85f, 1, Ease::OutBack); }
  Clip& PopOut(Widget target) { return FadeOut(target).Scale(target, 1, 0.9f, Ease::In); }
  Clip& SlideIn(Widget target, Vector2 from) { return Slide(target, from, {}); }
  Clip& SlideOut(Widget target, Vector2 to) { return Slide(target, {}, to, Ease::In); }

  /// Keys any setter, of the target's node or of its component of type `Target`.
  template <auto Setter, class Target = SetterOwner<Setter>>
  Clip& Key(Widget target, SetterValue<Setter> from, SetterValue<Setter> to, Ease ease = Ease::Linear) {
    return Key(target, AnimatedProperty::Of<Setter, Target>(), PropertyDetail::Pack(from), PropertyDetail::Pack(to),
               ease);
  }
  /// Holds a component on or off for as long as the clip is the current one.
  template <class T>
  Clip& Enable(T* component, bool enabled = true) {
    return Key<&Component::SetEnabled, T>(component, enabled, enabled);
  }

  /// Raises the event at that second, and has it call a method of `owner` (or any callable).
  template <class Owner, class Handler>
  Clip& Raise(float time, const std::string& event, const Owner& owner, Handler handler) {
    _clip.Raise(time, event);
    _listeners.push_back(
        {event, [object = &*owner, handler](Event<int>& raised) { raised.Subscribe(object, handler); }});
    return *this;
  }
  /// Likewise at the clip's end.
  template <class Owner, class Handler>
  Clip& Then(const std::string& event, const Owner& owner, Handler handler) {
    return Raise(_clip.length, event, owner, handler);
  }
  Clip& Loop();
  /// Plays while that bool of the animator is set ("open") or clear ("!open"), rather than at a trigger.
  Clip& While(std::string condition);

 private:
  friend Animator* Animate(Widget owner, const std::vector<Clip>& clips, const std::string& first);

  struct Listener {
    std::string event;
    std::function<void(Event<int>&)> subscribe;
  };

  Clip& Key(Widget target, const AnimatedProperty& property, Vector4 from, Vector4 to, Ease ease);

  AnimationClip _clip;
  std::string _condition;
  /// One for each of the clip's tracks.
  std::vector<Node*> _targets;
  std::vector<Listener> _listeners;
  float _start = 0, _end;
};

/// Gives `owner` an animator, in unscaled time, over clips whose targets lie on or below it. It starts with the clip
/// `first`, or with none.
Animator* Animate(Widget owner, const std::vector<Clip>& clips, const std::string& first = {});

/// Makes a widget fade and settle into place whenever its canvas comes on. Meanwhile its buttons take no second tap
/// where the tap that opened it was, so that a quick second tap on what opened it does not press what lies under the
/// finger.
void EaseIn(Widget widget);
/// The same hold for a widget that comes on by a motion of its own, for so long after it comes on, and no easing.
void HoldSecondTaps(Widget widget, float seconds);
/// Whether a touch that came down there now would be held as such a second tap.
bool HoldsSecondTapAt(Vector2 point);
/// The eased widget holds such a second tap on `beside` too, a part of its window outside it.
void HoldWith(Widget eased, Widget beside);
/// For controls that must answer at once, such as the match's own: the eased widget takes every touch.
void LetEarlyTouchesThrough(Widget eased);

}  // namespace Torvesk::Kestrova::Kit
