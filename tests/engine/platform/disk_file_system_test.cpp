#include "engine/platform/disk_file_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A folder that stands where the file or its temporary copy should be is refused as a place that cannot be written, so
// that the player is not told to free room that would not help; the folder is left as it was.
TEST(DiskFileSystemTest, AFolderInAFilesPlaceCannotBeWritten) {
  const fs::path root = fs::temp_directory_path() / fmt::format("kestrova_disk_{}", getpid());
  for (const char* blocked : {"wallet.save", "wallet.save.tmp"}) {
    SCOPED_TRACE(blocked);
    fs::remove_all(root);
    fs::create_directories(root / blocked / "inside");
    DiskFileSystem disk;
    EXPECT_EQ(disk.Write(root / "wallet.save", "{}"), FileError::AccessDenied);
    EXPECT_EQ(disk.LastWriteFailure(), FileError::AccessDenied);
    EXPECT_TRUE(fs::is_directory(root / blocked / "inside"));
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace Engine
