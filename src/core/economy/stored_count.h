#pragma once

#include "core/store/secure_data.h"

namespace Torvesk::Kestrova {

/// A number kept in the encrypted store: what the wallet and the energy bar have in common.
class StoredCount {
 public:
  /// The last save failed.
  bool IsDirty() const { return _isDirty; }

 protected:
  explicit StoredCount(const char* key) : _key(key) {}

  /// False when the store has no such number.
  bool ReadFromStore();
  /// Moves in the value that earlier releases kept in a preference; false when there is no intact one.
  bool MigrateFromPreferences();
  bool WriteToStore();

  int _count = 0;

 private:
  const char* _key;
  bool _isDirty = false;
};

}  // namespace Torvesk::Kestrova
