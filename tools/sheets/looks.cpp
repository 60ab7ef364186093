/*
 * Draws the sheets of things that stand still: footballers, faces, kits, emblems, previews and
 * trophies. Solid models go through a Studio, which is aimed and then shot once for each cell.
 * Flat sprites go through Gallery, which lays them all out on one canvas and takes a single
 * screenshot, so its callers must keep an OffscreenWorld alive around it.
 */
#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "players/catalogues/team_database.h"
#include "tools/sheets/sheets.h"
#include "tools/sheets/studio.h"

namespace Torvesk::Kestrova::Sheets {
namespace {

constexpr Vector3 kMiddleOfBody = {0, 1.88f, 0};
constexpr float kWholeBody = 4;

// Lowers the arms and turns the thighs out slightly. The sign mirrors the angles that differ
// between sides, so the right upper arm rolls by -32 degrees and the left by 32.
void StandAtEase(const FootballerBody& body) {
  for (const auto& [side, sign] : {std::pair<std::string, float>{"Right", 1}, {"Left", -1}}) {
    body.Joint("upperArm" + side).SetLocalEulerAngles({4, 0, -32 * sign});
    body.Joint("forearm" + side).SetLocalRotation(Quaternion::AngleAxis(-18, Vector3(1, sign, 0).Normalized()));
    body.Joint("thigh" + side).SetLocalEulerAngles({0, 8 * sign, 2 * sign});
  }
}

Image Gallery(int columns, float cell, const std::vector<SpritePtr>& pictures) {
  // Rounds up so that a part-filled last row still gets its space: 25 pictures in 10 columns need
  // (25 + 9) / 10 = 3 rows.
  const int rows = (std::ssize(pictures) + columns - 1) / columns;
  World::Current().SetScreenSize(Vector2(columns, rows) * cell);
  Node::Create("camera").Add<Camera>()->backgroundColor = Color::Hex(0x12224D);
  Node& canvas = *Node::Create("gallery").Add<Canvas>()->node;
  for (int i = 0; i < std::ssize(pictures); ++i) {
    auto* image = canvas.AddChild<UiImage>("picture");
    image->sprite = pictures[i];
    // Anchored to the canvas's top left corner, hence the negative y below. With 10 columns of
    // 180, picture 12 is centred at (450, -270).
    image->rect->SetAnchors({0, 1}, {0, 1});
    image->rect->SetSize(Vector2::kOne * cell * 0.94f);
    const auto column = i % columns, row = i / columns;
    image->rect->SetAnchoredPosition(Vector2(column + 0.5f, -(row + 0.5f)) * cell);
  }
  return RenderScene::Current().Screenshot();
}

}  // namespace

Image CloseUp() {
  Studio studio({330, 820});
  Image sheet = studio.BlankSheet(6, 1);
  const FootballerBody body = studio.AddFootballer(5, 9);
  StandAtEase(body);
  int column = 0;
  for (const float bearing : {0, 90, 180, -40, 20, 160}) {
    // The first four pictures use the body's own threshold. For the last two it is infinite, which
    // no finite measure can reach, so the other detail level is drawn.
    if (column == 4) body.detailLevels->detailedFrom = Math::kInfinity;
    studio.Aim(kMiddleOfBody, kWholeBody, bearing);
    studio.Shoot(sheet, column++, 0);
  }
  return sheet;
}

Image Faces() {
  constexpr int kColumns = 8, kRows = 3;
  constexpr float kBearings[] = {0, 28, -28, 0, 65, -20, 20, -110};
  Studio studio({240, 300});
  Image sheet = studio.BlankSheet(kColumns, kRows);
  for (int i = 0; i < kColumns * kRows; ++i) {
    // Roster places run from 1 to 10 and skip 0, which would put the goalkeeper's jersey on the
    // model.
    const FootballerBody body = studio.AddFootballer(i + 1, 1 + i % 10, i + 1);
    StandAtEase(body);
    // The extra i / kColumns shifts the bearings by one in each row, so a column does not repeat
    // an angle: picture 0 uses 0 degrees and picture 8, right below it, uses 28.
    studio.Aim({0, 3.35f, 0}, 0.95f, kBearings[(i + i / kColumns) % kColumns]);
    studio.Shoot(sheet, i % kColumns, i / kColumns);
    // Each footballer stands on the same spot, so this one has to go before the next is shot.
    body.root->DestroyNow();
  }
  return sheet;
}

Image LineUp() {
  constexpr int kColumns = 10, kKits = 20;
  Studio studio({180, 380});
  Image sheet = studio.BlankSheet(kColumns, 2 * kKits / kColumns);
  for (int i = 0; i < kKits; ++i) {
    // The roster place starts at 7 and wraps at 11, so i = 4 and i = 15 give place 0 and show a
    // goalkeeper's jersey.
    const FootballerBody body = studio.AddFootballer(i + 1, (i + 7) % 11);
    StandAtEase(body);
    for (const int back : {0, 1}) {
      studio.Aim(kMiddleOfBody, kWholeBody, 12 + 180 * back);
      // Each kit takes two cells, one above the other: kit 13 has its front in column 3 of row 2
      // and its back in row 3.
      studio.Shoot(sheet, i % kColumns, i / kColumns * 2 + back);
    }
    body.root->DestroyNow();
  }
  return sheet;
}

Image Emblems() {
  const OffscreenWorld world;
  std::vector<SpritePtr> emblems;
  for (const TeamDefinition& team : Database::Teams().AllTeams()) emblems.push_back(team.Flag());
  return Gallery(16, 120, emblems);
}

Image Previews() {
  constexpr size_t kShirts = 54;
  const OffscreenWorld world;
  std::vector<SpritePtr> previews;
  // Asking for more shirts than there are teams throws from at().
  for (size_t i = 0; i < kShirts; ++i)
    previews.push_back(Database::Teams().AllTeams().at(i).HomeJersey().RefRenderSprite().Get());
  for (const std::string& path : Assets::List("ball")) {
    if (path.starts_with("ball/icon")) previews.push_back(Assets::Load<Sprite>(path));
  }
  return Gallery(10, 180, previews);
}

Image Trophies() {
  constexpr int kColumns = 7;
  Studio studio({260, 320});
  const std::vector<TrophyDefinition>& trophies = Database::Trophies().AllTrophies();
  Image sheet = studio.BlankSheet(kColumns, (std::ssize(trophies) + kColumns - 1) / kColumns);
  // One aim serves the whole sheet, because the trophies take turns on the same spot and each is
  // hidden once shot.
  studio.Aim({0, 0.25f, 0}, 0.56f, 195, 8);
  for (int i = 0; i < std::ssize(trophies); ++i) {
    auto* renderer = Node::Create("trophy").Add<MeshRenderer>();
    renderer->mesh = trophies[i].Mesh();
    renderer->materials = {trophies[i].Material()};
    studio.Shoot(sheet, i % kColumns, i / kColumns);
    renderer->node->SetActive(false);
  }
  return sheet;
}

}  // namespace Torvesk::Kestrova::Sheets
