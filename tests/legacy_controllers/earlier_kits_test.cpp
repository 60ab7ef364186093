#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "players/soccer_player.h"
#include "scenes/players/player_prefabs.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

/// A quick match of earlier footballers, dressed as the match dresses them.
class EarlierKitsTest : public MatchTest, public testing::WithParamInterface<PlayerGeneration> {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Prefabs::MatchGeneration() = GetParam();
    OrderQuickMatch();
    OpenMatch();
  }
  void TearDown() override {
    Prefabs::MatchGeneration() = PlayerGeneration::Third;
    MatchTest::TearDown();
  }

  /// The kit texture on each part of his body that the kit covers.
  static std::vector<TexturePtr> KitOn(const SoccerPlayer& player) {
    std::vector<TexturePtr> kit;
    for (const MeshRenderer* part : player.bodyRenderers) kit.push_back(part->SharedMaterial()->MainTexture());
    return kit;
  }
};

TEST_P(EarlierKitsTest, EachTeamAndEachKeeperWearsItsOwnKitOnEveryPart) {
  const SoccerPlayer &home = *game->teamA->GetPlayer(5), &away = *game->teamB->GetPlayer(5);
  const SoccerPlayer &homeKeeper = *game->teamA->players[0], &awayKeeper = *game->teamB->players[0];
  for (const SoccerPlayer* player : {&home, &away, &homeKeeper, &awayKeeper}) {
    const std::vector<TexturePtr> kit = KitOn(*player);
    ASSERT_FALSE(kit.empty());
    ASSERT_TRUE(kit.front());
    // The shirt, the shorts and the socks are one kit.
    for (const TexturePtr& part : kit) EXPECT_EQ(part, kit.front());
  }
  EXPECT_NE(KitOn(home).front(), KitOn(away).front());
  EXPECT_NE(KitOn(home).front(), KitOn(homeKeeper).front());
  EXPECT_NE(KitOn(away).front(), KitOn(awayKeeper).front());
  // Team mates share theirs.
  EXPECT_EQ(KitOn(home).front(), KitOn(*game->teamA->GetPlayer(8)).front());
}

INSTANTIATE_TEST_SUITE_P(Generations, EarlierKitsTest,
                         testing::Values(PlayerGeneration::First, PlayerGeneration::Second),
                         [](const auto& info) { return info.param == PlayerGeneration::First ? "First" : "Second"; });

}  // namespace
}  // namespace Torvesk::Kestrova
