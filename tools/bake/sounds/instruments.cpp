/*
 * Synthesises each instrument as a function from a note to mono samples, mostly through a lambda
 * that Render calls once a sample, in order. Struck things add up fading sines, held ones send
 * saws through a moving filter, and drums and air shape noise. Oscillators and filters remember
 * the previous sample, so each note makes its own and gives each of them a single signal. Random
 * draws come from the caller's Dice, so their order affects the sound.
 */
#include "bake/sounds/instruments.h"

#include <algorithm>
#include <array>

#include "bake/common/error.h"

namespace Bake::Sounds {
namespace {

/// One way in which a struck thing rings.
struct Partial {
  // The ratio multiplies the note's frequency; the decay time is in seconds.
  float ratio, gain, decayTime;
};

// The first partial sets the length, so it must be the one that rings longest. After six decay
// times it is down to about 0.0025: a marimba's 0.14 s gives 0.84 s.
Mono Struck(Note note, std::initializer_list<Partial> partials) {
  return Render(6 * partials.begin()->decayTime, [&](float t) {
    float sum = 0;
    for (const auto& [ratio, gain, decayTime] : partials) {
      const float frequency = note.frequency * ratio;
      // A partial above half the sample rate would fold back as a false tone. The marimba's 9.2
      // drops out for notes above about 2397 Hz.
      if (frequency < kSampleRate / 2.0f) sum += gain * Decay(t, decayTime) * std::sin(kTurn * frequency * t);
    }
    return sum * Rise(t, 0.0015f);
  });
}

/// Three saws a little out of tune with one another.
class Ensemble {
 public:
  // Random phases keep the saws from starting in step. Braces draw them from left to right, so the
  // same dice give the same phases.
  Ensemble(float detune, Dice& dice)
      : _detune(detune), _saws{Oscillator(dice.Value()), Oscillator(dice.Value()), Oscillator(dice.Value())} {}

  float Next(float frequency) {
    // With a detune of 0.005, a note of 440 Hz also sounds at 442.2 and 437.8 Hz, which makes it
    // shimmer.
    return 0.5f * _saws[0].Saw(frequency) +
           0.3f * (_saws[1].Saw(frequency * (1 + _detune)) + _saws[2].Saw(frequency * (1 - _detune)));
  }

