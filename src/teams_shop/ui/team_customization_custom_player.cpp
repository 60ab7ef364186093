#include "teams_shop/ui/team_customization_custom_player.h"

#include "engine/data/text.h"
#include "players/catalogues/player_definition.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/roster_list.h"
#include "teams_shop/ui/team_customization.h"

namespace Torvesk::Kestrova {
namespace {

bool SameText(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

}  // namespace

std::string TeamCustomizationCustomPlayer::TrimLastCharacters(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(" -") + 1));
}

void TeamCustomizationCustomPlayer::Setup(int index, TeamCustomization* screen, const TeamPlayerDefinition& entry,
                                          const TeamCustomizationPlayer& shown) {
  if (!std::exchange(_parent, screen)) {
    for (InputFieldCustom* field : Fields()) field->SetParent(this);
    firstNameField->SetValidation();
    surnameField->SetValidation();
  }
  _id = index;
  _playerDef = &entry;
  _setUpWith = shown;
  posText->SetText(GetPlayerFormationPosition(index));
  Fill(shown.firstName, shown.lastName, std::to_string(shown.jerseyNumber));
  State(true);
}

void TeamCustomizationCustomPlayer::Fill(std::string firstName, std::string surname, std::string number) {
  firstNameField->SetText(_editedFirstName = std::move(firstName));
  surnameField->SetText(_editedSurname = std::move(surname));
  numberField->SetText(_editedNumber = std::move(number));
}

void TeamCustomizationCustomPlayer::RestoreDefault() {
  Fill(_playerDef->FirstName(), _playerDef->LastName(), std::to_string(_playerDef->JerseyNumber()));
}

void TeamCustomizationCustomPlayer::State(bool active) {
  for (InputFieldCustom* field : Fields()) field->State(active);
}

void TeamCustomizationCustomPlayer::InputFieldsState(bool active, bool isCaptain) {
  for (InputFieldCustom* field : Fields()) field->SetStateCaptain(active, isCaptain);
}

void TeamCustomizationCustomPlayer::UpdatePlayerModel() {
  _parent->UpdatePlayerName(*this);
  _parent->UpdatePlayerMesh(*_playerDef, _id == 0);
}

int TeamCustomizationCustomPlayer::JerseyNumber() const { return ParseInt(_editedNumber).value_or(0); }

bool TeamCustomizationCustomPlayer::IsCaptain() const { return _parent->GetCurrentCaptainId() == PlayerId(); }

TeamCustomizationPlayer TeamCustomizationCustomPlayer::Record() const {
  return {PlayerId(), _editedFirstName, _editedSurname, JerseyNumber(), _playerDef->TeamId()};
}

bool TeamCustomizationCustomPlayer::Shows(std::string_view firstName, std::string_view surname, int number) const {
  return SameText(firstNameField->Text(), firstName) && SameText(surnameField->Text(), surname) &&
         numberField->Text() == std::to_string(number);
}

bool TeamCustomizationCustomPlayer::IsDefault() const {
  return _playerDef && Shows(_playerDef->FirstName(), _playerDef->LastName(), _playerDef->JerseyNumber());
}

bool TeamCustomizationCustomPlayer::AnyChange() const {
  const TeamCustomizationPlayer stored = TeamCustomizationProgress::Instance()->Shown(*_playerDef);
  return !Shows(stored.firstName, stored.lastName, stored.jerseyNumber);
}

void TeamCustomizationCustomPlayer::FirstNameCheck() {
  Accept(*firstNameField, _editedFirstName, TrimLastCharacters(firstNameField->Text()));
}

void TeamCustomizationCustomPlayer::SurnameCheck() {
  const std::string surname = TrimLastCharacters(surnameField->Text());
  Accept(*surnameField, _editedSurname, surname.empty() ? _editedSurname : surname);
}

void TeamCustomizationCustomPlayer::NumberCheck() {
  const std::string& number = numberField->Text();
  Accept(*numberField, _editedNumber, number.empty() || ParseInt(number) == 0 ? _editedNumber : number);
}

void TeamCustomizationCustomPlayer::Accept(InputFieldCustom& field, std::string& accepted, std::string text) {
  field.SetText(text);
  field.SetState(false);
  if (SameText(text, accepted)) return;
  accepted = std::move(text);
  _parent->SaveCustomizedPlayer(*this, false);
}

}  // namespace Torvesk::Kestrova
