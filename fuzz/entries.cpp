#include "fuzz/entries.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "app/install.h"
#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/leveling_settings.h"
#include "core/progress/progress_manager.h"
#include "core/saves/file_rotation.h"
#include "core/saves/game_data.h"
#include "core/store/krellin.h"
#include "core/text/localization_manager.h"
#include "core/util/utils.h"
#include "cups/copa/model/copa_progress.h"
#include "cups/euro/model/euro_progress.h"
#include "cups/loc/model/loc_progress.h"
#include "cups/qatar/model/qatar_progress.h"
#include "engine/data/crypto.h"
#include "engine/data/data_folder.h"
#include "engine/data/format.h"
#include "engine/data/memory_file_system.h"
#include "engine/data/preferences.h"
#include "engine/platform/disk_file_system.h"
#include "engine/scene/world.h"
#include "engine/ui/rich_text.h"
#include "menus/progress_loading.h"
#include "players/catalogues/name_dictionary.h"
#include "players/catalogues/team_logo_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "startup/splash.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova::Fuzz {
namespace {

using namespace Engine;

/// The shipped pack: where `KESTROVA_ASSETS` says, else beside the program, as the game itself finds it.
std::string AssetFolder() {
  if (const char* folder = std::getenv("KESTROVA_ASSETS")) return folder;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/kestrova";
}

/// A world with the game installed, the real pack underneath and the saves in memory, which records its log.
class Sandbox {
 public:
  Sandbox() {
    _host.clock = &_clock;
    _host.files = &files;
    _host.assetFiles = &assets;
    _host.dataFolder = "data";
    _host.assetFolder = AssetFolder();
    _host.log = [this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error) outcome.errors.emplace_back(message);
      if (level == LogLevel::Warning) outcome.warnings.emplace_back(message);
    };
    _world.emplace(_host);
    InstallGame();
  }

