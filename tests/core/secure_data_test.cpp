#include "core/store/secure_data.h"

#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class SecureDataTest : public GameTest {
 protected:
  /// The store's files among those changed since then.
  std::vector<std::string> StoreChangedSince(const std::map<std::string, std::string>& before) const {
    std::vector<std::string> changed = ChangedSince(before);
    std::erase_if(changed, [](const std::string& name) { return !name.ends_with(".krl"); });
    return changed;
  }
};

// The wallet and the energy bar save the store after every change and whenever they save again: only a change may
// reach the disk, and each one does.
TEST_F(SecureDataTest, OnlyAChangedStoreIsWritten) {
  SecureData& store = *SecureData::Instance();
  ASSERT_EQ(store.LoadResponse(), DataEncryptorResponse::NewFile);
  EXPECT_TRUE(store.Save());
  EXPECT_THAT(StoreChangedSince({}), IsEmpty()) << "nothing has changed yet";

  for (const int coins : {40, 65}) {
    const std::map<std::string, std::string> before = files.files;
    store.SetInt("currencyKey", coins);
    EXPECT_TRUE(store.Save());
    EXPECT_THAT(StoreChangedSince(before), ElementsAre(MatchesRegex("data/wallet.*"))) << coins;

    const std::map<std::string, std::string> saved = files.files;
    EXPECT_TRUE(store.Save());
    EXPECT_THAT(ChangedSince(saved), IsEmpty()) << "saved again after " << coins;
  }
  Restart();
  EXPECT_EQ(SecureData::Instance()->GetInt("currencyKey", 0), 65);
}

}  // namespace
}  // namespace Torvesk::Kestrova
