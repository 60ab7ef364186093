#pragma once

#include <deque>
#include <optional>

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class AchievementDefinition;
struct AchievementProgressItem;

/// The banner that pops up when an achievement reaches a stage. One serves the whole run, in real time; further
/// stages queue behind it, and a tap dismisses it. It covers nothing that a player reads or taps on another window:
/// it rests at the top, or lower down, or at the bottom, in the middle or else at a side, wherever the first of these
/// is free, and waits, out of sight, while none is, or while a pop-up's panel stands where it would rest.
class AchievementPopup : public UiComponent, public ClickHandler, public Singleton<AchievementPopup> {
 public:
  /// When the last banner starts to leave, and again when it has gone.
  static Event<>& PopupHidden();

  void OnCreate() override;
  /// After the frame's updates and animations, so that it judges the screen as it will be drawn.
  void LateUpdate() override;
  void OnPointerClick(const PointerEvent&) override { RemoveAndCheckNext(); }

  void AddAchievement(const AchievementDefinition* def, const AchievementProgressItem* item);
  bool IsShowing() const { return !_queue.empty(); }
  /// With a header it rests below the screen's top bar.
  void SetHeaderPosition(bool header);
  void SetHeaderPositionY(float offset);

  Ref<UiImage> icon;
  Ref<UiText> description, reward;
  /// Anchored to the top of the screen by its upper edge, from which it grows.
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

  void ShowHead();
  void Describe();
  void RemoveAndCheckNext();
  /// The first of its resting places that covers nothing, from the top; none while each does.
  std::optional<int> FreePlace();
  float PlaceY(int place) const;
  float PlaceX(int place) const;
  bool IsFree(Vector2 at);

  Ref<Canvas> _canvas;
  std::deque<Entry> _queue;
  float _timer = 0;
  float _popupFinalY = 0;
  /// Where it rests, from the top.
  int _place = 0;
  /// 1 when it has drawn back out of the way.
  float _tuck = 0;
};

}  // namespace Torvesk::Kestrova
