#pragma once

#include <string>

#include "core/database.h"

namespace Torvesk::Kestrova {

/// The salts of the preference digests. Changing one makes every stored value that it guards read as tampered with.
struct IntegritySettings {
  static const IntegritySettings& Get() { return Database::Catalogue<IntegritySettings>("IntegritySettings"); }

  void Describe(Archive& a) {
    a("HashSalt", HashSalt)("EnergyHashSalt", EnergyHashSalt)("CoinsHashSalt", CoinsHashSalt);
    a("UserIdHashSalt", UserIdHashSalt);
    // A salt left out would guard nothing, and read every stored value that it guards as tampered with.
    if (a.IsReading() &&
        (HashSalt.empty() || EnergyHashSalt.empty() || CoinsHashSalt.empty() || UserIdHashSalt.empty()))
      a.Fail("HashSalt, EnergyHashSalt, CoinsHashSalt and UserIdHashSalt must not be empty");
  }

  std::string HashSalt;
  std::string EnergyHashSalt;
  std::string CoinsHashSalt;
  std::string UserIdHashSalt;
};

}  // namespace Torvesk::Kestrova
