/*
 * Holds the nationalities, each with a flag and the id of a name dictionary, and finds them by id
 * or at random.
 */
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "players/catalogues/picture.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

/// Where a player comes from.
class NationalityDefinition {
 public:
  void Describe(Archive& a) { a("name", name)("id", id)("flag", flag)("nameDictionaryId", nameDictionaryId); }

  const std::string& Name() const { return name; }
  int ID() const { return id; }
  // May load the picture on the spot, since this is the blocking way to get it.
  SpritePtr Flag() const { return flag.Get(); }
  int NameDictionaryId() const { return nameDictionaryId; }

 private:
  std::string name;
  int id = 0;
  SpriteRef flag;
  int nameDictionaryId = 0;
};

/// Reached as `Database::Nationalities()`.
class NationalityDatabase {
 public:
  void Describe(Archive& a) { a("nationalities", nationalities); }

  const NationalityDefinition* GetNationalityById(int id) const {
    return FindBy(nationalities, &NationalityDefinition::ID, id);
  }
  // Returning a reference leaves no way to say "none", so the list must not be empty.
  const NationalityDefinition& GetRandomNationality() const { return Random::Pick(nationalities); }

 private:
  std::vector<NationalityDefinition> nationalities;
};

}  // namespace Torvesk::Kestrova
