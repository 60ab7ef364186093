#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/math/random_generator.h"

// Times are in seconds and frequencies in hertz throughout.
namespace Bake::Sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

using Mono = std::vector<float>;
using Dice = Engine::RandomGenerator;

inline std::size_t SamplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline float Noise(Dice& dice) { return dice.Range(-1.0f, 1.0f); }

/// Falls from 1 to about a third in each `time`.
inline float Decay(float t, float time) { return std::exp(-t / time); }
/// Goes smoothly from 0 to 1 within `time`.
inline float Rise(float t, float time) { return Engine::Math::SmoothStep(0, 1, t / time); }
/// Rises, holds until `length`, then falls silent within `release`.
inline float Gate(float t, float attack, float length, float release) {
  return Rise(t, attack) * (1 - Rise(t - length, release));
}

/// Samples a function of time. The last milliseconds are faded, so that no sound ends with a click.
template <class Wave>
Mono Render(float seconds, Wave wave) {
  Mono samples(SamplesIn(seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    samples[i] = wave(t) * Rise(seconds - t, 0.005f);
  }
  return samples;
}

/// Adds a sound at a time, lengthening `samples` if need be.
void MixInto(Mono& samples, const Mono& sound, double at, float gain);

/// Each call gives the next sample; the frequency may change from one to the next.
class Oscillator {
 public:
  explicit Oscillator(float phase = 0) : _phase(phase) {}

  float Sine(float frequency);
  /// With its step rounded off, which keeps high notes free of aliasing.
  float Saw(float frequency);

 private:
  void Advance(float frequency);

  float _phase;
};

/// A two-pole filter that can be retuned while it runs.
class Filter {
 public:
  explicit Filter(float cutoff = 1000, float resonance = 0.707f) : _damping(1 / resonance) { Tune(cutoff); }

  Filter& Tune(float cutoff);
  float Low(float input);
  /// Passes the cutoff frequency at full strength.
  float Band(float input);
  float High(float input);

 private:
  void Step(float input);

  float _damping, _gain = 0;
  float _band = 0, _low = 0, _bandState = 0, _lowState = 0;
};

}  // namespace Bake::Sounds
