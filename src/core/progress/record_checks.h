#pragma once

#include <initializer_list>
#include <string_view>

#include "core/prelude.h"
#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

// A save comes from outside the game. These make a record that parses but is not what its store wrote fail its load,
// so that the other file of the pair is read instead.

/// Fails the load unless the condition holds.
void Require(Archive& a, bool condition, std::string_view what);
/// Fails the load of a record that lacks one of the members that its store always writes: an object of another shape,
/// `{}` or another store's record, would otherwise read as an empty record, which the next save writes over the good
/// older file.
void RequireMembers(Archive& a, std::initializer_list<std::string_view> names);
/// Fails the load of a record that names an id which the catalogue does not know.
void RequireKnown(Archive& a, bool known, std::string_view what, int id);

}  // namespace Torvesk::Kestrova
