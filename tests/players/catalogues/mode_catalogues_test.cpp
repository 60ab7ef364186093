/*
 * Cross-checks the game's content tables against one another: an id stored in one catalogue has to
 * resolve in the catalogue it points to, and texts meant for the player have to be translated. The
 * helpers build on each other, from single texts up to a ranked level, and the Check functions
 * apply them to one area of the game at a time. A failed ASSERT leaves only the function it stands
 * in, so the caller goes on with its next entry. The first test runs the Check functions one after
 * another, while the second pins a few cup texts to exact keys.
 */
#include <set>

#include "career/model/career_database.h"
#include "challenges/model/achievement_database.h"
#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/daily_quests_database.h"
#include "challenges/model/trophy_database.h"
#include "core/core.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "cups/model/cup_progress.h"
#include "engine/data/text.h"
#include "match/stadium/stadium_database.h"
#include "players/catalogues/saved_fields.h"
#include "practice/model/pratcise_database.h"
#include "realcareer/model/real_career_database.h"
#include "realcareer/model/season_objectives_database.h"
#include "teams_shop/model/shop_database.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::SizeIs;
using ModeCatalogues = ProgressTest;

// Both sides go through ToUpper, so the placeholder for a missing translation is caught in
// whatever case a getter returns it. An empty text fails too. The array's type is deduced from the
// arguments, so a call needs at least one text.
template <class... Texts>
void ExpectTranslated(const Texts&... texts) {
  EXPECT_THAT((std::array{ToUpper(texts)...}),
              testing::Each(testing::Not(testing::AnyOf("", ToUpper(Loc::kNotTranslated)))));
}

// Takes the base definition, so career levels and challenge levels share it. The practice is an
// ASSERT because the lines below dereference it.
void ExpectPlayable(const BaseCareerDefinition& level) {
  const PratciseDefinition* pratcise = Database::Pratcises().GetPratciseById(level.PratciseId());
  ASSERT_TRUE(pratcise);
  EXPECT_TRUE(Database::Stadiums().GetLevelDataById(level.StadiumId()));
  EXPECT_TRUE(pratcise->Logo());
  ExpectTranslated(level.LocalizedTitle(), level.LocalizedLongDescription(), pratcise->Title(), pratcise->Description(),
                   pratcise->DescriptionLong(), pratcise->DescriptionLongSwipe());
  // A practice gets its content in one of two ways. If its match id resolves, both away teams must
  // be known ids; if it doesn't, the practice must name a data path.
  const PratciseMatchDefinition* match = Database::Pratcises().GetPratciseMatchById(pratcise->MatchId());
  EXPECT_TRUE(match ? IsTeamId(match->AwayTeam()) && IsTeamId(match->AwayTeamAlt()) : !pratcise->DataPath().empty());
}

// Goes further than ExpectPlayable, which is content with a path that isn't empty: without a
// positive match id, Data() itself must return something. The path is printed on failure to show
// which asset is concerned.
void ExpectTemplateAndPicture(const CareerDefinition& level) {
  const PratciseDefinition* pratcise = Database::Pratcises().GetPratciseById(level.PratciseId());
  ASSERT_TRUE(pratcise);
  EXPECT_TRUE(pratcise->MatchId() > 0 || pratcise->Data()) << pratcise->DataPath();
  EXPECT_TRUE(pratcise->Image());
}

void ExpectChallenge(const BaseChallengeDefinition& level) {
  ExpectPlayable(level);
  ASSERT_EQ(level.NumRanks(), 3);
  // Says which way the thresholds run. Score and goal challenges ask for more at each rank, such
  // as 100, 200, 300; for the other types a later rank must not ask for more than the one before,
  // such as 30, 20, 10.
  const bool rising = level.Type() == LevelChallengeType::Score || level.HasType(LevelChallengeTypeFlag::Goals);
  for (int rank = 0; rank < 3; ++rank) {
    // A round trip through both functions. GetRankScore counts ranks from 0 and GetRankByScore
    // from 1, so the score for index 2 must come back as rank 3.
    EXPECT_EQ(level.GetRankByScore(level, level.GetRankScore(level, rank)), rank + 1);
    EXPECT_TRUE(rank == 0 || (level.ranks[rank].threshold > level.ranks[rank - 1].threshold) == rising);
  }
}

void CheckCareer() {
  std::set<int> earlier;
  for (const CareerDefinition& level : Database::Career().AllLevels()) {
    SCOPED_TRACE(level.Name());
    // Parents must come before their children in the list. The level's own id is added only after
    // this check, so a node that names itself or a later node fails, which also rules out cycles.
    // The insert then fails on a duplicate id.
    EXPECT_THAT(level.PreviousNodes(), testing::IsSubsetOf(earlier));
    EXPECT_TRUE(earlier.insert(level.Id()).second);
    // Zero means that no node follows. Otherwise the link must hold from both ends: the next node
    // has to list this one among its previous nodes.
    if (level.NextNodeId() != 0) {
      const CareerDefinition* next = Database::Career().GetLevelDataById(level.NextNodeId());
      EXPECT_TRUE(next && std::ranges::count(next->PreviousNodes(), level.Id()));
    }
    ExpectTranslated(level.LocalizedTitle(), level.LocalizedDescription(), level.LocalizedLabel());
    if (level.IsLevel()) {
      ExpectPlayable(level);
      ExpectTemplateAndPicture(level);
    }
    // Compares two booleans, so it works both ways: a reward node must have a trophy, and a node
    // of another type must not have one.
    EXPECT_EQ(level.Type() == CareerNodeType::Reward,
              Database::Trophies().GetTrophyByCareerId(level.Id(), GameType::Pratcise) != nullptr);
  }
  EXPECT_EQ(Database::Trophies().GetTrophyById(Core::LastBasicsTrophyId)->CareerId(), Core::BasicsLastTrophyNodeId);
}

