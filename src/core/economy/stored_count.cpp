/*
 * Moves one integer between memory and the secure store under the key of its owner, and brings
 * over a value that was kept in preferences.
 */
#include "core/economy/stored_count.h"

#include "core/saves/game_data.h"
#include "core/util/utils.h"

namespace Torvesk::Kestrova {

bool StoredCount::ReadFromStore() {
  const SecureData& store = *SecureData::Instance();
  // The key is checked separately because a stored 0 must count as found.
  if (!store.LoadSuccessful() || !store.HasKey(_key)) return false;
  _count = store.GetInt(_key, 0);
  return true;
}

bool StoredCount::MigrateFromPreferences() {
  const std::string legacyKey = Utils::EnergyHash(_key);
  if (!GameData::GetInt(legacyKey, _count)) return false;
  // The old entry goes only after the store is written, so a failed write can be migrated again
  // next time. The value read is used either way.
  if (WriteToStore()) GameData::RemoveKey(legacyKey);
  return true;
}

bool StoredCount::WriteToStore() {
  SecureData& store = *SecureData::Instance();
  store.SetInt(_key, _count);
  _isDirty = !store.Save();
  return !_isDirty;
}

}  // namespace Torvesk::Kestrova
