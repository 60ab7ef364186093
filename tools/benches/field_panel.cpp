/*
 * Turns a description of fields, texts, operations, charts and lines into a side panel, and keeps
 * its readings up to date. BuildFieldPanel lays the sections out from top to bottom, stores the
 * widgets in lists that run parallel to the description, and hands the description to the panel at
 * the end. LateUpdate then pairs the two by index and reads the values afresh, so a value changed
 * elsewhere shows without any notice. The description holds references and pointers to the
 * caller's values, which must outlive the panel.
 */
#include "tools/benches/field_panel.h"
#include "engine/data/format.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "scenes/kit/kit.h"
#include "tools/benches/developer_scenes.h"

namespace Torvesk::Kestrova::Benches {
namespace {

using namespace Kit;

// Canvas units.
constexpr float kPanelWidth = 620, kRowHeight = 52, kPlotHeight = 140, kLineHeight = 32, kDot = 9, kDotShrink = 0.5f;

std::string OnOff(bool value) { return value ? "on" : "off"; }

}  // namespace

// The direction is ignored, so the minus and the plus button both flip the value. It is captured
// by reference and has to outlive the field.
PanelSpec::Field Switch(std::string name, bool& value) {
  return {std::move(name), [&value] { return OnOff(value); }, [&value](int) { value = !value; }};
}

// No limits are applied: with a step of 5, a value of 3 goes to -2 on the minus button.
PanelSpec::Field Number(std::string name, int& value, int step) {
  return {std::move(name), [&value] { return std::to_string(value); },
          [&value, step](int direction) { value += direction * step; }};
}

// At most three decimals are shown, while the value itself keeps its full precision.
PanelSpec::Field Number(std::string name, float& value, float step) {
  return {std::move(name), [&value] { return Format("{0:0.###}", value); },
          [&value, step](int direction) { value += static_cast<float>(direction) * step; }};
}

// The empty step is what makes BuildFieldPanel leave out the minus and plus buttons.
PanelSpec::Field Reading(std::string name, std::function<std::string()> read) {
  return {std::move(name), std::move(read), nullptr};
}

// All the curves of a chart share one frame, so they can be compared on the same scale. The bounds
// come from the keys alone.
PlotFrame PlotFrame::Of(const std::vector<PanelSpec::Plot>& plots) {
  PlotFrame frame;
  bool first = true;
  for (const PanelSpec::Plot& plot : plots) {
    for (const Curve::Key& key : plot.curve->Keys()) {
      // The first key sets all four bounds. Starting from zeros would pull the frame to the
      // origin: keys at times 2 to 5 have to give 2..5, not 0..5.
      if (first) frame = {key.time, key.time, key.value, key.value};
      first = false;
      frame.minTime = std::min(frame.minTime, key.time);
      frame.maxTime = std::max(frame.maxTime, key.time);
      frame.minValue = std::min(frame.minValue, key.value);
      frame.maxValue = std::max(frame.maxValue, key.value);
    }
  }
  return frame;
}

// Gives shares of the frame, from 0 to 1 for a point inside it. In times 2..5 and values 3..7, the
// point (3.5, 4) lands at (0.5, 0.25). Curves with no height are drawn along the middle, which
// also avoids dividing by zero.
Vector2 PlotFrame::Place(float time, float value) const {
  const float height = maxValue - minValue;
  return {(time - minTime) / (maxTime - minTime), height > 0 ? (value - minValue) / height : 0.5f};
}

void FieldPanel::LateUpdate() {
  // Stops at the shorter of the two lists, so a panel whose description has not been handed over
  // yet draws nothing.
  for (std::size_t i = 0; i < spec.fields.size() && i < readings.size(); ++i)
    readings[i]->SetText(spec.fields[i].read());

  for (std::size_t c = 0; c < spec.charts.size() && c < charts.size(); ++c) {
    const std::vector<PanelSpec::Plot>& plots = spec.charts[c].plots;
    const ChartParts& parts = charts[c];
    // Worked out anew on each update, so the plot rescales when its curves change.
    const PlotFrame frame = PlotFrame::Of(plots);
    parts.range->SetText(frame.IsEmpty() ? "no flight yet"
                                         : Format("t {0:0.##}..{1:0.##}  v {2:0.##}..{3:0.##}", frame.minTime,
                                                  frame.maxTime, frame.minValue, frame.maxValue));
    for (std::size_t p = 0; p < plots.size() && p < parts.dots.size(); ++p) {
      for (int d = 0; d < kDotsPerPlot; ++d) {
        UiImage& dot = *parts.dots[p][d];
        // An empty frame hides the dots and skips the placing, which would have no time span to
        // divide by.
        dot.node->SetActive(!frame.IsEmpty());
        if (frame.IsEmpty()) continue;
        // Dividing by one less than the number of dots puts the first dot on the earliest time and
        // the last on the latest.
        const float time = frame.minTime + (frame.maxTime - frame.minTime) * static_cast<float>(d) / (kDotsPerPlot - 1);
        const Vector2 at = frame.Place(time, plots[p].curve->Evaluate(time));
        const Vector2 size = parts.area->Size();
        // Shares become canvas units here: (0.5, 0.25) in an area of 500 by 140 is (250, 35).
        dot.rect->SetAnchoredPosition({at.x * size.x, at.y * size.y});
      }
    }
  }

  std::vector<std::string> lines;
  for (const PanelSpec::Lines& list : spec.lines) {
    lines.push_back(list.name);
    for (std::string& row : list.rows()) lines.push_back(std::move(row));
  }
  // The newest rows matter most: show the tail.
  const std::size_t skip = lines.size() > rows.size() ? lines.size() - rows.size() : 0;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetText(i + skip < lines.size() ? lines[i + skip] : "");
}

void LauncherButton(Widget parent, const Place& place) {
  SecondaryButton(parent, place.Named("to_launcher"), Raw("Launcher")).OnClick(parent.node->GetInParent<Canvas>(), [] {
    Scenes::Load(kLauncherScene);
  });
}

Ref<FieldPanel> BuildFieldPanel(Node& root, PanelSpec spec) {
  const LayerParts layer = Layer(root, "field_panel", 30);
  LauncherButton(layer, At::TopLeft(24, 24, 300, 88));

  UiImage* side = Panel(layer, At::RightStrip(0, kPanelWidth).Named("panel"));
  side->catchesPointers = true;
  auto* panel = side->node->Add<FieldPanel>();
  Title(side, At::TopStrip(16, 72, 24), Raw(spec.title), {.size = 44});
  // The title ends at 88, which leaves a gap of 12. From here y is the one running position for
  // all the sections, so the order of the loops below is the order on the panel.
  float y = 100;
  // Takes the next 52 units and a gap of 8, so rows start at 100, 160, 220 and so on.
  const auto row = [&](std::string_view name) {
    UiRect* box = Box(side, At::TopStrip(y, kRowHeight, 24), name);
    y += kRowHeight + 8;
    return box;
  };

  for (const PanelSpec::Field& field : spec.fields) {
    UiRect* box = row(field.name);
    Label(box, At::Fill(0, 0, 330, 0), Raw(field.name), {.size = 32, .align = Align::Left});
    // Added before the test for a step, so that read-only fields have an entry too and readings[i]
    // belongs to spec.fields[i].
    panel->readings.push_back(Body(box, At::Right(130, 0, 200, kRowHeight), {}, {.size = 32, .align = Align::Right}));
    if (!field.step) continue;
    // The button handlers keep their own copy, since the field is a reference into a description
    // that is moved away at the end.
    const auto step = field.step;
    IconButton(box, At::Right(64, 0, 60, 60).Named(field.name + "_down"), "remove").OnClick(panel, [step] {
      step(-1);
    });
    IconButton(box, At::Right(0, 0, 60, 60).Named(field.name + "_up"), "add").OnClick(panel, [step] { step(1); });
  }
  for (const PanelSpec::Text& text : spec.texts) {
    UiRect* box = row(text.name);
    Label(box, At::Left(0, 0, 200, kRowHeight), Raw(text.name), {.size = 32, .align = Align::Left});
    TextField* input = Field(box, At::Fill(210, 0, 0, 0).Named(text.name + "_field"), Raw(text.name));
    // Filled in before the subscription, so the starting text is not written back as if it had
    // been typed.
    input->SetText(*text.value);
    std::string* value = text.value;
    input->changed.Subscribe(panel, [value](const std::string& typed) { *value = typed; });
  }
  for (const PanelSpec::Operation& operation : spec.operations) {
    // Copied for the same reason as a field's step.
    const auto run = operation.run;
    SecondaryButton(row(operation.name), At::Fill(), Raw(operation.name)).OnClick(panel, [run] { run(); });
  }
  for (const PanelSpec::Chart& chart : spec.charts) {
    FieldPanel::ChartParts parts;
    UiRect* area = Box(side, At::TopStrip(y, kPlotHeight, 40), "plot");
    Plate(area, At::Fill(-12), kRow);
    parts.area = area;
    for (std::size_t p = 0; p < chart.plots.size(); ++p) {
      // Each curve's dots are smaller than the last one's, so that where curves agree both still show.
      const float size = kDot * std::pow(kDotShrink, static_cast<float>(p));
      std::vector<Ref<UiImage>> points;
      for (int d = 0; d < FieldPanel::kDotsPerPlot; ++d) {
        // The pivot is the centre, so the position LateUpdate sets is the middle of the dot
        // whatever its size. Until then the dots sit in the area's corner.
        UiImage* dot = Disc(area, At::BottomLeft(0, 0, size, size).Pivot(Align::Center), chart.plots[p].color);
        points.emplace_back(dot);
      }
      // One list of dots for each plot, in the order of the plots, which is how LateUpdate finds
      // the curve for a dot.
      parts.dots.push_back(std::move(points));
    }
    y += kPlotHeight + 16;
    // The range at the left, what each colour is at the right.
    UiRect* legend = Box(side, At::TopStrip(y, kLineHeight, 24), "legend");
    parts.range = Caption(legend, At::Cell(0, 2, 1, 4), {}, {.size = 22, .align = Align::Left});
    UiRect* names = Box(legend, At::Cell(1, 2, 1, 4), "names");
    // The legend's right half is split evenly, one cell for each curve, with the name in the
    // curve's colour.
    const int count = static_cast<int>(chart.plots.size());
    for (int p = 0; p < count; ++p) {
      Caption(names, At::Cell(p, count, 1, 4), Raw(chart.plots[p].name), {.size = 22, .color = chart.plots[p].color});
    }
    // A chart takes 200 units in all: 140 and 16 for the plot, 32 and 12 for the legend.
    y += kLineHeight + 12;
    panel->charts.push_back(std::move(parts));
  }
  // The number of rows is fixed, whatever the lists return later. Without any lists no rows are
  // made, and the loop over them in LateUpdate does nothing.
  if (!spec.lines.empty()) {
    for (int i = 0; i < FieldPanel::kShownRows; ++i) {
      panel->rows.emplace_back(Caption(side, At::TopStrip(y, kLineHeight, 24), {}, {.size = 26, .align = Align::Left}));
      y += kLineHeight;
    }
  }
  // Moved only now, as the loops above still read from it.
  panel->spec = std::move(spec);
  return panel;
}

}  // namespace Torvesk::Kestrova::Benches