void CheckCup(CupProgress& cup) {
  // Create comes first because the checks below look up the progress entries and the save that
  // belong to this cup.
  cup.Create();
  for (const CupDefinition& level : cup.Levels().AllLevels()) {
    SCOPED_TRACE(level.Name());
    ASSERT_TRUE(cup.GetProgressById(level.Id()));
    EXPECT_TRUE(level.PreviousNode() == 0 || cup.GetProgressById(level.PreviousNode()));
    if (level.LevelType() == CupNodeType::NormalMode) ExpectChallenge(level);
    // Only group and playoff matches go on to the match lookup. A NormalMode level has had its
    // stadium and practice checked through ExpectChallenge.
    if (level.LevelType() != CupNodeType::GroupMatch && level.LevelType() != CupNodeType::PlayoffMatch) continue;
    EXPECT_TRUE(Database::Pratcises().GetPratciseMatchById(level.MatchId()));
    EXPECT_TRUE(Database::Stadiums().GetLevelDataById(level.StadiumId()));
  }
  // Levels are saved in two lists, and together these must be as long as the catalogue. A level
  // left out of both would make the sum too small.
  EXPECT_EQ(cup.Save()->Items().size() + cup.Save()->Matches().size(), cup.Levels().AllLevels().size());
  EXPECT_TRUE(Database::Trophies().GetTrophyByCareerId(cup.Rules().trophyLevel, cup.gameType));
}

void CheckDailies() {
  const DailyChallengeDatabase& dailies = Database::DailyChallenges();
  // Written out by hand because the ids have gaps: 7 is absent and 72 follows 15. The loop over
  // AllLevels below can't notice a level that has vanished from the table.
  for (const int id : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 72})
    EXPECT_TRUE(dailies.GetLevelDataById(id)) << id;
  for (const DailyChallengeDefinition& level : dailies.AllLevels()) ExpectChallenge(level);
  for (int division = 0; division <= 4; ++division) {
    const DailyChallengeSpecialDefinition* mode = dailies.SpecialModeByDivision(division);
    ASSERT_TRUE(mode && mode->Icon() && Database::Trophies().GetTrophyByChallengeDivision(division));
    ExpectTranslated(mode->LocalizedTitle(), mode->LocalizedLongDescription());
  }
  // The quest ids are walked as an unbroken range between the two constants, so a gap fails the
  // ASSERT and ends this function before the rewards are reached.
  for (int id = Core::QuestMaxNode; id <= Core::QuestHattricks; ++id) {
    const DailyQuestDefinition* quest = Database::DailyQuests().GetQuestDefinition(id, false);
    ASSERT_TRUE(quest && quest->Icon()) << id;
    ExpectTranslated(quest->Title(), Loc::Get(Format("quest_{0}_desc", id)));
    // An active quest with a forced difficulty carries one value, and one without it carries
    // three. Inactive quests are exempt.
    EXPECT_TRUE(!quest->IsActive() || quest->Values().size() == (quest->ForcedDifficulty() > 0 ? 1u : 3u)) << id;
  }
  for (const DailyQuestRewardDefinition& step : Database::DailyQuests().AllRewards()) {
    EXPECT_EQ(step.Type() == DailyQuestRewardType::Kit, Database::Shop().GetExclusiveById(step.KitId()) != nullptr);
  }
}

void CheckHonours() {
  const AchievementDatabase& achievements = Database::Achievements();
  std::size_t listed = 0;
  for (const AchievementCategoryDefinition* category : achievements.AllCategories()) {
    listed += achievements.GetAchievementsByCategory(category->CategoryType()).size();
    EXPECT_TRUE(achievements.GetIcon(static_cast<int>(category->CategoryType())));
  }
  // The sizes of the categories must add up to the full list. An achievement whose category isn't
  // listed would leave the sum short.
  EXPECT_THAT(achievements.AllAchievements(true), SizeIs(listed));
  for (int id = 1; id <= Core::AchievementQatarConsecutiveWinsId; ++id) {
    const AchievementDefinition* achievement = achievements.GetAchievementDefinition(id, true);
    ASSERT_TRUE(achievement && achievement->Icon() && achievement->TotalStages() > 0) << id;
    EXPECT_EQ(achievement->TotalRewardValues(), achievement->TotalStages());
    ExpectTranslated(achievement->LocalizedDescription());
  }
  // Seeded with the special modes' ids before the trophies are added, so a trophy's career id may
  // clash neither with another trophy nor with a special mode.
  std::set<int> nodes;
  for (const auto& mode : Database::DailyChallenges().AllSpecialModes()) nodes.insert(mode.UniqueID());
  for (const TrophyDefinition& trophy : Database::Trophies().AllTrophies()) {
    EXPECT_TRUE(nodes.insert(trophy.CareerId()).second) << trophy.ID();
    EXPECT_TRUE(trophy.AchievementId() == 0 || achievements.GetAchievementDefinition(trophy.AchievementId()));
    EXPECT_TRUE(trophy.Mesh() && trophy.Material() && trophy.Render2D());
    ExpectTranslated(trophy.Title());
  }
}

