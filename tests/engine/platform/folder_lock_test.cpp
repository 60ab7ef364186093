/*
 * Checks that a folder lock keeps a second holder out, both within one process and across two.
 * IsRefused tries to take the lock and gives it back at once if it succeeds, so asking does not
 * change the answer to the next question.
 */
#include "engine/platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/platform_error.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class FolderLockTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(_folder);
    fs::create_directories(_folder);
  }
  void TearDown() override { fs::remove_all(_folder); }

  /// Whether a lock on the folder is refused, with a message that names it.
  bool IsRefused() const {
    try {
      const FolderLock lock(_folder);
      return false;
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(_folder.string() + " is in use by another program"), std::string::npos)
          << error.what();
      return true;
    }
  }

  const fs::path _folder = fs::temp_directory_path() / fmt::format("kestrova_lock_{}", getpid());
};

TEST_F(FolderLockTest, OneHolderAtATimeAndTheFolderIsFreeWhenItGoes) {
  {
    const FolderLock first(_folder);
    EXPECT_TRUE(IsRefused());
  }
  EXPECT_FALSE(IsRefused());
}

// The system, not the program, lets a killed holder's lock go.
TEST_F(FolderLockTest, AKilledHolderLeavesTheFolderFree) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const FolderLock lock(_folder);
    (void)!write(ready[1], "x", 1);
    // The child must not leave this block: it would run the rest of the test and TearDown, which
    // removes the folder its parent is still using.
    for (;;) pause();
  }
  char byte = 0;
  // Blocks until the child writes its byte, which it does only once it holds the lock.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_TRUE(IsRefused());
  kill(holder, SIGKILL);
  int status = 0;
  // Waits until the holder is really gone, since kill only sends the signal.
  waitpid(holder, &status, 0);
  EXPECT_FALSE(IsRefused());
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace Engine
