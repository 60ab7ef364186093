#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/render/canvas_source.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

class CanvasList;
class Graphic;

/// Draws the graphics below it in sibling order. Disabling it hides them, nested canvases included, and stops nothing
/// else. The outermost canvas, unless it is in world space, sizes and places its own rectangle to fill the view.
class Canvas : public UiComponent, private CanvasSource {
 public:
  Canvas();
  ~Canvas() override;

  /// These are the outermost canvas's. In camera space without a camera it acts as an overlay.
  CanvasSpace Space() const { return Root()._space; }
  void SetSpace(CanvasSpace space);
  Camera* GetCamera() const { return Root()._camera; }
  void SetCamera(Camera* camera);
  float PlaneDistance() const { return Root()._planeDistance; }
  void SetPlaneDistance(float distance);
  /// Pixels to a canvas unit.
  float ScaleFactor() const { return Root()._scaleFactor; }
  /// What relates the screen to its world positions; null for an overlay.
  Camera* EventCamera() const;

  Canvas& Root() const;
  /// The nearest canvas on the node or above it.
  static Canvas* Holding(const Node& node);
  /// It and every canvas above it are enabled and active.
  bool IsShown() const;
  /// Fits it to its view now; that also happens before pointers are read and before drawing.
  void Fit();

  /// The part of a node's rectangle that a player can see, in pixels: none when it is hidden, faded out, masked away,
  /// off the screen or drawn into a texture.
  static std::optional<Rect> VisibleRect(const UiRect& rect);
  /// Where a tap reaches the graphic, in pixels: its touch rectangle, cut by the masks above it and the screen's
  /// edges; none when it is hidden or masked away. Whatever lies in front of it may still take the tap.
  static std::optional<Rect> TouchArea(const Graphic& graphic);
  /// The graphic that catches the taps of a node that answers them: its own, or the nearest below it that no other
  /// node that answers taps holds; null when none does. Its `TouchArea` is where the node takes a tap.
  static Graphic* HitGraphic(const Node& tappable);
  /// Each graphic that the canvases on the screen draw, back to front, with its colour after tints and groups, the
  /// masks' window on the screen, and the canvas that sorts it among the others.
  using DrawnVisitor =
      std::function<void(Graphic& graphic, Color shown, const std::optional<Rect>& screenClip, const Canvas& window)>;
  static void ForEachDrawn(const DrawnVisitor& visit);

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  /// Higher is in front. A nested canvas obeys it only with `overrideSorting`, which also frees it from masks above.
  int sortingOrder = 0;
  bool overrideSorting = false;

 private:
  friend class CanvasList;
  friend class CanvasWalk;

  CanvasPlacement Placement() const override;
  void Fill(DrawList& list) override;
  Canvas* ParentCanvas() const;
  void FitTo(Vector2 viewSize, float worldHeight, Vector3 position, Quaternion rotation);
  void StopFitting();
  /// Shown, and not drawn into a texture.
  bool IsOnScreen() const;
  bool SortsItself() const { return overrideSorting || !ParentCanvas(); }

  CanvasList& _list;
  /// The parent canvas as found at `_parentFoundAt` of the list's generations; looked for again once that has
  /// passed, or once a canvas that was found is destroyed.
  mutable Ref<Canvas> _parentCanvas;
  mutable std::uint64_t _parentFoundAt = 0;
  mutable bool _hasParentCanvas = false;

  /// What a fit aims at, compared bit for bit: the pose's own comparisons allow for rounding.
  struct Aim {
    Vector2 size;
    float worldHeight;
    Vector3 position;
    Quaternion rotation;
  };
  using AimBits = std::array<std::uint32_t, sizeof(Aim) / sizeof(std::uint32_t)>;
  /// The aim of the last fit that found nothing to change, and the node's transform version then: until either
  /// differs, another fit would find the same.
  std::optional<std::pair<AimBits, std::uint32_t>> _settled;

  CanvasSpace _space = CanvasSpace::Overlay;
  Ref<Camera> _camera;
  float _planeDistance = 100;
  float _scaleFactor = 1;
  bool _fitted = false;
};

/// Scales the outermost canvas with its view, so that a layout made for one resolution suits all.
class CanvasScaler : public UiComponent {
 public:
  CanvasScaler() { rect->_scaler = this; }

  Vector2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 resolution);
  /// 0 keeps the reference width, 1 the reference height.
  float Match() const { return _match; }
  void SetMatch(float match);
  /// Until the next `SetMatch`, the canvas is never smaller than `least` (the reference, if none) in either direction.
  void Expand(std::optional<Vector2> least = {});

  float ScaleFor(Vector2 viewSize) const;

  void OnEnable() override { Refit(); }

 private:
  void Refit();

  Vector2 _reference{1920, 1080};
  float _match = 0;
  bool _expands = false;
  /// What `Expand` keeps the canvas above, if not the reference.
  std::optional<Vector2> _least;
};

/// While enabled, lets the graphics of its canvas catch pointers. A nested canvas without one follows its parent's.
class Raycaster : public UiComponent {
 public:
  Raycaster() { rect->_raycaster = this; }
};

/// Fades or mutes everything below it.
class CanvasGroup : public UiComponent {
 public:
  CanvasGroup() { rect->_group = this; }

  void SetAlpha(float value) { alpha = value; }
  /// Whether no enabled group at the node or above it mutes input.
  static bool TakesInput(const Node& node);

  float alpha = 1;
  /// Off, nothing below takes a press or a tap: neither a control nor any other handler of taps.
  bool interactable = true;
  bool catchesPointers = true;
};

/// Cuts everything below it, for drawing and for pointers, to its rectangle.
class RectMask : public UiComponent {
 public:
  RectMask() { rect->_mask = this; }
};

}  // namespace Engine