void CheckClubCareer() {
  using enum RealCareerCosmeticDefinitionType;
  std::vector<int> twins;
  for (const RealCareerCosmeticDefinitionType type : {Logos, Balls, PlayerKits, GoalieKits, Gloves, Boots}) {
    // Id 1 is the default item in each of these types.
    EXPECT_TRUE(Database::RealCareerCosmetics().GetCosmeticById(type, 1)->UseDefault());
    for (const RealCareerCosmeticDefinition& item : Database::RealCareerCosmetics().AllCosmeticsByType(type)) {
      SCOPED_TRACE(item.Name());
      EXPECT_EQ(item.Type(), type);
      // An item needs only some of these textures, so an empty path passes, but a path that is
      // given must exist.
      for (const std::string& path : {item.CosmeticRefTexture().Path(), item.SpriteRefTexture().Path(),
                                      item.Text2DRefTexture().Path(), item.Kit().RefTexture().Path()}) {
        EXPECT_TRUE(path.empty() || Assets::Exists(path)) << path;
      }
      if (!item.IsFromShop()) continue;
      const CosmeticDefinition* product = Database::Shop().GetKitById(item.ShopId());
      ASSERT_TRUE(product && product->BgSprite());
      EXPECT_EQ(product->Price(), item.Price());
      EXPECT_EQ(product->Kit().RefTexture().Path(), item.Kit().RefTexture().Path());
      twins.push_back(product->ID());
    }
  }
  // Each shop item above added one product, so the count must equal the shop's two lists together.
  // A product added to the shop alone would break the match.
  EXPECT_THAT(twins, SizeIs(Database::Shop().AllCosmetics().size() + Database::Shop().AllExclusives().size()));

  for (int slot = 0; slot < 4; ++slot) {
    const RealCareerSeasonObjectiveType type = RealCareerSeasonObjectivesDatabase::GetTypeByIndex(slot);
    for (const RealCareerSeasonObjectiveDefinition& objective :
         Database::SeasonObjectives().GetObjectivesByType(type)) {
      EXPECT_TRUE(objective.Type() == type && objective.Icon());
      ExpectTranslated(objective.LocalizedDescription());
    }
  }
}

TEST_F(ModeCatalogues, EveryIdPointsAtSomething) {
  CheckCareer();
  for (const GameType type : {GameType::Copa, GameType::Euro, GameType::LoC, GameType::Qatar})
    CheckCup(*CupProgress::Of(type));
  CheckDailies();
  CheckHonours();
  CheckClubCareer();
}

TEST_F(ModeCatalogues, CupLevelsTakeTheirTextsFromTheirOwnKeysOrTheCopasSource) {
  struct Case {
    GameType cup;
    int id;
    const char *title, *longDescription, *swipe;
  };
  // The number in a key need not be the level's id: level 2 of the LoC cup reads champions_1. A
  // null swipe key means that the level must return an empty swipe text.
  for (const Case& c : {Case{GameType::Euro, 2, "euro_2_title", "euro_2_long", nullptr},
                        Case{GameType::LoC, 2, "champions_1_title", "champions_1_long", "champions_1_long_swipe"},
                        Case{GameType::Qatar, 2, "qatar_2_title", "qatar_2_long", "qatar_2_long_swipe"}}) {
    const CupDefinition* level = CupProgress::Of(c.cup)->Levels().GetLevelDataById(c.id);
    ASSERT_TRUE(level) << c.title;
    EXPECT_EQ(level->LocalizedTitle(), Loc::Get(c.title));
    EXPECT_EQ(level->LocalizedLongDescription(), Loc::Get(c.longDescription));
    EXPECT_EQ(level->LocalizedLongDescriptionSwipe(), c.swipe ? Loc::Get(c.swipe) : "");
  }
  // The Copa's challenge levels show the texts of the daily challenge that they name.
  const CupDefinition* copa = Database::Copa().GetLevelDataById(7);
  const DailyChallengeDefinition* daily = Database::DailyChallenges().GetLevelDataById(2);
  ASSERT_TRUE(copa && daily);
  EXPECT_EQ(copa->LocalizedTitle(), daily->LocalizedTitle());
  EXPECT_EQ(copa->LocalizedLongDescription(), daily->LocalizedLongDescription());
}

}  // namespace
}  // namespace Torvesk::Kestrova
