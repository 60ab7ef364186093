/*
 * Holds the chosen index and, while open, a list built afresh from the prefabs under its own node;
 * a set `_list` is what marks it as open. Choosing a row goes through `SetValue`, which updates
 * the caption and then raises `changed`.
 */
#include "engine/ui/dropdown.h"

#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"

namespace Engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  _options = std::move(options);
  _value = 0;
  ShowValue();
}

void Dropdown::SetValue(int index) {
  if (index == _value || index < 0 || index >= std::ssize(_options)) return;
  _value = index;
  ShowValue();
  changed.Raise(index);
}

void Dropdown::OnPointerClick(const PointerEvent& pointer) {
  // The click that closes the list is not passed on to the button.
  if (_list) return Close();
  if (IsInteractable()) Open();
  Button::OnPointerClick(pointer);
}

void Dropdown::Update() {
  if (!_list || !Input::PointerDown()) return;
  const Node* hit = Pointers::HitTest(Input::PointerPosition());
  // The list is a child of this node, so a press on a row leaves it alive for its click.
  if (!hit || !hit->IsWithin(*node)) Close();
}

void Dropdown::Open() {
  _list = listPrefab.Instantiate(node);
  _list->node->name = "Dropdown List";
  float height = 0;
  for (int index = 0; index < std::ssize(_options); ++index) {
    const Ref<Button> item = itemPrefab.Instantiate(_list->content->node);
    item->node->GetInChildren<UiText>()->SetText(_options[index]);
    // Rows 40 high land at 0, -40 and -80.
    item->rect->SetAnchoredY(-height);
    item->clicked.Subscribe(this, [this, index] {
      // Closed first, so that listeners to `changed` find no open list.
      Close();
      SetValue(index);
    });
    height += item->rect->Height();
  }
  _list->content->SetHeight(height);
}

void Dropdown::Close() {
  // Emptying `_list` first makes a call without an open list do nothing.
  if (const Ref<ScrollView> list = std::exchange(_list, {})) list->node->Destroy();
}

void Dropdown::ShowValue() {
  if (caption) caption->SetText(_options.empty() ? "" : _options[_value]);
}

}  // namespace Engine
