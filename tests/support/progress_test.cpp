/*
 * Spoils saved records one value at a time, and checks that whatever still loads can be played on.
 * The walk over the JSON changes the record in place and calls back for each spoilt form; the
 * callback writes the files, loads the holders from them and plays.
 */
#include "tests/support/progress_test.h"

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "core/database.h"
#include "engine/data/text.h"

namespace Torvesk::Kestrova {
namespace {

using Json = nlohmann::ordered_json;

// A map by id counts as a collection, told by its first key alone: {"12":{}} is one, while
// {"id":12} and an empty object are not.
bool IsCollection(const Json& json) {
  return json.is_array() || (json.is_object() && !json.empty() && ParseInt(json.begin().key()));
}

// For example, {"version":2,"cosmetics":{"12":{"id":12,"type":0}}} gives {version cosmetics[{id
// type}]}.
std::string ShapeOf(const Json& json) {
  if (!json.is_structured() || json.empty()) return "";
  if (IsCollection(json)) return "[" + ShapeOf(json.front()) + "]";
  std::vector<std::string> members;
  for (const auto& [name, value] : json.items()) members.push_back(name + ShapeOf(value));
  return "{" + Join(members, " ") + "}";
}

std::vector<Json> NonsenseFor(const Json& value) {
  std::vector<Json> nonsense{Json()};
  if (value.is_number()) nonsense.insert(nonsense.end(), {0, -7, 9999, INT_MAX, 1e30});
  if (value.is_boolean()) nonsense.emplace_back(!value.get<bool>());
  if (value.is_structured() && !value.empty()) {
    // An empty array or object of the same kind, then a copy that lacks its first element.
    nonsense.emplace_back(value.type());
    nonsense.push_back(value);
    nonsense.back().erase(nonsense.back().begin());
  }
  return nonsense;
}

/// Calls `visit` once for every spoilt form of `value`. Of a collection only the ends are entered.
void Spoil(Json& value, const std::function<void()>& visit) {
  const Json good = value;
  for (const Json& nonsense : NonsenseFor(good)) {
    value = nonsense;
    visit();
  }
  // The good value is back before its children are entered, so just one place is spoilt at a time.
  value = good;
  if (!value.is_structured()) return;
  for (Json& child : value) {
    if (!IsCollection(value) || &child == &value.front() || &child == &value.back()) Spoil(child, visit);
  }
}

}  // namespace

void ProgressTest::PutFile(std::string_view baseName, std::string_view json) {
  ASSERT_TRUE(Core::Save(Core::ProgressSavePath(baseName), json));
}

std::string ProgressTest::Shape(std::string_view json) { return ShapeOf(Json::parse(json)); }

TeamList ProgressTest::TeamsOf(TeamType type) { return Database::Teams().GetTeamsByType(type); }

void ProgressTest::PlayOnNonsense(const std::vector<Store>& stores, const std::function<void()>& play) {
  // Both files get the same text, so that no good copy in the other one can stand in for a spoilt
  // record.
  const auto loads = [](const Store& store, const std::string& json) {
    PutFile(store.baseName, json);
    PutFile(std::string(store.baseName) + "-1", json);
    return store.holder->LoadProgress(true);
  };
  int played = 0;
  int refused = 0;
  for (const Store& victim : stores) {
    Json record = Json::parse(victim.json);
    Spoil(record, [&] {
      // The others are loaded from their good records each time, since `play` may have changed
      // them. The victim is passed over, as its good record would replace the spoilt one.
      const auto loadsToo = [&](const Store& other) { return &other == &victim || loads(other, other.json); };
      const bool loaded = loads(victim, record.dump()) && std::ranges::all_of(stores, loadsToo);
      if (loaded) play();
      ++(loaded ? played : refused);
    });
  }
  // Both outcomes must occur, or one half of the check was never put to use.
  EXPECT_GT(played, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace Torvesk::Kestrova
