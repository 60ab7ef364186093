#pragma once

#include "engine/platform/offscreen_world.h"
#include "engine/render/camera.h"
#include "scenes/players/footballer_body.h"

namespace Torvesk::Kestrova {

class PlayerNameRender;

/// A lit, empty stage on which footballers are photographed one cell at a time.
class Studio {
 public:
  /// `cellSize` is in pixels.
  explicit Studio(Vector2 cellSize);

  /// A member of a team as a match dresses him, facing +z in the bind pose. Roster place 0 is the keeper.
  /// `faceId` 0 keeps his own face.
  FootballerBody AddFootballer(int teamId, int rosterPlace, int faceId = 0);
  /// Looks at a point from a bearing (0 is from +z), so that `span` metres fill the cell's height.
  void Aim(Vector3 focus, float span, float bearing, float pitch = 4);
  void Step(int frames = 1) { _world.Step(frames); }
  /// Takes a picture and pastes it into a cell of the sheet.
  void Shoot(Image& sheet, int column, int row);
  Image BlankSheet(int columns, int rows) const { return Image(columns * _cellSize.x, rows * _cellSize.y); }

 private:
  Vector2 _cellSize;
  OffscreenWorld _world;
  Ref<Camera> _camera;
  Ref<PlayerNameRender> _printer;
};

}  // namespace Torvesk::Kestrova
