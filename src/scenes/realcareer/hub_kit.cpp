/*
 * Makes the small parts that the career's pages share: tabs that light up, sub-canvases that start
 * hidden, and rows of form badges. Each function builds its nodes under a given parent and returns
 * what the caller must keep.
 */
#include "scenes/realcareer/hub_kit.h"

namespace Torvesk::Kestrova::HubKit {
namespace {

// Short enough to pass for no transition at all, little more than one frame at 60 a second.
constexpr float kInstant = 0.02f;  // seconds
constexpr Color kTabOff = Color::Hex(0x1D2E5C);

}  // namespace

Animator* LitTab(const Kit::ButtonParts& tab) {
  // White, so that the colours set by the clips show as they are.
  tab.face->sprite = Kit::TabSprite(true, Kit::kWhite);
  const auto look = [&](const char* name, float length, Color face, Color ink) {
    Kit::Clip clip(name, length);
    // Each key runs from a colour to the same colour, so a clip holds one flat look.
    clip.Key<&Graphic::SetColor>(tab.face, face, face).Key<&Graphic::SetColor>(tab.label, ink, ink);
    if (tab.icon) clip.Key<&Graphic::SetColor>(tab.icon, ink, ink);
    return clip;
  };
  return Kit::Animate(tab,
                      {look("active", Kit::Clip::kUsualLength, kAccent, Kit::kNight),
                       look("activeInstant", kInstant, kAccent, Kit::kNight),
                       look("inactive", Kit::Clip::kUsualLength, kTabOff, Kit::kWhite),
                       look("inactiveInstant", kInstant, kTabOff, Kit::kWhite)},
                      "inactiveInstant");
}

Part HiddenPart(Kit::Widget parent, const Place& place, std::string_view name) {
  const Kit::LayerParts layer = Kit::SubCanvas(parent, place, name);
  layer.canvas->SetEnabled(false);
  layer.raycaster->SetEnabled(false);
  // Has to be the first child of the canvas's node, because `ContentOf` finds a page's content
  // there.
  UiRect* content = Kit::Box(layer, At::Fill(), "part");
  Kit::EaseIn(content);
  return {layer.canvas, layer.raycaster, content};
}

std::shared_ptr<Sprite> FormSprite(Color color) { return Kit::PlateSprite({.fill = color, .radius = 10}); }

FormBadges Form(Kit::Widget parent, const Place& place, float size, int count) {
  UiRect* box = Kit::Box(parent, place, "form");
  FormBadges form{box, {}};
  // Five badges of 46 stand at -100, -50, 0, 50 and 100.
  for (int i = 0; i < count; ++i) {
    // Placed by logic about the middle, or here from the left with 4 between.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (size + 4);
    UiImage* bg = Kit::Surface(box, At::Center(x, 0, size, size), FormSprite(kDraw));
    auto* badge = bg->node->Add<RealCareerForm>();
    badge->bg = bg;
    badge->text =
        Kit::Heading(Kit::Box(bg, At::Fill(), "letter"), At::Fill(), {}, {.size = size * 0.62f, .color = Kit::kWhite});
    form.badges.push_back(badge);
  }
  return form;
}

}  // namespace Torvesk::Kestrova::HubKit
