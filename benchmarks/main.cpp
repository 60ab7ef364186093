#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

namespace {
constexpr const char* kUsage =
    "usage: benchmarks [--benchmark_filter=REGEX] [--benchmark_min_time=SECONDS] [OPTION...]";
}  // namespace

// The library answers only its own --help, and refuses -h; both print this program's usage first, then its options.
int main(int count, char** words) {
  char help[] = "--help";
  for (int i = 1; i < count; ++i) {
    const std::string_view word = words[i];
    if (word == "-h" || word == "--help") {
      std::printf(
          "%s\nTimes the engine's animation and physics on a frame's load, and checks that a frame allocates "
          "nothing. The options:\n",
          kUsage);
      words[i] = help;
    }
  }
  benchmark::Initialize(&count, words);
  if (count > 1) {
    std::fprintf(stderr, "benchmarks: unexpected %s (-h lists the options)\n%s\n", words[1], kUsage);
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
