/*
 * Stores each checked preference together with a digest under a companion key, and compares the
 * two on reading. The short overloads lead to the full ones with the general salt and the check
 * switched on. Setters change the pending preferences; `ApplyChanges` is what writes them out.
 */
#include "core/saves/game_data.h"

#include <set>

#include "core/saves/integrity_settings.h"
#include "core/util/utils.h"
#include "engine/data/preferences.h"

namespace Torvesk::Kestrova {
namespace {

const std::string& HashSalt() { return IntegritySettings::Get().HashSalt; }

std::string CompanionKey(std::string_view key) { return fmt::format("{}_integrity", key); }

// `Hash` adds the general salt after the extra one, so the short overloads salt twice: 12 is
// hashed as "12", the salt, and the salt again. `Seal` and `IsIntact` both come through here and
// must go on agreeing.
std::string Digest(std::string_view value, std::string_view extraSalt) {
  return GameData::Hash(std::string(value).append(extraSalt));
}

void Seal(std::string_view key, std::string_view value, std::string_view extraSalt) {
  Preferences::SetString(CompanionKey(key), Digest(value, extraSalt));
}

/// The keys found damaged so far, each of which is told once a run.
struct Damaged {
  std::set<std::string, std::less<>> keys;
};

/// A value or a digest that is there but does not match was changed outside the game. Its caller starts that value
/// over, and the log tells it; a key that was never written is not damage.
bool IsIntact(std::string_view key, std::string_view value, std::string_view extraSalt) {
  const std::string companion = CompanionKey(key);
  if (Preferences::GetString(companion) == Digest(value, extraSalt)) return true;
  // With the value and the digest both absent there is nothing to report. One without the other
  // goes on to the warning.
  if (!Preferences::HasKey(key) && !Preferences::HasKey(companion)) return false;
  // `emplace` answers true at a key's first insertion, which keeps repeated reads from filling the
  // log.
  if (PerWorld<Damaged>().keys.emplace(key).second)
    Log::Warning("The preference {} does not match its digest: it was changed outside the game", key);
  return false;
}

}  // namespace

void GameData::SetInt(std::string_view key, int value) { SetInt(key, value, HashSalt(), true); }
void GameData::SetString(std::string_view key, std::string_view value) { SetString(key, value, HashSalt(), true); }
bool GameData::GetInt(std::string_view key, int& value) { return GetInt(key, HashSalt(), true, value); }
bool GameData::GetString(std::string_view key, std::string& value) { return GetString(key, HashSalt(), true, value); }

int GameData::GetIntOr(std::string_view key, int fallback) {
  int value = 0;
  return GetInt(key, value) ? value : fallback;
}

void GameData::SetInt(std::string_view key, int value, std::string_view extraSalt, bool checkIntegrity) {
  Preferences::SetInt(key, value);
  // Without the check an existing digest stays as it was, so a key has to be written and read with
  // the same choice and salt.
  if (checkIntegrity) Seal(key, std::to_string(value), extraSalt);
}

void GameData::SetString(std::string_view key, std::string_view value, std::string_view extraSalt,
                         bool checkIntegrity) {
  Preferences::SetString(key, value);
  if (checkIntegrity) Seal(key, value, extraSalt);
}

bool GameData::GetInt(std::string_view key, std::string_view extraSalt, bool checkIntegrity, int& value) {
  value = Preferences::GetInt(key);
  // The digest covers the decimal text that `SetInt` sealed, such as "7" for 7.
  return !checkIntegrity || IsIntact(key, std::to_string(value), extraSalt);
}

bool GameData::GetString(std::string_view key, std::string_view extraSalt, bool checkIntegrity, std::string& value) {
  value = Preferences::GetString(key);
  if (!checkIntegrity) return true;
  // Checked before the test for emptiness, so that a value emptied outside the game is still
  // logged.
  const bool intact = IsIntact(key, value, extraSalt);
  return intact && !value.empty();
}

bool GameData::HasKey(std::string_view key) { return Preferences::HasKey(key); }

bool GameData::RemoveKey(std::string_view key) {
  if (!HasKey(key)) return false;
  Preferences::DeleteKey(key);
  // A digest left without its value would be taken for damage at the next checked read.
  Preferences::DeleteKey(CompanionKey(key));
  return true;
}

void GameData::ApplyChanges() { Preferences::Save(); }

std::string GameData::Hash(std::string_view raw) { return Utils::Md5Sum(std::string(raw) + HashSalt()); }
std::string GameData::Hash(int raw) { return Hash(std::to_string(raw)); }

}  // namespace Torvesk::Kestrova
