/*
 * Tests how edited players, edited teams and owned cosmetics are saved, converted and loaded
 * again, and how the shop's catalogue picks kits by what is owned. A test fills the two stores
 * through their setters or puts JSON files in their place, and then compares the stores' records
 * with the expected text. Files are put down after `Kill` and before the stores are next used, so
 * that the stores load from them.
 */
#include "core/database.h"
#include "engine/data/preferences.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/team_customization_progress.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

class PlayerStores : public ProgressTest {
 protected:
  static TeamCustomizationProgress& Edits() { return *TeamCustomizationProgress::Instance(); }
  static CosmeticsProgress& Owned() { return *CosmeticsProgress::Instance(); }
  // False if the kit was owned already. The id must be in the catalogue, as the result of the
  // search is used unchecked.
  static bool Buy(int id) { return Owned().SetCosmetic(*Database::Shop().GetKitById(id), true); }

  // The edits are saved by a call of their own; the purchases need none to be found again after a
  // restart.
  static void EditAndBuy() {
    Edits().SetPlayer({401, "Zoë", "Brook", 7, 4});
    Edits().SaveProgress();
    Buy(12);
    Buy(1001);
  }
};

// The record that `EditAndBuy` leaves. Team 4 is in it only because the edited player belongs to
// it, hence no captain and no names.
constexpr const char* kEdits =
    R"({"customPlayers":{"401":{"id":401,"firstName":"Zoë","lastName":"Brook","jerseyNumber":7,"teamId":4}},)"
    R"("customTeams":{"4":{"id":4,"captainId":0,"teamName":null,"teamAbbreviation":null}},"version":2})";
constexpr const char* kOwned = R"({"cosmetics":{"12":{"id":12,"type":0},"1001":{"id":1001,"type":2}},"version":2})";

TEST_F(PlayerStores, AConversionThatFindsNothingStillLoadsWhatThePlayerHas) {
  EditAndBuy();
  for (const bool oldSave : {true, false}) {
    // Each conversion meets stores that start from their files, and in the second round from
    // whatever the first one left there.
    Restart();
    oldSave ? TeamCustomizationProgress::CreateFromOldSave() : TeamCustomizationProgress::CreateFromOldFormat();
    oldSave ? CosmeticsProgress::CreateFromOldSave() : CosmeticsProgress::CreateFromOldFormat();
    EXPECT_EQ(ToJson(Edits().save), kEdits);
    EXPECT_EQ(ToJson(Owned().save), kOwned);
  }
}

TEST_F(PlayerStores, BareMapsOfEarlyReleasesAreConverted) {
  for (const bool byMigration : {true, false}) {
    // Otherwise the second round would find the files that the first has already converted.
    files.files.clear();
    Kill();
    PutFile("cosmeticsProgress", R"({"12":{"id":12,"type":0},"1001":{"id":1001,"type":2}})");
    PutFile("teamCustomizationProgress",
            R"({"401":{"id":401,"firstName":"Zoë","lastName":"Brook","jerseyNumber":7,"teamId":4}})");
    PutFile("teamCustomizationProgressTeams", "{}");
    // Without these calls the stores must convert the bare maps by themselves when they are first
    // used below.
    if (byMigration) {
      TeamCustomizationProgress::CreateFromOldSave();
      CosmeticsProgress::CreateFromOldSave();
    }
    // The file of teams was empty: team 4 comes from the player's own `teamId`.
    EXPECT_EQ(ToJson(Edits().save), kEdits);
    EXPECT_EQ(ToJson(Owned().save), kOwned);
    // Version 2 from each store. This is read last, because in the second round it is the use of
    // the stores above that converts them.
    EXPECT_EQ(GameData::GetIntOr("cosmeticsVersion") + GameData::GetIntOr("teamCustomizationVersion"), 4);
  }
}

