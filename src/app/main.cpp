/*
 * Answers a help or version request on the console and exits, or runs the game through the engine.
 * Other words end in an error on stderr and exit code 2. Only a start without options reaches
 * Engine::Run, which is handed StartGame itself rather than its result, so a mere question
 * installs nothing.
 */
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/install.h"
#include "core/constants/resources.h"
#include "engine/platform/application.h"

namespace {

constexpr const char* kTitle = "Kestrova Football";
constexpr const char* kUsage = "usage: kestrova [--help | --version]";

}  // namespace

int main(int count, char** words) {
  if (count > 1) {
    const std::string_view option = words[1];
    if (count == 2 && (option == "--help" || option == "-h")) {
      fmt::print(
          "{}: a 3D football game, made for touch and played offline.\n{}\n"
          "Started without an option, it opens its window, which needs a display with OpenGL ES 3.0. Its saves "
          "are kept in $XDG_DATA_HOME/Torvesk/Kestrova, or ~/.local/share/Torvesk/Kestrova where that is not "
          "set; its assets in ../share/kestrova from the program's folder.\n",
          kTitle, kUsage);
      return EXIT_SUCCESS;
    }
    if (count == 2 && option == "--version") {
      fmt::print("{} {}\n", kTitle, Torvesk::Kestrova::Core::AppVersionText);
      return EXIT_SUCCESS;
    }
    // Either the option is unknown or it is known and takes nothing after it.
    const bool known = option == "--help" || option == "-h" || option == "--version";
    // A known option gets here only with more words after it, so words[2] exists: "--version now"
    // complains of now, while "--fast" complains of itself.
    fmt::print(stderr, "kestrova: unknown option {}\n{}\n", known ? words[2] : option, kUsage);
    return 2;
  }
  return Engine::Run({.title = kTitle,
                      .organisation = "Torvesk",
                      .name = "Kestrova",
                      .icon = "app/icon.png",
                      .start = Torvesk::Kestrova::StartGame});
}
