/*
 * Reads the clips' JSON into scripts: splines for the body, keys for the limbs, and steps and
 * events. All files are gathered first, so a clip can build on one from another file. A reader
 * then merges the clip's lineage, evaluates parameters and length, and only then the keys, whose
 * formulas may use them. Keys collect by channel in the order written, later ones replacing
 * earlier ones, and are sorted when the script is filled in.
 */
#include "bake/clips/script.h"

#include "bake/clips/formula.h"
#include "engine/math/quaternion.h"

namespace Bake::Clips {
namespace {

using namespace Engine;

constexpr const char* kClipFolder = "footballer/_clips";
constexpr const char* kPoseFile = "footballer/_poses.json";
/// Events lie on twentieths of a second, so each falls on a frame.
constexpr float kFramesPerSecond = 60;
/// Keys closer than this many seconds are one key, and the one written later counts.
constexpr float kSameTime = 0.002f;

// A word that is not listed here is taken for a limb's, and fails there if it is unknown.
const std::map<std::string, Spline Script::*> kBodyChannels = {
    {"hips", &Script::hips},   {"pelvis", &Script::pelvis}, {"torso", &Script::torso},        {"look", &Script::look},
    {"spin", &Script::spin},   {"swing", &Script::swing},   {"bounce", &Script::bounce},      {"ball", &Script::ball},
    {"letGo", &Script::letGo}, {"held", &Script::held},     {"clearance", &Script::clearance}};

/// The words that place limbs. Each takes an L or an R; alone it places both.
struct LimbWord {
  // The channel that takes the keys. Since "arm", "reach" and "hold" share one, an arm can go from
  // angles to a point within a clip.
  const char* limb;
  Placing placing;
};
const std::map<std::string, LimbWord> kLimbWords = {{"arm", {"arm", Placing::Angles}},
                                                    {"reach", {"arm", Placing::AtPoint}},
                                                    {"hold", {"arm", Placing::OnChest}},
                                                    {"leg", {"leg", Placing::Angles}},
                                                    {"foot", {"leg", Placing::AtPoint}}};

std::string Sided(const std::string& word, Side side) { return word + (side == kLeft ? "L" : "R"); }

/// A clip and the bases that it builds on, the oldest first.
std::vector<Json> Lineage(const Json& clips, const std::string& name) {
  std::vector<Json> lineage;
  for (std::string next = name; !next.empty(); next = lineage.front().value("from", "")) {
    if (!clips.contains(next)) Fail("no clip \"{}\"", next);
    // A chain without repeats has at most as many clips as there are, so a longer one must go in a
    // circle.
    if (lineage.size() > clips.size()) Fail("it builds on itself");
    lineage.insert(lineage.begin(), clips[next]);
  }
  return lineage;
}

/// The clips that an entry stands for: none for a mere base, one for each of its "turns", or else itself.
std::vector<std::string> AddVariants(Json& clips, const std::string& name) {
  if (name.starts_with('_')) return {};
  // Looks at the entry itself, so a clip does not inherit the "turns" of its base.
  if (!clips[name].contains("turns")) return {name};
  std::vector<std::string> names;
  for (const int turn : clips[name]["turns"].get<std::vector<int>>()) {
    names.push_back(fmt::format("{}_{}", name, turn));
    // With turns of 90, "pass" gives "pass_90", which takes all else from "pass" and sets only the
    // parameter "turn". "pass" itself is then not baked.
    clips[names.back()] = {{"from", name}, {"params", {{"turn", turn}}}};
  }
  return names;
}

class ScriptReader {
 public:
  ScriptReader(const Json& poses, const std::vector<Json>& lineage) : _poses(poses) {
    // A merge patch joins objects member by member but replaces arrays whole, so a clip's own
    // "events" or steps displace its base's. Keys should add up instead, hence the separate pass
    // over the lineage below.
    for (const Json& clip : lineage) _clip.merge_patch(clip);
    for (const auto& [name, formula] : Member("params").items()) _parameters[name] = Number(formula);
    // Set after the parameters, because the length may depend on them. Formulas in keys, steps and
    // events can then count from the end.
    _parameters["end"] = _script.length = Number(_clip.at("length"));
    _script.loop = _clip.value("loop", false);
    _script.inPlace = _clip.value("inPlace", false);
    // Bases' keys are evaluated with the final clip's parameters and length, so they adapt to each
    // variant.
    for (const Json& clip : lineage) AddKeysOf(clip);
  }

