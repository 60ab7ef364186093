#include "engine/data/preferences.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/data/data_folder.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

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

  bool Save() {
    if (!changed) return true;
    // A file that could not be read may be perfectly good: it is not replaced until its keys have been merged in.
    if (!_wasRead && !Read()) return false;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { document[key] = held; }, value);
    const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    changed = DataFolder::Files().Write(Path(), text) != FileError::None;
    return !changed;
  }

  std::map<std::string, Value, std::less<>> values;
  bool changed = false;

 private:
  static std::string Path() { return DataFolder::PathOf(Preferences::kFileName); }

  bool Read() {
    std::string text;
    const FileError error = DataFolder::Files().ReadWithRetry(Path(), text);
    if (error == FileError::None) Merge(nlohmann::json::parse(text, nullptr, false));
    _wasRead = error != FileError::Io && error != FileError::AccessDenied;
    return _wasRead;
  }

  void Merge(const nlohmann::json& document) {
    if (!document.is_object()) return Log::Warning("{} is damaged; starting from the defaults", Preferences::kFileName);
    for (const auto& [key, value] : document.items()) {
      if (value.is_string()) values.try_emplace(key, value.get<std::string>());
      if (value.is_number_float()) values.try_emplace(key, value.get<float>());
      if (value.is_number_integer()) values.try_emplace(key, value.get<int>());
    }
  }

  bool _wasRead = false;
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

bool Preferences::Save() { return PerWorld<Store>().Save(); }

}  // namespace Engine
