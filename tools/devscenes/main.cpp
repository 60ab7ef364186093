// The developer program: the game's scenes with the developer scenes and their launcher, in a window.

#include "engine/platform/application.h"
#include "tools/benches/developer_scenes.h"
#include "tools/driver/arguments.h"

int main(int count, char** words) {
  const Torvesk::Kestrova::Arguments arguments(count, words);
  // Asked before the check for stray words, so "devscenes --help now" prints the usage on standard
  // output and succeeds.
  if (arguments.AsksForUsage()) {
    fmt::print("usage: devscenes\nOpens a window on the launcher of the developer scenes, beside the game's own.\n");
    return EXIT_SUCCESS;
  }
  if (!arguments.IsEmpty()) {
    fmt::print(stderr, "devscenes: unexpected {}\nusage: devscenes\n", arguments.Peek());
    // A status other than success, so that a calling script can tell a wrong command line from a
    // request for help.
    return 2;
  }
  // Whatever the engine returns becomes the program's exit status.
  return Engine::Run({.title = "Kestrova developer scenes",
                      .organisation = "Torvesk",
                      .name = "KestrovaDev",
                      .icon = "app/icon.png",
                      .start = Torvesk::Kestrova::Benches::StartDeveloperTools});
}
