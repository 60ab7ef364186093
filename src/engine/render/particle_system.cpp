/*
 * Emits, moves, ages and draws particles. Each frame LateUpdate calls Advance, which moves the
 * particles, drops the dead and then emits new ones; Submit later turns the living into quads.
 * Particles under gravity or drag are moved step by step, while the others coast: a shared clock
 * ages them, and their place is worked out when asked for. Code that needs an age or a place must
 * therefore go through AgeOf and PlaceOf, not the stored fields.
 */
#include "engine/render/particle_system.h"

#include "engine/render/render_pass.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
constexpr float kPrewarmStep = 0.1f;
/// Seconds on a coasting system's clock beyond which the ages are brought up to it.
constexpr float kLongestClock = 60;

struct Seeds {
  RandomGenerator generator;
};

}  // namespace

std::uint64_t ParticleSystem::NextSeed() { return PerWorld<Seeds>().generator.Next(); }

// At its own node it acts on this very system, without a lookup. Nodes without a system are still
// searched for systems below them.
template <class Action>
void ParticleSystem::ForTree(Node& top, Action action) {
  if (&top == node) {
    action(*this);
  } else if (ParticleSystem* system = top.Get<ParticleSystem>()) {
    action(*system);
  }
  for (Node* child : top.Children()) ForTree(*child, action);
}

