/*
 * Builds the kit's buttons in layers: a face is drawn, `NamedButton` names it and `Tappable` makes
 * it a button, then labels and symbols are laid on top. Leaning and symbol buttons share a helper
 * each, and the public functions mostly choose the face, sizes and colours. What comes back is a
 * small struct of pointers to live widgets, so copies of it refer to the same button. Touch areas
 * are a separate matter: a component put beside the graphic recomputes its margin every frame.
 */
#include "scenes/kit/buttons.h"

#include "core/widgets/finger.h"
#include "scenes/kit/pictures.h"

namespace Torvesk::Kestrova::Kit {
namespace {

// `AddFeedback` copies this into each control, so a button can change its own copy afterwards
// without touching the others.
constexpr Control::Feedback kFeedback{.pressedTint = {0.82f, 0.82f, 0.86f},
                                      .pressedZoom = 0.96f,
                                      .mutedTint = {0.64f, 0.64f, 0.64f, 0.6f},
                                      .mutedGreys = true};
// Shared by secondary buttons, unselected tabs and steppers; round icon buttons borrow its edge
// and selected tabs its radius. A change here shows on them all.
constexpr PlateLook kQuietLook{.fill = Color::Hex(0x1A2F66), .edge = Color::Hex(0x3A5CB0), .radius = 4};
constexpr float kLabelMargin = 28;
/// Of a button's height, above and below its label: a word wrapped onto two lines is set smaller rather than against
/// the button's top and bottom.
constexpr float kLabelEdgeShare = 0.15f;
constexpr float kIconSize = 56;
/// Between a symbol and the label after it, so that a word that fills its room stays clear of the symbol.
constexpr float kIconGap = 16;
/// Bands of light, between shares of a tile's width.
constexpr std::pair<float, float> kTileBeams[] = {{0.5f, 0.66f}, {0.69f, 0.73f}};

/// Keeps a graphic's touch margin wide enough for a finger.
class TouchReach : public Component {
 public:
  // Finds how many canvas units a finger needs here, then splits the shortfall between the two
  // sides. On a screen 720 px high a finger needs 74 px; a widget 100 by 48 units drawn 24 px high
  // needs 74 * 48 / 24 = 148 units, so it gains 24 on the left and right and 50 above and below.
  // With `Below` it gains 100 at the bottom and none at the top.
  void LateUpdate() override {
    if (!graphic) return;
    const UiRect& rect = *graphic->rect;
    const float pixels = rect.ScreenRect().height, units = rect.Height();
    // A rect with no size yet, or squashed to nothing, has no scale to measure; the margin stays
    // as it was until a later frame.
    if (pixels <= 0 || units <= 0) return;
    const float least = kFingerShare * Screen::Size().y * units / pixels;
    // Never negative: a side that is already large enough gets no growth instead of shrinking the
    // touch area.
    const auto half = [&](float size) { return std::max(0.0f, (least - size) / 2); };
    const float across = reach == Reach::Up ? 0 : half(rect.Width());
    const float up = reach == Reach::Across ? 0 : half(units);
    Sides grown{across, up, across, up};
    if (reach == Reach::Below) grown = {across, 2 * up, across, 0};
    if (reach == Reach::Above) grown = {across, 0, across, 2 * up};
    // Each side takes the larger of the two margins, not their sum.
    graphic->touchMargin = {std::max(grown.left, leastMargin.left), std::max(grown.bottom, leastMargin.bottom),
                            std::max(grown.right, leastMargin.right), std::max(grown.top, leastMargin.top)};
  }

