/*
 * Runs the bake's runner over a small asset tree in the temp directory and checks what it remakes,
 * removes, lists and refuses. The fixture's constructor writes two notes and does a first full
 * run, so a test begins with a filled pack and looks at what another run changes. The work of the
 * notes step adds to a counter that Run sets to zero, which is how a test tells a remade file from
 * one left alone.
 */
#include "bake/runner/runner.h"

#include <unistd.h>

#include <atomic>

#include "bake/common/context.h"
#include "bake/runner/disk.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One step that makes a file from each text in notes/, and refuses the text "bad".
class RunnerTest : public testing::Test {
 protected:
  RunnerTest() {
    Put("notes/a.txt", "one");
    Put("notes/b.txt", "two");
    WriteFile(code, "first version");
    EXPECT_THAT(Run().errors, IsEmpty());
  }
  ~RunnerTest() override { fs::remove_all(root); }

  void Put(const std::string& path, std::string_view text) const { WriteFile(root / "assets" / path, text); }
  std::string Packed(const std::string& path) const { return ReadFile(root / "pack" / path); }
  Outcome Run() {
    made = 0;
    return RunSteps(steps, {root / "assets", root / "pack"}, {code});
  }

  void BakeNotes(Context& context) {
    for (const std::string& path : context.List("notes", ".txt")) {
      const std::string text = context.ReadText(path);
      // The work holds its own copy of the text, so it does not depend on a local that ends with
      // this turn of the loop.
      context.Make(path, text, [this, text] {
        if (text == "bad") Fail("it is bad");
        ++made;
        return text + "!";
      });
    }
  }

  // The process id keeps two test processes out of each other's folder. Members are initialised in
  // the order they are declared, so root must stay above code, which is built from it.
  const fs::path root = fs::temp_directory_path() / fmt::format("kestrova_bake_test_{}", getpid());
  const std::string code = root / "bake.dir/bake/notes/notes.o";
  std::vector<Step> steps = {{"notes", [this](Context& context) { BakeNotes(context); }}};
  std::atomic<int> made = 0;
};

TEST_F(RunnerTest, RemakesOnlyWhatHasChanged) {
  EXPECT_THAT(Run().log, IsEmpty());

  Put("notes/a.txt", "edited");
  Put("notes/c.txt", "new");
  Run();
  // The edited a.txt and the new c.txt; b.txt is left alone.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(Packed("notes/a.txt"), "edited!");

  fs::remove(root / "pack/notes/b.txt");
  Run();
  EXPECT_EQ(made, 1);

  WriteFile(code, "second version");
  Run();
  // A changed code file makes all three notes stale, though no text has changed.
  EXPECT_EQ(made, 3);
}

TEST_F(RunnerTest, RemovesWhatNoStepMakesAnyMore) {
  fs::remove(root / "assets/notes/a.txt");
  Run();
  EXPECT_FALSE(fs::exists(root / "pack/notes/a.txt"));
  EXPECT_EQ(Packed("notes/b.txt"), "two!");
}

TEST_F(RunnerTest, ListsWhatThePackHoldsEvenWhenNothingElseChanged) {
  EXPECT_EQ(Packed(kContentsFile), "notes/a.txt\nnotes/b.txt\n");
  fs::remove(root / "assets/notes/a.txt");
  Run();
  EXPECT_EQ(Packed(kContentsFile), "notes/b.txt\n");
  fs::remove(root / "pack" / kContentsFile);
  EXPECT_THAT(Run().log, IsEmpty());
  EXPECT_EQ(Packed(kContentsFile), "notes/b.txt\n");
}

TEST_F(RunnerTest, ReportsAFailureOnEveryRunUntilItIsMended) {
  Put("notes/a.txt", "bad");
  // The second run has the same input as the first, so a failure must not be remembered as work
  // done.
  for (int run = 0; run < 2; ++run) EXPECT_THAT(Run().errors, ElementsAre("notes: notes/a.txt: it is bad"));
  Put("notes/a.txt", "one");
  EXPECT_THAT(Run().errors, IsEmpty());
  EXPECT_EQ(Packed("notes/a.txt"), "one!");
}

TEST_F(RunnerTest, RefusesTwoStepsThatMakeTheSameFile) {
  steps.push_back({"rival", [](Context& context) { context.Write("notes/a.txt", "mine"); }});
  EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("notes/a.txt is made by both")));
  steps.pop_back();
  EXPECT_THAT(Run().errors, IsEmpty());
  EXPECT_EQ(Packed("notes/a.txt"), "one!");
}

}  // namespace
}  // namespace Bake
