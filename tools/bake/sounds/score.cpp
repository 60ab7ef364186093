/*
 * Plays a JSON score into one track. Each part is rendered once and then added at each of its
 * bars, with its echoes, to a dry or a wet bus. Reverb goes on the wet bus before the dry one
 * joins it, and mastering comes last, over the whole mix. One Dice serves all parts in turn, so a
 * change to one can alter the random draws of those after it.
 */
#include "bake/sounds/score.h"

#include <sstream>

#include "bake/sounds/instruments.h"

namespace Bake::Sounds {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr float kSoftHit = 0.45f;

/// What a part plays at one place, counted in its steps.
struct Event {
  std::string notes;
  int step = 0;
  int length = 1;
};

/// "A4", "G#4" or "Bb3".
float FrequencyOf(const std::string& name) {
  // The position in the string is the number of semitones above C: 5 for F, 9 for A.
  const std::size_t letter = std::string_view("C D EF G A B").find(name.front());
  // A third character that is neither # nor b leaves 0, and the length check below then rejects
  // the name.
  const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
  if (letter == name.npos || name.size() != (accidental ? 3u : 2u) || !std::isdigit(name.back()))
    Fail("\"{}\" is no note", name);
  // "A4" gives 0 and so 440 Hz; "Bb3" gives -12 + 11 - 1 - 9 = -11, about 233 Hz.
  const int fromConcertA = 12 * (name.back() - '4') + static_cast<int>(letter) + accidental - 9;
  return 440 * std::exp2(fromConcertA / 12.0f);
}

std::vector<Event> ReadEvents(const Json& part) {
  const Json& notes = part.at("notes");
  std::string line;
  for (const Json& piece : notes) line += piece.get<std::string>() + ' ';

  std::vector<Event> events;
  // Not reset between rounds, so each repeat follows on from the last.
  int step = 0;
  for (int round = 0; round < part.value("repeat", 1); ++round) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      if (word != ".") events.push_back({word, step});
      // In "A4 . - . C4" the first dot makes A4 two steps long and the second lengthens the rest,
      // so C4 falls on step 4. Rests must therefore stay in the list until the end.
      if (word == "." && !events.empty()) ++events.back().length;
      ++step;
    }
  }
  std::erase_if(events, [](const Event& event) { return event.notes == "-"; });
  return events;
}

/// One pass through a part, from time 0.
Mono PlayPart(const Json& part, double beatTime, Dice& dice) {
  const Instrument instrument = FindInstrument(part.at("instrument").get<std::string>());
  // At 120 bpm a beat is 0.5 s, and four steps to the beat last 0.125 s each.
  const double stepTime = beatTime / part.value("stepsPerBeat", 4);
  const float transposition = std::exp2(part.value("octave", 0.0f));

  Mono samples;
  for (const Event& event : ReadEvents(part)) {
    std::istringstream chord(event.notes);
    // "C4+E4" sounds both notes at the same step.
    for (std::string name; std::getline(chord, name, '+');) {
      const bool isHit = name == "x" || name == "o";
      const Mono sound = instrument(
          {isHit ? 0 : FrequencyOf(name) * transposition, static_cast<float>(event.length * stepTime)}, dice);
      MixInto(samples, sound, event.step * stepTime, name == "o" ? kSoftHit : 1);
    }
  }
  return samples;
}

}  // namespace

Track Perform(const Json& score) {
  const double beatTime = 60 / score.at("bpm").get<double>();
  const double barTime = beatTime * kBeatsPerBar;
  Dice dice;
  Track dry, wet;
  for (const Json& part : score.at("parts")) {
    Track& bus = part.value("dry", false) ? dry : wet;
    const Mono sound = PlayPart(part, beatTime, dice);
    const float gain = part.at("gain"), pan = part.value("pan", 0.0f), echo = part.value("echo", 0.0f);
    for (const double bar : part.value("bars", std::vector{0.0})) {
      bus.Add(sound, bar * barTime, gain, pan);
      if (echo == 0) continue;
      // Echoes come three quarters of a beat apart, on opposite sides. An echo of 0.5 gives half
      // the gain, then a quarter.
      bus.Add(sound, bar * barTime + 0.75 * beatTime, gain * echo, -0.7f);
      bus.Add(sound, bar * barTime + 1.5 * beatTime, gain * echo * echo, 0.7f);
    }
  }

  if (score.contains("reverb")) wet.Reverberate(score["reverb"], score.value("wet", 0.35f));
  wet.Add(dry);
  if (score.contains("loopBars")) {
    wet.WrapIntoLoop(score["loopBars"].get<double>() * barTime);
  } else {
    wet.TrimTail();
  }
  wet.Master(score.at("peak"), score.value("drive", 0.0f));
  return wet;
}

}  // namespace Bake::Sounds
