#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/canvas_source.h"
#include "engine/scene/node.h"
#include "engine/ui/text_layout.h"

namespace Engine {

/// A text in the world, in its node's xy plane and aligned about the node; it reads from the side that +z points away
/// from. Disabling it hides it.
class WorldText : public Component, private CanvasSource {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  const TextStyle& Style() const { return _style; }
  void SetStyle(TextStyle style);
  const std::shared_ptr<Font>& GetFont() const { return _style.font; }
  void SetFont(std::shared_ptr<Font> font);
  float FontSize() const { return _style.size; }
  void SetFontSize(float size);
  void SetAlpha(float alpha) { color.a = alpha; }

  void OnEnable() override;
  void OnDisable() override;

  Color color = Color::kWhite;
  /// World units for each unit of the font size.
  float unitsPerPoint = 0.1f;
  int sortingOrder = 0;

 private:
  CanvasPlacement Placement() const override;
  void Fill(DrawList& list) override;

  std::string _text;
  TextStyle _style;
  TextLayout _layout;
  bool _shaped = false;
};

}  // namespace Engine
