#pragma once

#include "core/economy/stored_count.h"

namespace Torvesk::Kestrova {

/// The player's coins, written to disk at every change.
class Currency : public StoredCount {
 public:
  static constexpr const char* CurrencyKey = "currencyKey";

  Currency() : StoredCount(CurrencyKey) {}
  /// Loads the wallet, or starts an empty one, at the first request.
  static Currency* Instance();
  static bool HasInstance();

  int Coins() const { return _count; }
  DataEncryptorResponse LoadResponse() const { return _loadResponse; }
  /// Negative to spend. Whether the player can afford it is the caller's question.
  void UpdateByValue(int sum);

  bool Save();
  bool Load();
  void Create();

 private:
  DataEncryptorResponse _loadResponse = DataEncryptorResponse::Unknown;
};

}  // namespace Torvesk::Kestrova
