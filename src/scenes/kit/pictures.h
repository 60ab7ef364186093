#pragma once

#include "engine/ui/ui_image.h"
#include "scenes/kit/place.h"
#include "scenes/kit/sprites.h"

// Widgets that only show something. None catches pointers unless it says so.
namespace Torvesk::Kestrova::Kit {

/// Night blue with diagonal light, filling the parent.
UiImage* Background(Widget parent);

/// A sprite stretched over the place.
UiImage* Surface(Widget parent, const Place& place, std::shared_ptr<Sprite> sprite, Color color = kWhite);
UiImage* Solid(Widget parent, const Place& place, Color color);
UiImage* Panel(Widget parent, const Place& place, const PlateLook& look = kPanelLook);
/// A rounded plate that logic may recolour: a table's row, a card.
UiImage* Plate(Widget parent, const Place& place, Color color = kRow, float radius = 12);
/// A leaning plate: a chip, a ribbon, a scoreboard.
UiImage* Slab(Widget parent, const Place& place, Color color = kPanel);
/// Unseen, but catches pointers.
UiImage* HitArea(Widget parent, const Place& place = At::Fill());

/// A sprite in its own proportions; leave it out when logic sets it.
UiImage* Picture(Widget parent, const Place& place, std::shared_ptr<Sprite> sprite = nullptr, Color color = kWhite);
UiImage* Icon(Widget parent, const Place& place, std::string_view name, Color color = kWhite);
UiImage* Disc(Widget parent, const Place& place, Color color = kWhite);
UiImage* Glow(Widget parent, const Place& place, Color color = kWhite);

}  // namespace Torvesk::Kestrova::Kit
