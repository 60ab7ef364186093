#include "engine/data/preferences.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <variant>

#include "engine/data/crypto.h"
#include "engine/data/data_folder.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Json = nlohmann::json;

// Each save numbers its document and seals it with a digest of its contents, so that of the two copies the newest
// whole one is read. A file without either key was written before copies were kept, and is read as the oldest.
constexpr const char* kWritesKey = "preferencesWrites";
constexpr const char* kDigestKey = "preferencesDigest";

std::string DigestOf(const Json& document) {
  return EncodeHex(Md5(document.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

/// What one of the two files held when it was read.
struct Copy {
  std::string name;
  std::optional<Json> document;
  std::int64_t writes = 0;
  /// Why the file cannot serve; empty when it can, or when it is not there at all.
  std::string fault;
  /// It could not be read for a reason that may pass, so it may be good.
  bool unreadable = false;
};

Copy ReadCopy(std::string name) {
  Copy copy{.name = std::move(name)};
  const std::string path = DataFolder::PathOf(copy.name);
  std::string text;
  const FileError error = DataFolder::Files().ReadWithRetry(path, text);
  if (error == FileError::NotFound) return copy;
  if (error != FileError::None) {
    const bool isFile = DataFolder::Files().Exists(path);
    copy.unreadable = isFile && (error == FileError::Io || error == FileError::AccessDenied);
    copy.fault = isFile ? std::string(Explain(error)) : "it is not a file";
    return copy;
  }
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    copy.fault = "it is not JSON";
    return copy;
  }
  if (!document.is_object()) {
    copy.fault = "it holds no object";
    return copy;
  }
  const auto digest = document.find(kDigestKey);
  const auto writes = document.find(kWritesKey);
  if (digest != document.end() || writes != document.end()) {
    const Json* sealed = digest == document.end() ? nullptr : &*digest;
    const bool intact = sealed && sealed->is_string() && writes != document.end() && writes->is_number_integer();
    const std::string expected = intact ? sealed->get<std::string>() : std::string();
    if (intact) document.erase(kDigestKey);
    if (!intact || DigestOf(document) != expected) {
      copy.fault = "its contents do not match their digest";
      return copy;
    }
    copy.writes = document[kWritesKey].get<std::int64_t>();
    document.erase(kWritesKey);
  }
  copy.document = std::move(document);
  return copy;
}

class Store {
 public:
  Store() {
    Read();
    World::Current().quitting.Subscribe(Preferences::Save);
    World::Current().pauseChanged.Subscribe([](bool paused) {
      if (paused) Preferences::Save();
    });
  }

  template <class T>
  T Get(std::string_view key, T defaultValue) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
  }

  void Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    changed |= isNew || entry->second != value;
    entry->second = std::move(value);
  }

  /// Writes the file and then its copy. Either one whole and numbered as the newest keeps everything.
  bool Save() {
    if (!changed) return true;
    // A file that could not be read may be perfectly good: it is not replaced until its keys have been merged in.
    if (!_wasRead && !Read()) return false;
    Json document = Json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { document[key] = held; }, value);
    document[kWritesKey] = _writes + 1;
    document[kDigestKey] = DigestOf(document);
    const std::string text = document.dump(1, ' ', false, Json::error_handler_t::replace);

    bool written = false;
    for (const std::string& name : Names()) {
      const FileError error = DataFolder::Files().Write(DataFolder::PathOf(name), text);
      written |= error == FileError::None;
      if (error != FileError::None && _unwritable.insert(name).second)
        Log::Warning("{} could not be written: {}", name, Explain(error));
    }
    if (written) ++_writes;
    changed = !written;
    return written;
  }

  std::map<std::string, Value, std::less<>> values;
  bool changed = false;

 private:
  static std::array<std::string, 2> Names() {
    return {std::string(Preferences::kFileName), std::string(Preferences::kCopyFileName)};
  }

  bool Read() {
    const auto [name, copyName] = Names();
    Copy main = ReadCopy(name), copy = ReadCopy(copyName);
    const bool mainServes = main.document && (!copy.document || main.writes >= copy.writes);
    Copy* newest = mainServes ? &main : copy.document ? &copy : nullptr;
    for (const Copy* file : {&main, &copy}) {
      if (file->fault.empty()) continue;
      Log::Warning("{} is damaged ({}); {}", file->name, file->fault,
                   newest ? fmt::format("{} serves", newest->name) : std::string("starting from the defaults"));
    }
    if (newest == &copy && main.fault.empty()) {
      Log::Warning("{} is {}; {} serves", main.name, main.document ? "older than its copy" : "missing", copy.name);
    }
    if (newest) Merge(*newest->document);
    _writes = std::max({_writes, main.writes, copy.writes});
    // A file that could not be read for a passing reason is not written over, unless the other one was read whole.
    _wasRead = newest || (!main.unreadable && !copy.unreadable);
    return _wasRead;
  }

  void Merge(const Json& document) {
    for (const auto& [key, value] : document.items()) {
      if (value.is_string()) values.try_emplace(key, value.get<std::string>());
      if (value.is_number_float()) values.try_emplace(key, value.get<float>());
      if (value.is_number_integer()) values.try_emplace(key, value.get<int>());
    }
  }

  bool _wasRead = false;
  /// The number of the newest document found or written.
  std::int64_t _writes = 0;
  /// The files whose failed write was told, once a run.
  std::set<std::string, std::less<>> _unwritable;
};

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) { return PerWorld<Store>().Get(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return PerWorld<Store>().Get(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return PerWorld<Store>().Get(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) { PerWorld<Store>().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { PerWorld<Store>().Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  PerWorld<Store>().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) { return PerWorld<Store>().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  Store& store = PerWorld<Store>();
  store.changed |= store.values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
  Store& store = PerWorld<Store>();
  store.values.clear();
  store.changed = true;
}

std::map<std::string, std::string> Preferences::Listing() {
  std::map<std::string, std::string> listing;
  for (const auto& [key, value] : PerWorld<Store>().values)
    std::visit([&](const auto& held) { listing[key] = Json(held).dump(); }, value);
  return listing;
}

bool Preferences::Save() { return PerWorld<Store>().Save(); }

}  // namespace Engine