  /// Quits and starts again on the same files.
  void Restart() {
    _world->NotifyQuit();
    _world.reset();
    _world.emplace(_host);
    InstallGame();
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox() { _world.reset(); }

  /// Puts a file of the pack in place of the shipped one.
  void PutAsset(std::string_view packPath, std::string contents) {
    assets.files[JoinPath(_host.assetFolder, packPath)] = std::move(contents);
  }

  Outcome Finish() {
    _world.reset();
    return std::move(outcome);
  }

  MemoryFileSystem files;
  Outcome outcome;

 private:
  ManualClock _clock;
  DiskFileSystem _disk;
  MemoryFileSystem assets{&_disk};
  Host _host;
  std::optional<World> _world;
};

/// Parts the files of a progress input.
constexpr std::string_view kFileSeparator = "\n--\n";

std::string_view Text(Input input) { return {reinterpret_cast<const char*>(input.data()), input.size()}; }

/// The leading byte that chooses what the rest is, and the rest.
std::pair<std::uint8_t, std::string_view> Leading(Input input) {
  if (input.empty()) return {0, {}};
  return {input[0], Text(input.subspan(1))};
}

/// An input whose first line names one of `choices` by its `name`, and the rest. A name that is none of them still
/// chooses one, by its bytes, so that every input reaches a reader.
template <class Choice, std::size_t N>
std::pair<const Choice*, std::string_view> Named(std::string_view text, const Choice (&choices)[N]) {
  const std::size_t end = std::min(text.find('\n'), text.size());
  const std::string_view name = text.substr(0, end);
  const std::string_view rest = text.substr(std::min(end + 1, text.size()));
  for (const Choice& choice : choices) {
    if (choice.name == name) return {&choice, rest};
  }
  std::size_t sum = 0;
  for (const char c : name) sum += static_cast<unsigned char>(c);
  return {&choices[sum % N], rest};
}

/// The shape of the wallet's settings, read here only for its key.
struct WalletSettings {
  void Describe(Archive& a) { a("CryptographyKey", CryptographyKey); }
  std::string CryptographyKey;
};

template <class T>
T& Held() {
  return *ProgressManager::Instance()->Get<T>();
}

/// How a progress input sets the scene around its files: which of the pair the preferences name as the newest, and
/// whether the last run was of a release that wrote the older forms.
struct Setting {
  int newest = 0;
  /// The record's version was stamped by a release of the bare maps or of the split files.
  bool older = false;
  /// The last installed release wrote the binary form.
  bool binary = false;
};

/// A release of the binary form, one of the JSON records, and a version stamp of today's records.
constexpr int kBinaryRelease = 1, kJsonRelease = Core::SaveFormatUpdateReleaseVersion, kStamped = 10;

bool ExpectsBinary() {
  int release = 0;
  GameData::GetInt(Utils::CoinsHash(Core::LastInstalledVersionKey), release);
  return release > 0 && release < Core::SaveFormatUpdateReleaseVersion;
}

/// Loads a record that the menu loads as it stands, and saves what it loaded.
template <class T>
void LoadPlain() {
  T& progress = Held<T>();
  if (LoadIfPresent(progress, ExpectsBinary())) progress.SaveProgress();
}

/// The title screen's load of the basics career, then the menu's, and the map read from it.
void LoadCareer() {
  CareerProgress& career = Held<CareerProgress>();
  LoadCareerAtStart(career);
  LoadMenuCareer(career, ExpectsBinary());
  for (const CareerDefinition& level : Database::Career().AllLevels()) (void)career.GetProgressById(level.Id());
  (void)career.LastTrophyIsClaimed();
  (void)career.ContinueProgress(1);
}

/// A season or a tournament, as the menu finds it under its stored version and with a team chosen.
template <class... T>
void LoadCompetitionOf(const char* versionKey, const char* teamKey) {
  const int version = GameData::GetIntOr(versionKey);
  if (version == 0 || GameData::GetIntOr(teamKey) <= 0) return;
  // The menu loads each of them whatever became of the others.
  (LoadCompetition(Held<T>(), version, ExpectsBinary()), ...);
}

void LoadSeason() {
  LoadCompetitionOf<SeasonProgress, SeasonSchedule>(Core::SeasonVersionKey, Core::SelectedSeasonTeamIDKey);
}
void LoadTournament() {
  LoadCompetitionOf<TournamentProgress>(Core::TournamentVersionKey, Core::SelectedTournamentTeamIDKey);
}

void LoadAchievements() {
  AchievementProgress& achievements = LoadMenuAchievements(Held<AchievementProgress>(), ExpectsBinary());
  for (const AchievementDefinition* achievement : Database::Achievements().AllAchievements(false))
    (void)achievements.Wrap(achievement->Id());
}

/// A store of the player's, converted as the menu converts it and then saved.
template <class Store>
void LoadStore(const char* versionKey) {
  const bool binary = ExpectsBinary();
  ConvertStore<Store>(versionKey, binary ? kBinaryRelease : kJsonRelease, binary);
  Store::Instance()->SaveProgress();
}

struct Mode {
  std::string_view name;
  const char* indexKey;
  void (*load)();
  /// The preference that stamps the record's version, and the stamp of a release of the older forms.
  const char* versionKey = nullptr;
  int olderStamp = 0;
  /// The files of earlier releases that the mode's readers join to its own pair.
  std::initializer_list<std::string_view> olderFiles = {};
};

const Mode kModes[] = {
    {Core::CareerSaveFileName, Core::CareerProgressIndexKey, LoadCareer, Core::CareerVersionKey},
    {Core::SeasonSaveFileName,
     Core::SeasonProgressIndexKey,
     LoadSeason,
     Core::SeasonVersionKey,
     kSplitFilesVersion,
     {"seasonTeamStats"}},
    {Core::SeasonScheduleSaveFileName,
     Core::SeasonScheduleProgressIndexKey,
     LoadSeason,
     Core::SeasonVersionKey,
     kSplitFilesVersion,
     {"seasonScheduler"}},
    {Core::TournamentSaveFileName,
     Core::TournamentProgressIndexKey,
     LoadTournament,
     Core::TournamentVersionKey,
     kSplitFilesVersion,
     {"tournamentTeamStats"}},
    {Core::CopaSaveFileName, Core::CopaProgressIndexKey, LoadPlain<CopaProgress>},
    {Core::EuroSaveFileName, Core::EuroProgressIndexKey, LoadPlain<EuroProgress>},
    {Core::QatarSaveFileName, Core::QuatarProgressIndexKey, LoadPlain<QatarProgress>},
    {Core::LocSaveFileName, Core::LocProgressIndexKey, LoadPlain<LoCProgress>},
    {Core::RealCareerSaveFileName, Core::RealCareerProgressIndexKey, LoadPlain<RealCareerProgress>},
    {Core::RealCareerScheduleSaveFileName, Core::RealCareerScheduleProgressIndexKey, LoadPlain<RealCareerSchedule>},
    {Core::DailyChallengeSaveFileName, Core::DailyChallengeProgressIndexKey, LoadPlain<DailyChallengeProgress>},
    {Core::DailyQuestsSaveFileName, Core::DailyQuestsProgressIndexKey, LoadPlain<DailyQuestsProgress>},
    {Core::AchievementSaveFileName, Core::AchievementProgressIndexKey, LoadAchievements, Core::AchievementsVersionKey},
    {Core::CosmeticsSaveFileName, Core::CosmeticsProgressIndexKey,
     [] { LoadStore<CosmeticsProgress>(Core::CosmeticsVersionKey); }, Core::CosmeticsVersionKey},
    {Core::TeamCustomizationSaveFileName,
     Core::TeamCustomizationProgressIndexKey,
     [] { LoadStore<TeamCustomizationProgress>(Core::TeamCustomizationVersionKey); },
     Core::TeamCustomizationVersionKey,
     0,
     {"teamCustomizationProgressTeams"}},
};

/// Leaves the preferences as a run of `setting`'s release would have left them.
void Prepare(const Mode& mode, const Setting& setting) {
  Preferences::SetInt(mode.indexKey, setting.newest);
  if (mode.versionKey) GameData::SetInt(mode.versionKey, setting.older ? mode.olderStamp : kStamped);
  // A competition runs only with a team chosen.
  GameData::SetInt(Core::SelectedSeasonTeamIDKey, 1);
  GameData::SetInt(Core::SelectedTournamentTeamIDKey, 1);
  GameData::SetInt(Utils::CoinsHash(Core::LastInstalledVersionKey), setting.binary ? kBinaryRelease : kJsonRelease);
  Preferences::Save();
}

/// Reads every record of the wallet, and saves it again as the game does when it quits.
void LoadWallet() {
  if (Qrx::Krellin::Krellin::Load() != Qrx::Krellin::DataEncryptorResponse::OK) return;
  const Qrx::Krellin::KrellinFile& file = *Qrx::Krellin::Krellin::MainFile();
  for (const auto& [key, record] : file.Values()) {
    (void)record.DisplayText();
    // Every kind of getter on every key: a record of another kind, or of the wrong length, must give the default.
#define KRELLIN_TOUCH(Kind, Type, fallback) (void)file.Get##Kind(key);
    KRELLIN_KINDS(KRELLIN_TOUCH)
#undef KRELLIN_TOUCH
  }
  Qrx::Krellin::Krellin::Save();
}

struct Catalogue {
  std::string_view name;
  void (*load)();
};

template <auto Accessor>
void Touch() {
  (void)Accessor();
}

constexpr Catalogue kCatalogues[] = {
    {"players_v2", Touch<&Database::Players>},
    {"teams_v3", Touch<&Database::Teams>},
    {"careerPratcises", Touch<&Database::Pratcises>},
    {"career", Touch<&Database::Career>},
    {"dailyChallenges", Touch<&Database::DailyChallenges>},
    {"copaLevels2024", Touch<&Database::Copa>},
    {"LocLevels", Touch<&Database::LoC>},
    {"euroLevels", Touch<&Database::Euro>},
    {"euroTeams2024", Touch<&Database::EuroGroups>},
    {"trophies", Touch<&Database::Trophies>},
    {"ladderNames", Touch<&Database::LadderNames>},
    {"copaTeams2024", Touch<&Database::CopaGroups>},
    {"locTeams2023", Touch<&Database::LoCGroups>},
    {"realCareerTeams", Touch<&Database::RealCareerGroups>},
    {"stadiums", Touch<&Database::Stadiums>},
    {"faces", Touch<&Database::Faces>},
    {"achievements", Touch<&Database::Achievements>},
    {"shopDatabase", Touch<&Database::Shop>},
    {"dailyQuestsDatabase", Touch<&Database::DailyQuests>},
    {"seasonObjectivesDatabase", Touch<&Database::SeasonObjectives>},
    {"qatarLevels", Touch<&Database::Qatar>},
    {"qatarTeams2022", Touch<&Database::QatarGroups>},
    {"realCareerCosmetics", Touch<&Database::RealCareerCosmetics>},
    {"weatherDatabase", Touch<&Database::Weather>},
    {"LoCMatches2024", Touch<&Database::LoCMatches>},
    {"nationalities", Touch<&Database::Nationalities>},
    {"levelingSettings", Touch<&LevelingSettings::Default>},
    {"nameDictionary", Touch<&NameDictionary::Get>},
    {"teamLogos", Touch<&TeamLogoDatabase::Get>},
};

constexpr Entry kEntries[] = {
    {"wallet", Wallet, true},       {"progress", Progress, true}, {"preferences", PreferencesFile, true},
    {"rich_text", RichText, false}, {"texts", Texts, false},      {"catalogues", Catalogues, false},
};

}  // namespace