 private:
  float _detune;
  std::array<Oscillator, 3> _saws;
};

/// A factor on the pitch that sets in once a note has been held a while.
float Vibrato(float t) { return 1 + 0.005f * Rise(t - 0.15f, 0.3f) * std::sin(kTurn * 5.5f * t); }

Mono Marimba(Note note, Dice&) { return Struck(note, {{1, 1, 0.14f}, {4, 0.35f, 0.035f}, {9.2f, 0.1f, 0.012f}}); }

// The first two partials lie so close that they beat: at 1000 Hz, four times a second.
Mono Chime(Note note, Dice&) {
  return Struck(
      note, {{1, 0.7f, 0.28f}, {1.004f, 0.25f, 0.24f}, {2, 0.3f, 0.16f}, {3.01f, 0.16f, 0.09f}, {5.43f, 0.1f, 0.04f}});
}

// The ratios are not whole numbers, which gives a metallic ring instead of a clear tone.
Mono Coin(Note note, Dice&) {
  return Struck(note, {{1, 0.7f, 0.07f}, {1.59f, 0.45f, 0.06f}, {2.32f, 0.35f, 0.04f}, {3.6f, 0.2f, 0.02f}});
}

Mono Woodblock(Note note, Dice& dice) {
  Mono samples = Struck(note, {{1, 1, 0.011f}, {2.4f, 0.4f, 0.005f}, {0.37f, 0.5f, 0.009f}});
  Filter tick(4000);
  // Decay only needs both arguments in one unit, here samples: 0.002 s is 88 of them.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] += 0.4f * tick.Band(Noise(dice)) * Decay(i, SamplesIn(0.002));
  return samples;
}

Mono Pluck(Note note, Dice& dice) {
  Ensemble saws(0.005f, dice);
  // The cutoff of 1000 is never heard, as Tune runs before the first sample is filtered.
  Filter filter(1000, 1.2f);
  return Render(note.length + 0.15f, [&](float t) {
    // The cutoff falls from 10.5 times the pitch towards 1.5 times: for 220 Hz, from 2310 to 330
    // Hz.
    filter.Tune(note.frequency * (1.5f + 9 * Decay(t, 0.07f)));
    return filter.Low(saws.Next(note.frequency)) * Decay(t, 0.3f) * Gate(t, 0.003f, note.length, 0.15f);
  });
}

Mono Lead(Note note, Dice& dice) {
  Ensemble saws(0.004f, dice);
  Oscillator body;
  Filter filter(1000, 0.9f);
  return Render(note.length + 0.08f, [&](float t) {
    const float frequency = note.frequency * Vibrato(t);
    filter.Tune(frequency * (3 + 5 * Decay(t, 0.12f)));
    // The sine sounds an octave below the saws and bypasses the filter.
    const float tone = 0.8f * filter.Low(saws.Next(frequency)) + 0.3f * body.Sine(frequency / 2);
    // The release starts 0.02 s early and lasts 0.1 s, so it ends just where the rendering does,
    // 0.08 s after the note.
    return tone * (0.65f + 0.35f * Decay(t, 0.15f)) * Gate(t, 0.006f, note.length - 0.02f, 0.1f);
  });
}

Mono Brass(Note note, Dice& dice) {
  Ensemble saws(0.003f, dice);
  Filter filter(1000, 1.1f);
  return Render(note.length + 0.12f, [&](float t) {
    // A horn starts flat and dull, and brightens as the breath takes hold.
    filter.Tune(note.frequency + 2800 * Rise(t, 0.05f) * (0.6f + 0.4f * Decay(t, 0.25f)));
    // Starts 2.5% flat, 429 Hz for a note of 440, and closes most of the gap within 0.04 s.
    const float frequency = note.frequency * Vibrato(t) * (1 - 0.025f * Decay(t, 0.02f));
    return filter.Low(saws.Next(frequency)) * Gate(t, 0.02f, note.length - 0.02f, 0.14f);
  });
}

Mono Pad(Note note, Dice& dice) {
  Ensemble saws(0.007f, dice);
  Filter filter(1700);
  return Render(note.length + 0.4f,
                [&](float t) { return filter.Low(saws.Next(note.frequency)) * Gate(t, 0.18f, note.length, 0.4f); });
}

Mono Bass(Note note, Dice&) {
  // Both waves start at zero, since a saw at phase 0.5 is halfway up.
  Oscillator saw(0.5f), sub(0);
  Filter filter(1000, 1.3f);
  return Render(note.length, [&](float t) {
    // The overtones carry the line on a phone, whose speaker has no bass.
    filter.Tune(420 + 1300 * Decay(t, 0.06f));
    const float tone = 0.7f * filter.Low(saw.Saw(note.frequency)) + 0.4f * sub.Sine(note.frequency);
    // Silent by the end of the note, so that successive notes do not blur.
    return tone * Gate(t, 0.004f, note.length - 0.04f, 0.04f);
  });
}

Mono KickDrum(Note, Dice& dice) {
  Oscillator skin;
  Filter beater(3000);
  return Render(0.35f, [&](float t) {
    // The pitch drops from 180 towards 50 Hz, and tanh flattens the first swings, holding them
    // below 0.93.
    const float thump = std::tanh(1.6f * skin.Sine(50 + 130 * Decay(t, 0.022f)) * Decay(t, 0.075f));
    return thump + 0.3f * beater.Band(Noise(dice)) * Decay(t, 0.004f);
  });
}

Mono Snare(Note, Dice& dice) {
  Oscillator skin;
  Filter wires(3500, 0.5f);
  return Render(0.3f, [&](float t) {
    return 0.5f * skin.Sine(185 + 60 * Decay(t, 0.01f)) * Decay(t, 0.035f) + wires.Band(Noise(dice)) * Decay(t, 0.055f);
  });
}

// The level jumps back up at 0, 10 and 20 ms, for three short bursts, and from 30 ms fades as one
// longer tail.
Mono Clap(Note, Dice& dice) {
  Filter palms(1400, 1.1f);
  return Render(0.3f, [&](float t) {
    // Several hands, not quite together.
    const float level = t < 0.03f ? Decay(std::fmod(t, 0.01f), 0.004f) : Decay(t - 0.03f, 0.045f);
    return 2.5f * palms.Band(Noise(dice)) * level;
  });
}

// `low` and `high` are the edges of the band that is kept: the first filter removes what lies
// below, the second what lies above.
Mono Hiss(float cutoff, float attack, float decayTime, Dice& dice) {
  Filter low(cutoff), high(13000);
  return Render(attack + 6 * decayTime,
                [&](float t) { return high.Low(low.High(Noise(dice))) * Rise(t, attack) * Decay(t, decayTime); });
}

Mono Hat(Note, Dice& dice) { return Hiss(7000, 0.001f, 0.05f, dice); }
Mono Shaker(Note, Dice& dice) { return Hiss(5500, 0.012f, 0.02f, dice); }
Mono Crash(Note, Dice& dice) { return Hiss(3800, 0.003f, 0.42f, dice); }

/// Air that sweeps past, loudest as the note ends; its pitch is where the sweep arrives.
Mono Whoosh(Note note, Dice& dice) {
  Filter air(1000, 2);
  return Render(note.length + 0.12f, [&](float t) {
    // Starts three octaves down, at an eighth of the pitch, and reaches it at t = length, which
    // must not be zero.
    air.Tune(note.frequency * std::exp2(3 * (t / note.length - 1)));
    return 2 * air.Band(Noise(dice)) * Gate(t, note.length, note.length, 0.12f);
  });
}

}  // namespace

Mono Tom(Note note, Dice& dice) {
  Oscillator skin, overtone;
  Filter stick(1200);
  return Render(0.8f, [&](float t) {
    // The pitch starts half as high again and settles on the note.
    const float frequency = note.frequency * (1 + 0.5f * Decay(t, 0.025f));
    return skin.Sine(frequency) * Decay(t, 0.13f) + 0.35f * overtone.Sine(frequency * 2.3f) * Decay(t, 0.06f) +
           0.6f * stick.Band(Noise(dice)) * Decay(t, 0.012f);
  });
}

Instrument FindInstrument(std::string_view name) {
  static constexpr std::pair<std::string_view, Instrument> kInstruments[]{
      {"bass", Bass},          {"brass", Brass},     {"chime", Chime}, {"clap", Clap},
      {"coin", Coin},          {"crash", Crash},     {"hat", Hat},     {"kick", KickDrum},
      {"lead", Lead},          {"marimba", Marimba}, {"pad", Pad},     {"pluck", Pluck},
      {"shaker", Shaker},      {"snare", Snare},     {"tom", Tom},     {"whoosh", Whoosh},
      {"woodblock", Woodblock}};
  // A new instrument can be named in a score once it has a row in this table; the order of rows
  // does not matter.
  for (const auto& [known, instrument] : kInstruments) {
    if (known == name) return instrument;
  }
  Fail("no instrument is called \"{}\"", name);
}

}  // namespace Bake::Sounds