// Only a record that keeps no team at all is from before teams were kept: it gains its players' teams and is written
// back at once. A record with any team is left as it is, even where a player's team is missing.
TEST_F(PlayerStores, TeamsOfEditedPlayersAreAddedOnlyToARecordWithoutTeams) {
  constexpr const char* kPlayers =
      R"({"401":{"id":401,"firstName":"Zoë","lastName":"Brook","jerseyNumber":7,"teamId":4},)"
      R"("502":{"id":502,"firstName":"","lastName":"Vale","jerseyNumber":0,"teamId":5}})";
  constexpr const char* kTeam5 = R"("5":{"id":5,"captainId":502,"teamName":null,"teamAbbreviation":null})";
  // The version in the preferences tells whether the record was written back: 2 if it was, 0 if
  // the key is still missing.
  const struct {
    std::string teams;
    std::vector<int> edited;
    int savedVersion;
  } cases[] = {
      {"{}", {4, 5}, 2},
      {std::string("{") + kTeam5 + "}", {5}, 0},
  };
  for (const auto& c : cases) {
    files.files.clear();
    Kill();
    // A version left by the first case could pass for a write in the second.
    Preferences::DeleteKey("teamCustomizationVersion");
    PutFile("teamCustomizationProgress",
            std::string(R"({"customPlayers":)") + kPlayers + R"(,"customTeams":)" + c.teams + R"(,"version":2})");
    std::vector<int> edited;
    // Asking for a team also makes the store load, so this has to come before the look at the
    // saved version.
    for (const int team : {4, 5})
      if (Edits().IsTeamEdited(team)) edited.push_back(team);
    EXPECT_EQ(edited, c.edited) << c.teams;
    EXPECT_EQ(GameData::GetIntOr("teamCustomizationVersion"), c.savedVersion) << c.teams;
  }
}

TEST_F(PlayerStores, AnEmptyNewestFileFallsBackOnTheOtherOne) {
  for (const char* json : {"null", "{}"}) {
    Kill();
    PutFile("cosmeticsProgress", json);
    PutFile("cosmeticsProgress-1", kOwned);
    // Index 0 points to the file without a suffix, the one that holds nothing here, so the record
    // has to come from the "-1" file.
    Preferences::SetInt("cosmeticsProgressIndex", 0);
    EXPECT_EQ(ToJson(Owned().save), kOwned) << json;
  }
}

TEST_F(PlayerStores, TheDearestKitForSaleFollowsTheOwnedOnes) {
  const ShopDatabase& shop = Database::Shop();
  EditAndBuy();
  EXPECT_FALSE(Buy(12));
  std::vector<const TeamJersey*> kits;
  std::vector<int> ids;
  // True means that a kit is still for sale. It follows the owned kits in `kits` but has no entry
  // in `ids`, so with two kits owned it stands at index 2.
  EXPECT_TRUE(shop.GetAllUnlockedKits(kits, ids, false));
  EXPECT_THAT(ids, testing::ElementsAre(12, 1001));
  EXPECT_EQ(kits.at(2), &shop.GetKitById(11)->Kit());

  for (const CosmeticDefinition& kit : shop.AllCosmetics()) Buy(kit.ID());
  // The same lists are passed again with the earlier results in them. Their sizes agree only if
  // the call empties them first, since `kits` was one longer.
  EXPECT_FALSE(shop.GetAllUnlockedKits(kits, ids, false));
  EXPECT_EQ(kits.size(), ids.size());
}

