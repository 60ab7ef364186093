#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/entries.h"

namespace Torvesk::Kestrova::Fuzz {
namespace {

namespace fs = std::filesystem;

class ReplayTest : public testing::TestWithParam<Entry> {};

/// Every input that once broke a reader is replayed through the same entry as its fuzzer's. A damaged file from
/// outside the game must be recovered from with a warning: never an error, and never in silence.
TEST_P(ReplayTest, EveryCaseStillLoads) {
  const Entry& entry = GetParam();
  const fs::path folder = fs::path(KESTROVA_FUZZ_CASES) / entry.name;
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  int cases = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    std::ifstream stream(file.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    const Outcome outcome = entry.run({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (entry.fromOutside) {
      EXPECT_THAT(outcome.errors, testing::IsEmpty()) << file.path().filename();
      EXPECT_THAT(outcome.warnings, testing::Not(testing::IsEmpty())) << file.path().filename() << " went unnoticed";
    }
    ++cases;
  }
  EXPECT_GT(cases, 0) << "no case in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Readers, ReplayTest, testing::ValuesIn(Entries().begin(), Entries().end()),
                         [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Torvesk::Kestrova::Fuzz
