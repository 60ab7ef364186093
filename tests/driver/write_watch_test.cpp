#include "tools/driver/write_watch.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/saves/save_step.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova {
namespace {

namespace fs = std::filesystem;

/// Saves a pair of files at each tap, "a" and then "b", each holding the count of saves; and, once started, every
/// 4 s.
class Pair : public Component {
 public:
  static constexpr float kEvery = 4;  // seconds

  void Save() {
    ++_saves;
    for (const char* name : {"a", "b"})
      (void)DataFolder::Files().Write(DataFolder::PathOf(name), std::to_string(_saves));
  }
  void Start() { StartRoutine(Every()); }
  /// "a" in a step and "b" a frame later, as a claim that pays as its animation begins.
  void Late() {
    {
      const SaveStep step(SaveSteps::kQuestClaim);
      (void)DataFolder::Files().Write(DataFolder::PathOf("a"), std::to_string(++_saves));
    }
    StartRoutine(SaveLate());
  }
  /// As a step, and then a preference that only a later save would write.
  void Step() {
    {
      const SaveStep step(SaveSteps::kQuestClaim);
      Save();
    }
    Preferences::SetInt("pending", _saves);
  }
  /// A step left open until a quit, whose end draws a number and takes the moment it happens, as a new cycle does.
  void Open() { _open.emplace(SaveSteps::kQuestClaim); }
  void OnQuit() override {
    if (!_open) return;
    (void)DataFolder::Files().Write(DataFolder::PathOf("a"), "quit");
    (void)DataFolder::Files().Write(DataFolder::PathOf("drawn"), fmt::format("{} {}", Random::Range(0, 1 << 30),
                                                                             Time::Utc().time_since_epoch().count()));
    _open.reset();
  }

 private:
  Routine SaveLate() {
    co_await NextFrame();
    (void)DataFolder::Files().Write(DataFolder::PathOf("b"), std::to_string(_saves));
  }
  Routine Every() {
    while (true) {
      co_await Seconds(kEvery);
      Save();
    }
  }

  int _saves = 0;
  std::optional<SaveStep> _open;
};

void StartPair() {
  InstallGame();
  const CreationScope scope;
  const auto screen = Kit::Layer(Node::Create("pair"), "screen");
  Pair* pair = screen->node->Add<Pair>();
  Kit::PrimaryButton(screen, At::Primary().Named("save"), Kit::Raw("Save")).OnClick(pair, &Pair::Save);
  Kit::SecondaryButton(screen, At::Center(0, 0, 300, 120).Named("start"), Kit::Raw("Start"))
      .OnClick(pair, &Pair::Start);
  Kit::SecondaryButton(screen, At::Center(0, 200, 300, 120).Named("step"), Kit::Raw("Step")).OnClick(pair, &Pair::Step);
  Kit::SecondaryButton(screen, At::Center(0, -200, 300, 120).Named("open"), Kit::Raw("Open"))
      .OnClick(pair, &Pair::Open);
  Kit::SecondaryButton(screen, At::Center(-400, 0, 300, 120).Named("late"), Kit::Raw("Late"))
      .OnClick(pair, &Pair::Late);
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream contents;
  contents << file.rdbuf();
  return file ? contents.str() : "none";
}

/// The watch's record of writes and removals, each without its frame; and the frames apart, in the same order.
std::pair<std::string, std::vector<int>> Writes(const fs::path& out) {
  std::istringstream record(Contents(out / "writes"));
  std::string writes;
  std::vector<int> frames;
  for (std::string entry; std::getline(record, entry);) {
    if (entry.find(" write ") == entry.npos && entry.find(" remove ") == entry.npos) continue;
    const std::size_t last = entry.rfind(' ');
    writes += entry.substr(0, last) + "\n";
    frames.push_back(std::stoi(entry.substr(last + 1)));
  }
  return {writes, frames};
}

/// The two files of a copy of the data folder.
std::string PairIn(const fs::path& folder) { return Contents(folder / "a") + "," + Contents(folder / "b"); }

class WriteWatchTest : public testing::Test {
 protected:
  void Play(bool refuse, const char* text = "wait 0.1\ntap /save\nwait 0.1\ntap /save\n",
            std::set<std::size_t> waiting = {}) {
    WriteWatch watch(out, refuse, std::move(waiting));
    DriverOptions options{.dataFolder = data, .start = StartPair};
    watch.Watch(options);
    Driver driver(options);
    std::ostringstream output;
    Script script(driver, output);
    watch.Follow(script, driver);
    std::istringstream lines(text);
    ASSERT_EQ(script.Run(lines), std::nullopt);
    watch.End();
  }

  ~WriteWatchTest() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  const fs::path root = fs::temp_directory_path() / fmt::format("write_watch_test.{}", ::getpid());
  const std::string data = root / "data", out = root / "out";
};

TEST_F(WriteWatchTest, EachWriteIsToldWithItsLineAndTheFolderAsAKillThereLeavesIt) {
  Play(false);
  const auto [writes, frames] = Writes(out);
  EXPECT_EQ(writes, "2 2 1 write a -\n2 2 2 write b -\n4 4 1 write a -\n4 4 2 write b -\n");
  // Each tap writes its pair in one frame, the second tap a tenth of a second and a tap later.
  EXPECT_THAT(frames, testing::ElementsAre(frames[0], frames[0], frames[0] + 10, frames[0] + 10));
  EXPECT_THAT(Contents(fs::path(out) / "writes"), testing::HasSubstr("\n4 4 0 line - - "));
  const fs::path second = fs::path(out) / "kill" / "4";
  EXPECT_EQ(PairIn(second / "1"), "1,1");
  EXPECT_EQ(PairIn(second / "2"), "2,1");
  EXPECT_EQ(PairIn(second / "end"), "2,2");
  EXPECT_FALSE(fs::exists(fs::path(out) / "refuse"));
}

// A restart begins the world's count of frames again; the sweep tells the game's own play by frames of the whole run.
TEST_F(WriteWatchTest, FramesCountOnAcrossARestart) {
  Play(false, "wait 0.1\ntap /save\nwait 0.1\nrestart\ntap /save\n");
  const auto [writes, frames] = Writes(out);
  EXPECT_EQ(writes, "2 2 1 write a -\n2 2 2 write b -\n5 5 1 write a -\n5 5 2 write b -\n");
  EXPECT_GT(frames[2], frames[1]);
}

// The tap's line ends before the pair's second file is written: after a step, the line that only waits goes on with
// its action, so that a kill between the two files is judged against the folder before the tap and after both. After
// an input that took no step, a line that only waits begins an action of its own, as any line does.
TEST_F(WriteWatchTest, ALineThatOnlyWaitsAfterAStepGoesOnWithItsAction) {
  Play(false, "wait 0.1\ntap /late\nwait 0.1\ntap /start\nwait 5\n", {1, 3, 5});
  const auto [writes, frames] = Writes(out);
  EXPECT_EQ(writes,
            "2 2 1 write steps.journal quest_claim\n2 2 2 write a quest_claim\n2 2 3 remove steps.journal quest_claim\n"
            "2 2 4 write b -\n4 5 1 write a -\n4 5 2 write b -\n");
  EXPECT_EQ(frames[3], frames[0] + 1);
  const fs::path kills = fs::path(out) / "kill" / "2";
  EXPECT_EQ(PairIn(kills / "4"), "1,none");
  EXPECT_EQ(PairIn(kills / "end"), "1,1");
  // Each line is still told as it begins.
  EXPECT_THAT(Contents(fs::path(out) / "writes"), testing::HasSubstr("\n2 3 0 line - - "));
}

TEST_F(WriteWatchTest, ALongLineIsAnActionForEachRunOfWritesAfterAPause) {
  Play(false, "wait 0.1\ntap /start\nwait 9\n");
  EXPECT_EQ(Writes(out).first, "3 3 1 write a -\n3 3 2 write b -\n4 3 1 write a -\n4 3 2 write b -\n");
  EXPECT_EQ(PairIn(fs::path(out) / "kill" / "4" / "1"), "1,1");
  // After the frame of each pair a copy quits, and saves nothing that the folder lacks.
  const fs::path rest = fs::path(out) / "rest" / "4" / "2";
  EXPECT_TRUE(fs::exists(rest.string() + ".done"));
  EXPECT_EQ(PairIn(rest), "2,2");
  EXPECT_FALSE(fs::exists(fs::path(out) / "rest" / "4" / "1"));
}

TEST_F(WriteWatchTest, AStepsWritesNameItAndAQuitAfterItsLineSavesWhatItLeftInMemory) {
  Play(false, "wait 0.1\ntap /step\nwait 0.1\n");
  EXPECT_THAT(Writes(out).first,
              testing::StartsWith("2 2 1 write steps.journal quest_claim\n2 2 2 write a quest_claim\n"
                                  "2 2 3 write b quest_claim\n2 2 4 remove steps.journal quest_claim\n"));
  const fs::path held = fs::path(out) / "held" / "2";
  EXPECT_TRUE(fs::exists(held.string() + ".done"));
  EXPECT_THAT(Contents(held / "preferences.json"), testing::HasSubstr("\"pending\": 1"));
  EXPECT_FALSE(fs::exists(fs::path(out) / "kill" / "2" / "end" / "preferences.json"));
}

// A line that begins while a step is open quits in three copies, the other two later and each from another seed: what
// the step's end draws at that moment is all that tells them apart.
TEST_F(WriteWatchTest, ALineWhileAStepIsOpenQuitsInThreeCopiesThatDifferInWhatTheEndDraws) {
  Play(false, "wait 0.1\ntap /open\nwait 0.1\n");
  EXPECT_THAT(Contents(fs::path(out) / "writes"), testing::HasSubstr("3 3 1 open - quest_claim "));
  const fs::path quit = fs::path(out) / "quit" / "1";
  const fs::path twins[] = {fs::path(out) / "quit" / "1-drawn", fs::path(out) / "quit" / "1-drawn-2"};
  for (const fs::path& copy : {quit, twins[0], twins[1]}) {
    EXPECT_TRUE(fs::exists(copy.string() + ".done")) << copy;
    EXPECT_EQ(Contents(copy / "a"), "quit") << copy;
  }
  EXPECT_EQ(Contents(fs::path(out) / "quit" / "1-before" / "drawn"), "none");
  EXPECT_NE(Contents(quit / "drawn"), "none");
  EXPECT_NE(Contents(quit / "drawn"), Contents(twins[0] / "drawn"));
  EXPECT_NE(Contents(quit / "drawn"), Contents(twins[1] / "drawn"));
  EXPECT_NE(Contents(twins[0] / "drawn"), Contents(twins[1] / "drawn"));
}

TEST_F(WriteWatchTest, ARefusedWriteIsPlayedOnInACopyUntilItsLineIsOver) {
  Play(true);
  const fs::path refused = fs::path(out) / "refuse" / "4";
  const std::pair<const char*, const char*> cases[] = {
      {"1-one", "1,2"}, {"1-rest", "1,1"}, {"2-one", "2,1"}, {"2-rest", "2,1"}};
  for (const auto& [copy, pair] : cases) {
    EXPECT_EQ(PairIn(refused / copy), pair) << copy;
    EXPECT_TRUE(fs::exists(refused / (std::string(copy) + ".done"))) << copy;
  }
  // The run itself wrote every file.
  EXPECT_EQ(PairIn(data), "2,2");
}

// A monkey's taps follow each other within its line: each is an action of its own, and a copy that refused one of
// its writes stops as the next input begins, before that input saves the pair again.
TEST_F(WriteWatchTest, EachInputOfAMonkeyIsAnActionAndARefusedCopyEndsWithIt) {
  Play(true, "wait 0.1\nmonkey 5 spare /start /step /open /late\n");
  std::istringstream record(Contents(fs::path(out) / "writes"));
  std::map<int, std::string> inputs, writes;
  for (std::string entry; std::getline(record, entry);) {
    std::istringstream words(entry);
    int action = 0, line = 0, n = 0;
    std::string kind, name;
    words >> action >> line >> n >> kind >> name;
    if (kind == "input") inputs[action] = name;
    if (kind == "write") writes[action] += fmt::format("{} {} {};", line, n, name);
  }
  ASSERT_GE(writes.size(), 2u);
  for (const auto& [action, written] : writes) {
    EXPECT_EQ(written, "2 1 a;2 2 b;") << action;
    EXPECT_EQ(inputs[action], "tap+/pair/screen/save") << action;
    const fs::path kills = fs::path(out) / "kill" / std::to_string(action);
    const std::string saves = Contents(kills / "end" / "a");
    const std::string before = saves == "1" ? "none" : std::to_string(std::stoi(saves) - 1);
    EXPECT_EQ(PairIn(kills / "1"), before + "," + before) << action;
    EXPECT_EQ(PairIn(fs::path(out) / "refuse" / std::to_string(action) / "1-one"), before + "," + saves) << action;
  }
}

TEST_F(WriteWatchTest, AStepWhoseJournalIsRefusedLeavesNoneOfItsFiles) {
  Play(true, "wait 0.1\ntap /step\nwait 0.1\n");
  const fs::path refused = fs::path(out) / "refuse" / "2";
  // Without its journal the step writes none of its files; a file refused after the journal landed is the only one
  // missing, and the journal puts it back at the next start.
  const std::pair<const char*, const char*> cases[] = {{"1-one", "none,none"}, {"2-one", "none,1"}};
  for (const auto& [copy, pair] : cases) {
    EXPECT_EQ(PairIn(refused / copy), pair) << copy;
    EXPECT_TRUE(fs::exists(refused / (std::string(copy) + ".done"))) << copy;
  }
  // So nothing of the step follows a refused journal to be refused in turn.
  EXPECT_FALSE(fs::exists(refused / "1-one-then-1"));
  EXPECT_FALSE(fs::exists(refused / "2-one-then-1"));
}

}  // namespace
}  // namespace Torvesk::Kestrova
