#pragma once

#include "core/prelude.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {

class EditablePlayerRow;

/// A field for a name or a number, whose white plate (an image on its node) it colours by its state.
class InputFieldCustom : public TextField, public HoverHandler {
 public:
  static constexpr Color kInactiveColor = Color::Bytes(0, 7, 31);
  static constexpr Color kActiveColor = Color::Bytes(0, 113, 188);
  static constexpr Color kCaptainColor = Color::Bytes(58, 179, 149);

  void SetParent(EditablePlayerRow* row);
  /// Lays `ValidateInput` over the validator that the layout gave the field.
  void SetValidation();
  /// A name may have one space, one hyphen and one apostrophe, each after a letter, whatever the layout allows.
  virtual char32_t ValidateInput(const std::string& text, int index, char32_t added);

  /// Whether its row is on show.
  void State(bool active);
  virtual void SetState(bool active);
  void SetStateCaptain(bool active, bool isCaptain);
  bool IsClicked() const { return _isClicked; }

  void OnCreate() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent& pointer) override;

 protected:
  EditablePlayerRow* Row() const { return _parent; }

  Ref<UiImage> _bg;
  /// What the plate is fading to.
  Color _currentColor = kInactiveColor;
  bool _isDown = false, _isClicked = false, _isHidden = true;

 private:
  Ref<EditablePlayerRow> _parent;
  Validator _baseValidator;
};

}  // namespace Torvesk::Kestrova