// The kit held out as the next one to buy: the dearest kit for sale that has a picture, the first of equals.
TEST_F(PlayerStores, TheLockedKitIsTheFirstOfTheDearestForSale) {
  ShopDatabase shop;
  ASSERT_TRUE(FromJson(R"({"cosmetics":[{"id":1,"type":"Kit","price":500,"kit":{"refTexture":"a"}},)"
                       R"({"id":2,"type":"Kit","price":900,"kit":{"refTexture":"b"}},)"
                       R"({"id":3,"type":"Kit","price":900,"kit":{"refTexture":"c"}},)"
                       R"({"id":4,"type":"Kit","price":1200},)"
                       R"({"id":5,"type":"Energy","price":2000},)"
                       R"({"id":6,"type":"Kit","price":0,"kit":{"refTexture":"d"}}]})",
                       shop));
  // What is bought adds up from round to round. With nothing owned, 2 comes before 3 at the same
  // price of 900; then 3 is next, then 1 at 500, then none. Kit 4 costs more but has no picture, 5
  // is not a kit, and 6 has no price.
  for (const auto& [owned, locked] : {std::pair{0, 2}, {2, 3}, {3, 1}, {1, 0}}) {
    if (owned) Owned().SetCosmetic(*shop.GetKitById(owned), false);
    EXPECT_EQ(shop.GetLockedExpensiveKit(), locked ? &shop.GetKitById(locked)->Kit() : nullptr) << owned;
  }
}

TEST_F(PlayerStores, AnEditedPlayerMarksHisTeamAndATeamsEditsStayUntilUndone) {
  Edits().SetPlayer({401, "Zoë", "Brook", 7, 4});
  EXPECT_TRUE(Edits().IsTeamEdited(4));
  Edits().SetTeam(9, 901, "Brookside", "BRK");
  Edits().SaveProgress();
  Restart();
  EXPECT_TRUE(Edits().IsTeamEdited(4));
  const TeamCustomizationTeam* team = Edits().GetTeamById(9);
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->CaptainId(), 901);
  EXPECT_EQ(team->TeamName(), "Brookside");
  EXPECT_EQ(team->TeamAbbreviation(), "BRK");

  // The removal has to last through a save as well, and must not touch team 4, which is marked by
  // its player.
  Edits().RemoveTeam(9);
  Edits().SaveProgress();
  Restart();
  EXPECT_FALSE(Edits().IsTeamEdited(9));
  EXPECT_TRUE(Edits().IsTeamEdited(4));
}

// What a catalogue leaves out: a kit is not new, an exclusive kit has no price and so is not for sale, and every
// product is found by its id, the first one too.
TEST(ShopCatalogue, MembersLeftOutTakeTheirPlainMeaning) {
  ShopDatabase shop;
  ASSERT_TRUE(FromJson(R"({"cosmetics":[{"id":1,"type":"Kit","price":3500},)"
                       R"({"id":2,"type":"Kit","price":4000,"isNew":true}],)"
                       R"("exclusives":[{"id":1001,"type":"ExclusiveKit"}]})",
                       shop));
  // One search covers both lists: 1 and 2 are among the cosmetics, 1001 among the exclusives.
  for (const int id : {1, 2, 1001}) {
    ASSERT_NE(shop.GetKitById(id), nullptr) << id;
    EXPECT_EQ(shop.GetKitById(id)->ID(), id);
  }
  // An id that is not there gives null, not the first product.
  EXPECT_EQ(shop.GetKitById(0), nullptr);
  EXPECT_FALSE(shop.GetKitById(1)->IsNew());
  EXPECT_TRUE(shop.GetKitById(2)->IsNew());
  EXPECT_LE(shop.GetKitById(1001)->Price(), 0);
}

TEST_F(PlayerStores, SurviveSavesThatMakeNoSense) {
  // The stores' good records are taken when the list below is built, so they must have something
  // in them by then.
  EditAndBuy();
  PlayOnNonsense({{Edits(), "teamCustomizationProgress"}, {Owned(), "cosmeticsProgress"}}, [] {
    std::vector<const TeamJersey*> kits;
    std::vector<int> ids;
    Database::Shop().GetAllUnlockedKits(kits, ids, true);
    // A spoilt id such as 9999 may name no kit in the catalogue; it must not turn up as a null
    // entry.
    EXPECT_THAT(kits, testing::Each(testing::NotNull()));
    EditAndBuy();
  });
}

}  // namespace
}  // namespace Torvesk::Kestrova
