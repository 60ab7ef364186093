/*
 * Synthesises the kick, whistle and crowd sounds from oscillators, filtered noise and envelopes.
 * Small generators render a voice, a clap or a blast, and the public functions lay these on a
 * Track at chosen times, gains and pans. Reverberation comes before trimming or looping, since
 * both have to deal with the echo's tail, and Master comes last because the earlier steps change
 * the peak. One Dice is passed by reference through a whole sound, so an extra draw alters what
 * follows it.
 */
#include "bake/sounds/stadium.h"

#include "bake/sounds/instruments.h"

namespace Bake::Sounds {
namespace {

using Engine::Math::Lerp;

constexpr float kStadiumDecay = 2.2f;
constexpr float kBedLength = 24;
constexpr int kBedVoices = 1500;
constexpr float kRoarLength = 4.2f;
constexpr int kRoarVoices = 260;
constexpr float kGapBetweenBlasts = 0.11f;

/// The three lowest resonances of the mouth.
using Vowel = std::array<float, 3>;
constexpr Vowel kAh{730, 1150, 2500}, kEh{550, 1750, 2550}, kOh{520, 880, 2450}, kOo{360, 800, 2300};
constexpr std::array kVowels{kAh, kEh, kOh, kOo};

struct Call {
  Vowel vowel;
  float pitch, length;
  /// How far the pitch climbs before it falls again, as a share of it.
  float lift;
  float attack;
};

/// One person calling out: a hoarse buzz, shaped by a mouth of his own size.
Mono Voice(const Call& call, Dice& dice) {
  const float size = dice.Range(0.88f, 1.22f);
  std::array mouth{Filter(call.vowel[0] * size, 5), Filter(call.vowel[1] * size, 7), Filter(call.vowel[2] * size, 8)};
  Oscillator throat(dice.Value());
  Filter tremor(14);
  return Render(call.length, [&](float t) {
    const float progress = t / call.length;
    // Once Rise has levelled off at 1, the squared term wins: at the end the bracket is 1 - 1.3 =
    // -0.3, so a lift of 0.08 leaves the voice 2.4% below its starting pitch.
    const float contour = 1 + call.lift * (Rise(progress, 0.2f) - 1.3f * progress * progress);
    const float buzz = throat.Saw(call.pitch * contour * (1 + 1.2f * tremor.Low(Noise(dice)))) + 0.7f * Noise(dice);
    const float voiced = mouth[0].Band(buzz) + 0.8f * mouth[1].Band(buzz) + 0.45f * mouth[2].Band(buzz);
    return voiced * Gate(t, call.attack, call.length * 0.4f, call.length * 0.6f);
  });
}

/// Thousands too far off to be told apart.
template <class Level>
void AddDistantMass(Track& track, float length, Level level, Dice& dice) {
  // Separate noise and filters for left and right make the mass sound wide; one shared signal
  // would sit in the centre.
  for (const float side : {-1.0f, 1.0f}) {
    Filter chest(260), mouth(700, 1.1f), teeth(1900), air(4200);
    track.Add(Render(length,
                     [&](float t) {
                       const float noise = Noise(dice);
                       return level(t) *
                              air.Low(0.8f * chest.Band(noise) + mouth.Band(noise) + 0.22f * teeth.Band(noise));
                     }),
              0, 1, side);
  }
}

void AddHandClap(Track& track, double at, float gain, Dice& dice) {
  Filter palms(dice.Range(900.0f, 2400.0f), 1.8f);
  const Mono clap = Render(0.05f, [&](float t) { return palms.Band(Noise(dice)) * Decay(t, 0.007f); });
  track.Add(clap, at, gain * dice.Range(0.3f, 1.0f), Noise(dice));
}

/// How stirred the crowd is, about 0.4 to 1; it repeats with the loop.
float Excitement(float t) {
  // The multiples 2, 3 and 7 are whole numbers, so the waves are back at their start after
  // kBedLength. CrowdBed relies on this when it asks for the level in the overlap past the end.
  const float turn = kTurn * t / kBedLength;
  return 0.68f + 0.17f * std::sin(2 * turn) + 0.1f * std::sin(3 * turn + 1) + 0.05f * std::sin(7 * turn);
}

/// One end of the ground sings to its drum and claps the answer.
void AddChant(Track& track, float start, Dice& dice) {
  constexpr float kBeat = 0.5f;
  constexpr int kSingers = 30;
  struct Syllable {
    float beat, beats, pitch;
    Vowel vowel;
  };
  // Syllables last 1.3 times their beats and so run into the next: the first sounds for 1.6 * 0.5
  // * 1.3 = 1.04 s, while the second enters at 0.75 s. Small spreads in pitch and start keep the
  // 30 voices from fusing into one.
  for (const Syllable& syllable : {Syllable{0, 1.6f, 220, kOh}, {1.5f, 0.7f, 196, kAh}, {2, 2.2f, 165, kOh}}) {
    for (int i = 0; i < kSingers; ++i) {
      const Call call{syllable.vowel, syllable.pitch * dice.Range(0.975f, 1.025f), syllable.beats * kBeat * 1.3f, 0.02f,
                      0.08f};
      track.Add(Voice(call, dice), start + syllable.beat * kBeat + dice.Range(0.0f, 0.09f), 0.3f,
                dice.Range(-0.8f, 0.0f));
    }
  }
  for (const float beat : {4.0f, 5.0f, 6.0f, 6.5f, 7.0f}) {
    track.Add(Tom({78, kBeat}, dice), start + beat * kBeat, 0.9f, -0.4f);
    for (int i = 0; i < 2 * kSingers; ++i)
      AddHandClap(track, start + beat * kBeat + dice.Range(0.0f, 0.07f), 2.6f, dice);
  }
}

Mono Blast(float length, Dice& dice) {
  Oscillator chamber, second, overtone, pea;
  Filter breath(3100, 2), wander(25);
  return Render(length + 0.04f, [&](float t) {
    const float pressure = Gate(t, 0.015f, length, 0.04f);
    // The pea runs round the chamber, and dips pitch and volume each time it passes the slot.
    const float warble = pea.Sine(42 * pressure * (1 + 6 * wander.Low(Noise(dice))));
    // Pitch follows pressure, sliding up from 86% of 2850 Hz as the blast starts and back down as
    // it ends.
    const float frequency = 2850 * Lerp(0.86f, 1, pressure) + 110 * warble;
    const float tone =
        chamber.Sine(frequency) + 0.35f * second.Sine(frequency * 1.09f) + 0.1f * overtone.Sine(frequency * 2);
    return pressure * (tone * (0.72f + 0.28f * warble) + 0.5f * breath.Band(Noise(dice)));
  });
}

}  // namespace

Track BallKick(float pitch) {
  // Seeding from the pitch gives the variants different noise, yet repeats it on the next bake: a
  // pitch of 1 seeds with 1000, 0.9 with about 900.
  Dice dice(static_cast<std::uint64_t>(pitch * 1000));
  Oscillator thump, shell, air;
  Filter leather(1500 * pitch, 0.8f), body(380 * pitch, 1.5f);
  Track track;
  track.Add(Render(0.25f, [&](float t) {
    const float low = thump.Sine(pitch * (82 + 150 * Decay(t, 0.012f))) * Decay(t, 0.036f);
    const float ring =
        0.4f * shell.Sine(310 * pitch) * Decay(t, 0.02f) + 0.08f * air.Sine(1040 * pitch) * Decay(t, 0.03f);
    const float slap =
        1.6f * leather.Band(Noise(dice)) * Decay(t, 0.007f) + 2.5f * body.Band(Noise(dice)) * Decay(t, 0.018f);
    return std::tanh(1.5f * (low + ring + slap)) * Rise(t, 0.0006f);
  }));
  track.Reverberate(0.5f, 0.08f);
  track.TrimTail();
  track.Master(0.62f);
  return track;
}

Track Whistle(std::initializer_list<float> blasts) {
  Dice dice;
  Track track;
  float at = 0;
  for (const float length : blasts) {
    track.Add(Blast(length, dice), at);
    // A blast outlasts its length by the 0.04 s release, so 0.07 s of the gap is silent before the
    // echo is added. For {0.2, 0.95} the second blast starts at 0.31 s.
    at += length + kGapBetweenBlasts;
  }
  track.Reverberate(0.9f, 0.22f);
  track.TrimTail();
  track.Master(0.28f);
  return track;
}

Track CrowdBed() {
  constexpr float kOverlap = 1;
  Dice dice;
  Track track;
  // The two ends of the noise overlap in the loop, and cross-fade at constant power.
  const auto level = [](float t) { return 2.2f * Excitement(t) * std::sqrt(Gate(t, kOverlap, kBedLength, kOverlap)); };
  AddDistantMass(track, kBedLength + kOverlap, level, dice);
  for (int i = 0; i < kBedVoices; ++i) {
    const float at = dice.Range(0.0f, kBedLength), excitement = Excitement(at);
    const Call call{kVowels[dice.Range(0, 4)], dice.Range(115.0f, 330.0f) * Lerp(0.8f, 1.15f, excitement),
                    dice.Range(0.25f, 1.3f), dice.Range(0.05f, 0.25f), 0.08f};
    // Squaring favours the distant: a draw of 0.5 becomes 0.25, which is a gain of 0.34 before the
    // excitement scales it.
    const float nearness = Engine::Math::Square(dice.Value());
    track.Add(Voice(call, dice), at, excitement * Lerp(0.2f, 0.75f, nearness), Noise(dice));
  }
  for (const float start : {3.0f, 7.0f, 11.0f}) AddChant(track, start, dice);
  // The echo must exist before the wrap, so that it too is carried over to the start. TrimTail has
  // no place here, as it would alter the loop's length.
  track.Reverberate(kStadiumDecay, 1.1f);
  track.WrapIntoLoop(kBedLength);
  track.Master(0.42f);
  return track;
}

Track GoalRoar() {
  constexpr int kClaps = 1400;
  Dice dice;
  Track track;
  AddDistantMass(
      track, kRoarLength, [](float t) { return 6 * Gate(t, 0.3f, 1.4f, kRoarLength - 1.4f); }, dice);
  for (int i = 0; i < kRoarVoices; ++i) {
    // Most are up at once; the rest join in.
    const float at = 1.4f * std::pow(dice.Value(), 4.0f);
    // `at` is at most 1.4, so the upper bound of the length stays at about 2.8 or more, and no
    // voice outlasts kRoarLength.
    const Call call{i % 3 == 0 ? kEh : kAh, dice.Range(190.0f, 440.0f), dice.Range(1.6f, kRoarLength - at),
                    dice.Range(0.1f, 0.3f), dice.Range(0.1f, 0.35f)};
    track.Add(Voice(call, dice), at, dice.Range(0.2f, 0.7f), Noise(dice));
  }
  for (int i = 0; i < kClaps; ++i) {
    const float at = dice.Range(0.5f, kRoarLength);
    AddHandClap(track, at, 4.5f * Gate(at - 0.5f, 1, 1.8f, 2), dice);
  }
  track.Reverberate(kStadiumDecay, 0.8f);
  track.TrimTail();
  track.Master(0.6f, 1);
  return track;
}

}  // namespace Bake::Sounds
