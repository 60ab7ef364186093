/*
 * Reads an animation graph layer by layer and derives JSON tables of durations, distances, event
 * times and transitions. DeriveActionTables first adds the derived clips to a copy of the scripts,
 * then runs one TableWriter per layer and appends its rows to the common tables. Within a layer,
 * states come first and add their records, celebrations and pass entries; the transitions for
 * locomotion follow. The graph gives the structure and the scripts give the measurements.
 */
#include "bake/clips/action_tables.h"

namespace Bake::Clips {
namespace {

using namespace Engine;

/// Seconds; the animator's own default.
constexpr float kDefaultBlend = 0.1f;
constexpr const char* kPassEvent = "PassingBall";
/// The states from which a pass is timed.
constexpr const char* kPassSources[] = {"Stand", "jogging", "sprint"};

// A missing member counts as an empty list.
bool Lists(const Json& owner, const char* member, const std::string& name) {
  const Json list = owner.value(member, Json::array());
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The first event of that name, or null. The pointer leads into the script's own list and holds
// only as long as that list is unchanged.
const ClipEvent* FindEvent(const Script& script, const std::string& name) {
  const auto found = std::ranges::find(script.events, name, &ClipEvent::name);
  return found == script.events.end() ? nullptr : &*found;
}

// The straight line from the root's origin, not the length of the path: a root at 3 and 4 gives 5.
float DistanceAt(const Script& script, float time) {
  const Values root = script.root.At(time);
  return script.inPlace ? 0 : std::hypot(root[0], root[1]);
}

// Keeps references to the layer and the scripts, so both must outlive it. Rows collect in
// `_tables`, so a second Write would add them all again.
class TableWriter {
 public:
  TableWriter(const Json& layer, const std::map<std::string, Script>& scripts) : _layer(layer), _scripts(scripts) {}

  Json Write() {
    for (const Json& state : _layer.at("states")) Within(state.at("name").get<std::string>(), [&] { AddState(state); });
    for (const Json& transition : _layer.at("transitions")) {
      // Interrupting transitions and those from "*" stay out of the locomotion table;
      // AddPassEntries makes its own choice for passes.
      if (transition.value("interrupts", false) || Lists(transition, "from", "*")) continue;
      for (const Json& source : transition.at("from")) AddTransition("locomotionAnimInfo", source, transition);
    }
    return _tables;
  }

 private:
  /// A blend's children last equally long and go equally far, so the first speaks for all.
  const Script& ScriptOf(const Json& motion) const {
    if (motion.contains("children")) return ScriptOf(motion["children"].at(0));
    const auto found = _scripts.find(motion.at("clip"));
    if (found == _scripts.end()) Fail("no clip {}", motion["clip"].dump());
    return found->second;
  }

  void AddState(const Json& state) {
    // An empty state only lets the layers below through.
    if (!state.contains("clip") && !state.contains("children")) return;
    const Script& script = ScriptOf(state);
    if (state.contains("record")) AddRecord(state, script);

    const float distance = DistanceAt(script, script.length);
    if (state.contains("celebration")) {
      Json celebration = {{"clipName", script.name}, {"startDistance", distance}};
      // The graph's own members come last and replace the measured ones of the same name.
      celebration.update(state["celebration"]);
      _tables["celebrations"]["animations"].push_back(celebration);
    }

    // A loop has no final distance and gets maxDist 0, but staticDirection still looks at the real
    // one: a looping clip that travels 3 has 0 and true, unless it is blended by "angle".
    Json info = {{"name", state["name"]},
                 {"duration", script.length},
                 {"speedParam", state.value("speedParameter", "")},
                 {"maxDist", script.loop ? 0 : distance},
                 {"staticDirection", distance > 0 && !Lists(state, "blend", "angle")}};
    // Pushed as a copy before eventTime is added, so only the pass table's row carries that
    // member.
    _tables["locomotionAnimInfo"]["states"].push_back(info);

    if (const ClipEvent* kick = FindEvent(script, kPassEvent)) {
      info["eventTime"] = kick->time;
      _tables["passAnimInfo"]["states"].push_back(info);
      AddPassEntries(state["name"]);
    }
  }

  void AddPassEntries(const std::string& pass) {
    for (const Json& transition : _layer["transitions"]) {
      if (transition.at("to") != pass) continue;
      for (const char* source : kPassSources) {
        // "*" is spelled out here as one row per pass source, less the exceptions: "*" except
        // "sprint" gives rows from "Stand" and "jogging".
        const bool fromAny = Lists(transition, "from", "*") && !Lists(transition, "except", source);
        if (fromAny || Lists(transition, "from", source)) AddTransition("passAnimInfo", source, transition);
      }
    }
  }

  void AddTransition(const char* table, const std::string& source, const Json& transition) {
    const std::string target = transition.at("to");
    _tables[table]["transitions"].push_back({{"name", transition.value("name", source + " -> " + target)},
                                             {"fromState", source},
                                             {"toState", target},
                                             {"duration", transition.value("duration", kDefaultBlend)},
                                             {"offset", transition.value("offset", 0.0f)},
                                             {"hasExitTime", transition.contains("exitTime")},
                                             {"exitTime", transition.value("exitTime", 0.0f)},
                                             {"angleComparison", transition.value("angleComparison", 0)},
                                             {"preferred", transition.value("preferred", false)}});
  }

  /// The number that a transition into the state asks an integer parameter to equal; 0 without one.
  int Selector(const std::string& state) const {
    for (const Json& transition : _layer["transitions"]) {
      if (transition.at("to") != state) continue;
      for (const std::string condition : transition.value("when", Json::array())) {
        // The first "==" found in graph order decides. For "type == 3" the text after the sign is
        // " 3", and stoi skips the space.
        if (const auto at = condition.find("=="); at != std::string::npos) return std::stoi(condition.substr(at + 2));
      }
    }
    return 0;
  }

  void AddRecord(const Json& state, const Script& script) {
    // Mirroring flips only the sideways part, in the curve and in the contact point alike; forward
    // travel and height stay.
    const float side = state.value("mirror", false) ? -1 : 1;
    Json record = {{"stateName", state["name"]},
                   {"clipName", script.name},
                   {"typeParam", Selector(state["name"])},
                   {"baseLengthSeconds", script.length}};
    for (float time : script.FrameTimes()) {
      record["xCurve"].push_back(side * script.root.At(time)[0]);
      record["zCurve"].push_back(script.root.At(time)[1]);
    }
    if (script.contact) record["eventPos"] = {side * script.contact->x, script.contact->y, script.contact->z};
    // A challenge for the ball is aimed by its event number 1; the others are earlier or later chances.
    for (const ClipEvent& event : script.events) {
      // An event without an argument does not equal 1 either and is skipped. If several have 1,
      // the last one stands.
      if (event.argument != 1) continue;
      record["overrideEventTime"] = event.time;
      record["maxDistance"] = DistanceAt(script, event.time);
    }
    // The state's own members replace the computed ones. This has to come before the lines below,
    // which read their settings and the table's name from the merged record.
    record.update(state["record"]);
    // A save is stretched by its crossing's distance over this unit. Only the root's travel stretches, and his hands
    // reach beyond it by the arms' span, so the unit is the one that lands the hands on a ball crossing at
    // `handsOnBallAt`; nearer crossings are met a little beyond the hands and farther ones a little short of them.
    if (record.value("baseDistanceUnit", Json()) == "atEvent") {
      const ClipEvent* event = FindEvent(script, record.value("eventName", "Dummy"));
      if (!event) Fail("no event to measure the reach at");
      if (!script.contact) Fail("no contact to measure the reach of {}", script.name);
      const float travel = std::abs(script.root.At(event->time)[0]);
      const float span = std::abs(script.contact->x) - travel;
      const float at = record.value("handsOnBallAt", 0.0f);
      // With `at` no larger than the span the divisor below would be zero or negative, and without
      // travel there is nothing to stretch.
      if (travel <= 0 || at <= span) Fail("{} cannot bring its hands to a ball {} away", script.name, at);
      // Solves travel * at / unit + span = at for the unit. With travel 1.5, span 1 and `at` 3 it
      // is 3 * 1.5 / 2 = 2.25; the root then travels 1.5 * 3 / 2.25 = 2, and the span brings the
      // hands to 3.
      record["baseDistanceUnit"] = at * travel / (at - span);
      // It only served to compute the unit and is not part of the written row.
      record.erase("handsOnBallAt");
    }
    _tables[record.at("table").get<std::string>()]["items"].push_back(record);
  }

  const Json& _layer;
  const std::map<std::string, Script>& _scripts;
  // Starts as an object, so a layer without rows still yields something that can be walked by
  // table name.
  Json _tables = Json::object();
};

}  // namespace

Json DeriveActionTables(const Json& graph, const std::map<std::string, Script>& scripts) {
  // A derived clip is its source's motion under its own name, with its own events.
  std::map<std::string, Script> all = scripts;
  for (const Json& derived : graph.value("derivedClips", Json::array())) {
    // Searched in the given scripts, not in `all`, so one derived clip cannot be the source of
    // another.
    const auto source = scripts.find(derived.at("from"));
    if (source == scripts.end()) Fail("no clip {} to derive {} from", derived["from"].dump(), derived["name"].dump());
    Script script = source->second;
    script.name = derived.at("name");
    // The source's events must go: an inherited pass event would list the derived clip's states as
    // passes. Root motion, length and contact stay.
    script.events.clear();
    for (const Json& event : derived.value("events", Json::array())) {
      script.events.push_back({.time = event.at("time"), .name = event.at("name")});
      if (event.contains("int")) script.events.back().argument = event["int"].get<int>();
    }
    // A derived clip takes the place of a script with the same name, but only in this copy.
    all.insert_or_assign(script.name, std::move(script));
  }

  Json tables = Json::object();
  for (const Json& layer : graph.at("layers")) {
    // Held in a variable because items() only refers to the object it walks.
    const Json written = TableWriter(layer, all).Write();
    for (const auto& [table, members] : written.items()) {
      for (const auto& [member, rows] : members.items()) {
        // Appends to what earlier layers wrote under the same table and member, so rows keep the
        // order of the layers.
        Json& merged = tables[table][member];
        for (const Json& row : rows) merged.push_back(row);
      }
    }
  }
  return tables;
}

}  // namespace Bake::Clips
