#include <fmt/core.h>

#include <map>
#include <string>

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
  if (argc != 3 || !sheets.contains(argv[1])) {
    fmt::print(stderr, "usage: sheets SHEET FILE.png\nsheets:");
    for (const auto& [name, draw] : sheets) fmt::print(stderr, " {}", name);
    fmt::print(stderr, "\n");
    return 2;
  }
  if (sheets.at(argv[1])().SavePng(argv[2])) return 0;
  fmt::print(stderr, "sheets: {} cannot be written\n", argv[2]);
  return 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "sheets: {}\n", error.what());
  return 1;
}
