/*
 * Builds the kit's texts and the small tags that carry one. Each kind of text settles its face and
 * usual size, then goes through `AddText`, which adds the widget, and `Dress`, which gives it
 * style, colour and words. What the caller sets in a `TextLook` wins over the kind's defaults. The
 * tags lay a picture first and then hang a `Label` or `Heading` on it, so that the text moves with
 * its picture.
 */
#include "scenes/kit/texts.h"

#include "core/text/localized_text.h"
#include "engine/assets/assets.h"
#include "engine/ui/font.h"
#include "scenes/kit/pictures.h"

namespace Torvesk::Kestrova::Kit {
namespace {

constexpr float kTitleSize = 64, kHeadingSize = 42, kLabelSize = 36, kBodySize = 40, kCaptionSize = 30;
/// How far a text shrinks to fit: a long translation is better a little small than over the edge.
constexpr float kSmallestFit = 22;
constexpr float kHeadingLineSpacing = 0.9f;
constexpr Color kShadow = Color::Hex(0x030817, 0.55f);
constexpr float kLightGround = 0.58f;  // luminance

const char* FontPath(Face face) {
  if (face == Face::Heading) return "fonts/heading.ttf";
  return face == Face::Bold ? "fonts/text_bold.ttf" : "fonts/text_regular.ttf";
}

UiText* AddText(Widget parent, const Place& place, const Words& words, TextLook look, Face face, float size) {
  // The caller's size wins: `Ribbon` asks for 30, so `Heading`'s 42 is not used. The size is set
  // from here on, so the fallback in `Dress` serves only those who call that directly.
  look.size = look.size.value_or(size);
  return Dress(Add<UiText>(parent, place, words.key.empty() ? "text" : words.key), face, words, look);
}

}  // namespace

Words Raw(std::string text) {
  Words words;
  words.raw = std::move(text);
  return words;
}

TextStyle StyleOf(Face face, float size) {
  // One flag drives both the capitals and the tighter lines, so a heading that breaks into two
  // lines stays compact.
  const bool heading = face == Face::Heading;
  return {.font = Assets::Load<Font>(FontPath(face)),
          .size = size,
          .minSize = kSmallestFit,
          .lineSpacing = heading ? kHeadingLineSpacing : 1,
          .upperCase = heading};
}

UiText* Dress(UiText* text, Face face, const Words& words, const TextLook& look) {
  TextStyle style = StyleOf(face, look.size.value_or(kBodySize));
  style.align = look.align;
  if (look.shadow) style.shadow = kShadow;
  text->SetStyle(style);
  text->color = look.color.value_or(kWhite);
  // With a key, `raw` is normally empty and the component added below supplies the words. Without
  // one no such component is added, so that what logic writes later is left alone.
  text->SetText(words.raw);
  if (!words.key.empty()) {
    const CreationScope scope;
    text->node->Add<LocalizedUIText>()->SetLocalizationKey(words.key);
  }
  return text;
}

UiText* Title(Widget parent, const Place& place, const Words& words, TextLook look) {
  return AddText(parent, place, words, look, Face::Heading, kTitleSize);
}

UiText* Heading(Widget parent, const Place& place, const Words& words, TextLook look) {
  return AddText(parent, place, words, look, Face::Heading, kHeadingSize);
}

UiText* Label(Widget parent, const Place& place, const Words& words, TextLook look) {
  return AddText(parent, place, words, look, Face::Bold, kLabelSize);
}

UiText* Body(Widget parent, const Place& place, const Words& words, TextLook look) {
  return AddText(parent, place, words, look, Face::Regular, kBodySize);
}

UiText* Caption(Widget parent, const Place& place, const Words& words, TextLook look) {
  // Has to be settled before `Dress`, which turns a missing colour into white.
  look.color = look.color.value_or(kSecondary);
  return AddText(parent, place, words, look, Face::Regular, kCaptionSize);
}

TagParts Badge(Widget parent) {
  // The pivot is the middle, so the offsets of 18 place the disc's centre and not its edge. The
  // white rim is 0.1 of the radius: 2.9 units on a disc 58 wide.
  const Place corner = At::TopRight(-18, -18, 58, 58).Pivot(Align::Center).Named("badge");
  UiImage* face = Picture(parent, corner, DiscSprite(kDanger, kWhite, 0.1f));
  return {face, Label(face, At::Fill(6), Raw("!"))};
}

TagParts Ribbon(Widget parent, const Place& place, const Words& words, Color color) {
  UiImage* face = Slab(parent, place, color);
  return {face, Heading(face, At::Fill(16, 2, 16, 2), words, {.size = 30, .color = InkOn(color)})};
}

TagParts Counter(Widget parent, const Place& place, std::shared_ptr<Sprite> symbol, Color symbolColor) {
  UiImage* face = Slab(parent, place);
  Picture(face, At::Left(20, 0, 46, 46), std::move(symbol), symbolColor);
  // The symbol covers 20 to 66, so the text starts 8 units after it. Aligned right, a growing
  // amount spreads towards the symbol and its last digit stays put.
  return {face, Heading(face, At::Fill(74, 0, 28, 0), {}, {.size = 38, .align = Align::Right})};
}

// A ground of exactly 0.58 still gets white.
Color InkOn(Color ground) { return ground.Luminance() > kLightGround ? kNight : kWhite; }

}  // namespace Torvesk::Kestrova::Kit
