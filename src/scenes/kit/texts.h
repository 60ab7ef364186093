#pragma once

#include <optional>
#include <string>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "scenes/kit/place.h"

namespace Torvesk::Kestrova::Kit {

/// What a text says: a vocabulary key, which it follows through changes of language; `Raw("2 - 1")`; or `{}` when logic
/// writes it.
struct Words {
  Words() = default;
  Words(const char* key) : key(key) {}
  Words(std::string key) : key(std::move(key)) {}

  std::string key;
  std::string raw;
};
Words Raw(std::string text);

enum class Face {
  /// Bold italic capitals.
  Heading,
  Bold,
  Regular,
};

/// Departures from a kind of text's usual look.
struct TextLook {
  std::optional<float> size;
  std::optional<Color> color;
  Align align = Align::Center;
  /// For text over the pitch or a picture.
  bool shadow = false;
};

TextStyle StyleOf(Face face, float size);
/// Styles a text of any class and gives it its words.
UiText* Dress(UiText* text, Face face, const Words& words, const TextLook& look);

// Every text wraps, and shrinks to fit its place before it would overflow.

/// Heading face, 64.
UiText* Title(Widget parent, const Place& place, const Words& words = {}, TextLook look = {});
/// Heading face, 42.
UiText* Heading(Widget parent, const Place& place, const Words& words = {}, TextLook look = {});
/// Bold, 36: names and figures.
UiText* Label(Widget parent, const Place& place, const Words& words = {}, TextLook look = {});
/// Regular, 40: sentences.
UiText* Body(Widget parent, const Place& place, const Words& words = {}, TextLook look = {});
/// Regular, 30, in the secondary colour.
UiText* Caption(Widget parent, const Place& place, const Words& words = {}, TextLook look = {});

/// A picture with a text on it.
struct TagParts {
  UiImage* operator->() const { return face; }

  UiImage* face;
  UiText* label;
};

/// A red "!" on the parent's upper right corner.
TagParts Badge(Widget parent);
/// A leaning ribbon with a word on it.
TagParts Ribbon(Widget parent, const Place& place, const Words& words, Color color = kLime);
/// An amount behind its symbol, as coins and energy are shown.
TagParts Counter(Widget parent, const Place& place, std::shared_ptr<Sprite> symbol, Color symbolColor = kWhite);

/// Night blue or white, whichever reads on this colour.
Color InkOn(Color ground);

}  // namespace Torvesk::Kestrova::Kit
