#pragma once

#include "core/prelude.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace Torvesk::Kestrova {

class TeamCustomization;

/// The armband beside the editor's rows; whoever it is dropped on becomes captain. Heights are in its parent's space,
/// so that they hold when the window is resized.
class TeamCustomizationCaptain : public UiComponent, public PressHandler, public DragHandler {
 public:
  /// The heights of the last row and of the first.
  void Setup(TeamCustomization* screen, float minY, float maxY);
  void SetCurrentCaptain(int row);
  /// Puts it at rest on its row.
  void Default();
  void Show() { _hidden = false; }
  void Hide() { _hidden = true; }
  bool IsDragging() const { return _dragging; }
  /// The upper row wins a tie.
  int FindClosestPlayer() const;

  void Update() override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnDrag(const PointerEvent& pointer) override;
  bool DragsAtOnce() const override { return true; }

  /// Its parent is the content. It is scrolled to keep the armband in sight.
  Ref<ScrollView> list;

 private:
  void FollowFinger();
  /// Scrolls by no more than `limit`.
  void Reveal(float limit);
  float RestingY(int row) const;
  void SetY(float y);
  void SetScale(float scale);

  Ref<TeamCustomization> _parent;
  float _minY = 0, _maxY = 0;
  /// The finger's height in the list's view, where it stays while the rows scroll.
  float _tapY = 0;
  float _scale = 1;
  /// Runs from 1 to 0 while it settles after a drop.
  float _timer = 0;
  int _currentPlayer = 0;
  bool _hidden = true, _dragging = false;
};

}  // namespace Torvesk::Kestrova
