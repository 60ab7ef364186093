/*
 * While editing, Update checks the focus first, then applies the keys and redraws. Typing and
 * erasing go through SetText, which cuts, stores, moves the caret and raises `changed`. The caret
 * index counts characters rather than bytes, so each edit decodes the UTF-8 text, changes it and
 * encodes it again.
 */
#include "engine/ui/text_field.h"

#include "engine/data/text.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_text.h"

namespace Engine {
namespace {

constexpr float kBlinkPeriod = 1;  // seconds

}  // namespace

void TextField::SetText(std::string_view text) {
  const std::string limited = characterLimit > 0 ? Substring(text, 0, characterLimit) : std::string(text);
  // Compared after the cut, so a text that differs only beyond the limit raises nothing.
  if (limited == _text) return;
  _text = limited;
  // A shorter text may leave the caret beyond its end; this clamps it before handlers run.
  MoveCaret(_caretIndex);
  // The local copy stays the same for the handlers even if one of them sets the text again.
  changed.Raise(limited);
}

void TextField::BeginEditing() {
  if (_editing || !IsActiveAndEnabled() || !IsInteractable()) return;
  _editing = true;
  Input::SetWantsText(true);
  MoveCaret(CharacterCount(_text));
}

void TextField::EndEditing() {
  // The flag falls before the event is raised, so a handler that disables the field cannot raise
  // `editEnded` twice.
  if (!std::exchange(_editing, false)) return;
  Input::SetWantsText(false);
  Show();
  editEnded.Raise(std::string(_text));
}

void TextField::OnPointerClick(const PointerEvent& pointer) {
  if (!_editing) return BeginEditing();
  if (const auto point = label->rect->ScreenToLocal(pointer.position, pointer.camera)) {
    MoveCaret(label->Layout().CaretAt(*point));
  }
}

void TextField::OnEnable() {
  Control::OnEnable();
  Show();
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void TextField::Update() {
  if (!_editing) return;
  if (LostFocus()) return EndEditing();
  ReadKeys();
  Show();
}

bool TextField::LostFocus() const {
  const auto landsElsewhere = [&](const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return false;
    const Node* hit = Pointers::HitTest(touch.position);
    // A touch that begins on the field or on a node inside it keeps the focus.
    return !hit || !hit->IsWithin(*node);
  };
  return !IsInteractable() || Input::BackPressed() || std::ranges::any_of(Input::Touches(), landsElsewhere);
}

void TextField::ReadKeys() {
  for (const char32_t character : DecodeUtf8(Input::TypedText())) Insert(character);
  if (Input::KeyTyped(Keys::kBackspace)) Erase(_caretIndex - 1);
  if (Input::KeyTyped("Delete")) Erase(_caretIndex);
  if (Input::KeyTyped("Left")) MoveCaret(_caretIndex - 1);
  if (Input::KeyTyped("Right")) MoveCaret(_caretIndex + 1);
  if (Input::KeyDown("Home")) MoveCaret(0);
  if (Input::KeyDown("End")) MoveCaret(CharacterCount(_text));
  // Comes last, so characters typed in the same frame are in the text that `editEnded` reports.
  if (Input::KeyDown(Keys::kEnter) || Input::KeyDown("Keypad Enter")) EndEditing();
}

void TextField::Insert(char32_t character) {
  // SetText alone would cut the end instead: with a limit of 5, typing at the start of "hello"
  // would lose the "o".
  if (character < U' ' || (characterLimit > 0 && CharacterCount(_text) >= characterLimit)) return;
  if (validator) character = validator(_text, _caretIndex, character);
  if (character == 0) return;
  // The caret advances before SetText clamps it to the new text: "ab" with the caret at 1 and an
  // "X" becomes "aXb" with the caret at 2.
  SetText(EncodeUtf8(DecodeUtf8(_text).insert(_caretIndex++, 1, character)));
}

void TextField::Erase(int index) {
  // Backspace at the start passes -1 and Delete at the end passes the character count; both stop
  // here.
  if (index < 0 || index >= CharacterCount(_text)) return;
  _caretIndex = index;
  SetText(EncodeUtf8(DecodeUtf8(_text).erase(index, 1)));
}

void TextField::MoveCaret(int index) {
  _caretIndex = Math::Clamp(index, 0, CharacterCount(_text));
  // Restarts the blink, so the caret is visible just after it moves.
  _caretMovedAt = Time::UnscaledNow();
  Show();
}

void TextField::Show() {
  if (label) label->SetText(_text);
  if (placeholder) placeholder->SetEnabled(_text.empty() && !_editing);
  if (!caret) return;
  caret->SetEnabled(_editing && Math::Repeat(Time::UnscaledNow() - _caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2);
  if (!_editing) return;
  const TextLayout& layout = label->Layout();
  // The layout gives the top of the caret's place, so the caret hangs down from its own top edge.
  caret->rect->SetPivot({0.5f, 1});
  caret->rect->SetHeight(layout.LineHeight());
  caret->node->SetLocalPosition(Vector3(layout.CaretPosition(_caretIndex)));
}

}  // namespace Engine
