/*
 * Plays matches one after another with a bot as the user, and prints one JSON line for each on
 * standard output and its faults on standard error. The command line becomes one `Options`, from
 * which each match builds its own driver, bot and watch. What goes wrong while a match is played
 * is kept as that match's fault, and the next still begins; a mistake in the order is thrown to
 * `main` and ends the run. The exit code is success only if no match had a fault.
 */
#include <array>
#include <cstdio>
#include <memory>
#include <ranges>

#include "core/database.h"
#include "players/catalogues/team_database.h"
#include "tools/bot/bot.h"
#include "tools/driver/arguments.h"
#include "tools/driver/generation.h"
#include "tools/driver/quick_match.h"
#include "tools/match_lab/match_watch.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::string_view kUsage =
    "match_lab [--matches N] [--seed S] [--minutes 2] [--user buttons|swipe|idle|wild] [--special 0..5] [--home ID] "
    "[--away ID] [--generation 1|2|3] [--gl] [--trace FILE]";

/// Seconds. A match is given up once the ball has been still this long, or it has lasted this many times its length.
constexpr float kHopelessStall = 60;
constexpr float kTimeLimitFactor = 10;

struct Options {
  // The order is shared with the words of `--user` and with `kEfforts` in `PlayMatch`, both of
  // which go by position; change all three together.
  enum User { Buttons, Swipe, Idle, Wild };

  int matches = 1;
  std::uint64_t seed = 1;
  User user = Buttons;
  QuickMatchOrder order;
  bool draws = false;
  PlayerGeneration generation = PlayerGeneration::Third;
  /// Empty for none.
  std::string trace;
};

Options ReadOptions(Arguments arguments) {
  Options options;
  while (!arguments.IsEmpty()) {
    const std::string word = arguments.Word();
    if (word == "--matches") {
      options.matches = static_cast<int>(arguments.Integer(1, INT32_MAX));
    } else if (word == "--seed") {
      options.seed = arguments.Integer(0, INT64_MAX);
    } else if (word == "--minutes") {
      // `OneOf` answers the word's place in the list, so "6", at place 2, gives 2 * (1 + 2) = 6
      // minutes.
      options.order.minutes = 2 * (1 + arguments.OneOf({"2", "4", "6", "8", "10"}));
    } else if (word == "--user") {
      options.user = static_cast<Options::User>(arguments.OneOf({"buttons", "swipe", "idle", "wild"}));
    } else if (word == "--special") {
      options.order.special = static_cast<SpecialMode>(arguments.OneOf({"0", "1", "2", "3", "4", "5"}));
    } else if (word == "--home") {
      options.order.homeId = static_cast<int>(arguments.Integer(INT32_MIN, INT32_MAX));
    } else if (word == "--away") {
      options.order.awayId = static_cast<int>(arguments.Integer(INT32_MIN, INT32_MAX));
    } else if (word == "--generation") {
      options.generation = ReadGeneration(arguments);
    } else if (word == "--trace") {
      options.trace = arguments.Value("a file to write the trace in");
    } else if (word == "--gl") {
      options.draws = true;
    } else {
      throw DriverError(fmt::format("unexpected {}\nusage: {}", word, kUsage));
    }
  }
  return options;
}

/// The order's teams must be the catalogue's, or no match would begin.
void CheckTeams(const QuickMatchOrder& order) {
  const std::vector<TeamDefinition>& teams = Database::Teams().AllTeams();
  const auto [first, last] = std::ranges::minmax(teams | std::views::transform(&TeamDefinition::ID));
  for (const int id : {order.homeId, order.awayId}) {
    if (!Database::Teams().GetTeamById(id))
      throw DriverError(fmt::format("expected a team's id from {} to {}, not \"{}\"", first, last, id));
  }
}

/// Prints the match's line, and answers whether all was well.
bool PlayMatch(const Options& options, std::uint64_t seed) {
  Driver driver({.seed = seed,
                 .screenSize = {1280, 720},
                 .drawing = options.draws ? DriverOptions::Drawing::EveryFrame : DriverOptions::Drawing::None,
                 .start = [&] {
                   // Runs with `options` held by reference, which is sound because the caller's
                   // options outlive the driver. The generation is fielded before the match
                   // starts.
                   FieldGeneration(options.generation);
                   options.order.Start();
                 }});
  // Outside the `try` below, so that a wrong id ends the whole run instead of counting as one
  // match's fault.
  CheckTeams(options.order);
  Bot bot(driver);
  constexpr std::array kEfforts{Bot::Effort::Full, Bot::Effort::Full, Bot::Effort::RestartsOnly, Bot::Effort::Careless};
  // Only `swipe` uses the swipe scheme; the others differ by effort. `wild` is 3, so it plays with
  // buttons and `Careless`.
  bot.Play(options.user == Options::Swipe ? ControlScheme::Swipe : ControlScheme::Buttons, kEfforts[options.user]);
  MatchWatch watch(driver);
  watch.generation = static_cast<int>(options.generation);
  // The first seed's match empties the file and later ones append, so one trace holds the whole
  // run in order. With no trace the pointer is null, and `fclose` is not called.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> trace(
      options.trace.empty() ? nullptr : std::fopen(options.trace.c_str(), seed == options.seed ? "w" : "a"),
      std::fclose);
  if (!options.trace.empty() && !trace) throw DriverError(fmt::format("cannot write {}", options.trace));
  watch.trace = trace.get();

  std::vector<std::string> faults;
  try {
    // Limits are in seconds: a match of 2 minutes gets 10 * 60 * 2 = 1200. A long stall also ends
    // the wait, which is why the finish is asked for again afterwards.
    driver.RunUntil([&] { return watch.IsFinished() || watch.CurrentStall() > kHopelessStall; },
                    kTimeLimitFactor * 60 * options.order.minutes);
    if (!watch.IsFinished()) faults.emplace_back("the match did not finish");
  } catch (const DriverError& error) {
    // The watch throws out of the frame it finds wrong. Catching that here lets the match's line
    // still be printed, with the figures gathered so far.
    faults.emplace_back(error.what());
  }
  std::ranges::move(driver.TakeErrors(), std::back_inserter(faults));

  fmt::print("{}\n", watch.ToJson());
  // Sends the line out at once, so that a reader on a pipe has it before the next match begins.
  std::fflush(stdout);
  for (const std::string& fault : faults) fmt::print(stderr, "match_lab: seed {}: {}\n", seed, fault);
  return faults.empty();
}

bool PlayAll(const Options& options) {
  bool sound = true;
  // `&=` does not short-circuit as `&&` would, so the matches after a faulty one are still played.
  // Seed 5 with three matches plays 5, 6 and 7.
  for (int match = 0; match < options.matches; ++match) sound &= PlayMatch(options, options.seed + match);
  return sound;
}

}  // namespace
}  // namespace Torvesk::Kestrova

int main(int count, char** words) {
  try {
    const Torvesk::Kestrova::Arguments arguments(count, words);
    if (arguments.AsksForUsage()) {
      fmt::print("usage: {}\n", Torvesk::Kestrova::kUsage);
      return EXIT_SUCCESS;
    }
    return Torvesk::Kestrova::PlayAll(Torvesk::Kestrova::ReadOptions(arguments)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "match_lab: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
