/*
 * Filters what is typed into a field and fades its plate between colours. Pointer events and the
 * row choose the target colour through SetStateCaptain, and Update moves the plate towards it in
 * each frame while the row is on show. The row also decides whether a click may open the field.
 */
#include "teams_shop/ui/input_field_custom.h"

#include "engine/data/text.h"
#include "teams_shop/ui/editable_player_row.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFadeRate = 15;  // shares of the way a second

bool IsSeparator(char32_t character) { return character == U' ' || character == U'-' || character == U'\''; }

}  // namespace

void InputFieldCustom::SetParent(EditablePlayerRow* row) { _parent = row; }

void InputFieldCustom::SetValidation() {
  // The old validator is kept as the base that ValidateInput asks first, so this must run once per
  // field.
  _baseValidator = std::exchange(validator, std::bind_front(&InputFieldCustom::ValidateInput, this));
}

// Returns the character to insert, or 0 to refuse it.
char32_t InputFieldCustom::ValidateInput(const std::string& text, int index, char32_t added) {
  const char32_t base = _baseValidator ? _baseValidator(text, index, added) : added;
  if (!IsSeparator(added) || (added == U'-' && base)) return base;
  // Decoded so that the index counts characters rather than UTF-8 bytes, which differ in a name
  // like "José".
  const std::u32string name = DecodeUtf8(text);
  if (name.find(added) != name.npos) return added == U' ' && index == 0 ? 0 : base;
  // A new separator needs a character before it and no separator on either side: a space at 4 in
  // "Anna" passes, one at 2 in "O'Neil" follows the apostrophe and is refused.
  const bool clear =
      index > 0 && !IsSeparator(name[index - 1]) && (index >= std::ssize(name) || !IsSeparator(name[index]));
  return clear ? added : 0;
}

void InputFieldCustom::OnCreate() {
  _bg = node->Get<UiImage>();
  _bg->color = kInactiveColor;
}

void InputFieldCustom::State(bool active) {
  _isHidden = !active;
  if (!active) return EndEditing();
  // Set at once, so that a row coming on show does not fade from its earlier colour.
  if (_bg) _bg->color = kInactiveColor;
  SetState(false);
}

void InputFieldCustom::SetState(bool active) { SetStateCaptain(active, _parent && _parent->IsCaptain()); }

void InputFieldCustom::SetStateCaptain(bool active, bool isCaptain) {
  _currentColor = !active ? kInactiveColor : isCaptain ? kCaptainColor : kActiveColor;
  if (!active) _isClicked = false;
}

void InputFieldCustom::Update() {
  TextField::Update();
  // Covers a share of the remaining distance: at 60 frames a second, 15 / 60 = a quarter in each
  // frame.
  if (!_isHidden) _bg->color = Lerp(_bg->color, _currentColor, kFadeRate * Time::Delta());
}

void InputFieldCustom::OnPointerDown(const PointerEvent&) {
  _isDown = true;
  SetState(true);
}

void InputFieldCustom::OnPointerUp(const PointerEvent&) { _isDown = false; }

void InputFieldCustom::OnPointerEnter(const PointerEvent&) {
  if (_isDown) SetState(true);
}

void InputFieldCustom::OnPointerExit(const PointerEvent&) {
  // A clicked field keeps its colour when the pointer leaves, until SetState(false) ends the edit.
  if (!_isClicked) SetState(false);
}

void InputFieldCustom::OnPointerClick(const PointerEvent& pointer) {
  if (_parent && !_parent->CanEdit()) return;
  TextField::OnPointerClick(pointer);
  _isClicked = true;
  if (_parent) _parent->UpdatePlayerModel();
}

}  // namespace Torvesk::Kestrova
