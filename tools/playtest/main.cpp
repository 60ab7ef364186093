/*
 * Plays a script of commands against the game, started with the data, language, date, seed and
 * drawing that the command line asks for. `ReadOptions` gathers the words and refuses those that
 * do not go together; `Play` then sets the scene and runs the script. The order in `Play` matters:
 * the write watch must reach the driver's options before the driver is built, while the coins and
 * the prepared save are given to a game already running. A script that fails is thrown as an
 * error, which `main` reports before returning failure.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/developer_switch.h"
#include "core/economy/currency.h"
#include "core/text/localization_manager.h"
#include "tools/benches/developer_scenes.h"
#include "tools/bot/bot.h"
#include "tools/driver/generation.h"
#include "tools/driver/prepared_saves.h"
#include "tools/driver/script.h"
#include "tools/driver/write_watch.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::string_view kUsage =
    "playtest [--data DIR] [--save basics-done|daily-complete|goals-ready|cup-stars|passing-quest|cup-unfinished|"
    "season-over|season-over-down|season-over-stay] [--coins N] [--seed N] [--size 1280x720] [--language de] "
    "[--utc 2027-01-15T12:00:00] [--gl] [--real-time] [--developer] [--devtools] [--generation 1|2|3] "
    "[--allow-errors] [--writes DIR [--refuse-writes] [--waiting LINE,LINE...]] SCRIPT";

struct Options {
  DriverOptions driver;
  PreparedSave save = PreparedSave::None;
  int coins = 0;
  bool allowErrors = false;
  /// Where the data folder's writes are recorded, for the sweep of kills; empty for nowhere.
  std::string writes;
  bool refuseWrites = false;
  /// The script's lines that give no input, which the watch counts with the action before them.
  std::set<std::size_t> waiting;
  /// "-" is standard input.
  std::string script;
};

Options ReadOptions(Arguments arguments) {
  Options options;
  while (!arguments.IsEmpty()) {
    const std::string word = arguments.Word();
    if (word == "--data") {
      options.driver.dataFolder = arguments.Folder("--data");
    } else if (word == "--save") {
      // `OneOf` counts from 0 and `None` comes first in the enumeration, so "basics-done" becomes
      // 1. The words must stay in the order of `PreparedSave`.
      options.save = static_cast<PreparedSave>(
          arguments.OneOf({"basics-done", "daily-complete", "goals-ready", "cup-stars", "passing-quest",
                           "cup-unfinished", "season-over", "season-over-down", "season-over-stay"}) +
          1);
    } else if (word == "--developer") {
      // Takes effect at once instead of waiting in the options, so it is set before `Play` builds
      // the driver.
      DeveloperSwitch::Set(true);
    } else if (word == "--devtools") {
      // `--generation` replaces the same `start`, so if both are given the later one on the
      // command line decides.
      options.driver.start = Benches::StartDeveloperTools;
    } else if (word == "--coins") {
      options.coins = static_cast<int>(arguments.Integer(INT32_MIN, INT32_MAX));
    } else if (word == "--seed") {
      options.driver.seed = arguments.Integer(0, INT64_MAX);
    } else if (word == "--size") {
      options.driver.screenSize = arguments.Size();
    } else if (word == "--language") {
      options.driver.language = arguments.Language();
    } else if (word == "--utc") {
      options.driver.utc = arguments.Date();
    } else if (word == "--gl") {
      options.driver.drawing = DriverOptions::Drawing::OnDemand;
    } else if (word == "--real-time") {
      options.driver.drawing = DriverOptions::Drawing::EveryFrame;
      options.driver.realTime = true;
    } else if (word == "--generation") {
      const PlayerGeneration generation = ReadGeneration(arguments);
      // Holds the generation by value, since this runs long after the local variable is gone. The
      // generation is fielded before the game starts.
      options.driver.start = [generation] {
        FieldGeneration(generation);
        StartGame();
      };
    } else if (word == "--allow-errors") {
      options.allowErrors = true;
    } else if (word == "--writes") {
      options.writes = arguments.Folder("--writes");
    } else if (word == "--refuse-writes") {
      options.refuseWrites = true;
    } else if (word == "--waiting") {
      const std::string lines = arguments.Word();
      for (std::size_t at = 0; at < lines.size();) {
        // Without another comma `find` gives `npos`, which `min` brings back to the end. "3,17"
        // reads "3", goes on from 2, reads "17" and stops at 5. A repeated line is kept once, as
        // `waiting` is a set.
        const std::size_t comma = std::min(lines.find(',', at), lines.size());
        Arguments number(lines.substr(at, comma - at));
        options.waiting.insert(static_cast<std::size_t>(number.Integer(1, INT32_MAX)));
        at = comma + 1;
      }
    } else if (word.starts_with("--") || !options.script.empty()) {
      // Reached by an unknown option or by a second script. A lone "-" has one dash, so it passes
      // as the script's name.
      throw DriverError(fmt::format("unexpected {}\nusage: {}", word, kUsage));
    } else {
      options.script = word;
    }
  }
  // These checks wait until every word is read, so the options may come in any order.
  if (options.script.empty()) throw DriverError(fmt::format("no script\nusage: {}", kUsage));
  if (options.refuseWrites && options.writes.empty()) throw DriverError("--refuse-writes needs --writes");
  if (!options.waiting.empty() && options.writes.empty()) throw DriverError("--waiting needs --writes");
  return options;
}

/// The device's language must be one that the game speaks, or the game would quietly speak its first.
void CheckLanguage(const std::string& language) {
  const LocalizationManager& manager = *LocalizationManager::GetManager();
  if (manager.GetLocalizationBySystemLanguage(language)) return;
  std::vector<std::string> known;
  known.reserve(manager.localizations.size());
  for (const Localization& localization : manager.localizations) known.push_back(localization.systemLanguage);
  throw DriverError(fmt::format("expected a language of the game, {}, not \"{}\"", fmt::join(known, " or "), language));
}

void Play(const Options& options) {
  // Opened before the driver is built, so a wrong path fails before any game starts. A directory
  // is asked about separately, because opening one as a stream can succeed and only reading it
  // fail. For "-" the state of this stream is ignored.
  std::ifstream file(options.script);
  std::error_code error;
  if (options.script != "-" && (!file || std::filesystem::is_directory(options.script, error)))
    throw DriverError("cannot read " + options.script);

  std::optional<WriteWatch> watch;
  // A copy, because the watch works on the options before the driver takes them. The watch is
  // declared ahead of the driver and so outlives it.
  DriverOptions driverOptions = options.driver;
  if (!options.writes.empty())
    watch.emplace(options.writes, options.refuseWrites, options.waiting).Watch(driverOptions);
  Driver driver(driverOptions);
  // The driver's default language is checked too when `--language` is not given.
  CheckLanguage(options.driver.language);
  if (options.coins != 0) {
    // A wallet holds no debt: what is taken away may leave it empty at most.
    const int held = Currency::Instance()->Coins();
    // Added in 64 bits, so that a large negative number cannot overflow. With 100 coins, -100
    // leaves 0 and passes, while -101 is refused and the message names -100 as the least.
    if (std::int64_t{held} + options.coins < 0) {
      throw DriverError(fmt::format("expected --coins from {} up, which the wallet of {} coins can give, not {}", -held,
                                    held, options.coins));
    }
    Currency::Instance()->UpdateByValue(options.coins);
  }
  if (options.save != PreparedSave::None) {
    // Made inside the running game, which then restarts so that the script begins from what was
    // saved.
    SavePrepared(options.save);
    driver.Restart();
  }
  Script script(driver, std::cout);
  script.allowErrors = options.allowErrors;
  Bot bot(driver);
  script.AddCommand("bot", [&bot](Arguments& arguments) {
    const int choice = arguments.OneOf({"buttons", "swipe", "off", "idle"});
    // Comes before anything is done, so a line with words too many leaves the bot as it was.
    arguments.ExpectEnd();
    // The numbers are places in the list above: 0 is buttons, 1 swipe, 2 off and 3 idle.
    if (choice == 2) return bot.Stop();
    // The idle player only taps the prompts and takes his restarts, as match_lab's does.
    if (choice == 3) return bot.Play(ControlScheme::Buttons, Bot::Effort::RestartsOnly);
    bot.Play(choice == 0 ? ControlScheme::Buttons : ControlScheme::Swipe);
  });
  if (watch) watch->Follow(script, driver);
  const auto failure = script.Run(options.script == "-" ? std::cin : file);
  // Ends the watch before the failure is thrown, so a script that reports one still has its record
  // of writes brought to an end.
  if (watch) watch->End();
  if (failure) throw DriverError(*failure);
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
    Torvesk::Kestrova::Play(Torvesk::Kestrova::ReadOptions(arguments));
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
