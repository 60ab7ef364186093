#pragma once

#include "engine/ui/canvas.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"

namespace Torvesk::Kestrova::Kit {

struct LayerParts {
  Canvas* operator->() const { return canvas; }

  Canvas* canvas;
  Raycaster* raycaster;
  /// Null on a sub-canvas.
  CanvasScaler* scaler;
};

/// A canvas of at least `kLeastCanvas` units that fills the screen; higher orders are in front. It is an overlay until
/// it is given a camera, as a window gives it the main one. Below another canvas it fills its parent instead.
LayerParts Layer(Widget parent, const std::string& name, int sortingOrder = 0);
/// A nested canvas, drawn in its place among its siblings, for a page or part that logic switches by itself.
LayerParts SubCanvas(Widget parent, const Place& place, std::string_view name);

template <class T>
struct WindowParts : LayerParts {
  T* window;
  /// Fills the window and eases in when it is shown. A backdrop goes before it: see `Backdrop`.
  UiRect* content;
};

/// A layer whose node has the window component `T`, with its `mainCanvas` set.
template <class T>
WindowParts<T> Window(Widget parent, const std::string& name, int sortingOrder = 0) {
  const LayerParts layer = Layer(parent, name, sortingOrder);
  T* window = layer->node->Add<T>();
  window->mainCanvas = layer.canvas;
  UiRect* content = Box(layer, At::Fill(), "content");
  EaseIn(content);
  return {layer, window, content};
}

/// The house background behind everything else in a window, catching the pointers that its widgets leave.
UiImage* Backdrop(Widget window);

struct HeaderParts {
  UiImage* operator->() const { return bar; }

  UiImage* bar;
  ButtonParts back;
  UiText* title;
};

/// The dark bar across the top of a screen.
HeaderParts Header(Widget parent, const Words& title = {});

/// A panel in the middle of a dimmed screen.
struct DialogFrame {
  /// The usual clips, to which `Then` adds the event.
  Clip Show(std::string trigger = "show") const;
  Clip Hide(std::string trigger = "hide") const;

  /// Takes every tap beside the panel.
  ButtonParts shade;
  UiImage* panel;
  /// For the title, the message and a row of buttons (`At::Cell`).
  UiRect *top, *body, *footer;
};

DialogFrame Frame(Widget parent, Vector2 size, Color accent = kLime);
/// The frame on a window's `content`, which fills the window and eases in: its shade goes behind the content, so as not
/// to fade with it, and takes no second tap while the content eases in, as the content's buttons take none.
DialogFrame WindowFrame(Widget content, Vector2 size, Color accent = kLime);

template <class T>
struct DialogParts : WindowParts<T>, DialogFrame {};

/// A window with a dialog's frame. It starts hidden.
template <class T>
DialogParts<T> Dialog(Widget parent, std::string name, Vector2 size, int sortingOrder = 50, Color accent = kLime) {
  const WindowParts<T> window = Window<T>(parent, std::move(name), sortingOrder);
  window.canvas->SetEnabled(false);
  return {window, WindowFrame(window.content, size, accent)};
}

}  // namespace Torvesk::Kestrova::Kit
