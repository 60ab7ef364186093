#pragma once

#include "realcareer/ui/real_career_main.h"
#include "scenes/menus/menu_kit.h"

namespace Engine {
class Animator;
}

// What the club career's pages are built from, beyond the menus' kit.
namespace Torvesk::Kestrova::HubKit {

/// The career's accent.
inline constexpr Color kAccent = Core::CareerColor;
inline constexpr Color kWin = Color::Hex(0x2BC46A), kDraw = Color::Hex(0x8A98BA), kLoss = Color::Hex(0xE5485A);

/// A tab whose animator lights it at "active" and "activeInstant", and puts it out at the other two.
Animator* LitTab(const Kit::ButtonParts& tab);
/// A sub-canvas of the hub, hidden, whose content eases in when it is shown.
struct Part {
  UiRect* operator->() const { return content; }

  Canvas* canvas;
  Raycaster* raycaster;
  UiRect* content;
};
Part HiddenPart(Kit::Widget parent, const Place& place, std::string_view name);

/// A popup of the hub: a dimmed layer over the screen with a panel, which "show" brings and "hide" takes away.
template <class T>
struct PopupParts : Kit::DialogFrame {
  T* popup;
};
template <class T>
PopupParts<T> Popup(Kit::Widget parent, const std::string& name, Vector2 size, Color accent = kAccent) {
  const Kit::LayerParts layer = Kit::Layer(parent, name, MenuOrder::kScreenDialog);
  layer.canvas->SetEnabled(false);
  T* popup = layer->node->Add<T>();
  popup->canvas = layer.canvas;
  popup->raycaster = layer.raycaster;
  UiRect* content = Kit::Box(layer, At::Fill(), "content");
  Kit::EaseIn(content);
  return {Kit::WindowFrame(content, size, accent), popup};
}

/// The badge sprites of a form guide, and a row of badges in it.
std::shared_ptr<Sprite> FormSprite(Color color);
struct FormBadges {
  UiRect* box;
  std::vector<Ref<RealCareerForm>> badges;
};
FormBadges Form(Kit::Widget parent, const Place& place, float size, int count = 5);

}  // namespace Torvesk::Kestrova::HubKit
