#pragma once

#include <array>
#include <string>

#include "bake/sounds/signal.h"

namespace Bake::Sounds {

/// A stereo recording that grows as sounds are laid on it.
class Track {
 public:
  /// `pan` runs from -1, left, to 1, right.
  void Add(const Mono& sound, double at = 0, float gain = 1, float pan = 0);
  void Add(const Track& other);

  /// Puts it in a room whose echo takes `decayTime` to die away; `wet` is the echo's strength against the sound's.
  void Reverberate(float decayTime, float wet);
  /// Lays whatever rings on past `length` over the beginning, so that it repeats without a seam.
  void WrapIntoLoop(double length);
  /// Fades out and drops a tail that is too faint to hear.
  void TrimTail();
  /// Scales it so that its loudest sample is `peak`. A `drive` above 0 first rounds off the loudest, to make it denser.
  void Master(float peak, float drive = 0);

  std::string EncodeOgg() const;

  std::size_t Size() const { return channels[0].size(); }

  std::array<Mono, 2> channels;

 private:
  void Resize(std::size_t size);
  float LevelAt(std::size_t index) const;
  float Peak() const;
};

}  // namespace Bake::Sounds
