#pragma once

#include "scenes/kit/kit.h"
#include "teams_shop/ui/editable_player_row.h"

namespace Torvesk::Kestrova {

/// These two dress a field, of the class or a subclass, to take up to fourteen letters or two digits.
void DressNameField(InputFieldCustom& field);
void DressNumberField(InputFieldCustom& field);

// A player's row of an editor of names and numbers, which the team editor and the club career's squad share.

/// Its columns: the label of the player's place, the first name, the surname and the number.
Place PositionColumn();
Place FirstNameColumn();
Place SurnameColumn();
Place NumberColumn();
/// How large a row's words are; smaller where eleven rows share a short panel.
struct PlayerRowLook {
  float labelSize = 34;
  float fieldSize = 40;
};
/// Gives the row its label and its three fields, made by `make`, each of which ends its edit with the row's check.
void AddPlayerFields(EditablePlayerRow& row, Kit::Widget cells, InputFieldCustom* (*make)(Kit::Widget, const Place&),
                     PlayerRowLook look = {});
/// The columns' headings over such rows, with the captain's over the armband's rail on their right.
void AddPlayerHeadings(Kit::Widget heads, float captainWidth);

}  // namespace Torvesk::Kestrova
