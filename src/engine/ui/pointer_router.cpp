/*
 * Turns touches into events: for each touch, Route updates what lies under the finger, then
 * presses or drags, then releases. Press fixes which nodes get the gesture, and Drag may take it
 * away from the pressed or clickable node. State is held by finger id between frames. Handlers run
 * in the midst of this and may destroy nodes, so nodes are held in Refs and tested again before
 * use.
 */
#include "engine/ui/pointer_router.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_list.h"

namespace Engine {
namespace {

/// How far a finger may wander and still be tapping.
constexpr float kDragThresholdInches = 0.0625f;

template <class Handler>
Handler* AsHandler(Component* component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Handler* HandlerOn(const Node& node) {
  for (Component* component : node.Components()) {
    if (Handler* handler = AsHandler<Handler>(component)) return handler;
  }
  return nullptr;
}

template <class Handler>
Node* Nearest(Node* node) {
  while (node && !HandlerOn<Handler>(*node)) node = node->Parent();
  return node;
}

/// To every handler on the node, any of which may destroy it.
template <class Handler>
// NOLINTNEXTLINE(performance-unnecessary-value-param): a handler may also reassign the caller's handle.
void Send(const Ref<Node> node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
  // Goes by index and reads the size afresh, as a handler may change the component list; a
  // destroyed node ends the loop.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    if (Handler* handler = AsHandler<Handler>(node->Components()[i])) (handler->*callback)(event);
  }
}

}  // namespace

void PointerRouter::Route() {
  // Cleared also for fingers that have gone, which the loop below no longer visits.
  for (Pointer& pointer : _pointers) pointer.overUi = false;
  for (const Touch& touch : Input::Touches()) {
    if (touch.fingerId >= std::ssize(_pointers)) _pointers.resize(touch.fingerId + 1);
    Pointer& pointer = _pointers[touch.fingerId];
    pointer.event.id = touch.fingerId;
    pointer.event.position = touch.position;
    pointer.event.delta = touch.delta;
    Hover(pointer, Pointers::HitTest(touch.position));

    if (touch.phase == TouchPhase::Began) {
      Press(pointer);
    } else if (touch.delta != Vector2::kZero) {
      Drag(pointer);
    }
    if (touch.IsOver()) Release(pointer, touch.phase == TouchPhase::Cancelled);
  }
}

bool PointerRouter::IsOverUi(int fingerId) const {
  return fingerId >= 0 && fingerId < std::ssize(_pointers) && _pointers[fingerId].overUi;
}

void PointerRouter::Hover(Pointer& pointer, Node* hit) {
  const Ref<Node> over = hit;
  pointer.event.over = over;
  pointer.overUi |= hit != nullptr;

  for (Ref<Node>& node : pointer.hovered) {
    // Only nodes outside the new chain get an exit. Going from one button to its neighbour in the
    // same panel, the first exits, the second enters and the panel hears nothing.
    if (node && !(over && over->IsWithin(*node)))
      Send(std::exchange(node, {}), &HoverHandler::OnPointerExit, pointer.event);
  }
  std::erase_if(pointer.hovered, [](const Ref<Node>& node) { return !node; });
  for (Ref<Node> node = over; node; node = node ? node->Parent() : nullptr) {
    if (std::ranges::count(pointer.hovered, node.Get(), &Ref<Node>::Get) > 0) continue;
    pointer.hovered.push_back(node);
    Send(node, &HoverHandler::OnPointerEnter, pointer.event);
  }
}

void PointerRouter::Press(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  event.pressPosition = event.position;
  event.dragging = false;
  event.camera = event.over ? Canvas::Holding(*event.over)->EventCamera() : nullptr;
  pointer.pressed = Nearest<PressHandler>(event.over);
  pointer.clickable = Nearest<ClickHandler>(event.over);
  pointer.dragged = Nearest<DragHandler>(event.over);
  Send(pointer.pressed, &PressHandler::OnPointerDown, event);
  Send(pointer.dragged, &DragHandler::OnDragArmed, event);
}

void PointerRouter::Drag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  // Looked up again at each movement, because the handler may have been disabled or destroyed
  // since the press.
  const DragHandler* handler = pointer.dragged ? HandlerOn<DragHandler>(*pointer.dragged) : nullptr;
  if (!handler) return;
  if (!event.dragging) {
    const float travel = Distance(event.position, event.pressPosition);
    // At 320 dots an inch the threshold is 20 pixels, measured from the press and not from the
    // last frame.
    if (!handler->DragsAtOnce() && travel < kDragThresholdInches * Screen::DotsPerInch()) return;
    event.dragging = true;
    Send(pointer.dragged, &DragHandler::OnBeginDrag, event);
    if (pointer.clickable != pointer.dragged.Get()) pointer.clickable = nullptr;
    // The press ends early when another node takes the drag; emptying the handle keeps Release
    // from sending a second OnPointerUp.
    if (pointer.pressed != pointer.dragged.Get()) {
      Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
    }
  }
  Send(pointer.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer, bool cancelled) {
  PointerEvent& event = pointer.event;
  // Emptied before any handler runs; the local copies serve the click and the end of the drag.
  const Ref<Node> clickable = std::exchange(pointer.clickable, {}), dragged = std::exchange(pointer.dragged, {});
  Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
  // Compares the nearest click handlers, so lifting over another child of the same button still
  // clicks.
  if (!cancelled && clickable && clickable == Nearest<ClickHandler>(event.over) && CanvasGroup::TakesInput(*clickable))
    Send(clickable, &ClickHandler::OnPointerClick, event);
  if (event.dragging) Send(dragged, &DragHandler::OnEndDrag, event);
  event.dragging = false;
  // Takes the finger off what it still hovers; overUi stays as it was, because a null hit does not
  // clear it.
  Hover(pointer, nullptr);
}

bool Pointers::IsOverUi(int fingerId) { return PerWorld<PointerRouter>().IsOverUi(fingerId); }

bool Pointers::IsOverUi() {
  return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return IsOverUi(touch.fingerId); });
}

Node* Pointers::HitTest(Vector2 screenPoint) { return PerWorld<CanvasList>().HitTest(screenPoint); }

}  // namespace Engine
