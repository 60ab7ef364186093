/*
 * Sets up a small photo studio: an offscreen world with one camera, a light and a printer for
 * shirt names. Callers add a footballer, aim the camera and shoot into a cell of a sheet, as often
 * as they like. Aim stays in force until the next call, and added bodies stay in the world until
 * the caller destroys them.
 */
#include "tools/sheets/studio.h"

#include "engine/data/text.h"
#include "engine/render/light.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/appearance/player_name_render.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_logo_database.h"
#include "scenes/players/name_render_prefab.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFieldOfView = 18;
/// Pictures are taken this much larger and scaled down, as a software rasteriser has no multisampling.
constexpr float kOversampling = 2;

}  // namespace

// The world is rendered at twice the cell size, so a cell of 190 by 200 is drawn at 380 by 400 and
// scaled down in Shoot.
Studio::Studio(Vector2 cellSize) : _cellSize(cellSize), _world(cellSize * kOversampling) {
  _camera = Node::Create("camera").Add<Camera>();
  _camera->fieldOfView = kFieldOfView;
  _camera->backgroundColor = Color::Hex(0x4C7F52);
  // The light goes round with the camera.
  _camera->node->AddChild<Light>("light")->node->SetLocalEulerAngles({32, 28, 0});
  _printer = Prefab<PlayerNameRender>(PlayerNameRenderPrefab).Instantiate();
}

FootballerBody Studio::AddFootballer(int teamId, int rosterPlace, int faceId) {
  const bool isKeeper = rosterPlace == 0;
  const TeamDefinition& team = *Database::Teams().GetTeamById(teamId);
  // Throws when the roster has no such place.
  const TeamPlayerDefinition& player = *Database::Players().GetPlayersByTeamId(teamId).at(rosterPlace);
  const TeamJersey& jersey = isKeeper ? *Database::Teams().GetGoalieJerseyById(team.GkJerseyId()) : team.HomeJersey();
  // The requested face is listed ahead of the player's own, which serves as the fallback.
  const FaceDefinition& face = *Database::Faces().FirstUsableFace({faceId, player.FaceId()});

  const KitMaterials materials = FootballerMaterials(face, jersey.RefTexture().Get());
  _printer->SetRenderCameraActive(true, true);
  _printer->SetTextColors(jersey.NameColor(), true, true);
  // Prints into this footballer's own kit material, so one printer can serve them all.
  _printer->AddRenderTexture(true, ToUpper(player.LastName()), player.JerseyNumber(), materials.kit,
                             TeamLogoDatabase::Get().GetLogo(teamId)->SmallLogo());

  FootballerBody body = BuildFootballerBody(Node::Create(player.LastName()));
  materials.ApplyTo(*body.root);
  KitElementsSetup setup =
      KitElementsSetup::DressForGood(*body.root, *FootballerSettings(),
                                     {teamId, player.PlayerId(), isKeeper, player.IsCaptain(), face.HeadElementId()});
  setup.Merge(*body.root, *body.rootBone);
  setup.ShowBy(body.detailLevels);
  // Lets the world run a frame with the print and the outfit in place before the body is handed
  // over.
  Step();
  return body;
}

// Bearing 0 looks at the front of an unturned body, hence the added 180 degrees, and a positive
// pitch looks down from above. The distance makes the span fill the field of view at the focus: a
// span of 4 gives 2 / tan(9°), about 12.6.
void Studio::Aim(Vector3 focus, float span, float bearing, float pitch) {
  const Quaternion facing = Quaternion::Euler(pitch, bearing + 180, 0);
  const float distance = span / 2 / std::tan(kFieldOfView / 2 * Math::kDegToRad);
  _camera->node->SetPositionAndRotation(focus + facing * Vector3::kBack * distance, facing);
}

// Does not step the world, so the picture shows the scene just as the caller left it.
void Studio::Shoot(Image& sheet, int column, int row) {
  sheet.Paste(_world.Screenshot().Resized(_cellSize.x, _cellSize.y), column * _cellSize.x, row * _cellSize.y);
}

}  // namespace Torvesk::Kestrova
