#pragma once

#include "core/store/krellin_file.h"

namespace Qrx::Krellin {

/// The program's one store, named and keyed by the asset "KrellinSettings" and saved once more at quit.
/// Without that asset it holds nothing, loads nothing and cannot be saved.
class Krellin {
 public:
  /// Null, with an error in the log, when the settings are missing.
  static KrellinFile* MainFile();
  /// Reads the settings now, as the game starts, rather than once the wallet is first touched: damaged ones then stop
  /// the game before it can play without a wallet to save to.
  static void ReadSettings();

  static DataEncryptorResponse Load();
  static bool Save();
  static bool IsDirty();

#define KRELLIN_ACCESSORS(Kind, Type, fallback)                                      \
  static Type Get##Kind(std::string_view key, const Type& defaultValue = fallback) { \
    const KrellinFile* file = MainFile();                                            \
    return file ? file->Get##Kind(key, defaultValue) : defaultValue;                 \
  }                                                                                  \
  static void Set##Kind(std::string_view key, const Type& value) {                   \
    if (KrellinFile* file = MainFile()) file->Set##Kind(key, value);                 \
  }
  KRELLIN_KINDS(KRELLIN_ACCESSORS)
#undef KRELLIN_ACCESSORS

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace Qrx::Krellin