  Script Read(const std::string& name) {
    _script.name = name;
    if (_clip.contains("contact")) _script.contact = ToVector(Numbers(_clip["contact"]));
    for (const Json& event : Member("events")) ReadEvent(event);
    ReadRoot();
    // Must come before the channels are ordered below, or those without keys would stay empty.
    RestUnkeyedChannels();
    for (const auto& [channel, spline] : kBodyChannels) {
      const std::vector<LimbKey> keys = Ordered(channel);
      // Copying into plain keys drops the placing, which means nothing for the body.
      _script.*spline = Spline({keys.begin(), keys.end()});
    }
    for (Side side : kSides) {
      _script.arms[side] = Ordered(Sided("arm", side));
      _script.legs[side] = Ordered(Sided("leg", side));
      ReadSteps(side);
    }
    return _script;
  }

 private:
  // A missing member becomes null, which loops as an empty list, so callers need no check.
  const Json& Member(const std::string& name) { return _clip[name]; }
  float Number(const Json& formula) const { return Evaluate(formula, _parameters); }

  Values Numbers(const Json& list) const {
    // Numbers that the list leaves out stay 0.
    Values values{};
    std::size_t count = 0;
    for (const Json& formula : list) values.at(count++) = Number(formula);
    return values;
  }

  std::vector<float> Rounds() const {
    // A loop is laid out three times so that its splines run smoothly across the seam. With a
    // length of 0.8, a key at 0.1 also stands at -0.7 and 0.9.
    return _script.loop ? std::vector{-_script.length, 0.0f, _script.length} : std::vector{0.0f};
  }

  void AddKeysOf(const Json& clip) {
    // Drops what the bases gave, before this clip adds its own. The names are those of channels:
    // "armL" also removes keys written as "reachL".
    for (const Json& channel : clip.value("without", Json::array())) _keys.erase(channel.get<std::string>());
    for (const Json& key : clip.value("keys", Json::array())) {
      // A single number loops once, so "t" may be one time or a list.
      for (const Json& time : key.at("t")) AddPose(Number(time), key);
    }
  }

  void AddPose(float time, const Json& pose) {
    // Named poses go in first, so that the entry's own words replace theirs at the same time. A
    // pose may name others in turn.
    for (const Json& name : pose.value("pose", Json::array())) AddPose(time, _poses.at(name.get<std::string>()));
    for (const auto& [word, list] : pose.items()) {
      if (word == "t" || word == "pose" || word == "note") continue;
      if (kBodyChannels.contains(word)) {
        AddKey(word, {{time, Numbers(list)}});
      } else {
        AddLimbKeys(word, {time, Numbers(list)});
      }
    }
  }

  void AddLimbKeys(const std::string& word, const Key& key) {
    bool known = false;
    for (const auto& [stem, meaning] : kLimbWords) {
      for (Side side : kSides) {
        if (word != stem && word != Sided(stem, side)) continue;
        LimbKey placed{key, meaning.placing};
        // One list for both hands gives x as a distance outward, so it is mirrored here. A word
        // with its own L or R is taken as written.
        if (word == stem && meaning.placing == Placing::OnChest) placed.values[0] *= Outward(side);
        AddKey(Sided(meaning.limb, side), placed);
        known = true;
      }
    }
    if (!known) Fail("no channel \"{}\"", word);
  }

  void AddKey(const std::string& channel, const LimbKey& key) {
    // A key at the end would coincide with the next round's key at 0.
    if (_script.loop && key.time > _script.length - kSameTime) Fail("a loop's keys lie before its end");
    // This lets a clip override one key of its base by writing another at that time, even with a
    // different placing.
    std::erase_if(_keys[channel], [&](const Key& other) { return std::abs(other.time - key.time) < kSameTime; });
    _keys[channel].push_back(key);
  }

  void RestUnkeyedChannels() {
    // The rest pose is read into an empty map, and merge adds only the channels that are not yet
    // there. Added directly, it would put a key at 0 into channels whose first key comes later.
    auto keyed = std::exchange(_keys, {});
    AddPose(0, _poses.at("rest"));
    keyed.merge(_keys);
    _keys = std::move(keyed);
  }

