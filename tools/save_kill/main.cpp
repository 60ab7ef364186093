// Saves every store of the game over and over in a live scene, to be killed at any moment; and, on a restart, tells
// what each store loads as. A record is told as its JSON, all on one line. scripts/kill_storm.py drives both halves and
// compares them.
#include <iostream>
#include <sstream>

#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/constants/modes.h"
#include "core/constants/preference_keys.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/progress/progress_manager.h"
#include "cups/copa/model/copa_progress.h"
#include "cups/euro/model/euro_progress.h"
#include "cups/loc/model/loc_progress.h"
#include "cups/qatar/model/qatar_progress.h"
#include "engine/data/archive.h"
#include "engine/data/preferences.h"
#include "menus/competition_draws.h"
#include "menus/main_menu.h"
#include "realcareer/model/real_career_progress.h"
#include "season/model/season_progress.h"
#include "season/model/tournament_progress.h"
#include "teams_shop/model/team_customization_progress.h"
#include "tools/driver/prepared_saves.h"
#include "tools/driver/script.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::string_view kUsage = "save_kill run DIR SEED | save_kill check DIR";
/// Frames between two rounds of saves, so that the scene lives on between them.
constexpr int kFramesPerRound = 2;
constexpr int kEditedTeam = 1, kClub = 4;

/// One of the game's stores: how a round changes it and saves it, the way the game does, and what it holds.
struct Store {
  std::string name;
  /// In memory only.
  std::function<void(int round)> change;
  /// Whether the game reported the change saved.
  std::function<bool()> save;
  std::function<std::string()> contents;
  /// What it will hold once saved, for the wallet and the energy, which change and saves in one step.
  std::function<std::string()> upcoming;
  /// Whether the last load met a file that it could not read.
  std::function<bool()> loadFailed = [] { return false; };
};

/// Spends a point from a full bar, and gives it back, so that the bar's timer never adds one of its own.
int EnergyStep() { return Energy::Instance()->IsCapped() ? -1 : 1; }

template <class Mode>
Store ModeStore(std::string name) {
  const auto mode = [] { return ProgressManager::Instance()->Get<Mode>(); };
  return {
      .name = std::move(name),
      .change = [mode](int round) { mode()->SetCurrentKit(round % 2 ? KitType::Away : KitType::Home, round, false); },
      .save = [mode] { return mode()->save != nullptr && mode()->SaveProgress(); },
      .contents =
          [mode] {
            Mode& progress = *mode();
            progress.LoadProgress(false);
            return progress.save ? ToJson(*progress.save) : std::string("none");
          },
      .loadFailed = [mode] { return mode()->HasLoadError(); },
  };
}

std::vector<Store> Stores() {
  std::vector<Store> stores = {
      ModeStore<CareerProgress>("career"),
      ModeStore<CopaProgress>("copa"),
      ModeStore<EuroProgress>("euro"),
      ModeStore<QatarProgress>("qatar"),
      ModeStore<LoCProgress>("loc"),
      ModeStore<SeasonProgress>("season"),
      ModeStore<TournamentProgress>("tournament"),
      ModeStore<RealCareerProgress>("club_career"),
  };
  const auto daily = [] { return ProgressManager::Instance()->Get<DailyChallengeProgress>(); };
  stores.push_back({
      .name = "daily",
      .change =
          [daily](int round) {
            if (daily()->save) daily()->save->SetName(fmt::format("Zed{}", round));
          },
      .save = [daily] { return daily()->save != nullptr && daily()->SaveProgress(true); },
      .contents =
          [daily] {
            daily()->LoadProgress(false);
            return daily()->save ? ToJson(*daily()->save) : std::string("none");
          },
      .loadFailed = [daily] { return daily()->HasLoadError(); },
  });
  stores.push_back({
      .name = "team",
      .change =
          [](int round) {
            TeamCustomizationProgress::Instance()->SetTeam(kEditedTeam, 0, fmt::format("Round {}", round));
          },
      .save = [] { return TeamCustomizationProgress::Instance()->SaveProgress(); },
      .contents = [] { return ToJson(*TeamCustomizationProgress::Instance()->save); },
      .loadFailed = [] { return TeamCustomizationProgress::Instance()->HasLoadError(); },
  });
  stores.push_back({
      .name = "coins",
      .change = [](int) {},
      .save =
          [] {
            Currency::Instance()->UpdateByValue(1);
            return !Currency::Instance()->IsDirty();
          },
      .contents = [] { return std::to_string(Currency::Instance()->Coins()); },
      .upcoming = [] { return std::to_string(Currency::Instance()->Coins() + 1); },
      .loadFailed = [] { return !SecureData::Instance()->LoadSuccessful(); },
  });
  stores.push_back({
      .name = "energy",
      .change = [](int) {},
      .save =
          [] {
            Energy::Instance()->UpdateByValue(EnergyStep());
            return !Energy::Instance()->IsDirty();
          },
      .contents = [] { return std::to_string(Energy::Instance()->EnergyCount()); },
      .upcoming = [] { return std::to_string(Energy::Instance()->EnergyCount() + EnergyStep()); },
  });
  stores.push_back({
      .name = "preferences",
      .change = [](int round) { GameData::SetInt(Core::CrossPromoCounter, round); },
      .save = [] { return Preferences::Save(); },
      .contents =
          [] {
            int value = 0;
            return GameData::GetInt(Core::CrossPromoCounter, value) ? std::to_string(value) : std::string("none");
          },
  });
  return stores;
}

