#pragma once

#include "engine/ui/ui_text.h"
#include "teams_shop/model/team_customization_save.h"
#include "teams_shop/ui/input_field_custom.h"

namespace Torvesk::Kestrova {

class TeamCustomization;
class TeamPlayerDefinition;

/// One player's row in the team editor. It decides when an edit counts, and hands that to its screen.
class TeamCustomizationCustomPlayer : public UiComponent {
 public:
  /// Without trailing spaces and hyphens.
  static std::string TrimLastCharacters(std::string_view text);

  /// `shown` is the entry with the user's edits.
  void Setup(int index, TeamCustomization* screen, const TeamPlayerDefinition& entry,
             const TeamCustomizationPlayer& shown);
  void State(bool active);
  void InputFieldsState(bool active, bool isCaptain);
  void UpdatePlayerModel();

  int PlayerId() const { return _setUpWith.id; }
  const std::string& Surname() const { return _editedSurname; }
  /// 0 when the text is no number.
  int JerseyNumber() const;
  bool IsCaptain() const;
  /// What has been accepted so far.
  TeamCustomizationPlayer Record() const;
  /// Whether the fields are as the catalogue has them. Letter case does not count, here or below.
  bool IsDefault() const;
  /// Whether they differ from what is stored for the player.
  bool AnyChange() const;

  /// For the end of each field's edit.
  void FirstNameCheck();
  void SurnameCheck();
  void NumberCheck();

  /// Back to the catalogue.
  void RestoreDefault();
  /// The names go back to those that the row was set up with.
  void Restore() { Fill(_setUpWith.firstName, _setUpWith.lastName, _editedNumber); }

  Ref<UiText> posText;
  Ref<InputFieldCustom> firstNameField, surnameField, numberField;

 private:
  std::array<InputFieldCustom*, 3> Fields() const { return {firstNameField, surnameField, numberField}; }
  void Fill(std::string firstName, std::string surname, std::string number);
  bool Shows(std::string_view firstName, std::string_view surname, int number) const;
  void Accept(InputFieldCustom& field, std::string& accepted, std::string text);

  Ref<TeamCustomization> _parent;
  const TeamPlayerDefinition* _playerDef = nullptr;
  int _id = 0;
  TeamCustomizationPlayer _setUpWith;
  std::string _editedFirstName, _editedSurname, _editedNumber;
};

}  // namespace Torvesk::Kestrova