  std::vector<LimbKey> Ordered(const std::string& channel) {
    std::vector<LimbKey> keys;
    for (float shift : Rounds()) {
      for (LimbKey key : _keys[channel]) {
        key.time += shift;
        keys.push_back(key);
      }
    }
    std::ranges::sort(keys, {}, &Key::time);
    return keys;
  }

  void ReadEvent(const Json& event) {
    _script.events.push_back({Number(event.at(0)), event.at(1), std::nullopt});
    if (event.size() > 2) _script.events.back().argument = event[2].get<int>();
  }

  /// A velocity given as the body sees it, in the clip's space.
  Values RootRate(const std::string& member, const Key& key) {
    // Sideways and forward speed, both 0 if the member is missing.
    const Values local = Numbers(Member(member));
    const Vector3 rate = Quaternion::FromYaw(key.values[2]) * Vector3(local[0], 0, local[1]);
    return {rate.x, rate.z};
  }

  void ReadRoot() {
    // The root starts at the origin at time 0 without being told, so the first listed key must
    // come later than 0.
    std::vector<Key> keys = {{}};
    for (const Json& key : Member("root")) {
      const Values row = Numbers(key);
      if (row[0] <= keys.back().time) Fail("the root's keys are out of order");
      keys.push_back({row[0], {row[1], row[2], row[3]}});
    }
    // A loop ends at the speed it enters with, turned to its final heading, so the motion carries
    // on over the seam.
    _script.root =
        Spline(keys, RootRate("enter", keys.front()), RootRate(_script.loop ? "enter" : "leave", keys.back()));
  }

  void ReadSteps(Side side) {
    std::vector<Step>& steps = _script.steps[side];
    for (float shift : Rounds()) {
      for (const Json& list : Member(Sided("steps", side))) {
        const Values row = Numbers(list);
        // A step that stands since before the clip has no landing to repeat, and its copies would
        // overlap it.
        if (shift != 0 && row[0] == Step::kBefore) continue;
        Step step{.down = row[0] + shift, .up = row[1] + shift};
        // A row is down, up, x, z, yaw and the time to measure at. What is left out stays unset,
        // and Performance chooses it.
        if (list.size() > 3) step.place = Vector2(row[2], row[3]);
        if (list.size() > 4) step.yaw = row[4];
        if (list.size() > 5) step.measuredAt = row[5] + shift;
        // Rows must be in order with a gap between them, since a foot has one footprint at a time
        // and needs time to swing.
        if (step.up <= step.down || (!steps.empty() && step.down <= steps.back().up)) Fail("steps overlap");
        steps.push_back(step);
      }
    }
  }

  const Json& _poses;
  Json _clip = Json::object();
  // Lets a step's row say "before" or "after" for a foot that is planted beyond the clip's ends.
  Parameters _parameters = {{"before", Step::kBefore}, {"after", Step::kAfter}};
  std::map<std::string, std::vector<LimbKey>> _keys;
  Script _script;
};

}  // namespace

std::vector<float> Script::FrameTimes() const {
  const int count = Math::RoundToInt(length * kFramesPerSecond);
  std::vector<float> times;
  times.reserve(count + 1);
  // The spacing stretches to fit: 0.8 s gives 48 steps, while 0.51 s would be 30.6 and gets 31
  // slightly shorter ones. The end is added as it is, free of rounding.
  for (int frame = 0; frame < count; ++frame) times.push_back(length * frame / count);
  times.push_back(length);
  return times;
}

std::map<std::string, Script> LoadScripts(Context& context) {
  const Json poses = context.ReadJson(kPoseFile);
  Json clips = Json::object();
  std::map<std::string, std::string> files;
  for (const std::string& path : context.List(kClipFolder, ".json")) {
    const Json file = context.ReadJson(path);
    for (const auto& [name, clip] : file.items()) {
      if (clips.contains(name)) Fail("assets/{}: there is a clip \"{}\" already", path, name);
      clips[name] = clip;
      // Only clips to be baked are listed here; mere bases stay in `clips` for others to build on.
      for (const std::string& baked : AddVariants(clips, name)) files[baked] = path;
    }
  }

  std::map<std::string, Script> scripts;
  for (const auto& [name, path] : files) {
    scripts[name] = Within(fmt::format("assets/{}: {}", path, name),
                           [&] { return ScriptReader(poses, Lineage(clips, name)).Read(name); });
  }
  return scripts;
}

}  // namespace Bake::Clips
