// The test programs' own start. Google Test ignores a word that it does not know and runs every test, so a mistyped
// option would pass for a whole run: here it is refused instead, and -h is taken as --help.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

int main(int count, char** words) {
  const std::string program = std::filesystem::path(words[0]).filename();
  char help[] = "--help";
  bool asksForUsage = false;
  for (int i = 1; i < count; ++i) {
    const std::string_view word = words[i];
    if (word == "-h" || word == "--help") {
      words[i] = help;
      asksForUsage = true;
    }
  }
  if (asksForUsage) std::printf("usage: %s [--gtest_filter=PATTERN] [OPTION...]\n", program.c_str());
  testing::InitGoogleTest(&count, words);
  if (!asksForUsage && count > 1) {
    // After the options, which Google Test lists for a mistyped one of its own.
    std::fflush(stdout);
    std::fprintf(stderr,
                 "%s: unexpected %s: the options are Google Test's, such as --gtest_filter=PATTERN "
                 "(-h lists them)\n",
                 program.c_str(), words[1]);
    return EXIT_FAILURE;
  }
  return RUN_ALL_TESTS();
}
