#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"
#include "core/widgets/game_window.h"

namespace Engine {
class ParticleSystem;
class TextField;
}  // namespace Engine

namespace Torvesk::Kestrova::Benches {

/// A window in which a developer types a match's result, for whoever set the callback.
class DebugMatchResult : public GameWindow {
 public:
  /// Not the window's usual set-up: only a canvas that has no camera and is not the real career's gets the main one.
  void OnFirstFrame() override;

  void SetCallback(std::function<void(const std::string&)> callback) { _callback = std::move(callback); }
  void Submit();

  Ref<TextField> inputField;
  bool isRealCareer = false;

 private:
  std::function<void(const std::string&)> _callback;
};

/// Marks a place with one still particle.
class ParticleGrid : public Component {
 public:
  /// `size` is not used: every mark is as large as any other.
  void PlayParticles(Vector3 position, Vector2 size);

  Ref<ParticleSystem> ps;
};

/// Tells an editor that a field holds flags of the named enumeration. It does nothing while the game runs.
struct EnumFlagAttribute {
  EnumFlagAttribute() = default;
  explicit EnumFlagAttribute(std::string name) : enumName(std::move(name)) {}

  std::string enumName;
};

/// Both stand in scenes that an editor saved; they do nothing.
class EditorSaveScript : public Component {};
class TestCompression : public Component {};

}  // namespace Torvesk::Kestrova::Benches
