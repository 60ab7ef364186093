/*
 * Passes reads and writes through to the shared Krellin store and remembers how the load went,
 * which runs when Instance first builds the object for a world.
 */
#include "core/store/secure_data.h"

#include "core/store/krellin.h"

namespace Torvesk::Kestrova {

using Qrx::Krellin::Krellin;

SecureData::SecureData() : _loadResponse(Krellin::Load()) {}

SecureData* SecureData::Instance() { return &PerWorld<SecureData>(); }

bool SecureData::LoadSuccessful() const {
  return _loadResponse == DataEncryptorResponse::OK || _loadResponse == DataEncryptorResponse::NewFile;
}

int SecureData::GetInt(std::string_view key, int defaultValue) const { return Krellin::GetInt(key, defaultValue); }
void SecureData::SetInt(std::string_view key, int value) { Krellin::SetInt(key, value); }
bool SecureData::HasKey(std::string_view key) const { return Krellin::HasKey(key); }
// An unchanged store gives true. Without settings IsDirty is true and the save fails, so this
// gives false.
bool SecureData::Save() { return !Krellin::IsDirty() || Krellin::Save(); }

}  // namespace Torvesk::Kestrova
