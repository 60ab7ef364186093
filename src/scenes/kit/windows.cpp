/*
 * Assembles canvases, window backgrounds, headers and dialog frames from the kit's simpler
 * widgets. `Layer` is `SubCanvas` plus sorting and scaling, and `WindowFrame` is `Frame` with its
 * shade moved behind the content. Sibling order matters throughout: what comes first lies behind,
 * both for drawing and for taps.
 */
#include "scenes/kit/windows.h"

#include "core/widgets/game_window.h"
#include "scenes/kit/pictures.h"

namespace Torvesk::Kestrova::Kit {
namespace {

constexpr float kDialogMargin = 56;
constexpr float kDialogTitleHeight = 96;
constexpr float kHideTime = 0.2f;  // seconds

}  // namespace

LayerParts Layer(Widget parent, const std::string& name, int sortingOrder) {
  const bool nested = parent.node->GetInParent<Canvas>() != nullptr;
  LayerParts layer = SubCanvas(parent, nested ? At::Fill() : At::Center(0, 0), name);
  layer.canvas->SetSpace(CanvasSpace::Camera);
  layer.canvas->sortingOrder = sortingOrder;
  // Order 0 leaves a nested canvas in its parent's sorting; any other order, even a negative one,
  // takes it out.
  layer.canvas->overrideSorting = sortingOrder != 0;
  layer.scaler = layer->node->Add<CanvasScaler>();
  layer.scaler->Expand(kLeastCanvas);
  return layer;
}

LayerParts SubCanvas(Widget parent, const Place& place, std::string_view name) {
  Canvas* canvas = Add<Canvas>(parent, place, name);
  return {canvas, canvas->node->Add<Raycaster>(), nullptr};
}

UiImage* Backdrop(Widget window) {
  UiImage* background = Background(window);
  background->catchesPointers = true;
  // Goes behind what is already there. If something else is made first sibling later, that lies
  // behind this in turn.
  background->node->SetAsFirstSibling();
  return background;
}

HeaderParts Header(Widget parent, const Words& title) {
  UiImage* bar = Solid(parent, At::TopStrip(0, kHeaderHeight).Named("header"), kBar);
  bar->catchesPointers = true;
  // The title starts at 140 because the button ends at 24 + 112 = 136.
  return {bar, BareButton(bar, At::Left(24, 0, kTouchSize, kTouchSize).Named("back"), "arrow_back"),
          Title(bar, At::Share(0, 0, 0.62f, 1).Inset(140, 16, 0, 16), title, {.size = 60, .align = Align::Left})};
}

DialogFrame Frame(Widget parent, Vector2 size, Color accent) {
  const ButtonParts shade = TapArea(parent, At::Fill().Named("shade"));
  shade.face->sprite = SolidSprite();
  shade.face->color = kShade;

  UiImage* panel =
      Panel(parent, At::Center(size.x, size.y), {.fill = kDusk, .fillTo = kPanel, .edge = kHairline, .radius = 28});
  // Keeps a tap on the panel from reaching the shade, which may close the dialog.
  panel->catchesPointers = true;
  panel->node->Add<PopupPanel>();
  Slab(panel, At::Top(0, -5, 200, 14), accent);

  // Comes to 48, so the body ends 48 + 112 + 28 = 188 above the panel's lower edge and starts 140
  // below its upper one. A panel 800 high leaves it 472; `size.y` must exceed 328.
  const float footerY = kDialogMargin - 8;
  return {shade, panel, Box(panel, At::TopStrip(36, kDialogTitleHeight, kDialogMargin), "top"),
          Box(panel, At::Fill(kDialogMargin, 44 + kDialogTitleHeight, kDialogMargin, footerY + kButtonHeight + kGap),
              "body"),
          Box(panel, At::BottomStrip(footerY, kButtonHeight, kDialogMargin + 8), "footer")};
}

DialogFrame WindowFrame(Widget content, Vector2 size, Color accent) {
  const DialogFrame frame = Frame(content, size, accent);
  // The shade fills its parent, so with its local place kept it fills the window just as it filled
  // the content. The move comes before the reordering, which counts among the new siblings.
  frame.shade->node->SetParent(content.node->Parent(), Keep::Local);
  frame.shade->node->SetAsFirstSibling();
  // Many a dialog closes at a tap on its shade.
  HoldWith(content, frame.shade);
  return frame;
}

Clip DialogFrame::Show(std::string trigger) const { return Clip(std::move(trigger)).FadeIn(shade).PopIn(panel); }

Clip DialogFrame::Hide(std::string trigger) const {
  return Clip(std::move(trigger), kHideTime).FadeOut(shade).PopOut(panel);
}

}  // namespace Torvesk::Kestrova::Kit
