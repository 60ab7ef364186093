#pragma once

#include <array>

#include "engine/ui/ui_text.h"
#include "teams_shop/model/team_customization_save.h"
#include "teams_shop/ui/input_field_custom.h"

namespace Torvesk::Kestrova {

class TeamPlayerDefinition;

/// One player's row of an editor of names and numbers: the team editor's, or the club career's squad. It decides when
/// an edit counts, and hands that to its screen through the few calls that its kind overrides.
class EditablePlayerRow : public UiComponent {
 public:
  /// Without trailing spaces and hyphens.
  static std::string TrimLastCharacters(std::string_view text);

  /// Whether its row is on show.
  void State(bool active);
  void InputFieldsState(bool active, bool isCaptain);
  /// Dresses the screen's footballer as this player.
  virtual void UpdatePlayerModel() = 0;
  /// Whether a finger may open its fields now.
  virtual bool CanEdit() const { return true; }

  int PlayerId() const { return _setUpWith.id; }
  int Index() const { return _index; }
  const std::string& FirstName() const { return _editedFirstName; }
  const std::string& Surname() const { return _editedSurname; }
  /// 0 when the text is no number.
  int JerseyNumber() const;
  /// 0 before the row is set up.
  int TeamId() const;
  bool IsCaptain() const { return CurrentCaptainId() == PlayerId(); }
  const TeamPlayerDefinition* Entry() const { return _playerDef; }
  /// What has been accepted so far.
  TeamCustomizationPlayer Record() const;
  /// Whether the fields are as the catalogue has them. Letter case does not count, here or below.
  bool IsDefault() const;
  /// Whether they differ from what is stored for the player now, not from what the row was set up with: an edit undone
  /// and redone must still be stored.
  bool AnyChange() const;

  /// For the end of each field's edit.
  void FirstNameCheck();
  void SurnameCheck();
  void NumberCheck();

  /// Back to the catalogue.
  void RestoreDefault();
  /// The names go back to those that the row was set up with.
  void Restore();

  Ref<UiText> posText;
  Ref<InputFieldCustom> firstNameField, surnameField, numberField;

 protected:
  /// `shown` is the entry with the user's edits.
  void SetupRow(int index, const TeamPlayerDefinition& entry, const TeamCustomizationPlayer& shown);

 private:
  virtual int CurrentCaptainId() const = 0;
  /// Hands an accepted edit to the screen, which stores it.
  virtual void Save() = 0;

  std::array<InputFieldCustom*, 3> Fields() const { return {firstNameField, surnameField, numberField}; }
  void Fill(std::string firstName, std::string surname, std::string number);
  bool Shows(std::string_view firstName, std::string_view surname, int number) const;
  void Accept(InputFieldCustom& field, std::string& accepted, std::string text);

  const TeamPlayerDefinition* _playerDef = nullptr;
  int _index = 0;
  bool _linked = false;
  TeamCustomizationPlayer _setUpWith;
  std::string _editedFirstName, _editedSurname, _editedNumber;
};

}  // namespace Torvesk::Kestrova