void ParticleSystem::Play() {
  ForTree(*node, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForTree(*node, [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
  ForTree(*node, [](ParticleSystem& system) { system.ClearParticles(); });
}

void ParticleSystem::ClearParticles() {
  _particles.clear();
  _firstAlive = 0;
  _clock = 0;
  _inLine = true;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  ClearParticles();
  _playing = _emitting = false;
}

// After Stop it may start again while old particles are still flying; they are kept.
void ParticleSystem::Begin() {
  if (_emitting) return;
  _playing = _emitting = _burstOwed = true;
  _time = -startDelay;
  // One whole particle is owed from the start, so that the first need not wait for 1 / rate
  // seconds.
  _owed = rate > 0 ? 1 : 0;
  if (loop && prewarm) {
    for (float warmed = 0; warmed < startLifetime.max; warmed += kPrewarmStep) Advance(kPrewarmStep);
  }
  // A step of no length, so that without a start delay the burst and the first particle are there
  // at once and not a frame later.
  AdvanceEmission(0);
}

void ParticleSystem::LateUpdate() {
  if (!_playing && ParticleCount() == 0) return;
  Advance(unscaledTime ? std::min(Time::UnscaledDelta(), Time::kMaxDelta) : Time::Delta());
  if (_playing && !_emitting && ParticleCount() == 0) {
    // Cleared before the event is raised, so that a handler may call Play again without having it
    // undone.
    _playing = false;
    stopped.Raise();
  }
}

void ParticleSystem::Advance(float seconds) {
  Vector3 fall = kGravity * (gravityModifier * seconds);
  // Gravity is downwards in the world, but these particles live in the node's space, which may be
  // turned or scaled.
  if (!worldSpace && gravityModifier != 0) fall = node->WorldMatrix().Inverse().TransformVector(fall);
  // For any drag from 0 up this stays above 0 and at most 1, so a long step can slow a particle
  // but not turn it back: drag 1 over 1 second keeps half.
  const float kept = 1 / (1 + drag * seconds);
  Coast(gravityModifier == 0 && drag == 0);
  if (_coasting) {
    _clock += seconds;
    // Now and then, so that the clock keeps its precision.
    if (_clock > kLongestClock) Fold();
  } else {
    for (Particle& particle : Alive()) {
      particle.velocity = (particle.velocity + fall) * kept;
      particle.position += particle.velocity * seconds;
      particle.age += seconds;
    }
  }
  // The dead go first, which makes room under maxParticles, and the newborn are not aged by the
  // step they are born in.
  DropDead();
  AdvanceEmission(seconds);
}

// Those that die first in line are left behind; any others that die are taken out after, keeping the order.
void ParticleSystem::DropDead() {
  const auto dead = [this](const Particle& particle) { return AgeOf(particle) >= particle.lifetime; };
  while (_firstAlive < _particles.size() && dead(_particles[_firstAlive])) ++_firstAlive;
  if (!_inLine) {
    const auto alive = _particles.begin() + static_cast<std::ptrdiff_t>(_firstAlive);
    _particles.erase(std::remove_if(alive, _particles.end(), dead), _particles.end());
  }
  if (Alive().empty()) ClearParticles();
}

// Coasting particles keep where they were born, and are shown where their age has taken them.
void ParticleSystem::Coast(bool coasting) {
  if (coasting == _coasting) return;
  // The conversion below uses the stored ages, which must first be the true ones. At position 5
  // with velocity 2 and age 1.5, the birthplace is 5 - 3 = 2, and PlaceOf leads back to 5.
  Fold();
  const float toBirth = coasting ? -1 : 1;
  for (Particle& particle : Alive()) particle.position += particle.velocity * (particle.age * toBirth);
  _coasting = coasting;
}

void ParticleSystem::Fold() {
  if (_clock == 0) return;
  for (Particle& particle : Alive()) particle.age += _clock;
  _clock = 0;
}

Vector3 ParticleSystem::PlaceOf(const Particle& particle) const {
  return _coasting ? particle.position + particle.velocity * AgeOf(particle) : particle.position;
}

void ParticleSystem::AdvanceEmission(float seconds) {
  if (!_emitting) return;
  _time += seconds;
  if (_time < 0) return;

  // When a delay ends within the step, only the time after it counts: 0.04 seconds into the cycle
  // at a rate of 50, 2 particles are due, however long the step was.
  _owed += rate * std::min(seconds, _time);
  const int due = static_cast<int>(_owed);
  // The fraction is carried over: of 2.5 owed, 2 come now and 0.5 waits, so the rate holds at any
  // frame rate.
  _owed -= due;
  Emit(due + (std::exchange(_burstOwed, false) ? burst : 0));
  if (_time >= duration) {
    _time = 0;
    _emitting = _burstOwed = loop;
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    Vector3 place, heading;
    if (shape == EmitterShape::Box) {
      place = {Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};
      const Vector2 tilt = _random.InsideUnitCircle() * spread;
      // A random point in a circle serves as pitch and yaw, so the heading strays from +z by about
      // `spread` degrees at most.
      heading = Quaternion::Euler(tilt.x, tilt.y, 0) * Vector3::kForward;
    } else {
      place = shape == EmitterShape::Disc ? Vector3(_random.InsideUnitCircle()) : _random.InsideUnitSphere();
      heading = place.Normalized();
    }
    // World-space particles take on the node's place, turn and scale at birth; the others stay in
    // its space and follow it.
    const Matrix4 toSpace = worldSpace ? node->WorldMatrix() : Matrix4();
    const Vector3 velocity = toSpace.TransformVector(heading * Draw(startSpeed));
    // `place` runs from -1 to 1, hence the half: a shapeScale of 4 reaches 2 to either side.
    Emit(toSpace.TransformPoint(place * shapeScale / 2), velocity, Draw(startSize));
  }
}

void ParticleSystem::Emit(Vector3 position, Vector3 velocity, float size) {
  if (ParticleCount() >= maxParticles) return;
  // Room for twice as many, so that those left behind are dropped once in a long while.
  _particles.reserve(2 * static_cast<std::size_t>(std::max(maxParticles, 0)));
  // Fewer than maxParticles are alive here, so at least half of a full list is dead. Erasing those
  // makes room without a new allocation.
  if (_particles.size() == _particles.capacity()) {
    _particles.erase(_particles.begin(), _particles.begin() + static_cast<std::ptrdiff_t>(_firstAlive));
    _firstAlive = 0;
  }
  const Color tint = palette.empty() ? Color::kWhite : palette[_random.Range(0, static_cast<int>(palette.size()))];
  const float rotation = Draw(startRotation), turns = Draw(spin);
  // FrameOf and Submit divide by the lifetime, so it has a floor.
  const float lifetime = std::max(Draw(startLifetime), kVectorTolerance);
  // Born now, its stored age is minus the clock. Dying before the one born last puts the line out of order.
  const float age = -_clock;
  // Lifetime minus stored age is the clock time of death. At clock 2 a new lifetime of 1 ends at 1
  // + 2 = 3; if the last in line dies at 4, the order is broken.
  if (!Alive().empty() && lifetime - age < _particles.back().lifetime - _particles.back().age) _inLine = false;
  _particles.push_back({position, velocity, startColor * tint, size, rotation, turns, age, lifetime, _random.Value()});
}

Bounds ParticleSystem::WorldBounds() const {
  const std::span<const Particle> alive = Alive();
  if (alive.empty()) return {Position(), {}};
  Vector3 min = PlaceOf(alive.front()), max = min;
  float largest = 0;
  for (const Particle& particle : alive) {
    const Vector3 place = PlaceOf(particle);
    min = Min(min, place);
    max = Max(max, place);
    largest = std::max(largest, particle.size);
  }
  // Starts at 1, so a curve that only shrinks particles does not narrow the bounds.
  float growth = 1;
  for (const Curve::Key& key : sizeOverLifetime.Keys()) growth = std::max(growth, key.value);
  Bounds bounds = Bounds::FromCorners(min, max).Transformed(SpaceToWorld());
  // Adds the full size, not half of it, because a turned square reaches about 0.71 of its size
  // from the centre.
  bounds.extents += Vector3::kOne * (largest * growth * std::max(stretch, 1.0f) * Unit());
  return bounds;
}

Rect ParticleSystem::FrameOf(const Particle& particle) const {
  Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  uv.width /= sheetFrames;
  // With 4 frames and 2 cycles, a life of 0.625 gives 0.625 * 8 = 5, and 5 % 4 is frame 1. Life
  // stays below 1, as DropDead takes out what has reached its lifetime.
  uv.x += uv.width * (static_cast<int>(AgeOf(particle) / particle.lifetime * sheetCycles * sheetFrames) % sheetFrames);
  return uv;
}

void ParticleSystem::Submit(RenderPass& pass, int part) const {
  const Matrix4 toWorld = SpaceToWorld();
  const float unit = Unit();
  Vector3 right = pass.view.right, up = pass.view.up;
  if (facing == ParticleFacing::Level) {
    right = toWorld.Column(0).Normalized();
    up = toWorld.Column(2).Normalized();
  }

  pass.geometry.SetPaint(sprite ? sprite->texture.get() : nullptr, MaterialOf(part));
  for (const Particle& particle : Alive()) {
    const float age = AgeOf(particle), life = age / particle.lifetime;
    const float half =
        particle.size * unit / 2 * (sizeOverLifetime.Keys().empty() ? 1 : sizeOverLifetime.Evaluate(life));
    Vector3 across, along;
    if (facing == ParticleFacing::Velocity) {
      along = toWorld.TransformVector(particle.velocity).Normalized();
      // Square to both the flight and the view, so that the streak shows its broad side to the
      // camera.
      across = Cross(along, pass.view.forward).Normalized();
    } else {
      const float angle = (particle.rotation + particle.spin * age) * Math::kDegToRad;
      const float cos = std::cos(angle), sin = std::sin(angle);
      across = right * cos - up * sin;
      along = up * cos + right * sin;
    }
    across *= half;
    along *= half * stretch;
    // Narrowing the height to nothing and on to negative looks like a turn about the quad's width;
    // `phase` keeps particles from tumbling in step.
    if (flutter != 0) along *= std::cos(2 * Math::kPi * (particle.phase + flutter * age));

    const Vector3 centre = toWorld.TransformPoint(PlaceOf(particle));
    // The sum of the two half sides, made positive, is the half size of the box round the quad.
    if (!pass.view.MaySee({centre, Abs(across) + Abs(along)})) continue;
    const Rect uv = FrameOf(particle);
    const Color32 color = particle.color * colorOverLifetime.Evaluate(life);
    const auto corner = [&](float x, float y) {
      return BatchVertex{centre + across * (2 * x - 1) + along * (2 * y - 1), uv.Min() + uv.Size() * Vector2(x, y),
                         color};
    };
    pass.geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
  }
}

}  // namespace Engine
