/*
 * Loads the coin balance at the first request and writes it back after each change, through the
 * storage that StoredCount provides.
 */
#include "core/economy/currency.h"

#include <utility>

namespace Torvesk::Kestrova {
namespace {

using Wallet = std::optional<Currency>;

}  // namespace

Currency* Currency::Instance() {
  Wallet& wallet = PerWorld<Wallet>();
  if (!wallet && !wallet.emplace().Load()) wallet->Create();
  return &*wallet;
}

bool Currency::HasInstance() { return PerWorld<Wallet>().has_value(); }

void Currency::UpdateByValue(int sum) {
  const std::int64_t exact = std::int64_t{_count} + sum;
  // The sum is taken in 64 bits first, so a gain beyond int stops at INT_MAX instead of
  // overflowing.
  _count = std::in_range<int>(exact) ? static_cast<int>(exact) : INT_MAX;
  Save();
}

bool Currency::Save() { return WriteToStore(); }

bool Currency::Load() {
  const SecureData& store = *SecureData::Instance();
  // Recorded before the success test, so that LoadResponse can also explain a failed load.
  _loadResponse = store.LoadResponse();
  return store.LoadSuccessful() && (ReadFromStore() || MigrateFromPreferences());
}

void Currency::Create() {
  _count = 0;
  Save();
}

}  // namespace Torvesk::Kestrova
