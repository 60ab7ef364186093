/*
 * Tests the printer that draws names on shirts, portraits of players and pictures of jerseys, by
 * reading the finished textures back and looking at their pixels. A test makes its request first,
 * then steps the world so that the cameras can draw, and only then reads. The colours are chosen
 * so that a print from the wrong side or the wrong moment shows up as pixels of a colour that
 * should not be there. Several tests also check that the printer has put away its canvas, cameras
 * or model afterwards.
 */
#include "core/database.h"
#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "players/appearance/kit_layout.h"
#include "players/appearance/mug_shot_player.h"
#include "players/appearance/player_name_render.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/team.h"
#include "scenes/players/footballer_body.h"
#include "scenes/players/name_render_prefab.h"
#include "scenes/players/player_prefabs.h"
#include "tests/engine/support/render_test.h"

namespace Torvesk::Kestrova {
namespace {

// Names for the bare bool by which the printer tells its two sides apart.
constexpr bool kHome = true;
constexpr bool kAway = false;
constexpr int kClubId = 5;

class NameRenderTest : public RenderTest {
 protected:
  static Image Read(const Texture& texture) {
    return *RenderScene::Current().ReadBack(texture, texture.Width(), texture.Height());
  }

  /// How many pixels of a shirt panel have this colour.
  static int Count(const Texture& print, const KitLayout::Patch& panel, Color ink) {
    // Read once before the loops, as a read fetches the whole texture.
    const Image image = Read(print);
    int count = 0;
    for (int y = panel.y; y < panel.y + panel.height; ++y) {
      for (int x = panel.x; x < panel.x + panel.width; ++x)
        count += testing::Value(image.At(x, y).ToColor(), LooksLike(ink));
    }
    return count;
  }

  // A player of the club ready to be portrayed. The team gets its definition before the player is
  // set up with it, since both his roster entry and his shirt come from that club. The face is
  // looked up by the player's own id, so the head material and the head element belong together.
  Ref<SoccerPlayer> DressedPlayer() {
    Team* team = Node::Create("team").Add<Team>();
    team->teamDefinition = Database::Teams().GetTeamById(kClubId);
    const Ref<SoccerPlayer> player = Prefab<SoccerPlayer>(Prefabs::FieldPlayer).Instantiate();
    player->SetupData(team, 9, Database::Players().GetPlayersByTeamId(kClubId).at(9));
    const FaceDefinition& face = *Database::Faces().FirstUsableFace({player->PlayerDef()->FaceId()});
    const KitMaterials own = FootballerMaterials(face, team->teamDefinition->HomeJersey().RefTexture().Get());
    player->SetMaterials(own.head, own.boots, nullptr, own.skin, own.kit);
    player->SetupKitElements(*FootballerSettings(), true, true, false, face.HeadElementId());
    return player;
  }

