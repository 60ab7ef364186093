/*
 * Keeps stopwatches by name, one set per world. Starting replaces the entry, stopping fixes its
 * end, and reading one that still runs measures up to now.
 */
#include "core/util/timer.h"

namespace Torvesk::Kestrova {
namespace {

struct Stopwatch {
  double Milliseconds() const { return (stoppedAt.value_or(Time::SinceStart()) - startedAt) * 1000; }

  double startedAt = Time::SinceStart();
  std::optional<double> stoppedAt;
};

struct Stopwatches : std::map<std::string, Stopwatch, std::less<>> {};

Stopwatch& Started(std::string_view name) {
  // Looks up without inserting, so that a name never started reaches Fail instead of quietly
  // becoming a new stopwatch.
  const auto found = PerWorld<Stopwatches>().find(name);
  if (found == PerWorld<Stopwatches>().end()) Fail(fmt::format("the stopwatch \"{}\" was never started", name));
  return found->second;
}

}  // namespace

void Timer::Start(std::string_view name) { PerWorld<Stopwatches>()[std::string(name)] = {}; }

void Timer::Stop(std::string_view name) {
  Stopwatch& stopwatch = Started(name);
  // A second stop keeps the first end time.
  if (!stopwatch.stoppedAt) stopwatch.stoppedAt = Time::SinceStart();
}

double Timer::StopAndReturnMS(std::string_view name) {
  Stop(name);
  return Started(name).Milliseconds();
}

std::string Timer::FormatElapsedTime(std::string_view name, bool stop) {
  if (stop) Stop(name);
  // 63,042 ms gives 63 % 60 = 3 seconds and 42 ms, so "3.042s".
  const int milliseconds = Math::ToInt(Started(name).Milliseconds());
  return fmt::format("{}.{:03}s", milliseconds / 1000 % 60, milliseconds % 1000);
}

void Timer::Clear() { PerWorld<Stopwatches>().clear(); }

}  // namespace Torvesk::Kestrova
