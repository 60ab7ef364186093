#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/math/curve.h"
#include "scenes/kit/place.h"

namespace Engine {
class UiImage;
class UiRect;
class UiText;
class TextField;
}  // namespace Engine

namespace Torvesk::Kestrova::Benches {

/// What a bench shows of itself on the field panel. Everything is read again every frame.
struct PanelSpec {
  /// A number or a switch: its reading, and a step up (+1) or down (-1); a switch flips either way.
  struct Field {
    std::string name;
    std::function<std::string()> read;
    std::function<void(int)> step;
  };
  /// A text that the developer types, such as a folder or a list of ids.
  struct Text {
    std::string name;
    std::string* value;
  };
  struct Operation {
    std::string name;
    std::function<void()> run;
  };
  struct Plot {
    std::string name;
    const Curve* curve;
    Color color;
  };
  /// Its curves share one set of axes, scaled to fit them all.
  struct Chart {
    std::vector<Plot> plots;
  };
  struct Lines {
    std::string name;
    std::function<std::vector<std::string>()> rows;
  };

  std::string title;
  std::vector<Field> fields;
  std::vector<Text> texts;
  std::vector<Operation> operations;
  /// One above the other, each on its own scale.
  std::vector<Chart> charts;
  std::vector<Lines> lines;
};

/// Shows and sets a bench's fields down the right side of the screen.
class FieldPanel : public Component {
 public:
  static constexpr int kDotsPerPlot = 48;
  static constexpr int kShownRows = 5;

  void LateUpdate() override;

  /// What shows a chart: its area, the dots of each curve, and the range of its axes.
  struct ChartParts {
    Ref<UiRect> area;
    std::vector<std::vector<Ref<UiImage>>> dots;
    Ref<UiText> range;
  };

  PanelSpec spec;
  std::vector<Ref<UiText>> readings;
  std::vector<ChartParts> charts;
  std::vector<Ref<UiText>> rows;
};

/// Where a point of the plot goes, in 0..1 of its area, given the range of all the curves' keys. Times before the
/// first key and after the last are left out.
struct PlotFrame {
  static PlotFrame Of(const std::vector<PanelSpec::Plot>& plots);
  Vector2 Place(float time, float value) const;
  bool IsEmpty() const { return !(maxTime > minTime); }

  float minTime = 0, maxTime = 0, minValue = 0, maxValue = 0;
};

/// Back to the developer scenes' list.
void LauncherButton(Kit::Widget parent, const Place& place);

/// Builds the panel, with a button back to the launcher. Give the canvas a camera of the scene.
Ref<FieldPanel> BuildFieldPanel(Node& root, PanelSpec spec);

/// Names of a switch and of a number, for `PanelSpec::Field`.
PanelSpec::Field Switch(std::string name, bool& value);
PanelSpec::Field Number(std::string name, int& value, int step = 1);
PanelSpec::Field Number(std::string name, float& value, float step);
PanelSpec::Field Reading(std::string name, std::function<std::string()> read);

}  // namespace Torvesk::Kestrova::Benches