Outcome Wallet(Input input) {
  Sandbox sandbox;
  const auto [mode, rest] = Leading(input);
  std::string bytes(rest);
  if (mode & 1) {
    const auto settings = Assets::Load<WalletSettings>("KrellinSettings");
    const auto encrypted = Qrx::Krellin::DataEncryptor::EncryptBytes(settings->CryptographyKey, rest);
    bytes = Qrx::Krellin::KrellinFile::FileHeader::Create(Qrx::Krellin::KrellinFile::VERSION_NUMBER,
                                                          Qrx::Krellin::EncryptionType::Standard) +
            encrypted.value_or("");
  }
  const Qrx::Krellin::KrellinFile* file = Qrx::Krellin::Krellin::MainFile();
  sandbox.files.files[file->FilePath(0)] = bytes;
  if (mode & 2) sandbox.files.files[file->FilePath(1)] = bytes;
  LoadWallet();
  return sandbox.Finish();
}

Outcome Progress(Input input) {
  Sandbox sandbox;
  const std::string_view text = Text(input);
  const std::size_t end = std::min(text.find('\n'), text.size());
  // The first line names the mode, and may end in a number whose bits make the setting.
  std::string_view name = text.substr(0, end);
  unsigned bits = 0;
  if (const std::size_t space = name.find(' '); space != std::string_view::npos) {
    const std::string_view number = name.substr(space + 1);
    std::from_chars(number.data(), number.data() + number.size(), bits);
    name = name.substr(0, space);
  }
  const Mode* mode = Named(name, kModes).first;
  const Setting setting{static_cast<int>(bits & 1), (bits & 2) != 0, (bits & 4) != 0};

  // The rest holds the files one after another: file 0 and file 1 of the pair, then those of earlier releases. A
  // record's JSON is written as the game writes it; anything else stands in the file as it is.
  std::vector<std::string> paths{Core::ProgressSavePath(mode->name),
                                 Core::ProgressSavePath(FileRotation::BaseName(mode->name, 1))};
  for (const std::string_view older : mode->olderFiles) paths.push_back(Core::ProgressSavePath(older));
  std::string_view rest = text.substr(std::min(end + 1, text.size()));
  for (const std::string& path : paths) {
    const std::size_t split = std::min(rest.find(kFileSeparator), rest.size());
    const std::string_view contents = rest.substr(0, split);
    const bool json = contents.starts_with('{') || contents.starts_with('[');
    if (!contents.empty()) sandbox.files.files[path] = json ? EncodeBase64(contents) : std::string(contents);
    rest = rest.substr(std::min(split + kFileSeparator.size(), rest.size()));
  }

  Prepare(*mode, setting);
  mode->load();
  // What the game wrote back must load at the next start as it loaded at this one.
  sandbox.Restart();
  mode->load();
  return sandbox.Finish();
}

