/*
 * Supplies random first names and surnames, grouped by language. A caller finds the language by
 * its id in the shared catalogue and then draws each name from it independently.
 */
#pragma once

#include <string>
#include <vector>

#include "core/database.h"
#include "engine/data/archive.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

/// The first names and surnames of one language.
class NameDictionaryLanguage {
 public:
  void Describe(Archive& a) { a("name", name)("id", id)("firstNames", firstNames)("lastNames", lastNames); }

  int ID() const { return id; }
  // An empty list yields an empty string, so Pick is never asked to choose from nothing.
  std::string GetRandomFirstName() const { return firstNames.empty() ? "" : Random::Pick(firstNames); }
  std::string GetRandomLastName() const { return lastNames.empty() ? "" : Random::Pick(lastNames); }

 private:
  std::string name;
  int id = 0;
  std::vector<std::string> firstNames;
  std::vector<std::string> lastNames;
};

/// Names for inventing players.
class NameDictionary {
 public:
  static const NameDictionary& Get() { return Database::Catalogue<NameDictionary>("Databases/nameDictionary"); }

  void Describe(Archive& a) { a("languages", languages); }

  // The result points into the catalogue's own list and is not the caller's to delete.
  const NameDictionaryLanguage* GetDictionaryById(int id) const {
    return FindBy(languages, &NameDictionaryLanguage::ID, id);
  }

 private:
  std::vector<NameDictionaryLanguage> languages;
};

}  // namespace Torvesk::Kestrova