/// Where a run is when its saves begin: each line is a script's.
constexpr std::array<std::string_view, 4> kSituations = {
    // The home page.
    "until @tap_to_continue\ntap 0.5,0.5\nuntil /tiles/quick_match\n",
    // The events.
    "until @tap_to_continue\ntap 0.5,0.5\nuntil /tiles/quick_match\nwait 1\ntap /tiles/events\nwait 3\n",
    // A match under way.
    "until @tap_to_continue\ntap 0.5,0.5\nuntil /tiles/quick_match\nwait 1\ntap /tiles/quick_match\n"
    "until @label_ok\nwait 0.5\ntap @label_ok\nwait 0.5\ntap @label_continue\nuntil @quickmatch_play\nwait 0.5\n"
    "tap @quickmatch_play\nuntil-state gameState Match 60\n",
    // A basics level, as a newcomer meets it: the rounds' saves come on top of his fresh career.
    "until @tap_to_continue\ntap 0.5,0.5\nuntil-state scene 7 30\nwait 2\n",
};

/// A season, a tournament and a club career under way, as the menu begins them.
void SaveCompetitions() {
  ProgressManager& progress = *ProgressManager::Instance();
  SeasonProgress& season = *progress.Get<SeasonProgress>();
  season.Create(MainMenu::SeasonMaxTeams, DrawSeasonClubs(kClub, MainMenu::SeasonMaxTeams), kClub);
  season.SaveProgress();
  const int nation = Database::Teams().Nations().front()->ID();
  TournamentProgress& tournament = *progress.Get<TournamentProgress>();
  tournament.Create(Core::TournamentMaxTeams, DrawTournamentNations(nation, Core::TournamentMaxTeams), nation);
  tournament.OpenStage(0, nation);
  tournament.SaveProgress();
  RealCareerProgress& career = *progress.Get<RealCareerProgress>();
  career.Create(MainMenu::RealCareerMaxLeagues, MainMenu::RealCareerMaxTeams, LineUpRealCareer(kClub));
  career.SaveProgress();
}

void Print(std::string_view word, const Store& store, std::string_view contents) {
  std::cout << word << ' ' << store.name << ' ' << contents << std::endl;
}

int Run(const std::string& folder, int seed) {
  DriverOptions options;
  options.dataFolder = folder;
  options.seed = seed;
  Driver driver(options);
  const std::size_t situation = static_cast<std::size_t>(seed) % kSituations.size();
  if (situation + 1 < kSituations.size()) {
    SaveCupStars();
    SaveDailyComplete();
    SaveCompetitions();
    driver.Restart();
  }
  Script script(driver, std::cerr);
  script.allowErrors = true;
  std::istringstream lines{std::string(kSituations[situation])};
  if (const auto failure = script.Run(lines)) throw DriverError(*failure);

  const std::vector<Store> stores = Stores();
  for (const Store& store : stores) Print("held", store, store.contents());
  std::cout << "ready " << situation << std::endl;
  for (int round = 1;; ++round) {
    // What a store will hold is told before its save begins, and whether the game reported it saved once it ends.
    for (std::size_t i = 0; i < stores.size(); ++i) {
      const Store& store = stores[(i + round) % stores.size()];
      store.change(round);
      Print("writing", store, store.upcoming ? store.upcoming() : store.contents());
      const bool saved = store.save();
      Print(saved ? "saved" : "failed", store, store.contents());
    }
    driver.Step(kFramesPerRound);
  }
}

int Check(const std::string& folder) {
  DriverOptions options;
  options.dataFolder = folder;
  Driver driver(options);
  driver.RunFor(1);
  int damaged = 0;
  for (const Store& store : Stores()) {
    const std::string contents = store.contents();
    const bool failed = store.loadFailed();
    Print(failed ? "damaged" : "loaded", store, contents);
    damaged += failed;
  }
  for (const std::string& error : driver.TakeErrors()) std::cout << "error " << error << std::endl;
  return damaged == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Torvesk::Kestrova

int main(int count, char** words) {
  using namespace Torvesk::Kestrova;
  try {
    Arguments arguments(count, words);
    const std::string mode = arguments.Word();
    const std::string folder = arguments.Word();
    if (mode == "run") return Run(folder, arguments.Integer());
    if (mode == "check") return Check(folder);
    throw DriverError(fmt::format("usage: {}", kUsage));
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "save_kill: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