Outcome PreferencesFile(Input input) {
  Sandbox sandbox;
  sandbox.files.files[DataFolder::PathOf(Preferences::kFileName)] = std::string(Text(input));
  // The preferences name each store's newest file, stamp the records' versions and guard the counters.
  for (const Mode& mode : kModes) mode.load();
  LoadWallet();
  int value = 0;
  (void)GameData::GetInt(Core::CareerProgressIndexKey, value);
  Preferences::SetInt("fuzz", 1);
  Preferences::Save();
  return sandbox.Finish();
}

Outcome RichText(Input input) {
  Sandbox sandbox;
  const std::string_view text = Text(input);
  const Engine::RichText parsed = Engine::RichText::Parse(text);
  for (const auto& run : parsed.runs) {
    if (run.first < 0 || static_cast<std::size_t>(run.first) > parsed.characters.size()) std::abort();
  }
  (void)StripTags(text);
  (void)Engine::RichText::Plain(text);
  return sandbox.Finish();
}

Outcome Texts(Input input) {
  Sandbox sandbox;
  const std::string_view text = Text(input);
  const std::size_t end = std::min(text.find('\n'), text.size());
  // The first line names the area, as "menus"; an unknown one is a new area.
  sandbox.PutAsset(fmt::format("texts/en/{}.json", text.substr(0, end)),
                   std::string(text.substr(std::min(end + 1, text.size()))));
  const LocalizationVocabulary vocabulary("en");
  for (const auto& [key, text] : vocabulary.AllTerms()) (void)Format(text, 1, "two", 3.5f);
  return sandbox.Finish();
}

Outcome Catalogues(Input input) {
  Sandbox sandbox;
  const auto [catalogue, contents] = Named(Text(input), kCatalogues);
  sandbox.PutAsset(fmt::format("databases/{}.json", catalogue->name), std::string(contents));
  catalogue->load();
  return sandbox.Finish();
}

std::span<const Entry> Entries() { return kEntries; }

const Entry* FindEntry(std::string_view name) {
  for (const Entry& entry : kEntries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace Torvesk::Kestrova::Fuzz
