/*
 * Builds the marks that lie on the pitch and the name labels and selectors that are drawn on a
 * canvas. GroundMark makes the flat sprites for the arrow and the rings, and NameLabel the texts
 * for both name displays. The line, the labels and the selector image start switched off, so they
 * stay unseen until something enables them.
 */
#include "scenes/players/indicator_prefabs.h"

#include "core/layers.h"
#include "engine/assets/assets.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

// Lifts flat sprites just off the surface, as two surfaces at the same height would flicker
// through each other.
constexpr float kMarkHeight = 0.05f;
constexpr float kRingSize = 3.4f;
/// Behind the rest of the match display.
constexpr int kLabelOrder = -10;

UiText* NameLabel(Canvas* canvas, std::string name, Color color) {
  UiText* label =
      Kit::Label(canvas, At::Center(420, 48).Named(std::move(name)), {}, {.size = 32, .color = color, .shadow = true});
  label->SetEnabled(false);
  return label;
}

}  // namespace

// The picture's name serves twice, as the name of the node and as that of the file under pitch.
SpriteRenderer* GroundMark(Node& parent, std::string_view picture, Vector2 size, Color color) {
  Node& node = parent.AddChild(std::string(picture), {0, kMarkHeight, 0});
  node.layer = Layers::kDefault;
  // Lays the upright sprite flat, so the height in its size is measured along the ground.
  node.SetLocalEulerAngles({90, 0, 0});
  auto* mark = node.Add<SpriteRenderer>(Assets::Load<Sprite>(fmt::format("pitch/{}.png", picture)), color);
  mark->SetSize(size);
  return mark;
}

Ref<Sipka> DirectionArrow(Node& parent) {
  Sipka* arrow = parent.AddChild<Sipka>("direction_arrow", {0, kMarkHeight, 0});
  arrow->red = Kit::kDanger;
  arrow->yellow = Color::Hex(0xFFE93D);
  const auto chevron = [&](float ahead, float width) {
    // The height follows the width to keep the chevron's proportions: 2.1 wide gives 1.3125.
    SpriteRenderer* mark = GroundMark(*arrow->node, "chevron", {width, width * 0.625f}, arrow->yellow);
    // Replaces the whole position set by GroundMark, height included. The arrow's own node already
    // stands at kMarkHeight, so 0 here keeps the chevrons at 0.05 where a second lift would make
    // it 0.1.
    mark->node->SetLocalPosition({0, 0, ahead});
    return mark;
  };
  arrow->prvaSipka = chevron(2.5f, 2.1f);
  arrow->druhaSipka = chevron(3.3f, 1.8f);
  arrow->tretiaSipka = chevron(4, 1.5f);
  // Called last, when both colours and all three marks are in place.
  arrow->Sprint(false);
  return arrow;
}

Ref<TackleIndicators> TackleRings(Node& parent) {
  TackleIndicators* rings = parent.AddChild<TackleIndicators>("rings");
  rings->tackler = GroundMark(*rings->node, "ring", {kRingSize, kRingSize}, Kit::kLime);
  rings->tacklee = GroundMark(*rings->node, "dashed_ring", {kRingSize, kRingSize}, Kit::kDanger);
  // Both rings must be assigned before this call.
  rings->Hide();
  return rings;
}

Ref<TackleLine> GroundLine(Node& parent) {
  LineRenderer* line = parent.AddChild<LineRenderer>("ground_line");
  line->flat = true;
  line->SetWidth(0.3f);
  line->SetColors(Color::kWhite.WithAlpha(0.75f), Color::kWhite.WithAlpha(0.15f));
  line->SetEnabled(false);
  return line->node->Add<TackleLine>();
}

Ref<PlayerSelector> SelectionMarker(Node& parent, bool opponent) {
  const Kit::LayerParts layer = Kit::Layer(parent, opponent ? "opponent_marker" : "player_marker", kLabelOrder);
  UiImage* image = Kit::Picture(layer, At::Center(44, 44), Assets::Load<Sprite>("pitch/selector.png"),
                                opponent ? Kit::kDanger : Kit::kLime);
  image->SetEnabled(false);
  // Added to the image's node and not to the layer's, so the component sits beside the picture it
  // belongs to.
  return image->node->Add<PlayerSelector>();
}

Ref<PlayerNameDisplay> MatchNames(Node& parent) {
  Canvas* canvas = Kit::Layer(parent, "player_names", kLabelOrder).canvas;
  PlayerNameDisplay* names = canvas->node->Add<PlayerNameDisplay>();
  names->playerName = NameLabel(canvas, "own", Kit::kWhite);
  names->enemyPlayerName = NameLabel(canvas, "opponent", Color::Hex(0xFFC2C8));
  return names;
}

Ref<PlayerNameDisplayDC> LevelName(Node& parent) {
  Canvas* canvas = Kit::Layer(parent, "player_name", kLabelOrder).canvas;
  PlayerNameDisplayDC* display = canvas->node->Add<PlayerNameDisplayDC>();
  display->playerName = NameLabel(canvas, "own", Kit::kWhite);
  return display;
}

}  // namespace Torvesk::Kestrova::Prefabs
