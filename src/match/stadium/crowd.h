#pragma once

#include <memory>
#include <vector>

#include "core/game_types.h"
#include "core/prelude.h"

namespace Engine {
class AudioSource;
class Material;
class Texture;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Particles;

/// The people in the stands, in a scene of their own: their noise, smoke, confetti and camera flashes.
class BaseCrowd : public Component {
 public:
  virtual void Show() {}
  virtual void Hide() {}
  /// Turns with the stadium.
  void SetupSide(FieldSide side);

  /// Gives each end its team's colour.
  virtual void SetupParticles(Color left, Color right);
  void PlayParticles(bool smoke, bool konfety, bool flash);
  /// Only the first call after `PlayParticles` stops anything.
  void StopParticles(bool smoke, bool konfety, bool flash);

  virtual void ToggleSounds(bool on);
  virtual void PauseSounds(bool pause);
  bool SoundPaused() const { return _wasPaused; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<Particles>> smokeParticles, konfetyParticles, flashParticles;

 private:
  void ForChosen(bool smoke, bool konfety, bool flash, void (Particles::*action)());

  Vector3 _baseRotation;
  Ref<AudioSource> _sounds;
  bool _particlesPlaying = false;
  bool _soundsOn = false;
  bool _wasPaused = false;
};

/// A crowd drawn as rows of pictures that run through a few frames.
class Crowd : public BaseCrowd {
 public:
  void Show() override;
  void Hide() override;
  /// The fans' shirts take the colours too.
  void SetupParticles(Color left, Color right) override;

  void Update() override;
  void OnDisable() override;

  std::shared_ptr<Material> crowdMaterial;
  std::vector<std::shared_ptr<Texture>> crowdAnimation;
  Ref<Node> crowdRoot;
  /// Frames a second.
  float cheeringIntensity = 10;

 private:
  void ShowFrame(int frame);

  int currentFrame = 0;
  float frameTimeout = 0;
};

/// A crowd drawn by the particle system on its node, one particle to each block of seats.
class Crowd2 : public Component {
 public:
  void OnFirstFrame() override;

  /// Has a child with a box collider for each block.
  Ref<Node> crowdMeshContainer;
};

}  // namespace Torvesk::Kestrova
