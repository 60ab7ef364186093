/*
 * Command line front end that draws one named sheet and saves it as a PNG. The name picks a
 * drawing function from a table, and the function runs only after the arguments have been checked.
 * The exit code is 0 for success or requested help, 1 when drawing or saving fails, and 2 for
 * wrong usage.
 */
#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>

#include "tools/driver/arguments.h"
#include "tools/sheets/sheets.h"

using namespace Torvesk::Kestrova;

int main(int argc, char** argv) try {
  const std::map<std::string, Engine::Image (*)()> sheets = {
      {"close-up", Sheets::CloseUp},  {"emblems", Sheets::Emblems},   {"faces", Sheets::Faces},
      {"gestures", Sheets::Gestures}, {"kicks", Sheets::Kicks},       {"line-up", Sheets::LineUp},
      {"motion", Sheets::Motion},     {"previews", Sheets::Previews}, {"bowl", Sheets::Bowl},
      {"arena", Sheets::Arena},       {"weathers", Sheets::Weathers}, {"saves", Sheets::Saves},
      {"skills", Sheets::Skills},     {"trophies", Sheets::Trophies},
  };
  const bool help = Arguments(argc, argv).AsksForUsage();
  // A file named like an option is an option misplaced, such as one meant for another program.
  if (help || argc != 3 || !sheets.contains(argv[1]) || std::string_view(argv[2]).starts_with('-')) {
    std::FILE* const out = help ? stdout : stderr;
    fmt::print(out, "usage: sheets SHEET FILE.png\nsheets:");
    for (const auto& [name, draw] : sheets) fmt::print(out, " {}", name);
    fmt::print(out, "\n");
    return help ? 0 : 2;
  }
  if (sheets.at(argv[1])().SavePng(argv[2])) return 0;
  fmt::print(stderr, "sheets: {} cannot be written\n", argv[2]);
  return 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "sheets: {}\n", error.what());
  return 1;
}
