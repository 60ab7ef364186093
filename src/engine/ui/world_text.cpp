/*
 * Registers a text with the world's render scene while enabled, and answers as a canvas source
 * with a placement and a filled draw list. The setters only mark the layout stale and Fill()
 * shapes it; colour and scale are read at each fill.
 */
#include "engine/ui/world_text.h"

#include "engine/render/draw_list.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace Engine {

void WorldText::SetText(std::string_view text) {
  _shaped &= _text == text;
  _text = text;
}

void WorldText::SetStyle(TextStyle style) {
  _style = std::move(style);
  _shaped = false;
}

void WorldText::SetFont(std::shared_ptr<Font> font) {
  _style.font = std::move(font);
  _shaped = false;
}

void WorldText::SetFontSize(float size) {
  _style.size = size;
  _shaped = false;
}

void WorldText::OnEnable() { PerWorld<RenderScene>().Add(*static_cast<CanvasSource*>(this)); }

void WorldText::OnDisable() { PerWorld<RenderScene>().Remove(*static_cast<CanvasSource*>(this)); }

CanvasPlacement WorldText::Placement() const {
  return {CanvasSpace::World, nullptr, node->layer, sortingOrder, Position()};
}

void WorldText::Fill(DrawList& list) {
  if (!std::exchange(_shaped, true)) {
    // Wrapping and shrinking go off in a copy, as there is no rectangle to fit; Style() still
    // returns what was set.
    TextStyle unboxed = _style;
    unboxed.wrap = false;
    unboxed.minSize = 0;
    _layout.Shape(_text, unboxed);
    _layout.Arrange({});
  }
  list.SetTransform(node->WorldMatrix() * Matrix4::Compose({}, {}, Vector3::kOne * unitsPerPoint));
  _layout.Draw(list, color);
}

}  // namespace Engine
