#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class AchievementDefinition;
struct AchievementProgressItem;

/// The banner that pops up when an achievement reaches a stage. One serves the whole run, in real time; further
/// stages queue behind it, and a tap dismisses it. It covers nothing that a player reads or taps on another window,
/// nor a pop-up's panel: it rests at the top, below the top bar, or as high as it finds room, near the middle; where
/// the room is too small it shrinks, down to a size that still reads; its touch area keeps off those of another
/// window's tappables. Before it comes out it waits, out of sight and with its time standing, while there is
/// no such room, and comes out as soon as there is, on the same screen or the next. A window that comes up where it
/// rests, or a language whose words no longer fit there, sends it out of the way, to come back where it finds room;
/// with none left before its stay is over it waits again, and comes out for the rest of its stay once there is.
class AchievementPopup : public UiComponent, public ClickHandler, public Singleton<AchievementPopup> {
 public:
  /// When the last banner starts to leave, and again when it has gone; and when one that has been queued waits for
  /// room, before it comes out or once sent out of the way, since then none shows.
  static Event<>& PopupHidden();

  void OnCreate() override;
  /// After the frame's updates and animations, so that it judges the screen as it will be drawn.
  void LateUpdate() override;
  void OnPointerClick(const PointerEvent&) override { RemoveAndCheckNext(); }

  void AddAchievement(const AchievementDefinition* def, const AchievementProgressItem* item);
  /// A banner is out, its time running; one that waits for room is not.
  bool IsShowing() const { return _shown; }
  /// With a header it rests below the screen's top bar.
  void SetHeaderPosition(bool header);
  void SetHeaderPositionY(float offset);

  Ref<UiImage> icon;
  Ref<UiText> description, reward;
  /// Anchored to the top of the screen by its upper edge, from which it grows; its description stretches with it,
  /// which it narrows to fit.
  Ref<UiRect> popupTr;

  /// The timer runs `timerSpeed` a second; the banner stays until `timerMax` and is gone `timerCheck` later.
  float timerSpeed = 1.5f;
  float timerMax = 3;
  float timerCheck = 0.5f;

 private:
  struct Entry {
    const AchievementDefinition* def;
    int stage;
  };

  /// Where it rests: how far from its place at the top, which follows the top bar, and its size against its full size.
  struct Place {
    Vector2 at;
    float scale = 1;
    /// Canvas units: its words on one line or on two.
    float width = 0;
  };

  /// Makes the head of the queue ready to come out once it finds room.
  void ShowHead();
  void Describe();
  void RemoveAndCheckNext();
  /// What it may not cover on the screen as it is drawn now, and where other windows take taps, in pixels.
  void FindTaken();
  /// The largest size that has room at the top, or else the largest and highest place lower down where it covers none
  /// of that; none while every place does.
  std::optional<Place> FreePlace() const;
  Vector2 Anchored(const Place& place) const { return {place.at.x, _popupFinalY + place.at.y}; }
  /// Its rectangle on the screen once it has come out there.
  Rect Resting(const Place& place) const;
  bool IsClear(const Place& place) const;

  Ref<Canvas> _canvas;
  std::deque<Entry> _queue;
  std::vector<Rect> _taken;
  /// Its touch area may not overlap these.
  std::vector<Rect> _touched;
  float _timer = 0;
  float _popupFinalY = 0;
  /// As the banner was made, for the longest words.
  float _fullWidth = 0;
  /// Its width with its words on one line, and on two.
  std::array<float, 2> _widths{};
  std::optional<Place> _place;
  /// 1 when it has drawn back out of the way.
  float _tuck = 0;
  bool _shown = false;
  /// A banner has been queued since the last `PopupHidden`, so a listener may still take one to be showing.
  bool _unheard = false;
};

}  // namespace Torvesk::Kestrova
