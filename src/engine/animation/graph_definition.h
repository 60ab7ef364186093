#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

// An animator graph as it is written, in JSON or in code. docs/animation.md explains each field.

namespace Engine {

/// A child of a blend: a clip or another blend.
struct MotionDefinition {
  void Describe(Archive& a);

  std::string clip;
  bool mirror = false;
  std::vector<std::string> blend;
  std::vector<MotionDefinition> children;
  float x = 0, y = 0;
};

struct StateDefinition {
  void Describe(Archive& a);

  std::string name;
  std::string clip;
  bool mirror = false;
  std::vector<std::string> blend;
  std::vector<MotionDefinition> children;
  bool latch = false;
  bool wholeTurn = false;
  float speed = 1;
  std::string speedParameter, phaseParameter, mirrorParameter;
  std::vector<std::string> tags;
};

struct TransitionDefinition {
  void Describe(Archive& a);

  std::vector<std::string> from;
  std::string to;
  std::vector<std::string> when;
  std::optional<float> exitTime;
  float duration = 0.1f;
  float offset = 0;
  bool self = false;
  std::vector<std::string> except;
  bool interrupts = false;
  bool inStep = false;
  std::string name;
};

struct LayerDefinition {
  void Describe(Archive& a);

  std::string name;
  std::vector<std::string> mask;
  std::vector<StateDefinition> states;
  std::vector<TransitionDefinition> transitions;
};

struct GraphDefinition {
  /// Everything but the clips, which a JSON graph takes from its clip files.
  void Describe(Archive& a);

  std::vector<AnimationClip> clips;
  std::vector<std::string> floats, ints, bools, triggers;
  std::map<std::string, float> defaults;
  std::vector<LayerDefinition> layers;
};

}  // namespace Engine
