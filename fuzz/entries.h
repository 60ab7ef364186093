#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The readers' fuzz entries: each takes one input as a reader would meet it, in a fresh world of its own. The fuzz
// targets call them, and the tests replay the inputs that once broke a reader through them.
namespace Torvesk::Kestrova::Fuzz {

using Input = std::span<const std::uint8_t>;

/// What the reader wrote to the log while it took the input.
struct Outcome {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

struct Entry {
  const char* name;
  Outcome (*run)(Input input);
  /// The reader's file comes from outside the game, so that any damage must be recovered from with a warning.
  bool fromOutside;
};

/// `wallet`: the wallet store; the first byte chooses between a file as it stands and a body that is encrypted first.
Outcome Wallet(Input input);
/// `progress`: the first line names a mode's file, as "careerProgress", and may end in a number, as "careerProgress 3",
/// whose bit 1 makes file 1 of the pair the newer, bit 2 stamps the record as an earlier release's and bit 4 makes
/// the last release one of the binary form. The rest holds files parted by a line "--": file 0, file 1, then those
/// that earlier releases joined to file 0. A record's JSON is written in Base64 as the game writes it, anything else
/// as it stands. The mode is loaded as the title screen and the menu load it, then again after a restart.
Outcome Progress(Input input);
/// `preferences`: the preferences file, read through the guarded getters.
Outcome PreferencesFile(Input input);
/// `rich_text`: a text with tags, parsed and laid out.
Outcome RichText(Input input);
/// `texts`: the first line names an area of the English vocabulary, the rest takes the place of its file.
Outcome Texts(Input input);
/// `catalogues`: the first line names a catalogue's file, as "teams_v3"; the rest takes its place.
Outcome Catalogues(Input input);

std::span<const Entry> Entries();
const Entry* FindEntry(std::string_view name);

}  // namespace Torvesk::Kestrova::Fuzz
