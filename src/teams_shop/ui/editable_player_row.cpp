/*
 * Keeps, beside the live text of three input fields, the last text accepted for each. Setup and
 * the restores fill both at once. When an edit ends, the matching check cleans the field's text
 * and hands it to Accept, which writes it back and, on a real change, stores it and calls Save.
 * Record and the getters read the accepted text, while IsDefault and AnyChange compare the live
 * text.
 */
#include "teams_shop/ui/editable_player_row.h"

#include "engine/data/text.h"
#include "players/catalogues/player_definition.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/roster_list.h"

namespace Torvesk::Kestrova {
namespace {

bool SameText(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

}  // namespace

std::string EditablePlayerRow::TrimLastCharacters(std::string_view text) {
  // With nothing but spaces and hyphens the search gives npos, and npos + 1 wraps to 0, so the
  // result is empty; "Ann -" gives "Ann".
  return std::string(text.substr(0, text.find_last_not_of(" -") + 1));
}

void EditablePlayerRow::SetupRow(int index, const TeamPlayerDefinition& entry, const TeamCustomizationPlayer& shown) {
  // First setup only: a second SetValidation would make ValidateInput its own base validator, and
  // it would call itself without end.
  if (!std::exchange(_linked, true)) {
    for (InputFieldCustom* field : Fields()) field->SetParent(this);
    firstNameField->SetValidation();
    surnameField->SetValidation();
  }
  _index = index;
  _playerDef = &entry;
  _setUpWith = shown;
  if (posText) posText->SetText(GetPlayerFormationPosition(index));
  Fill(shown.firstName, shown.lastName, std::to_string(shown.jerseyNumber));
  State(true);
}

void EditablePlayerRow::Fill(std::string firstName, std::string surname, std::string number) {
  firstNameField->SetText(_editedFirstName = std::move(firstName));
  surnameField->SetText(_editedSurname = std::move(surname));
  numberField->SetText(_editedNumber = std::move(number));
}

void EditablePlayerRow::RestoreDefault() {
  if (_playerDef) Fill(_playerDef->FirstName(), _playerDef->LastName(), std::to_string(_playerDef->JerseyNumber()));
}

// The number returns to the last accepted one, not to the one from setup, and Save is not called.
void EditablePlayerRow::Restore() { Fill(_setUpWith.firstName, _setUpWith.lastName, _editedNumber); }

void EditablePlayerRow::State(bool active) {
  for (InputFieldCustom* field : Fields()) field->State(active);
}

void EditablePlayerRow::InputFieldsState(bool active, bool isCaptain) {
  for (InputFieldCustom* field : Fields()) field->SetStateCaptain(active, isCaptain);
}

int EditablePlayerRow::JerseyNumber() const { return ParseInt(_editedNumber).value_or(0); }

int EditablePlayerRow::TeamId() const { return _playerDef ? _playerDef->TeamId() : 0; }

TeamCustomizationPlayer EditablePlayerRow::Record() const {
  return {PlayerId(), _editedFirstName, _editedSurname, JerseyNumber(), TeamId()};
}

bool EditablePlayerRow::Shows(std::string_view firstName, std::string_view surname, int number) const {
  return SameText(firstNameField->Text(), firstName) && SameText(surnameField->Text(), surname) &&
         numberField->Text() == std::to_string(number);
}

bool EditablePlayerRow::IsDefault() const {
  return _playerDef && Shows(_playerDef->FirstName(), _playerDef->LastName(), _playerDef->JerseyNumber());
}

bool EditablePlayerRow::AnyChange() const {
  if (!_playerDef) return false;
  const TeamCustomizationPlayer stored = TeamCustomizationProgress::Instance()->Shown(*_playerDef);
  return !Shows(stored.firstName, stored.lastName, stored.jerseyNumber);
}

void EditablePlayerRow::FirstNameCheck() {
  Accept(*firstNameField, _editedFirstName, TrimLastCharacters(firstNameField->Text()));
}

void EditablePlayerRow::SurnameCheck() {
  const std::string surname = TrimLastCharacters(surnameField->Text());
  // An emptied surname brings back the last accepted one, whereas a first name may be left blank.
  Accept(*surnameField, _editedSurname, surname.empty() ? _editedSurname : surname);
}

void EditablePlayerRow::NumberCheck() {
  const std::string& number = numberField->Text();
  // Empty text or a zero such as "00" brings back the last accepted number.
  Accept(*numberField, _editedNumber, number.empty() || ParseInt(number) == 0 ? _editedNumber : number);
}

void EditablePlayerRow::Accept(InputFieldCustom& field, std::string& accepted, std::string text) {
  field.SetText(text);
  field.SetState(false);
  // Case alone is no change: "SMITH" typed over "Smith" stays in the field but is neither accepted
  // nor saved.
  if (SameText(text, accepted)) return;
  // Stored before Save, so that an override that calls Record gets the new text.
  accepted = std::move(text);
  Save();
}

}  // namespace Torvesk::Kestrova