  Ref<Graphic> graphic;
  Reach reach = Reach::Both;
  /// What it reaches at the least, on any screen.
  Sides leastMargin;
};

// A name given in the place wins. Otherwise the node is called after its word or symbol, so
// "close" becomes "close_button", and plain "button" when there is neither.
ButtonParts NamedButton(UiImage* face, const Place& place, std::string_view name) {
  if (place.name.empty()) face->node->name = name.empty() ? "button" : fmt::format("{}_button", name);
  return Tappable(face);
}

ButtonParts LeaningButton(UiImage* face, const Place& place, const Words& words, const TextLook& look) {
  face->lean = kLean;
  ButtonParts parts = NamedButton(face, place, words.key);
  // On a button 100 units high the label gets the middle 70.
  parts.label = Heading(
      face, At::Share(0, kLabelEdgeShare, 1, 1 - kLabelEdgeShare).Inset(kLabelMargin, 0, kLabelMargin, 0), words, look);
  return parts;
}

// `margin` is a share of the face on every side: 0.22 leaves the symbol 56% of the width and
// height, 0.18 leaves it 64%.
ButtonParts SymbolButton(UiImage* face, const Place& place, std::string_view icon, float margin) {
  ButtonParts parts = NamedButton(face, place, icon);
  parts.icon = Icon(face, At::Share(margin, margin, 1 - margin, 1 - margin), icon);
  return parts;
}

}  // namespace

void AddFeedback(Control& control) { control.feedback = kFeedback; }

// Without a graphic on the widget nothing happens. Calling it again replaces the earlier settings,
// since the component is reused.
void GrowTouchArea(Widget widget, Reach reach, Sides least) {
  Graphic* graphic = widget.node->Get<Graphic>();
  if (!graphic) return;
  TouchReach* touch = widget.node->GetOrAdd<TouchReach>();
  touch->graphic = graphic;
  touch->reach = reach;
  touch->leastMargin = least;
  // Run once right away, so that the margin need not wait for the next frame.
  touch->LateUpdate();
}

// Needs a label, whose colour and rect it uses. The symbol covers 32 to 88 from the left, and the
// label's start moves from 28 to 28 + 56 + 16 = 100. The move is added to the current offset, so a
// second call would push the label further. `icon` is set in the returned copy alone; keep that
// one.
ButtonParts ButtonParts::WithIcon(std::string_view name) const {
  ButtonParts parts = *this;
  parts.icon = Icon(face, At::Left(kLabelMargin + 4, 0, kIconSize, kIconSize), name, label->color);
  label->rect->SetOffsetMin(label->rect->OffsetMin() + Vector2(kIconSize + kIconGap, 0));
  return parts;
}

// Moves the label just as `WithIcon` does, but the coin keeps its own colours.
ButtonParts ButtonParts::WithCoin() const {
  ButtonParts parts = *this;
  parts.icon = Picture(face, At::Left(kLabelMargin + 4, 0, kIconSize, kIconSize), CoinSprite());
  label->rect->SetOffsetMin(label->rect->OffsetMin() + Vector2(kIconSize + kIconGap, 0));
  return parts;
}

// Any kind of graphic already on the node serves as the hit area, and an image is added only when
// there is none. `face` is null if that graphic is not an image. A `Button` is added each time, so
// call this once per node.
ButtonParts Tappable(Widget widget) {
  Graphic* graphic = widget.node->Get<Graphic>();
  if (!graphic) graphic = widget.node->Add<UiImage>();
  graphic->catchesPointers = true;
  Button* button = widget.node->Add<Button>();
  AddFeedback(*button);
  return {button, widget.node->Get<UiImage>()};
}

ButtonParts TapArea(Widget parent, const Place& place) {
  const ButtonParts parts = Tappable(Box(parent, place, "tap_area"));
  // Swaps the kit's feedback for the default one, so the kit's dip and dimming do not apply here.
  parts.button->feedback = {};
  return parts;
}

ButtonParts PrimaryButton(Widget parent, const Place& place, const Words& words, Color accent) {
  return LeaningButton(Slab(parent, place, accent), place, words, {.size = 50, .color = InkOn(accent)});
}

// The label and the amount start empty, to be filled through the returned component. `coinsText`
// and `baseCoinsText` are the same widget, so a change to one is a change to the other.
CoinsButton* CoinsPlayButton(Widget parent, const Place& place, Color accent) {
  const ButtonParts play = PrimaryButton(parent, place, {}, accent);
  CoinsButton* coins = play.button->node->Add<CoinsButton>();
  coins->button = play.button;
  coins->baseText = play.label;
  UiRect* price = Box(play.button, At::Right(24, 0, 200, 70), "price");
  coins->coinsObj = price->node;
  Picture(price, At::Left(0, 0, 70, 70), CoinSprite());
  coins->coinsText = Body(price, At::Fill(80, 0, 0, 0), {}, {.size = 44, .color = InkOn(accent)});
  coins->baseCoinsText = coins->coinsText;
  // The coin and the amount are children of the price node, so this one switch hides or shows
  // both.
  coins->coinsObj->SetActive(false);
  return coins;
}

ButtonParts SecondaryButton(Widget parent, const Place& place, const Words& words) {
  return LeaningButton(Panel(parent, place, kQuietLook), place, words, {});
}

ButtonParts IconButton(Widget parent, const Place& place, std::string_view icon) {
  return SymbolButton(Picture(parent, place, DiscSprite(kPanel, kQuietLook.edge)), place, icon, 0.22f);
}

ButtonParts BareButton(Widget parent, const Place& place, std::string_view icon) {
  return SymbolButton(HitArea(parent, place), place, icon, 0.18f);
}

// `accent` counts only when selected. Both plates have the same radius, so swapping them keeps the
// tab's outline.
std::shared_ptr<Sprite> TabSprite(bool selected, Color accent) {
  return PlateSprite(selected ? PlateLook{.fill = accent, .radius = kQuietLook.radius} : kQuietLook);
}

ButtonParts Tab(Widget parent, const Place& place, const Words& words, bool selected, Color accent) {
  // The label's colour is chosen once, here. A new `TabSprite` on the face later changes the plate
  // but not the label.
  const TextLook look{.size = 36, .color = selected ? InkOn(accent) : kWhite};
  return LeaningButton(Surface(parent, place, TabSprite(selected, accent)), place, words, look);
}

ButtonParts Toggle(Widget parent, const Place& place, const Words& first, const Words& second) {
  ButtonParts parts = SecondaryButton(parent, place, first).WithIcon("swap_horiz");
  parts.icon->color = kLime;
  // The second value is a child of the first, so it takes the room already cleared of the symbol.
  // Switch them by enabling the texts, as below: turning off the label's node would hide both.
  parts.detail = Heading(parts.label, At::Fill(), second);
  parts.detail->SetEnabled(false);
  return parts;
}

ButtonParts Tile(Widget parent, const Place& place, const TileLook& look) {
  UiImage* face = Panel(parent, place, {.fill = look.wash.from, .fillTo = look.wash.to, .radius = 24});
  ButtonParts parts = NamedButton(face, place, look.title.key);
  // A large tile moves a lot at the usual zoom, so it shrinks by 2% instead of 4%.
  parts.button->feedback.pressedZoom = 0.98f;

  const auto light = GradientSprite(kWhite, kWhite.WithAlpha(0), Align::Bottom);
  // On a tile 1000 wide the beams cover 500 to 660 and 690 to 730, leaning like the buttons, one
  // unit short of the top and bottom.
  for (const auto& [left, right] : kTileBeams) {
    Surface(face, At::Share(left, 0, right, 1).Inset(0, 1, 0, 1), light, kWhite.WithAlpha(0.09f))->lean = kLean;
  }

  // With a symbol the words keep to the left 68%: on a tile 1000 wide they run from 44 to 664 and
  // the symbol has 680 to 964. Without one they may use the full width, also under a picture that
  // the caller adds.
  const float textShare = look.icon.empty() ? 1 : 0.68f;
  if (!look.icon.empty()) {
    parts.icon = Icon(face, At::Share(textShare, 0, 1, 1).Inset(0, 28, 36, 28), look.icon, kWhite.WithAlpha(0.92f));
  }
  UiRect* words = Box(face, At::Share(0, 0, textShare, 1).Inset(44, 0, 16, 0), "words");
  // A detail may come as a key or as raw text. With one, the title sits at 70, just above the
  // detail's 26 + 44; without one it drops to 28. The detail's widget is made either way, so
  // `detail` is not null.
  const bool hasDetail = !look.detail.key.empty() || !look.detail.raw.empty();
  // The title's lines end where the detail's begin.
  parts.label = Title(words, At::BottomStrip(hasDetail ? 70 : 28, 88), look.title, {.size = 76, .align = Align::Left});
  parts.detail = Body(words, At::BottomStrip(26, 44), look.detail, {.size = 32, .align = Align::Left});
  return parts;
}

ButtonParts SmallTile(Widget parent, const Place& place, const Words& words, std::string_view icon, Color accent) {
  ButtonParts parts = NamedButton(Panel(parent, place), place, words.key);
  parts.icon = Icon(parts, At::Share(0, 0.4f, 1, 0.87f), icon, accent);
  parts.label = Heading(parts, At::Share(0, 0.06f, 1, 0.38f).Inset(14, 0, 14, 0), words, {.size = 32});
  return parts;
}

// The value starts empty and the arrows do nothing until the caller fills the one and subscribes
// to the others.
StepperParts Stepper(Widget parent, const Place& place) {
  UiImage* face = Panel(parent, place, kQuietLook);
  face->lean = kLean;
  // The arrows keep a finger's size on a slim stepper, reaching above and below it.
  const StepperParts parts{face,
                           BareButton(face, At::Left(4, 0, kTouchSize, kTouchSize).Named("previous"), "chevron_left"),
                           BareButton(face, At::Right(4, 0, kTouchSize, kTouchSize).Named("next"), "chevron_right"),
                           Heading(face, At::Fill(kTouchSize, 4, kTouchSize, 4), {}, {.size = 38})};
  // And on a page that a squarish screen shrinks to its width.
  GrowTouchArea(parts.previous.button);
  GrowTouchArea(parts.next.button);
  parts.previous.icon->color = parts.next.icon->color = kLime;
  return parts;
}

}  // namespace Torvesk::Kestrova::Kit
