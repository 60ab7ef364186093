#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
class Graphic;
}

namespace Torvesk::Kestrova {

/// The scroll view of a map. It tells a tap from the end of a drag, and brings a place into view on request. A resized
/// view shows the same place again: the one last brought into view or, once the player has dragged the map, the share
/// of the way that he had dragged it.
class CareerScrollRect : public ScrollView, public ClickHandler {
 public:
  /// `toEnd`, as where no panel opens beside the target: a target that would take the map past the end of the way
  /// shows with the way ending at `endOnScreen` instead, as after a drag, and a resized view keeps it so.
  void JumpTo(Node& target, bool toEnd = false);
  /// A `leisurely` glide takes longer over a longer way. Ignored during a forced one, unless it is forced too or that
  /// one only brings the map to rest after a finger let it go. `toEnd` as for `JumpTo`.
  void GlideTo(Node& target, bool leisurely, bool force = false, bool toEnd = false);
  bool IsGliding() const { return scrolling; }
  /// The glide under way only brings the map to rest after a finger let it go, or the view turned.
  bool IsSettling() const { return scrolling && _resting; }
  /// The place last brought into view, until the player drags the map; null after a drag.
  const Node* Shown() const { return _shown.Get(); }
  /// Once a map that `keepsDrags` has come to rest after the player's drag, until he takes hold of it again, the game
  /// moves it or the view turns: the shifts along an axis, in the view's units from where it is now, that the rest
  /// could take (`AfterDrag`); none where any could.
  std::optional<std::pair<float, float>> ReachAfterDrag(int axis) const;
  /// Along an axis, the shifts that a rest after a drag may take, `back` being the one that would take the map back to
  /// where the drag began: back by no more than half the drag, which would leave the map nearer to where the player
  /// took it from than to where he let it go, and on no further than the drag went, or `kOnwardAfterDrag`. Any, along
  /// an axis that the drag hardly moved it.
  static std::optional<std::pair<float, float>> AfterDrag(Vector2 back, int axis);
  /// View units that a rest after a drag may go on, however short the drag: a stop's margin.
  static constexpr float kOnwardAfterDrag = 24;
  /// Moves the end of the glide under way, which may then lie past the map's ends.
  void ShiftGlide(float x) { scrollEndPos.x += x; }
  /// The place last brought into view need no longer be kept there, as when the panel that it was shown beside
  /// closes. A map that it took past the end of the way (`endOnScreen`) eases back to that end, as after a drag, and
  /// stays there; anywhere else the map stays where it is and keeps the place in view.
  void LetGo();
  /// The same where the map keeps the place in view once the panel has gone: it glides to where `JumpTo` with `toEnd`
  /// would show the place, at the rest that the whole view gives it, so a map that the place took past the end of the
  /// way comes back to that end and stays so. A map already there stays still, and so does one that is gliding or
  /// that the player has dragged since.
  void Settle();

