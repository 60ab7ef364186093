// Saves every store of the game over and over in a live scene, to be killed at any moment; takes one of the game's
// steps that save several stores, killed at one of its writes; and, on a restart, tells what each store loads as. A
// record is told as its JSON, all on one line. scripts/kill_storm.py drives the halves and compares them.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <ranges>
#include <set>
#include <sstream>

#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "core/constants/modes.h"
#include "core/constants/preference_keys.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/progress/progress_manager.h"
#include "core/saves/save_step.h"
#include "cups/copa/model/copa_progress.h"
#include "cups/euro/model/euro_progress.h"
#include "cups/loc/model/loc_progress.h"
#include "cups/qatar/model/qatar_progress.h"
#include "engine/data/archive.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "menus/competition_draws.h"
#include "menus/main_menu.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/team_customization_progress.h"
#include "tools/driver/prepared_saves.h"
#include "tools/driver/script.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::string_view kUsage =
    "save_kill run DIR SEED | save_kill steps | save_kill step DIR STEP KILL_AT | save_kill check DIR";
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
  /// The preference that names the newest of its pair of files, which says where the store is, not what it holds.
  std::function<std::string()> indexKey = [] { return std::string(); };
};

/// Spends a point from a full bar, and gives it back, so that the bar's timer never adds one of its own.
int EnergyStep() { return Energy::Instance()->IsCapped() ? -1 : 1; }

/// The holder of a record: the progress manager's, or for a record of the player's own, its single instance.
template <class Holder>
Holder& HolderOf() {
  if constexpr (requires { Holder::Instance(); }) {
    return *Holder::Instance();
  } else {
    return *ProgressManager::Instance()->Get<Holder>();
  }
}

/// A store that keeps a record in a pair of files. `change` edits the record, once there is one, in memory.
template <class Holder>
Store RecordStore(
    std::string name, std::function<void(Holder&, int round)> change,
    std::function<bool(Holder&)> save = [](Holder& holder) { return holder.SaveProgress(); }) {
  return {
      .name = std::move(name),
      .change =
          [change](int round) {
            if (HolderOf<Holder>().save) change(HolderOf<Holder>(), round);
          },
      .save = [save] { return HolderOf<Holder>().save != nullptr && save(HolderOf<Holder>()); },
      .contents =
          [] {
            Holder& holder = HolderOf<Holder>();
            holder.LoadProgress(false);
            return holder.save ? ToJson(*holder.save) : std::string("none");
          },
      .loadFailed = [] { return HolderOf<Holder>().HasLoadError(); },
      .indexKey = [] { return std::string(HolderOf<Holder>().IndexKey()); },
  };
}

/// A mode's record, in which a round changes the kit of the player's team.
template <class Mode>
Store ModeStore(std::string name) {
  return RecordStore<Mode>(std::move(name), [](Mode& mode, int round) {
    mode.SetCurrentKit(round % 2 ? KitType::Away : KitType::Home, round, false);
  });
}

/// Fixtures, which a match moves on: a round writes a score into the season's last game, still to be played.
template <class Holder>
Store FixturesStore(std::string name) {
  return RecordStore<Holder>(std::move(name), [](Holder& fixtures, int round) {
    if (SeasonScheduleGame* last = fixtures.save->GetGameByRound(fixtures.save->NumGames()))
      last->SetScore(round % 10, round / 10 % 10);
  });
}

