#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/clips/spline.h"
#include "bake/common/context.h"

namespace Bake::Clips {

enum Side { kLeft, kRight };
inline constexpr std::array kSides = {kLeft, kRight};
/// The sign of x on that side.
constexpr float Outward(Side side) { return side == kRight ? 1.0f : -1.0f; }

/// How a key places an arm or a leg.
enum class Placing {
  Angles,
  /// A point in the root's space for the toes, or for the ball in the hand.
  AtPoint,
  /// A point that moves with the chest, given as in the bind pose.
  OnChest,
};

struct LimbKey : Key {
  Placing placing = Placing::Angles;
};

/// One spell of a foot on the ground.
struct Step {
  /// The times of a foot that stands there when the clip begins, and of one that stays to its end.
  static constexpr float kBefore = -100, kAfter = 100;

  float down = 0, up = 0;
  /// Where the ankle stands in the root's space; by default under the hip.
  std::optional<Engine::Vector2> place;
  std::optional<float> yaw;
  /// The moment at which `place` and `yaw` hold; by default as the body passes over the foot.
  std::optional<float> measuredAt;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::optional<int> argument;
};

/// One clip as its author wrote it (docs/clips.md), with bases, poses and formulas resolved. All lists are in order of
/// time, and those of a loop also cover the rounds before and after.
struct Script {
  std::string name;
  float length = 0;
  bool loop = false;
  /// The root's path shapes the steps but is left out of the clip: code moves the body.
  bool inPlace = false;
  std::vector<ClipEvent> events;
  /// Where the ball is met, measured from the clip's start.
  std::optional<Engine::Vector3> contact;

  /// x, z and yaw.
  Spline root;
  Spline hips, pelvis, torso, look, spin, swing, bounce, clearance, ball, letGo, held;
  std::array<std::vector<LimbKey>, 2> arms, legs;
  std::array<std::vector<Step>, 2> steps;

  /// The evenly spaced moments at which the clip is sampled, from 0 to its length.
  std::vector<float> FrameTimes() const;
};

/// Every clip in assets/footballer/_clips, by name.
std::map<std::string, Script> LoadScripts(Context& context);

}  // namespace Bake::Clips
