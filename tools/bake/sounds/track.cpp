/*
 * Mixes mono sounds into two channels and finishes the result with echo, looping, trimming and
 * level. The echo comes from a set of delay lines fed sample by sample, with even lines serving
 * the left and odd ones the right. Both channels have to stay equally long, because Size() looks
 * at the left one alone.
 */
#include "bake/sounds/track.h"

#include <algorithm>

namespace Bake::Sounds {
namespace {

constexpr float kInaudible = 0.004f;  // of the peak: -48 dB
constexpr float kTailFade = 0.05f;

/// Eight delay lines that feed one another, each losing some strength and some treble on every round.
class Room {
 public:
  explicit Room(float decayTime) {
    for (std::size_t i = 0; i < kLines; ++i) {
      _lines[i].samples.resize(kLengths[i]);
      // Gives the lines the same decay whatever their length: the strength falls to 0.001, or -60
      // dB, over decayTime. A line that goes round ten times in that span keeps 0.001^(1/10),
      // about half, per round.
      _lines[i].feedback = std::pow(0.001f, kLengths[i] / (decayTime * kSampleRate));
    }
  }

  std::array<float, 2> Echo(std::array<float, 2> input) {
    std::array<float, kLines> heard;
    float sum = 0;
    for (std::size_t i = 0; i < kLines; ++i) {
      Line& line = _lines[i];
      line.dulled += kBrightness * (line.samples[_time % kLengths[i]] - line.dulled);
      sum += heard[i] = line.dulled * line.feedback;
    }
    std::array<float, 2> output{};
    for (std::size_t i = 0; i < kLines; ++i) {
      const float sign = i & 2 ? -0.5f : 0.5f;
      _lines[i].samples[_time % kLengths[i]] = sign * input[i % 2] + heard[(i + 1) % kLines] - sum * 2 / kLines;
      output[i % 2] += sign * heard[i];
    }
    ++_time;
    return output;
  }

 private:
  static constexpr std::size_t kLines = 8;
  /// Primes, so that the echoes never fall together.
  static constexpr std::array<std::size_t, kLines> kLengths{887, 1117, 1361, 1637, 1949, 2297, 2689, 3163};
  static constexpr float kBrightness = 0.7f;

  struct Line {
    Mono samples;
    float feedback = 0, dulled = 0;
  };

  std::array<Line, kLines> _lines;
  std::size_t _time = 0;
};

}  // namespace

void Track::Add(const Mono& sound, double at, float gain, float pan) {
  // Spans a quarter turn, so the squared gains add up to 1 at any pan; the centre gets 0.71 on
  // both sides.
  const float angle = (pan + 1) * kTurn / 8;
  MixInto(channels[0], sound, at, gain * std::cos(angle));
  MixInto(channels[1], sound, at, gain * std::sin(angle));
}

void Track::Add(const Track& other) {
  Add(other.channels[0], 0, 1, -1);
  Add(other.channels[1], 0, 1, 1);
}

void Track::Reverberate(float decayTime, float wet) {
  Resize(Size() + SamplesIn(decayTime));
  Room room(decayTime);
  for (std::size_t i = 0; i < Size(); ++i) {
    const auto [left, right] = room.Echo({channels[0][i], channels[1][i]});
    channels[0][i] += wet * left;
    channels[1][i] += wet * right;
  }
}

void Track::WrapIntoLoop(double length) {
  const std::size_t size = SamplesIn(length);
  for (Mono& channel : channels) {
    for (std::size_t i = size; i < channel.size(); ++i) channel[i % size] += channel[i];
  }
  Resize(size);
}

void Track::TrimTail() {
  const float threshold = Peak() * kInaudible;
  std::size_t size = Size();
  while (size > 0 && LevelAt(size - 1) < threshold) --size;
  // Half of the fade covers the last audible stretch and half the faint tail after it.
  Resize(size + SamplesIn(kTailFade / 2));
  for (Mono& channel : channels) {
    for (std::size_t i = 0; i < channel.size(); ++i)
      channel[i] *= Rise(static_cast<float>(channel.size() - i) / kSampleRate, kTailFade);
  }
}

// Dividing by tanh(drive) keeps the loudest at `peak` while lifting the rest: with a drive of 1, a
// sample at half the loudest comes out at 0.61 of `peak`.
void Track::Master(float peak, float drive) {
  const float loudest = Peak();
  for (Mono& channel : channels) {
    for (float& sample : channel)
      sample = peak * (drive > 0 ? std::tanh(drive * sample / loudest) / std::tanh(drive) : sample / loudest);
  }
}

void Track::Resize(std::size_t size) {
  for (Mono& channel : channels) channel.resize(size);
}

float Track::LevelAt(std::size_t index) const {
  return std::max(std::abs(channels[0][index]), std::abs(channels[1][index]));
}

float Track::Peak() const {
  float peak = 0;
  for (std::size_t i = 0; i < Size(); ++i) peak = std::max(peak, LevelAt(i));
  return peak;
}

}  // namespace Bake::Sounds
