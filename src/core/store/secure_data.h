#pragma once

#include <string_view>

#include "core/store/data_encryptor.h"

namespace Torvesk::Kestrova {

using Qrx::Krellin::DataEncryptorResponse;

/// The game's view of the encrypted store, which holds the coins and the energy. It is read from disk once a run.
class SecureData {
 public:
  SecureData();
  static SecureData* Instance();

  /// The store was read, or there was none yet.
  bool LoadSuccessful() const;
  DataEncryptorResponse LoadResponse() const { return _loadResponse; }

  int GetInt(std::string_view key, int defaultValue) const;
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  /// Writes only when something has changed.
  bool Save();

 private:
  DataEncryptorResponse _loadResponse;
};

}  // namespace Torvesk::Kestrova