  Ref<PlayerNameRender> printer = Prefab<PlayerNameRender>(PlayerNameRenderPrefab).Instantiate();
  // Filled in by GetMaterial and kept here, so the prints can still be read after the cameras are
  // off.
  std::shared_ptr<RenderTexture> homePrint, awayPrint;
};

TEST_F(NameRenderTest, EachSidePrintsItsOwnBackAndKeepsIt) {
  printer->SetRenderCameraActive(true);
  printer->SetTextColors(Color::kRed, kHome, true);
  printer->SetTextColors(Color::kBlue, kAway, true);
  // A name of 25 characters on one side and one of two on the other.
  const auto material = printer->GetMaterial(kHome, "SCHWARZENBERGER-LINDQVIST", 88, homePrint);
  printer->GetMaterial(kAway, "LI", 7, awayPrint);
  Step();
  // As a team does between its keeper and its field players: the new colour is not for the print just made.
  printer->SetTextColors(Color::kGreen, kHome, true);
  // The cameras are still on, so a print that followed the new colour would turn green here.
  Step();
  printer->SetRenderCameraActive(false);
  Step(3);

  EXPECT_EQ(material->GetTexture("_Detail"), homePrint);
  EXPECT_GT(Count(*homePrint, KitLayout::kBack, Color::kRed), 1000);
  EXPECT_GT(Count(*awayPrint, KitLayout::kBack, Color::kBlue), 500);
  // Counts cannot be negative, so a sum of 0 means that all three are 0: no name on the front,
  // none of the other side's blue and none of the later green.
  EXPECT_EQ(Count(*homePrint, KitLayout::kFront, Color::kRed) + Count(*homePrint, KitLayout::kBack, Color::kBlue) +
                Count(*homePrint, KitLayout::kBack, Color::kGreen),
            0);
  EXPECT_FALSE(printer->canvas->IsEnabled() || printer->homeSide.renderCamera->IsEnabled() ||
               printer->awaySide.renderCamera->IsEnabled());
}

TEST_F(NameRenderTest, QuickPrintsInConsecutiveFramesAreAllDrawn) {
  std::vector<std::shared_ptr<RenderTexture>> prints;
  // The lambda captures nothing and takes what it needs as parameters, because a coroutine copies
  // its parameters into its frame but not the closure's captures. The list of prints lives until
  // the end of the test.
  const auto printEachFrame = [](PlayerNameRender* render, decltype(prints)* made) -> Routine {
    for (const bool side : {kHome, kHome, kAway}) {
      // Each request comes in the frame in which the last one's camera is switched off.
      co_await NextFrame();
      // A fresh copy of the default texture for each request, so that a later print cannot cover
      // an earlier one that was never drawn. The home side comes twice in a row, then the side
      // changes.
      render->SetTargetTexture(made->emplace_back(render->defaultTexture->Copy()), side);
      render->SetTextColors(Color::kRed, side, false);
      render->UpdatePlayerName("MOSS", "10", side, kClubId, false);
    }
  };
  printer->StartRoutine(printEachFrame(printer, &prints));
  Step(6);

  // Without this an empty list would pass the loop below.
  ASSERT_EQ(prints.size(), 3u);
  for (const auto& print : prints) EXPECT_GT(Count(*print, KitLayout::kBack, Color::kRed), 1000);
  EXPECT_FALSE(printer->canvas->IsEnabled());
}

TEST_F(NameRenderTest, APortraitShowsThePlayerOnAClearGround) {
  std::shared_ptr<RenderTexture> portrait;
  EXPECT_FALSE(printer->GetMugShot(nullptr, portrait, true));

  const Ref<SoccerPlayer> player = DressedPlayer();
  EXPECT_EQ(player->node->Get<LodGroup>()->Level(1).at(0)->node->name, "LowPoly");
  // As the generator is copied beforehand, a portrait that used up a random number of the game
  // would show in the next comparison.
  RandomGenerator expected = Random::Generator();
  ASSERT_TRUE(printer->GetMugShot(player, portrait, true));
  EXPECT_EQ(Random::Generator().Next(), expected.Next());
  Step(3);

  const Image picture = Read(*portrait);
  // A corner beside the head must be transparent, while the chest has the strong red of the home
  // shirt.
  EXPECT_THAT(PixelAt(picture, {0.05f, 0.9f}), LooksLike(Color::kClear));
  const Color chest = PixelAt(picture, {0.5f, 0.05f});
  EXPECT_GT(chest.r, 2 * chest.b);
  EXPECT_FALSE(printer->playerModelGen3->node->IsActive());
}

TEST_F(NameRenderTest, AJerseyPictureLeavesTheMaterialAsItWas) {
  Step();
  // Held here together with its texture, because the printer is destroyed before the last check.
  // The material must then show its first texture again and not the keeper's, which was put on for
  // the picture.
  const std::shared_ptr<Material> material = printer->jerseyMat;
  const std::shared_ptr<Texture> before = material->MainTexture();
  std::shared_ptr<RenderTexture> picture;
  ASSERT_TRUE(printer->MakeJerseyRender(Assets::Load<Texture>("kits/keeper_1.png"), picture, true));
  printer->StartRoutine(printer->DisableJerseyRender());
  Step(3);

  const Color cloth = PixelAt(Read(*picture), {0.5f, 0.5f});
  EXPECT_GT(cloth.g, 2 * cloth.b);
  printer->node->DestroyNow();
  EXPECT_EQ(material->MainTexture(), before);
}

}  // namespace
}  // namespace Torvesk::Kestrova
