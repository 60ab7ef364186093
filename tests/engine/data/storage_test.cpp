/*
 * Checks that preferences and the device identifier survive from one world to the next, and what
 * happens when files are damaged or operations fail. NewWorld stands for a restart: what wasn't
 * saved before it is gone. Most tests use the in-memory files, where faults can be injected, and
 * the last one uses the real disk.
 */
#include <filesystem>

#include "engine/data/device_identifier.h"
#include "engine/data/preferences.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

using StorageTest = WorldTest;

TEST_F(StorageTest, PreferencesAreTypedAndReachTheDiskAtPauseAndQuit) {
  Preferences::SetInt("int", -3);
  world->NotifyPause(true);
  // Set after the pause has saved, and the world is replaced without another pause or quit, so
  // this value is lost.
  Preferences::SetInt("lost", 1);
  NewWorld();
  Preferences::SetFloat("float", 2);
  Preferences::SetString("text", "ж");
  world->NotifyQuit();
  NewWorld();

  EXPECT_EQ(Preferences::GetInt("int"), -3);
  EXPECT_EQ(Preferences::GetFloat("float"), 2);
  EXPECT_EQ(Preferences::GetString("text"), "ж");
  // The key exists but holds a float, so asking for an int gives the default.
  EXPECT_EQ(Preferences::GetInt("float", 9), 9);
  EXPECT_FALSE(Preferences::HasKey("lost"));
}

TEST_F(StorageTest, DamagedPreferencesWithoutACopyGiveTheDefaults) {
  // Well-formed but nested 200,000 deep, so that a reader without a depth limit would run out of
  // stack.
  const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  for (const std::string& damaged :
       {std::string(), std::string(R"({"a":1)"), std::string("\xFF\x01"), std::string("[1]"), deep}) {
    files.files["data/preferences.json"] = damaged;
    // The Save of the round before also wrote a copy. If it stayed, the value 1 would be read from
    // it instead of the default 5.
    files.files.erase("data/preferences-1.json");
    NewWorld();
    EXPECT_EQ(Preferences::GetInt("a", 5), 5);
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::Save());
  }
}

TEST_F(StorageTest, PreferencesThatCouldNotBeReadAreNotWrittenOver) {
  files.files["data/preferences.json"] = R"({"old":1})";
  // The file is there but can't be read, which differs from damage: saving now would lose the old
  // value, so Save must refuse.
  files.Inject({{.forGood = true}});
  Preferences::SetInt("new", 2);
  EXPECT_FALSE(Preferences::Save());
  files.Inject({});
  EXPECT_TRUE(Preferences::Save());
  NewWorld();
  // The sum is 1 + 2 only if the old value was read after all and merged with the new one.
  EXPECT_EQ(Preferences::GetInt("old") + Preferences::GetInt("new"), 3);
}

TEST_F(StorageTest, PreferencesComeFromTheNewestWholeOfTheFileAndItsCopy) {
  // Values whose text the writer must spell as the reader will, or both files would fail their digest.
  Preferences::SetInt("a", 1);
  Preferences::SetInt("min", INT_MIN);
  Preferences::SetFloat("tenth", 0.1f);
  Preferences::SetString("bytes", "\xFF\x01\"\\");
  ASSERT_TRUE(Preferences::Save());
  NewWorld();
  EXPECT_EQ(Preferences::GetInt("min"), INT_MIN);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  // The byte FF isn't valid UTF-8 and comes back as the replacement character; the control
  // character, the quote and the backslash are kept.
  EXPECT_EQ(Preferences::GetString("bytes"), "\uFFFD\x01\"\\");
  const auto saved = files.files;
  // Writing one file takes two operations, the write and the rename: here the file, then its copy, fails.
  for (const int failing : {1, 2, 3, 4}) {
    SCOPED_TRACE(failing);
    files.files = saved;
    NewWorld();
    Preferences::SetInt("a", 2);
    // Injected after SetInt, so that operation 1 is the first one of Save. Faults 1 and 2 leave
    // the file old and the copy new, 3 and 4 the other way round, and the newer one must win each
    // time.
    files.Inject({{.operation = failing}});
    EXPECT_TRUE(Preferences::Save());
    files.Inject({});
    NewWorld();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
  }

  // Only both failing keeps the changes pending.
  files.Inject({{.operation = 1, .forGood = true}});
  Preferences::SetInt("a", 3);
  EXPECT_FALSE(Preferences::Save());
  files.Inject({});
  EXPECT_TRUE(Preferences::Save());
  NewWorld();
  EXPECT_EQ(Preferences::GetInt("a"), 3);

  // A file of an earlier release, without a copy, is read as it stands.
  files.files = {{"data/preferences.json", R"({"a":4})"}};
  NewWorld();
  EXPECT_EQ(Preferences::GetInt("a"), 4);
}

TEST_F(StorageTest, TheDeviceIdentifierIsUsedOnlyOnceItIsStored) {
  files.writeError = FileError::AccessDenied;
  // An identifier that couldn't be stored would be a different one after a restart, so an empty
  // string is returned instead.
  EXPECT_EQ(DeviceIdentifier(), "");
  files.writeError = FileError::None;
  const std::string identifier = DeviceIdentifier();
  EXPECT_NE(identifier, "");
  NewWorld();
  EXPECT_EQ(DeviceIdentifier(), identifier);
}

TEST_F(StorageTest, TheDiskReplacesFilesWholeAndNamesItsErrors) {
  std::string folder = testing::TempDir() + "storage_XXXXXX";
  // mkdtemp writes the folder's real name over the X's, so the string must be modifiable.
  ASSERT_TRUE(mkdtemp(folder.data()));
  std::string contents;
  EXPECT_EQ(disk.Read(folder + "/a", contents), FileError::NotFound);
  EXPECT_NE(disk.Write(folder + "/missing/a", "x"), FileError::None);
  EXPECT_EQ(disk.Write(folder + "/a", "a long text"), FileError::None);
  // Shorter than what was there, so any rest of the old text would show. The listing below also
  // proves that no temporary file is left behind.
  EXPECT_EQ(disk.Write(folder + "/a", "short"), FileError::None);
  EXPECT_EQ(disk.Read(folder + "/a", contents), FileError::None);
  EXPECT_EQ(contents, "short");
  EXPECT_THAT(disk.List(folder), testing::ElementsAre("a"));

  // Extends the file to one byte over the limit without writing that much data.
  std::filesystem::resize_file(folder + "/a", FileSystem::kMaxFileBytes + 1);
  EXPECT_EQ(disk.Read(folder + "/a", contents), FileError::TooLarge);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine
