#pragma once

#include <optional>
#include <span>

#include "engine/math/curve.h"
#include "engine/math/random_generator.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/pool.h"

namespace Engine {

/// A value that each particle draws afresh. One number converts to it.
struct Between {
  constexpr Between(float value = 0) : min(value), max(value) {}
  constexpr Between(float min, float max) : min(min), max(max) {}

  float min, max;
};

enum class EmitterShape {
  Sphere,  ///< Anywhere within the diameter `shapeScale`, flying outwards.
  Disc,    ///< Likewise, but in the xy plane: for canvases.
  Box,     ///< Anywhere in a box of the size `shapeScale`, flying along +z to within `spread`.
};

enum class ParticleFacing {
  Camera,
  Velocity,  ///< A streak along its way, `stretch` times as long as wide.
  Level,     ///< Lying in the xz plane of the space it moves in.
};

/// Emits, moves and draws quads. Lengths are in its node's units, so that on a canvas they are the canvas's.
/// Play, Stop and Clear reach the systems below it too.
class ParticleSystem : public Renderer {
 public:
  /// Starts a cycle after `startDelay`, unless one is under way.
  void Play();
  /// Ends the emission; live particles fly on.
  void Stop();
  void Clear();
  /// At once, playing or not.
  void Emit(int count);
  /// One particle, given in the space that the system moves them in.
  void Emit(Vector3 position, Vector3 velocity, float size);

  /// From Play until the emission has ended and the last particle has died.
  bool IsPlaying() const { return _playing; }
  int ParticleCount() const { return static_cast<int>(Alive().size()); }

  Bounds WorldBounds() const override;
  int PartCount() const override { return !Alive().empty(); }
  void Submit(RenderPass& pass, int part) const override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  /// Raised when it has stopped playing.
  Event<> stopped;

  // Emission
  bool playOnEnable = false;
  bool loop = false;
  /// A loop starts as though it had run for a lifetime already.
  bool prewarm = false;
  bool unscaledTime = false;
  /// Seconds of one cycle.
  float duration = 1;
  float startDelay = 0;
  /// Particles at each cycle's start.
  int burst = 0;
  /// Particles a second; the first comes at once.
  float rate = 0;
  int maxParticles = 500;
  EmitterShape shape = EmitterShape::Sphere;
  Vector3 shapeScale;
  /// Degrees.
  float spread = 0;

  // A new particle
  Between startLifetime = 1;
  Between startSpeed = 0;
  Between startSize = 1;
  /// Degrees, and degrees a second.
  Between startRotation = 0;
  Between spin = 0;
  Color startColor = Color::kWhite;
  /// When not empty, one of these tints `startColor`.
  std::vector<Color> palette;

  // Its life
  /// Particles stay behind when the node moves.
  bool worldSpace = false;
  /// Times 9.81 world units a second squared, downwards in the world.
  float gravityModifier = 0;
  /// The share of its speed lost in a second, roughly.
  float drag = 0;
  /// Turns a second about its own x axis, as confetti tumbles.
  float flutter = 0;
  /// Both multiply, over 0..1 of the lifetime; left empty they change nothing.
  Gradient colorOverLifetime;
  Curve sizeOverLifetime;

  // Its look
  /// Without one, a particle is a plain square.
  std::shared_ptr<Sprite> sprite;
  /// The sprite holds this many frames side by side, which a particle runs through `sheetCycles` times.
  int sheetFrames = 1;
  float sheetCycles = 1;
  ParticleFacing facing = ParticleFacing::Camera;
  /// Height over width.
  float stretch = 1;

 private:
  struct Particle {
    /// Where it is, or while the system coasts where it was born.
    Vector3 position, velocity;
    Color color;
    float size;
    /// At birth, in degrees; it turns at `spin` degrees a second.
    float rotation, spin;
    /// While the system coasts, its clock is to be added (see `AgeOf`).
    float age, lifetime;
    /// 0..1, to set particles apart.
    float phase;
  };

  template <class Action>
  void ForTree(Node& top, Action action);
  void Begin();
  void Advance(float seconds);
  void AdvanceEmission(float seconds);
  float Draw(Between range) { return _random.Range(range.min, range.max); }
  /// World units to one of the node's.
  float Unit() const { return std::abs(node->WorldScale().x); }
  Matrix4 SpaceToWorld() const { return worldSpace ? Matrix4() : node->WorldMatrix(); }
  Rect FrameOf(const Particle& particle) const;
  /// With neither gravity nor drag a particle flies straight at its speed: its place then follows from its age, and
  /// nothing about it need be worked out frame by frame.
  void Coast(bool coasting);
  /// Brings every stored age up to the clock, which then starts again from 0.
  void Fold();
  float AgeOf(const Particle& particle) const { return particle.age + _clock; }
  Vector3 PlaceOf(const Particle& particle) const;
  void DropDead();
  std::span<const Particle> Alive() const { return std::span(_particles).subspan(_firstAlive); }
  std::span<Particle> Alive() { return std::span(_particles).subspan(_firstAlive); }
  void ClearParticles();

  static std::uint64_t NextSeed();

  /// A burst may come in open play: a goal scored in a level, a pin knocked down.
  PooledVector<Particle> _particles;
  /// Those before it have died. The oldest mostly die first, and are dropped only when the room is wanted, so that the
  /// rest need not move down in every frame.
  std::size_t _firstAlive = 0;
  RandomGenerator _random{NextSeed()};
  /// Whether the particles' positions are where they were born (see `Coast`).
  bool _coasting = false;
  /// Seconds that every particle has aged beyond its stored age: while coasting, a frame moves this alone.
  float _clock = 0;
  /// No particle dies before one older than it (as when all live as long): the dead are then the front of the line.
  bool _inLine = true;
  bool _playing = false;
  bool _emitting = false;
  bool _burstOwed = false;
  /// Seconds into the cycle; negative during the start delay.
  float _time = 0;
  float _owed = 0;
};

}  // namespace Engine
