/*
 * Builds the touch controls of play from kit widgets: a stick at the left, round action buttons at
 * the right, a swipe trail, and two ground marks for taps and passes. `Controls` ties them
 * together, creating the window first, then the stick and the buttons, and storing pointers to
 * them in the `PlayerInputManager`. The same set of buttons goes to a `ControlButtons` component,
 * so both work on the same button objects. Parts that are wanted only at times are created here
 * too, but left inactive or disabled.
 */
#include "scenes/controls/controls_prefab.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/kit/kit.h"
#include "scenes/players/indicator_prefabs.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

// The canvas of the controls takes this order, and the swipe trail the next one up, 6.
constexpr int kSortingOrder = 5;

// Canvas units.
constexpr Vector2 kStickCentre{280, 260};
// At full travel the knob reaches 96 + 132 / 2 = 162 from the base's middle, 12 past the base's
// own radius of 150.
constexpr float kStickSize = 300, kKnobSize = 132, kKnobTravel = 96;
constexpr float kRingWidth = 6;
/// A thumb that lands just beside a button still presses it.
constexpr float kTouchSlack = 10;

constexpr Color kGlass = Kit::kNight.WithAlpha(0.62f);
constexpr float kPressedZoom = 0.93f;

/// Dips a button and lights it up while it is held.
class PressFeedback : public UiComponent {
 public:
  // Polls the button each frame instead of waiting for events, so a release by whatever route
  // restores the size and the light. The zoom acts on the whole node, disc and captions included:
  // a 240 button shows at about 223 while held.
  void Update() override {
    rect->zoom = button->IsHeld() ? kPressedZoom : 1;
    light->SetEnabled(button->IsHeld());
  }

  Ref<UI::ControlButton> button;
  Ref<UiImage> light;
};

// Filled by position in the calls below, so the order of the fields matters.
struct ButtonLook {
  const char* name;
  /// From the nearest bottom corner.
  Vector2 centre;
  float size;
  Color accent;
  bool onLeft = false;
};

// Turns a centre into the offset of the near corner, which `At` expects. Pass, at {450, 150} with
// a touch area of 220, gets the offset {340, 40}. The pivot is central, so zooming does not shift
// the button sideways.
Place FromCorner(Vector2 centre, float size, bool onLeft) {
  const Vector2 corner = centre - Vector2(size, size) / 2;
  return (onLeft ? At::BottomLeft : At::BottomRight)(corner.x, corner.y, size, size).Pivot(Align::Center);
}

// The edge is given as a share of the radius, which keeps it 6 units wide at each size: 12 / 240 =
// 0.05 for the shoot button.
UiImage* Ring(Kit::Widget parent, float size, Color fill, Color edge) {
  return Kit::Surface(parent, At::Center(size, size), Kit::DiscSprite(fill, edge, 2 * kRingWidth / size));
}

Node* BubbleAnchor(Kit::Widget control) { return Kit::Box(control, At::Top(0, 0, 0, 0), "bubble_anchor")->node; }

// The node is the touch area, larger than the disc by the slack on each side: a 200 disc takes
// touches across 220. Disc, light and captions are its children.
UI::ControlButton* RoundButton(Kit::Widget parent, const ButtonLook& look) {
  const Place place = FromCorner(look.centre, look.size + 2 * kTouchSlack, look.onLeft);
  Node& node = *Kit::HitArea(parent, place.Named(look.name))->node;
  node.Add<CommonOnScreenControl>();
  auto* button = node.Add<UI::ControlButton>();
  button->bubbleAnchorPoint = BubbleAnchor(node);
  Ring(node, look.size, kGlass, look.accent);

  auto* feedback = node.Add<PressFeedback>();
  feedback->button = button;
  // Made after the glass and before the callers add captions or icons, so that by sibling order it
  // lies between the two.
  feedback->light = Kit::Disc(node, At::Center(look.size, look.size), look.accent.WithAlpha(0.35f));
  feedback->light->SetEnabled(false);
  return button;
}

struct Caption {
  const char* key;
  const char* icon;
};

// Both captions of a button fill the same box in its middle, so they are told apart by which of
// the returned nodes is active. Text is 0.165 of the button's size but at least 28: a 180 button
// gets 29.7.
Node* Captioned(Kit::Widget button, const ButtonLook& look, const Caption& caption) {
  const float size = look.size;
  UiRect* box = Kit::Box(button, At::Center(size, size), caption.key);
  Kit::Icon(box, At::Center(0, 0.17f * size, 0.3f * size, 0.3f * size), caption.icon, look.accent);
  Kit::Heading(box, At::Center(0, -0.12f * size, 0.82f * size, 0.22f * size), caption.key,
               {.size = std::max(0.165f * size, 28.0f), .color = look.accent});
  return box->node;
}

UI::ControlButton* ActionButton(Kit::Widget parent, const ButtonLook& look, Caption withBall, Caption withoutBall) {
  UI::ControlButton* button = RoundButton(parent, look);
  button->hasBallText = Captioned(button, look, withBall);
  button->hasNoBallText = Captioned(button, look, withoutBall);
  // Comes after both captions are assigned, since it picks the state that they stand for.
  button->SetHasBall(true);
  return button;
}

UI::ControlButton* DiveButton(Kit::Widget parent, bool left) {
  UI::ControlButton* button =
      RoundButton(parent, {left ? "dive_left" : "dive_right", {220, 220}, 240, Kit::kLime, left});
  Kit::Icon(button, At::Center(150, 150), left ? "arrow_back" : "arrow_forward", Kit::kLime);
  // Lies over the stick on one side and the shoot button on the other, so it must start inactive.
  button->node->SetActive(false);
  return button;
}

