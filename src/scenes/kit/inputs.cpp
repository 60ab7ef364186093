/*
 * Builds sliders, lists, text fields and dropdowns by creating their visible parts and storing
 * them in the fields of the engine's components, which then move or fill them. Bars and knob
 * sliders share one track builder; fields, dropdowns and dropdown lists share one sunken
 * background. A dropdown receives the functions for its list and rows instead of finished widgets.
 */
#include "scenes/kit/inputs.h"

#include "engine/ui/canvas.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"

namespace Torvesk::Kestrova::Kit {
namespace {

constexpr float kBarCorner = 14;
constexpr float kKnobSize = 52, kKnobTrackHeight = 18;
constexpr float kFadeDepth = 56;
constexpr PlateLook kWellLook{.fill = kNight, .edge = kHairline, .radius = 12};
constexpr float kFieldMargin = 20;
// Twelve rows of 34 make the list 408 high; further options are reached by scrolling.
constexpr float kChoiceRowHeight = 34, kChoiceListHeight = 12 * kChoiceRowHeight;
constexpr int kChoiceListOrder = 1000;

BarParts AddTrack(Slider* slider, const Place& place, Color color) {
  UiImage* track = Plate(slider, place.Named("track"), kBar, kBarCorner);
  UiImage* fill = Plate(track, At::Fill().Named("fill"), color, kBarCorner);
  slider->fill = fill->rect;
  // Sets the empty state without telling subscribers, as building a bar is not a change of value.
  slider->SetValueSilently(0);
  return {slider, track, fill};
}

// Reuses an image already on the node, so it also suits a widget that has been dressed before.
void AddWell(Node& node) {
  UiImage* well = node.GetOrAdd<UiImage>();
  well->sprite = PlateSprite(kWellLook);
  well->catchesPointers = true;
}

Ref<ScrollView> ChoiceList(Node& parent) {
  // The negative offset puts the strip's lower edge 408 below the parent's bottom and its top at
  // that bottom, so the list hangs right under the dropdown.
  ScrollView* list = List(parent, At::BottomStrip(-kChoiceListHeight, kChoiceListHeight));
  AddWell(*list->node);
  Canvas* canvas = list->node->Add<Canvas>();
  // Its own sorting order lifts the list out of its parent's, so that widgets later on the page do
  // not cover it.
  canvas->overrideSorting = true;
  canvas->sortingOrder = kChoiceListOrder;
  return list;
}

Ref<Button> ChoiceRow(Node& parent) {
  const ButtonParts row = Tappable(Box(parent, At::Row(0, kChoiceRowHeight), "option"));
  Body(row, At::Fill(kFieldMargin, 0, kFieldMargin, 0), {}, {.size = kSmallestText, .align = Align::Left});
  return row;
}

}  // namespace

BarParts Bar(Widget parent, const Place& place, Color color) {
  return AddTrack(Add<Slider>(parent, place, "bar"), At::Fill(), color);
}

// The hit area spans the whole place, so the thin track need not be hit exactly. The track is 18
// high about the middle and stops half a knob, 26 units, short of each end: on a slider 400 wide
// it runs from 26 to 374, and a knob at either end stays inside.
BarParts KnobSlider(Widget parent, const Place& place, Color color) {
  Slider* slider = Add<Slider>(parent, place, "slider");
  HitArea(slider);
  const float half = kKnobTrackHeight / 2;
  const BarParts parts =
      AddTrack(slider, At::Share(0, 0.5f, 1, 0.5f).Inset(kKnobSize / 2, -half, kKnobSize / 2, -half), color);
  slider->handle =
      Picture(parts.track, At::Center(kKnobSize, kKnobSize).Named("knob"), DiscSprite(kWhite, color, 0.3f))->rect;
  // Repeated because the handle was not yet attached when the track was set to zero.
  slider->SetValueSilently(0);
  return parts;
}

// The list must already have its size, which the content copies: full height from the top for a
// vertical list, full width from the left for a horizontal one, and centred when it scrolls both
// ways.
void DressList(ScrollView& list, Scrolls direction) {
  // The image catches drags that begin in the gaps between rows.
  list.node->Add<UiImage>()->catchesPointers = true;
  list.node->Add<RectMask>();
  list.horizontal = direction != Scrolls::Vertically;
  list.vertical = direction != Scrolls::Horizontally;
  list.restsOnRows = direction == Scrolls::Vertically;
  const Vector2 size = list.rect->Size();
  const Place place = !list.horizontal ? At::TopStrip(0, size.y)
                      : !list.vertical ? At::LeftStrip(0, size.x)
                                       : At::Center(size.x, size.y);
  list.content = Box(&list, place, "content");
}

// The gradient is white and takes its colour from `ground`, which has to match what lies behind
// the list for the rows to melt into it. A side other than top, bottom or left counts as right.
UiImage* EdgeFade(Widget list, Align side, Color ground) {
  const Place place = side == Align::Top      ? At::TopStrip(0, kFadeDepth)
                      : side == Align::Bottom ? At::BottomStrip(0, kFadeDepth)
                      : side == Align::Left   ? At::LeftStrip(0, kFadeDepth)
                                              : At::RightStrip(0, kFadeDepth);
  return Surface(list, place.Named("fade"), GradientSprite(kWhite.WithAlpha(0), kWhite, side), ground);
}

void DressField(TextField& field, const Words& placeholder) {
  AddWell(*field.node);
  const Place line = At::Fill(kFieldMargin, 0, kFieldMargin, 0);
  field.placeholder = Caption(&field, line, placeholder, {.size = 34, .align = Align::Left});
  field.label = Label(&field, line, {}, {.align = Align::Left});
  TextStyle style = field.label->Style();
  // Typed text stays on one line, and any markup in it shows as plain characters.
  style.wrap = style.richText = false;
  field.label->SetStyle(style);
  field.caret = Solid(field.label, At::Center(3, 0).Named("caret"), kLime);
}

Dropdown* Choice(Widget parent, const Place& place) {
  Dropdown* dropdown = Add<Dropdown>(parent, place, "choice");
  AddWell(*dropdown->node);
  // The caption ends 72 from the right, 4 units clear of the arrow's 12 + 56.
  dropdown->caption = Label(dropdown, At::Fill(kFieldMargin, 0, 72, 0), {}, {.align = Align::Left});
  Icon(dropdown, At::Right(12, 0, 56, 56), "arrow_drop_down", kLime);
  dropdown->listPrefab = ChoiceList;
  dropdown->itemPrefab = ChoiceRow;
  return dropdown;
}

}  // namespace Torvesk::Kestrova::Kit
