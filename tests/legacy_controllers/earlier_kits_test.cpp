/*
 * Checks the looks of first and second generation footballers in an opened quick match: kits,
 * gloves, skin, the captain's armband and the cameras that print the shirts. The fixture sets the
 * generation before it orders the match, and the tests then only read what the dressed players and
 * the printers hold. Textures are compared as pointers, so equal means the same texture object,
 * not a similar picture.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "players/appearance/kit_element.h"
#include "players/appearance/player_name_render.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "players/soccer_player.h"
#include "scenes/players/footballer_body.h"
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
    // The setting outlives the fixture, so without this a later test in the same process would
    // start with this parameter's generation.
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
  // The loop above compares each man's parts with his front one, so from here the front one stands
  // for his whole kit.
  EXPECT_NE(KitOn(home).front(), KitOn(away).front());
  EXPECT_NE(KitOn(home).front(), KitOn(homeKeeper).front());
  EXPECT_NE(KitOn(away).front(), KitOn(awayKeeper).front());
  // Team mates share theirs.
  EXPECT_EQ(KitOn(home).front(), KitOn(*game->teamA->GetPlayer(8)).front());
}

/// The textures on the parts of his body of that kind.
std::vector<TexturePtr> TexturesOn(const SoccerPlayer& player, KitElementType type) {
  std::vector<TexturePtr> textures;
  // Dressing takes the elements off the parts, which keep the elements' names.
  const std::vector<KitElement>& elements = FootballerSettings()->elements;
  // Goes through the child renderers and not bodyRenderers, so that parts outside the kit, such as
  // gloves and heads, can be found too.
  for (const SkinnedMeshRenderer* part : player.node->GetAllInChildren<SkinnedMeshRenderer>()) {
    // A renderer whose node name matches no element is skipped, and a kind without parts gives an
    // empty list, so callers check the size before they use front().
    const auto element = std::ranges::find(elements, part->node->name, &KitElement::name);
    if (element != elements.end() && element->type == type) textures.push_back(part->SharedMaterial()->MainTexture());
  }
  return textures;
}

TEST_P(EarlierKitsTest, KeepersKeepTheirGlovesOutOfTheKit) {
  for (const Team* team : {game->teamA.Get(), game->teamB.Get()}) {
    const SoccerPlayer& keeper = *team->players[0];
    const std::vector<TexturePtr> gloves = TexturesOn(keeper, KitElementType::Gloves);
    ASSERT_FALSE(gloves.empty());
    for (const TexturePtr& glove : gloves) EXPECT_NE(glove, KitOn(keeper).front());
  }
}

TEST_P(EarlierKitsTest, SecondGenerationArmsLegsAndHandsWearTheSkinOfTheirFace) {
  if (GetParam() != PlayerGeneration::Second) GTEST_SKIP() << "the first generation wears no faces";
  for (const SoccerPlayer* player :
       {game->teamA->GetPlayer(5), game->teamB->GetPlayer(7), game->teamB->players[0].Get()}) {
    const std::vector<TexturePtr> face = TexturesOn(*player, KitElementType::Head);
    // The one head texture is the reference for all the limbs below, so a second head would leave
    // it ambiguous.
    ASSERT_EQ(face.size(), 1u);
    ASSERT_TRUE(face.front());
    std::vector<TexturePtr> skin = TexturesOn(*player, KitElementType::Legs);
    for (const KitElementType bare : {KitElementType::Arms, KitElementType::Hands}) {
      for (const TexturePtr& part : TexturesOn(*player, bare)) skin.push_back(part);
    }
    ASSERT_FALSE(skin.empty());
    for (const TexturePtr& part : skin) EXPECT_EQ(part, face.front());
  }
}

TEST_P(EarlierKitsTest, OnlyTheSecondGenerationsCaptainWearsTheArmband) {
  for (const Team* team : {game->teamA.Get(), game->teamB.Get()}) {
    int banded = 0;
    for (const SoccerPlayer* player : team->players) {
      if (GetParam() == PlayerGeneration::First) {
        EXPECT_FALSE(player->captainRenderer);
        continue;
      }
      ASSERT_TRUE(player->captainRenderer);
      // Painted as the sleeves under it are.
      EXPECT_TRUE(std::ranges::find(player->bodyRenderers, player->captainRenderer) != player->bodyRenderers.end());
      // Each player here has an armband renderer, and only an enabled one counts. The sum over the
      // team catches a missing captain as well as a second one.
      if (player->captainRenderer->IsEnabled()) ++banded;
    }
    EXPECT_EQ(banded, GetParam() == PlayerGeneration::First ? 0 : 1);
  }
}

/// Whether the camera's picture takes in that point. Half as wide again as a square picture, to be safe.
bool Photographs(const Camera& camera, Vector3 point) {
  // In the camera's own space x and y are offsets from its line of sight and z is depth, so z > 0
  // drops points behind it. With an orthographicSize of 2 the reach is 3: an x of 2.9 counts as
  // seen, 3.1 does not.
  const Vector3 seen = camera.node->InverseTransformPoint(point);
  const float reach = camera.orthographicSize * 1.5f;
  return std::abs(seen.x) <= reach && std::abs(seen.y) <= reach && seen.z > 0 && seen.z <= camera.farClip;
}

TEST_P(EarlierKitsTest, EachPrinterPhotographsOnlyItsOwnSheets) {
  // The keepers' shirts are printed apart: a camera that saw both sheets printed a keeper's name over each player's.
  const PlayerNameRender &field = *game->playerNameRender, &keepers = *game->playerNameRenderOld;
  ASSERT_NE(&field, &keepers);
  // Checked both ways round, since one camera may miss the other's sheets while the other still
  // takes in the first's.
  for (const auto& [printer, other] : {std::pair{&field, &keepers}, std::pair{&keepers, &field}}) {
    for (const PlayerNameRender::Side* side : {&printer->homeSide, &printer->awaySide}) {
      EXPECT_TRUE(Photographs(*side->renderCamera, side->playerNumber->node->Position()));
      for (const PlayerNameRender::Side* theirs : {&other->homeSide, &other->awaySide}) {
        for (const UiText* print : {theirs->playerName.Get(), theirs->playerNumber.Get()})
          EXPECT_FALSE(Photographs(*side->renderCamera, print->node->Position()));
      }
    }
  }
}

// The last argument names the tests by generation. It calls everything but First "Second", so a
// further value here needs a name of its own: GoogleTest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Generations, EarlierKitsTest,
                         testing::Values(PlayerGeneration::First, PlayerGeneration::Second),
                         [](const auto& info) { return info.param == PlayerGeneration::First ? "First" : "Second"; });

}  // namespace
}  // namespace Torvesk::Kestrova
