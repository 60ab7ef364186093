/*
 * Supplies the mixing, oscillators and filter that the instruments are built from. Oscillators and
 * filters carry state between calls, so each call must stand for one sample, in order.
 */
#include "bake/sounds/signal.h"

#include <algorithm>

namespace Bake::Sounds {

void MixInto(Mono& samples, const Mono& sound, double at, float gain) {
  const std::size_t first = SamplesIn(at);
  samples.resize(std::max(samples.size(), first + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) samples[first + i] += sound[i] * gain;
}

void Oscillator::Advance(float frequency) {
  _phase += frequency / kSampleRate;
  // Keeps the phase within one turn, where a float stays precise.
  _phase -= std::floor(_phase);
}

float Oscillator::Sine(float frequency) {
  Advance(frequency);
  return std::sin(kTurn * _phase);
}

float Oscillator::Saw(float frequency) {
  Advance(frequency);
  const float step = frequency / kSampleRate;
  float value = 2 * _phase - 1;
  // Bends both sides of the jump so that they meet at 0: -1 + 1 just after it, 1 - 1 just before.
  if (_phase < step) value += Engine::Math::Square(1 - _phase / step);
  if (_phase > 1 - step) value -= Engine::Math::Square(1 - (1 - _phase) / step);
  return value;
}

Filter& Filter::Tune(float cutoff) {
  constexpr float kHighestCutoff = 0.45f * kSampleRate;
  // The tangent soars towards half the sample rate, hence the cap at 19845 Hz.
  _gain = std::tan(kTurn / 2 * std::min(cutoff, kHighestCutoff) / kSampleRate);
  return *this;
}

void Filter::Step(float input) {
  _band = (_bandState + _gain * (input - _lowState)) / (1 + _gain * (_gain + _damping));
  _low = _lowState + _gain * _band;
  _bandState = 2 * _band - _bandState;
  _lowState = 2 * _low - _lowState;
}

float Filter::Low(float input) {
  Step(input);
  return _low;
}

float Filter::Band(float input) {
  Step(input);
  return _damping * _band;
}

float Filter::High(float input) {
  Step(input);
  return input - _damping * _band - _low;
}

}  // namespace Bake::Sounds
