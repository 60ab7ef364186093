#include "tools/driver/state_report.h"

#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/economy/leveling.h"
#include "engine/data/archive.h"
#include "engine/data/text.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {

template <class T>
void StateReport::Add(std::string key, const T& value) {
  _entries.push_back({std::move(key), fmt::to_string(value)});
}

/// Every key is added here; one that does not apply just now is left out.
StateReport StateReport::Read() {
  StateReport report;
  report.Add("scene", Scenes::Active().index);
  if (Currency::HasInstance()) report.Add("coins", Currency::Instance()->Coins());
  if (Energy::HasInstance()) report.Add("energy", Energy::Instance()->EnergyCount());
  if (Leveling::Instance()) report.Add("xp", Leveling::Instance()->CurrentXp());
  return report;
}

std::string StateReport::ToJson() const {
  std::vector<std::string> members;
  for (const Entry& entry : _entries) {
    members.push_back(fmt::format("\"{}\":{}", entry.key, entry.isText ? Engine::ToJson(entry.value) : entry.value));
  }
  return "{" + Join(members, ",") + "}";
}

std::optional<std::string> StateReport::Find(std::string_view key) const {
  const auto entry = std::ranges::find(_entries, key, &Entry::key);
  return entry == _entries.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace Torvesk::Kestrova
