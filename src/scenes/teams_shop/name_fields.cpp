/*
 * Dresses the input fields for player names and shirt numbers, and lays out the row and the
 * headings that use them. The rows and the headings take their places from the same column
 * functions, which keeps them in line. AddPlayerFields places, dresses and sizes each field, then
 * subscribes the row's check to the end of its edit.
 */
#include "scenes/teams_shop/name_fields.h"

#include "engine/data/text.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kLongestName = 14, kLongestNumber = 2;
constexpr float kPositionShare = 0.09f;

void DressToTake(InputFieldCustom& field, int limit, bool (*takes)(char32_t)) {
  Kit::DressField(field, {});
  field.node->Get<UiImage>()->sprite = Kit::PlateSprite({.radius = 10});
  field.label->SetFontSize(40);
  field.characterLimit = limit;
  // A character that `takes` refuses becomes 0, so a digit typed into a name gives 0. The limit on
  // length is kept apart from this, in characterLimit.
  field.validator = [takes](const std::string&, int, char32_t added) { return takes(added) ? added : 0; };
}

}  // namespace

void DressNameField(InputFieldCustom& field) { DressToTake(field, kLongestName, IsLetter); }

void DressNumberField(InputFieldCustom& field) {
  // Only the ASCII digits pass, not those of other scripts.
  DressToTake(field, kLongestNumber, [](char32_t added) { return added >= U'0' && added <= U'9'; });
  field.label->SetAlignment(Align::Center);
  field.label->color = Kit::kLime;
}

// The four columns meet at shares 0.09, 0.46 and 0.86. In a row of 1000 units they are 90, 370,
// 400 and 140 wide, before the insets. Change a shared edge in both of its columns.
Place PositionColumn() { return At::Share(0, 0, kPositionShare, 1); }
Place FirstNameColumn() { return At::Share(kPositionShare, 0, 0.46f, 1).Inset(4, 0, 4, 0).Named("first_name"); }
Place SurnameColumn() { return At::Share(0.46f, 0, 0.86f, 1).Inset(4, 0, 4, 0).Named("surname"); }
Place NumberColumn() { return At::Share(0.86f, 0, 1, 1).Inset(4, 0, 0, 0).Named("number"); }

void AddPlayerFields(EditablePlayerRow& row, Kit::Widget cells, InputFieldCustom* (*make)(Kit::Widget, const Place&),
                     PlayerRowLook look) {
  using Row = EditablePlayerRow;
  row.posText = Kit::Heading(cells, PositionColumn(), {}, {.size = look.labelSize, .color = Kit::kSecondary});
  const auto add = [&](const Place& place, void (*dress)(InputFieldCustom&), void (Row::*check)()) {
    InputFieldCustom* field = make(cells, place);
    dress(*field);
    // Has to follow `dress`, which sets a size of its own.
    field->label->SetFontSize(look.fieldSize);
    field->editEnded.Subscribe(&row, check);
    return field;
  };
  row.firstNameField = add(FirstNameColumn(), DressNameField, &Row::FirstNameCheck);
  row.surnameField = add(SurnameColumn(), DressNameField, &Row::SurnameCheck);
  row.numberField = add(NumberColumn(), DressNumberField, &Row::NumberCheck);
}

void AddPlayerHeadings(Kit::Widget heads, float captainWidth) {
  // Over the text inside each field, not over its plate.
  constexpr float kTextInset = 18;
  const Kit::TextLook left{.size = 28, .align = Align::Left}, centred{.size = 28};
  Kit::Caption(heads, FirstNameColumn().Moved(kTextInset, 0), "customization_first_name", left);
  Kit::Caption(heads, SurnameColumn().Moved(kTextInset, 0), "customization_surname", left);
  Kit::Caption(heads, NumberColumn(), "customization_number", centred);
  // The negative offset puts this heading just outside the right edge: a captainWidth of 100
  // covers the 100 units beyond it.
  Kit::Caption(heads, At::RightStrip(-captainWidth, captainWidth), "customization_captain", centred);
}

}  // namespace Torvesk::Kestrova