std::vector<Store> Stores() {
  std::vector<Store> stores = {
      ModeStore<CareerProgress>("career"),
      ModeStore<CopaProgress>("copa"),
      ModeStore<EuroProgress>("euro"),
      ModeStore<QatarProgress>("qatar"),
      ModeStore<LoCProgress>("loc"),
      ModeStore<SeasonProgress>("season"),
      FixturesStore<SeasonSchedule>("season_schedule"),
      ModeStore<TournamentProgress>("tournament"),
      ModeStore<RealCareerProgress>("club_career"),
      FixturesStore<RealCareerSchedule>("club_career_schedule"),
      RecordStore<DailyChallengeProgress>(
          "daily", [](DailyChallengeProgress& daily, int round) { daily.save->SetName(fmt::format("Zed{}", round)); },
          [](DailyChallengeProgress& daily) { return daily.SaveProgress(true); }),
      RecordStore<DailyQuestsProgress>(
          "quests",
          [](DailyQuestsProgress& quests, int round) {
            if (DailyQuestProgressItem* quest = quests.save->GetItem(0)) quest->currentProgressF = round;
          },
          [](DailyQuestsProgress& quests) { return quests.SaveProgress(true); }),
      RecordStore<AchievementProgress>("achievements",
                                       [](AchievementProgress& achievements, int round) {
                                         if (achievements.save->progress.IsEmpty()) return;
                                         achievements.save->progress.begin()->second.seenProgress = round;
                                       }),
      RecordStore<TeamCustomizationProgress>("team",
                                             [](TeamCustomizationProgress& team, int round) {
                                               team.SetTeam(kEditedTeam, 0, fmt::format("Round {}", round));
                                             }),
      RecordStore<CosmeticsProgress>("cosmetics",
                                     [](CosmeticsProgress& cosmetics, int) {
                                       // Bought and given back in turn.
                                       const CosmeticDefinition& kit = Database::Shop().AllCosmetics().front();
                                       if (!cosmetics.SetCosmetic(kit, false)) cosmetics.RemoveCosmetic(kit.ID());
                                     }),
  };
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
      .indexKey = [] { return std::string(Core::KrellinSaveIndexKey); },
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

/// A season, a tournament and a club career under way, with their fixtures, as the menu begins them.
void SaveCompetitions() {
  ProgressManager& progress = *ProgressManager::Instance();
  SeasonProgress& season = *progress.Get<SeasonProgress>();
  const TeamList clubs = DrawSeasonClubs(kClub, MainMenu::SeasonMaxTeams);
  season.Create(MainMenu::SeasonMaxTeams, clubs, kClub);
  SeasonSchedule& schedule = *progress.Get<SeasonSchedule>();
  schedule.Create(MainMenu::SeasonMaxTeams, MainMenu::SeasonLegs, clubs, kClub);
  schedule.SaveProgress();
  schedule.OpenSeason(kClub);
  season.SaveProgress();
  const int nation = Database::Teams().Nations().front()->ID();
  TournamentProgress& tournament = *progress.Get<TournamentProgress>();
  tournament.Create(Core::TournamentMaxTeams, DrawTournamentNations(nation, Core::TournamentMaxTeams), nation);
  tournament.OpenStage(0, nation);
  tournament.SaveProgress();
  RealCareerProgress& career = *progress.Get<RealCareerProgress>();
  career.Create(MainMenu::RealCareerMaxLeagues, MainMenu::RealCareerMaxTeams, LineUpRealCareer(kClub));
  career.SaveProgress();
  RealCareerSchedule& careerSchedule = *progress.Get<RealCareerSchedule>();
  careerSchedule.Create(MainMenu::RealCareerLegs, career.Save()->AllLeagues(), career.Save()->MyLeagueId(), kClub);
  careerSchedule.OpenSeason(kClub);
  careerSchedule.SaveProgress();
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

/// One of the game's steps that saves several stores, as a player takes it: what the data folder holds first, the
/// taps that lead to it, and those that take it.
struct SaveStepPlay {
  std::string_view name;
  PreparedSave save;
  int coins;
  std::string_view reach;
  std::string_view take;
};

constexpr std::string_view kHomePage = "until @tap_to_continue 1\nkey Space\nuntil /tiles/quick_match 5\nwait 1\n";

/// The daily challenges' map of a player who leads a complete cycle, with its trophy's panel open; and once he has
/// claimed the trophy.
constexpr std::string_view kDailyTrophy =
    "tap @home_events\nuntil @label_ok 5\ntap @label_ok\nwait 1\ntap /gamemode_challenges_tile\n"
    "until /daily_trophy 10\nwait 1\ntap /daily_trophy\nuntil @trophy_claim 5\n";
constexpr std::string_view kDailyTrophyClaimed =
    "tap @home_events\nuntil @label_ok 5\ntap @label_ok\nwait 1\ntap /gamemode_challenges_tile\n"
    "until /daily_trophy 10\nwait 1\ntap /daily_trophy\nuntil @trophy_claim 5\ntap /level_info/play\n"
    "until @tap_to_continue 20\nwait 1\ntap 0.5,0.5\nuntil /reward/content/words/close 20\nwait 1\n"
    "tap /reward/content/words/close\nuntil @trophy_claimed 10\nuntil /finish_cycle 10\nwait 1\n";

const std::array kSaveSteps = {
    SaveStepPlay{"new_season", PreparedSave::SeasonOver, 0,
                 "until @tap_to_continue\ntap 0.5,0.5\nuntil @season_ended\nwait 1\n",
                 "tap /season_end/content/panel/footer/new_season\nwait 0.3\n"},
    SaveStepPlay{"quest_claim", PreparedSave::GoalsReady, 0,
                 "tap /home/content/page/quests\nuntil @label_ok 5\ntap @label_ok\nwait 1\n",
                 "tap /quest_1/buttons/claim\nwait 0.3\n"},
    SaveStepPlay{"achievement_claim", PreparedSave::GoalsReady, 0,
                 "tap /home/content/page/achievements\nuntil @label_ok 5\ntap @label_ok\nwait 1\n",
                 "tap /achievement0/claim\nwait 0.3\n"},
    SaveStepPlay{"purchase", PreparedSave::BasicsDone, 7400, "tap /tiles/shop\nwait 0.5\ntap /product1/buy\nwait 0.5\n",
                 "tap @label_yes\nwait 0.3\n"},
    SaveStepPlay{"daily_trophy", PreparedSave::DailyComplete, 0, kDailyTrophy, "tap /level_info/play\nwait 0.3\n"},
    SaveStepPlay{"daily_cycle_end", PreparedSave::DailyComplete, 700, kDailyTrophyClaimed,
                 "tap /finish_cycle\nuntil /division_up/content/close 10\nwait 0.5\nback\nwait 1\n"},
};

/// The data folder's files, where the write that is number `killAt` (from 1, zero for none) of those made once armed
/// kills the program: a file's bytes cut in half, or a rename or a removal not made. It stands next to the disk, below
/// everything the game puts between itself and the folder, so that a step's files reach it whenever they are written.
class KillingFiles final : public FileSystem {
 public:
  explicit KillingFiles(std::int64_t killAt) : _killAt(killAt) {}

  /// Under every world that `options` starts, from its first write.
  void Watch(DriverOptions& options) {
    options.start = [this, start = std::move(options.start)] {
      _files = World::Current().host.files;
      DataFolder::Redirect(this);
      start();
    };
  }
  void Arm() { _armed = true; }

  bool Exists(const std::string& path) override { return _files->Exists(path); }
  FileError Read(const std::string& path, std::string& contents) override { return _files->Read(path, contents); }
  std::vector<std::string> List(const std::string& folder) override { return _files->List(folder); }
  FileError Remove(const std::string& path) override {
    Count(path);
    return _files->Remove(path);
  }

  int Writes() const { return _writes; }

 protected:
  FileError WriteAndSync(const std::string& path, std::string_view contents) override {
    if (Kills()) {
      (void)_files->Write(path, contents.substr(0, contents.size() / 2));
      Die(path);
    }
    _pending[path] = std::string(contents);
    return FileError::None;
  }

  /// The bytes were held back until their file's rename, which writes them under the temporary name and renames it.
  FileError Rename(const std::string& from, const std::string& to) override {
    Count(to);
    const auto found = _pending.find(from);
    if (found == _pending.end()) return FileError::NotFound;
    const std::string contents = std::move(found->second);
    _pending.erase(found);
    return _files->Write(to, contents);
  }

 private:
  /// Counts a write once armed; true for the one that kills.
  bool Kills() { return _armed && ++_writes == _killAt; }
  void Count(const std::string& path) {
    if (Kills()) Die(path);
  }
  static void Die(const std::string& path) {
    std::cout << "killed at " << path << std::endl;
    ::kill(::getpid(), SIGKILL);
  }

  FileSystem* _files = nullptr;
  std::int64_t _killAt;
  bool _armed = false;
  int _writes = 0;
  std::map<std::string, std::string> _pending;
};

/// Takes the step, killed at its write `killAt`; -1 kills it before its first, and 0 after its last. It never quits,
/// whose saves would come on top of the step's.
int TakeStep(const std::string& folder, const std::string& name, std::int64_t killAt) {
  const auto play = std::ranges::find(kSaveSteps, name, &SaveStepPlay::name);
  if (play == kSaveSteps.end()) {
    throw DriverError(fmt::format("expected a step, {}, not \"{}\"",
                                  fmt::join(kSaveSteps | std::views::transform(&SaveStepPlay::name), " or "), name));
  }
  KillingFiles files(killAt);
  DriverOptions options;
  options.dataFolder = folder;
  files.Watch(options);
  Driver driver(options);
  if (play->coins != 0) Currency::Instance()->UpdateByValue(play->coins);
  SavePrepared(play->save);
  driver.Restart();
  Script script(driver, std::cerr);
  script.allowErrors = true;
  std::istringstream reach{play->save == PreparedSave::SeasonOver ? std::string(play->reach)
                                                                  : std::string(kHomePage) + std::string(play->reach)};
  if (const auto failure = script.Run(reach)) throw DriverError(*failure);
  if (killAt < 0) ::kill(::getpid(), SIGKILL);

  files.Arm();
  std::istringstream take{std::string(play->take)};
  if (const auto failure = script.Run(take)) throw DriverError(*failure);
  std::cout << "writes " << files.Writes() << std::endl;
  ::kill(::getpid(), SIGKILL);
  return EXIT_FAILURE;
}

/// The game's steps, one a line: "NAME play WHAT" for one that `step` takes, "NAME - WHAT" for another; then each
/// action that `step` takes though the game saves it in no step of its own, as "NAME play -".
void ListSteps() {
  const auto played = [](std::string_view name) {
    return std::ranges::find(kSaveSteps, name, &SaveStepPlay::name) != kSaveSteps.end();
  };
  for (const SaveStepKind* kind : SaveSteps::kAll)
    std::cout << kind->name << (played(kind->name) ? " play " : " - ") << kind->saves << '\n';
  for (const SaveStepPlay& play : kSaveSteps)
    if (std::ranges::none_of(SaveSteps::kAll, [&](const SaveStepKind* kind) { return kind->name == play.name; }))
      std::cout << play.name << " play -\n";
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
  // Every other preference too, for a sweep that judges them all together with the stores.
  std::set<std::string> indexKeys;
  for (const Store& store : Stores()) indexKeys.insert(store.indexKey());
  for (const auto& [key, value] : Preferences::Listing())
    if (!indexKeys.contains(key)) std::cout << "preference " << key << ' ' << value << std::endl;
  for (const std::string& warning : driver.TakeWarnings()) std::cout << "warning " << warning << std::endl;
  for (const std::string& error : driver.TakeErrors()) std::cout << "error " << error << std::endl;
  return damaged == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Torvesk::Kestrova

int main(int count, char** words) {
  using namespace Torvesk::Kestrova;
  try {
    Arguments arguments(count, words);
    if (arguments.AsksForUsage()) {
      fmt::print("usage: {}\n", kUsage);
      return EXIT_SUCCESS;
    }
    if (arguments.IsEmpty()) throw DriverError(fmt::format("usage: {}", kUsage));
    const std::string mode = arguments.Word();
    if (mode == "steps") {
      arguments.ExpectEnd();
      ListSteps();
      return EXIT_SUCCESS;
    }
    if (mode != "run" && mode != "step" && mode != "check") {
      throw DriverError(fmt::format("unexpected {}\nusage: {}", mode, kUsage));
    }
    if (arguments.IsEmpty()) throw DriverError(fmt::format("no folder\nusage: {}", kUsage));
    // A run or a step makes its folder; a check wants one that a run has left.
    const std::string folder = mode == "check" ? arguments.Word() : arguments.Folder("DIR");
    if (mode == "run") {
      const auto seed = static_cast<int>(arguments.Integer(0, INT32_MAX));
      arguments.ExpectEnd();
      return Run(folder, seed);
    }
    if (mode == "step") {
      const std::string step = arguments.Word();
      // -1 kills it before its first write.
      const auto killAt = static_cast<int>(arguments.Integer(-1, INT32_MAX));
      arguments.ExpectEnd();
      return TakeStep(folder, step, killAt);
    }
    arguments.ExpectEnd();
    // What is checked is what a run left: a folder that is not there is a mistake, not a store of every default.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) throw DriverError(fmt::format("no folder {}", folder));
    return Check(folder);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "save_kill: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
