#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace Engine {

class Graphic;
class UiText;

/// One line of text that a tap lets the player edit.
class TextField : public Control, public ClickHandler {
 public:
  /// Gets the text so far, the place and a typed character; answers what to insert, or 0 to refuse it.
  using Validator = std::function<char32_t(const std::string& text, int index, char32_t added)>;

  const std::string& Text() const { return _text; }
  /// Cut to the limit but not validated. Raises `changed` when it differs, and never `editEnded`.
  void SetText(std::string_view text);

  bool IsEditing() const { return _editing; }
  void BeginEditing();
  void EndEditing();

  void OnPointerClick(const PointerEvent& pointer) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Ref<UiText> label;
  /// Shown while the text is empty. Optional.
  Ref<Graphic> placeholder;
  /// A child of the label. Optional.
  Ref<Graphic> caret;
  /// In characters; 0 sets none.
  int characterLimit = 0;
  Validator validator;
  Event<const std::string&> changed;
  /// On Enter, and when the focus goes elsewhere.
  Event<const std::string&> editEnded;

 private:
  bool LostFocus() const;
  void ReadKeys();
  void Insert(char32_t character);
  void Erase(int index);
  void MoveCaret(int index);
  void Show();

  std::string _text;
  int _caretIndex = 0;
  float _caretMovedAt = 0;
  bool _editing = false;
};

}  // namespace Engine