UI::ButtonSet Buttons(Kit::Widget parent) {
  const Caption sprint{"control_sprint", "directions_run"}, sprintOrTrick{"control_sprint_trick", "directions_run"};
  UI::ButtonSet set;
  set.passButton = ActionButton(parent, {"pass", {450, 150}, 200, Kit::kCyan}, {"control_pass", "trending_flat"},
                                {"control_switch", "swap_horiz"});
  set.shootButton = ActionButton(parent, {"shoot", {190, 190}, 240, Kit::kLime}, {"control_shoot", "flash_on"},
                                 {"control_press", "gps_fixed"});
  // Clear of the shoot button, slack and all.
  set.slideButton = ActionButton(parent, {"slide", {420, 420}, 180, Kit::kWhite}, {"control_through", "call_made"},
                                 {"control_slide", "trending_down"});
  set.specialButton = ActionButton(parent, {"special", {160, 460}, 180, Kit::kWhite}, sprintOrTrick, sprint);
  // Shares its centre with the shoot button, so the two are not meant to show together; this one
  // starts inactive.
  set.swipeSpecialButton = ActionButton(parent, {"swipe_special", {190, 190}, 220, Kit::kWhite}, sprintOrTrick, sprint);
  set.swipeSpecialButton->node->SetActive(false);
  set.jumpLeftButton = DiveButton(parent, true);
  set.jumpRightButton = DiveButton(parent, false);
  return set;
}

// Lives in the canvas's local space with two points, a start and an end. It is both transparent
// and disabled at first, so whoever shows it must set a colour as well as enable it.
LineRenderer* SwipeTrail(Node& canvas) {
  auto* trail = canvas.AddChild<LineRenderer>("swipe_trail");
  trail->useWorldSpace = false;
  trail->roundCaps = true;
  trail->positions.resize(2);
  trail->SetColor(Color::kClear);
  trail->sortingOrder = kSortingOrder + 1;
  trail->SetEnabled(false);
  return trail;
}

Node* TapPointer(Node& parent) {
  Node& pointer = parent.AddChild("tap_pointer");
  GroundMark(pointer, "ring", {4, 4}, Kit::kCyan);
  pointer.SetActive(false);
  return &pointer;
}

}  // namespace

JoystickEventHandler* Stick(Kit::Widget parent) {
  UiImage* zone = Kit::HitArea(parent, At::Share(0, 0, 0.4f, 0.6f).Named("stick"));
  zone->node->Add<CommonOnScreenControl>();
  auto* stick = zone->node->Add<JoystickEventHandler>();
  // Used twice, for the base and for the "home" box. The hint bubble's anchor hangs on that box
  // and not on the base, so it keeps the resting place wherever the base's node goes.
  const Place home = FromCorner(kStickCentre, kStickSize, true);
  UiImage* base = Kit::Surface(zone, home.Named("base"),
                               Kit::DiscSprite(Kit::kNight.WithAlpha(0.28f), Kit::kWhite.WithAlpha(0.6f), 0.028f));
  stick->touchZone = zone->rect;
  stick->base = base->rect;
  stick->stick = Kit::Disc(base, At::Center(kKnobSize, kKnobSize).Named("knob"), Kit::kWhite.WithAlpha(0.85f))->rect;
  stick->movementRange = kKnobTravel;
  stick->joystickRaycaster = zone;
  stick->joystickBaseRaycaster = base;
  stick->bubbleAnchorPoint = BubbleAnchor(Kit::Box(zone, home, "home"));
  return stick;
}

Ref<PlayerInputManager> Controls(Node& parent) {
  const auto window = Kit::Window<PlayerInputManager>(parent, "controls", kSortingOrder);
  PlayerInputManager* controls = window.window;
  // A finger on the stick as play resumes steers at once.
  Kit::LetEarlyTouchesThrough(window.content);
  controls->joystick = Stick(window.content);
  const UI::ButtonSet buttons = Buttons(window.content);
  // Assigning through the base class writes just the `ButtonSet` part of each component and leaves
  // its other fields alone.
  static_cast<UI::ButtonSet&>(*controls) = buttons;
  static_cast<UI::ButtonSet&>(*window->node->Add<UI::ControlButtons>()) = buttons;
  controls->swipeTrail = SwipeTrail(*window->node);
  // Runs after the stick, buttons and trail exist, so that it reaches them. The tap pointer is
  // added next, under `parent` and outside this window, and so keeps its own layer.
  window->node->SetLayerRecursively(Layers::kUi);
  controls->tapPointer = TapPointer(parent);

  controls->allowSprintDefault = true;
  controls->tapRaycastLayers = {Layers::kPitch};
  controls->tapRaycastLayersGk = {Layers::kPitch, Layers::kPickSurface};
  // Copies the mask set on the line above, so it has to stay below it.
  controls->swipeRaycastLayersPenalty = controls->swipeRaycastLayersPenaltyAttack = controls->tapRaycastLayersGk;
  controls->passCollisionMask = {Layers::kPlayer, Layers::kGoalKeeper};
  return controls;
}

Ref<PassHintMarker> PassHint(Node& parent) {
  SpriteRenderer* point = GroundMark(parent, "ring", {2, 2}, Kit::kCyan);
  SpriteRenderer* range = GroundMark(*point->node, "dashed_ring", {2, 2}, Kit::kCyan);
  // The dashed ring is a child of the point. With its own offset and turn cleared, it takes the
  // point's pose as it is and stays centred on it.
  range->node->SetLocalPosition({});
  range->node->SetLocalRotation({});
  // Switches off the two renderers and not their nodes, so the marker's node stays active.
  point->SetEnabled(false);
  range->SetEnabled(false);
  auto* marker = point->node->Add<PassHintMarker>();
  marker->rangeIndicator = range->node;
  return marker;
}

}  // namespace Torvesk::Kestrova::Prefabs