  /// A finger put down on the map holds it where it is, as it would a fling: a glide to a rest ends there, and the map
  /// comes to rest once the finger is lifted.
  void OnDragArmed(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  void OnPointerClick(const PointerEvent&) override { isClick = true; }
  void Update() override;
  void LateUpdate() override;

  /// A cup map's glides take half a second and ease in and out; the career's are quicker and even.
  bool easedGlide = false;
  /// A cup map let go after a drag does not go back to where the player dragged it from, but for the way's end, nor,
  /// where it would, further on than he dragged it (`AfterDrag`): its stops stand close, and the nearest rest that
  /// cuts none is often the one that he left.
  bool keepsDrags = false;

  /// A tap on the map itself.
  Event<> tapped;

  /// Takes the touches. A target is shown as far from the middle as this is, on the other side.
  Ref<Graphic> dragImage;
  /// The end of the way, if the map has one: a drag or a glide takes it no further left than to where a target is
  /// shown, whatever the width of the screen, so that the map ends with it in sight.
  Ref<Node> lastStop;
  /// With it, a drag ends the way instead with the last stop's right edge (that of `lastStopWidest` if it has one: its
  /// widest part, or what reaches further right than the last stop) `endMargin` canvas units short of this point of
  /// the screen, in pixels: the view's right edge, or where a panel over it begins. A place brought into view on
  /// request still shows where a target is shown.
  std::function<float()> endOnScreen;
  Ref<UiRect> lastStopWidest;
  /// Whether the side panel is in or on its way in: a place brought into view then shows beside it, and otherwise in
  /// the whole view.
  std::function<bool()> panelIn;
  /// A panel kept at a point of the screen over the view's right side while the map moves under it, hiding what
  /// passes from its left edge to the screen's: its corners in the world, or none while there is none. A place brought
  /// into view in the whole view stays clear of it.
  std::function<std::optional<std::array<Vector3, 4>>()> pinnedCover;
  float endMargin = 0;
  /// Stops of the way, such as a cup's nodes and panels or the basics' nodes with their names, at the places where
  /// they are drawn: a place brought into view on request moves on to the left, no further than the way's end
  /// allows, until the view's left edge cuts none of those level with the view, or where the place would not stay
  /// whole, back to the right until they show whole. On a map that scrolls up and down it also moves up or down, as
  /// little as it can, until its top edge rests between the rows of those stops, and its bottom edge too where the
  /// view's height allows. Each gives its corners in
  /// the world where it stands, or none while it is not on the way.
  std::vector<std::function<std::optional<std::array<Vector3, 4>>()>> stops;
  /// Backdrops that keep the same normalised position.
  std::vector<Ref<ScrollView>> scrollParallaxes;

 private:
  void UpdateParallax();
  /// Once a finger has let the map go, after a fling, or after a turn: glides to its rest (`RestShift`). A rest that
  /// still cuts a stop at a side or under the bar is looked on from once more, and a clean one found from there taken.
  void Rest();
  /// How far, in the view's units, the map moves from where it is to rest, by one rule whichever way it came there:
  /// of the places that it can reach, the best by, in turn, `target` whole and clear of the edges (a place brought into
  /// view, judged beside its panel by what the panel leaves of the view), the way's end shown whole where it is near,
  /// no stop that shows cut by a side, for a place shown in the whole view no ground along a side that a stop past it
  /// would fill, then no stop cut by the top or the foot, nor hard against one, no empty ground past the stops level
  /// with the view where the map has more, and the least move. A map let go, where it shows a stop
  /// cut, reaches as far as the widest stop cut there, with the margins, or a quarter of the view, whichever is more,
  /// and further by the empty ground that it showed; a place brought into view as far as it stays whole. It goes no
  /// further left than `endFloor` (the way's end) or, `pastEnd`, than the end's own margin past it, and stays within
  /// the map's ends. `cut`, if given, tells whether the rest still cuts a stop at a side or under the bar. With `back`,
  /// the shift that would take the map back to where a drag began, it takes none but those that it `Keeps`.
  Vector2 RestShift(const Node* target, std::optional<float> endFloor, bool pastEnd, bool* cut = nullptr,
                    std::optional<Vector2> back = std::nullopt) const;
  /// Whether `shift` lies, along both axes, where `AfterDrag` lets a rest go.
  static bool Keeps(Vector2 shift, Vector2 back);
  /// From the lowest leftmost corner to the highest rightmost, in the view's units.
  std::pair<Vector3, Vector3> InView(const std::array<Vector3, 4>& corners) const;
  /// After a change of the view's size, which may have pushed the content to an end.
  void KeepPlace();
  void HoldAtLastStop();
  /// How far, in the view's units, the last stop lies to the right of where a target is shown; nothing without it.
  std::optional<float> EndAhead() const;
  /// How far, in the view's units, the last stop's right edge lies short of `right` (a point of the screen, in pixels)
  /// less the margin; nothing without the last stop.
  std::optional<float> ShortOfEnd(float right) const;
  bool Overflows() const;

  bool wasDragging = false, isClick = false;
  /// Let go by a finger, and not yet come to rest.
  bool _letGo = false;
  /// Where the content stood when a finger last took hold of the map, until the game moves it or the view turns, and
  /// where it was let go, once it comes to rest.
  std::optional<Vector2> _dragFrom, _letGoAt;
  /// The finger that holds the map, until it is lifted.
  std::optional<int> _heldBy;
  bool scrolling = false;
  /// The glide under way is one to a rest after a finger let go, which the next finger on the map ends.
  bool _resting = false;
  /// The glide under way is the game's own, which an unforced one does not take over.
  bool _forcedGlide = false;
  Vector2 scrollStartPos, scrollEndPos;
  /// The glide's progress, 0 to 1, and what it gains in a second.
  float scrollTimer = 0, scrollSpeedModifier = 0;
  /// The place last brought into view, until a drag, and whether it was shown with the way ending on the screen.
  Ref<Node> _shown;
  bool _shownToEnd = false;
  /// How far short of the way's end the player may still take the map, since it last showed a place there.
  float _endSlack = 0;
  /// How far short of the way's end the map came to rest, until it is dragged again.
  float _restPastEnd = 0;
  /// The player has taken the map to its end; after a change of the view's size it goes back there.
  bool _atEnd = false, _backToEnd = false;
  /// The normalised position of the content the last time that it overflowed the view, where the player left it.
  Vector2 _place;
  /// Come to rest after a turn, since the player last moved the map.
  bool _turned = false;
  std::optional<Vector2> _viewSize;
};

}  // namespace Torvesk::Kestrova
