#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "scenes/kit/texts.h"

// Bars, lists and fields. The templates take a subclass of the engine's component.
namespace Torvesk::Kestrova::Kit {

/// It can be assigned to a `Ref<Slider>`.
struct BarParts {
  operator Ref<Slider>() const { return slider; }
  Slider* operator->() const { return slider; }

  Slider* slider;
  UiImage* track;
  UiImage* fill;
};

/// Shows a value; 20 to 32 is a good height.
BarParts Bar(Widget parent, const Place& place, Color color = kLime);
/// A bar with a knob to drag. The place is the area that takes touches.
BarParts KnobSlider(Widget parent, const Place& place, Color color = kLime);

enum class Scrolls { Vertically, Horizontally, BothWays };

/// Gives a scroll view its mask, its surface to drag (an image on its own node) and its content. That spans the view
/// across and starts at the top or left edge, where its pivot is; set its length. With `BothWays` it is centred.
void DressList(ScrollView& list, Scrolls direction);

template <class T = ScrollView>
T* List(Widget parent, const Place& place, Scrolls direction = Scrolls::Vertically) {
  T* list = Add<T>(parent, place, "list");
  DressList(*list, direction);
  return list;
}

/// Over one side of a list: fades its rows into the colour behind them.
UiImage* EdgeFade(Widget list, Align side, Color ground = kPanel);

/// The field's plate is an image on its own node.
void DressField(TextField& field, const Words& placeholder);

template <class T = TextField>
T* Field(Widget parent, const Place& place, const Words& placeholder = {}) {
  T* field = Add<T>(parent, place, "field");
  DressField(*field, placeholder);
  return field;
}

/// With the small rows that suit the developers' long lists.
Dropdown* Choice(Widget parent, const Place& place);

}  // namespace Torvesk::Kestrova::Kit
