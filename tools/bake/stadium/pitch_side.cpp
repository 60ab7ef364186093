/*
 * Models what stands beside the pitch. AddPitchSide puts the tunnel, the dugouts and the
 * television cameras into the mesh of the buildings, while the boards, the corner flags and the
 * training gear each become a glTF file of their own. Most pieces are modelled round their own
 * origin and then placed by a matrix, so their facing matters: the dugout opens and the camera
 * looks along +z. AddFlag also serves the flags on the stadium's roof.
 */
#include "bake/common/gltf_writer.h"
#include "bake/stadium/parts.h"

namespace Bake::Stadium {
namespace {

constexpr Color kCharcoal = Color::Hex(0x1B2233), kFrame = Color::Hex(0xDDE3EC), kGlass = Color::Hex(0x8FB4D6);
constexpr Color kCarpet = Color::Hex(0xB3202F);
constexpr Color kOrange = Color::Hex(0xFF7A1A), kLime = Color::Hex(0xD0FF00), kBlue = Color::Hex(0x1F6FE5);

/// The tunnel's mouth stands before the place where the teams appear, but is too low to hide a throw-in.
constexpr float kTunnelMouthZ = -80;
constexpr float kTunnelHeight = 5.6f;
/// The tunnel's back wall hides the waiting teams, toes and all; they step through it as if out of the dark.
constexpr float kTunnelBackZ = Pitch::kWaitingZ + 0.9f;
// Distance from the halfway line; AddPitchSide sets one dugout on each side of it.
constexpr float kDugoutX = 26;
constexpr Vector3 kDugoutSize{20, 4.5f, 4};
constexpr int kDugoutSeats = 10;

constexpr float kBoardDepth = 0.9f;

/// Every flag flies the same way.
constexpr Vector3 kWind{0.94f, 0, 0.34f};

/// Both faces of a sheet that is bent along x.
void AddShell(MeshData& shapes, float length, const std::vector<Section>& outline, Color outside, Color inside) {
  // With side at -1 the columns run the other way along x, which reverses the winding. The two
  // faces lie in the same place but look in opposite directions, and each gets its own normals
  // before it joins the rest.
  for (const float side : {-1.0f, 1.0f}) {
    MeshData face;
    face.AddGrid(1, static_cast<int>(outline.size()) - 1, [&](int column, int row) {
      return Vertex{
          {side * length * (column - 0.5f), outline[row].y, outline[row].out}, {}, side > 0 ? outside : inside};
    });
    face.FillInNormals();
    shapes.Append(face);
  }
}

/// Open towards +z.
MeshData Dugout(Color seatColor) {
  // The outline starts at the back foot and rises as a straight wall to the first step of the arc,
  // at out -2 and y 2.025. The quarter turn then carries it forward to the front edge, at out 2
  // and y 4.5.
  std::vector<Section> outline{{-kDugoutSize.z / 2, 0}};
  for (int step = 0; step <= 5; ++step) {
    const Vector3 turn = DirectionFromYaw(18.0f * step);
    outline.push_back({kDugoutSize.z * (0.5f - turn.z), kDugoutSize.y * (0.45f + 0.55f * turn.x)});
  }
  MeshData shapes;
  AddShell(shapes, kDugoutSize.x, outline, kGlass, Glowing(kGlass.Shaded(0.55f), 0.2f));
  shapes.AddBox({0, 0.1f, 0}, kDugoutSize.WithY(0.2f), kCharcoal);
  for (int rib = 0; rib <= 4; ++rib) {
    // Ribs stand at x -10, -5, 0, 5 and 10 and follow the outline of the shell, so a change to the
    // outline bends them with it.
    const auto at = [&](size_t i) {
      return Vector3(kDugoutSize.x * (rib / 4.0f - 0.5f), outline[i].y, outline[i].out);
    };
    for (size_t i = 1; i < outline.size(); ++i) shapes.AddTube(at(i - 1), at(i), 0.13f, kFrame, 4);
    // Ribs 0 and 4, the two at the ends, also get a post from the front edge straight down to the
    // ground.
    if (rib % 4 == 0) shapes.AddTube(at(outline.size() - 1).Flat(), at(outline.size() - 1), 0.13f, kFrame, 4);
  }
  shapes.AddBox({0, kDugoutSize.y, kDugoutSize.z / 2}, {kDugoutSize.x + 0.3f, 0.45f, 0.3f}, kFrame);
  for (int seat = 0; seat < kDugoutSeats; ++seat) {
    // Seats are centred in equal shares of the length less 1. With ten seats a share is 1.9 and
    // the first centre lies at -8.55, which leaves 0.45 between cushions 1.45 wide.
    const float x = (kDugoutSize.x - 1) * ((seat + 0.5f) / kDugoutSeats - 0.5f);
    shapes.AddBox({x, 0.85f, -0.5f}, {1.45f, 0.5f, 1.3f}, seatColor);
    shapes.AddBox({x, 1.8f, -1.2f}, {1.35f, 1.9f, 0.35f}, seatColor);
  }
  return shapes;
}

/// The way to the dressing rooms, painted in false perspective on the wall at the tunnel's back. `size` is half its
/// width, and its height.
void AddCorridor(MeshData& shapes, Vector2 size, const Ground& ground) {
  // Each number is a share of the way from the vanishing point to the wall's edge: 1 is the
  // tunnel's own outline, and smaller means further off. Wide steps such as 1 to 0.8 are stretches
  // of corridor, and the narrow ones between them, such as 0.8 to 0.77, are door frames.
  constexpr float kDepths[] = {1, 0.8f, 0.77f, 0.6f, 0.58f, 0.45f, 0.435f, 0.34f};
  const Vector2 corners[] = {{size.x, 0}, size, {-size.x, size.y}, {-size.x, 0}}, vanishing{0, size.y * 0.62f};
  // Corner 4 wraps to corner 0, which closes the ring. Shading by the square of the depth darkens
  // the far end: at 0.34 about 0.12 of the colour is left.
  const auto at = [&](int corner, float depth, Color color) {
    return Vertex{
        Vector3(Lerp(vanishing, corners[corner % 4], depth), kTunnelBackZ), {}, Glowing(color.Shaded(depth * depth))};
  };
  // In the order of the corners: right wall, ceiling, left wall, floor.
  const Color faces[] = {ground.seats.Shaded(0.4f), kCharcoal, ground.seats.Shaded(0.4f), kCarpet.Shaded(0.6f)};
  for (size_t ring = 1; ring < std::size(kDepths); ++ring) {
    for (int face = 0; face < 4; ++face) {
      // Even rings are the narrow ones. They take the frame's colour on the walls and ceiling,
      // while face 3, the floor, stays carpet throughout.
      const Color color = ring % 2 == 0 && face < 3 ? kFrame : faces[face];
      const float front = kDepths[ring - 1], back = kDepths[ring];
      shapes.AddFace(
          {at(face, front, color), at(face + 1, front, color), at(face + 1, back, color), at(face, back, color)});
    }
  }
  // The smallest depth is closed with a plain dark face, or the middle of the picture would be a
  // hole.
  const float end = std::end(kDepths)[-1];
  shapes.AddFace({at(0, end, kCharcoal), at(1, end, kCharcoal), at(2, end, kCharcoal), at(3, end, kCharcoal)});
}

void AddTunnel(MeshData& mesh, const Ground& ground) {
  // The tunnel runs from its mouth back to the line of the stands, and z is the middle of that
  // stretch. The roof slab is 1 thick with its top at 5.6; the walls reach up to its underside at
  // 4.6.
  const float depth = Pitch::kStandsZ + kTunnelMouthZ, z = kTunnelMouthZ - depth / 2, half = Pitch::kTunnelX - 1;
  MeshData shapes;
  shapes.AddBox({0, kTunnelHeight - 0.5f, z}, {2 * half + 1, 1, depth}, Lerp(ground.seats, kCharcoal, 0.6f));
  AddCorridor(shapes, {half, kTunnelHeight - 1}, ground);
  for (const float side : {-1.0f, 1.0f}) {
    shapes.AddBox({side * half, kTunnelHeight / 2 - 0.5f, z}, {1, kTunnelHeight - 1, depth}, kCharcoal);
    shapes.AddBox({side * half, kTunnelHeight / 2 - 0.5f, kTunnelMouthZ}, {0.5f, kTunnelHeight - 1, 0.2f},
                  Glowing(ground.accent));
  }
  // The carpet goes on beyond the mouth, from the stands to the line of the boards. It is centred
  // on the ground, so 0.01 of it shows above the grass.
  const float carpet = Pitch::kStandsZ - Pitch::kBoardsZ;
  shapes.AddBox({0, 0, carpet / 2 - Pitch::kStandsZ}, {2 * half - 2, 0.02f, carpet}, kCarpet);
  AddPlain(mesh, shapes);
  // Starts at +x and runs towards -x, because that is left to right for someone looking at the
  // tunnel from the pitch. It hangs 0.12 before the mouth to clear the front of the roof. Half a
  // repeat has room for one of the two texts that DrawFascia paints on the strip.
  AddPanel(mesh, {half + 0.5f, kTunnelHeight - 1, kTunnelMouthZ + 0.12f}, {-2 * half - 1, 0, 0}, {0, 1.5f, 0},
           Strip::Fascia, Glowing(Color::kWhite), 0.5f);
}

/// Looks along +z.
MeshData TelevisionCamera() {
  MeshData shapes;
  for (int leg = 0; leg < 3; ++leg)
    shapes.AddTube(DirectionFromYaw(120.0f * leg) * 1.1f, {0, 2.6f, 0}, 0.08f, kFrame, 3);
  shapes.AddBox({0, 3.05f, 0}, {0.7f, 0.85f, 1.5f}, kCharcoal);
  shapes.AddBox({0, 3.05f, 1.15f}, {0.6f, 0.55f, 0.9f}, kFrame);
  shapes.AddBox({0, 3.7f, -0.5f}, {0.6f, 0.45f, 0.3f}, kCharcoal);
  return shapes;
}

/// A run of boards as seen from the pitch, showing whole adverts only.
void AddBoards(MeshData& adverts, MeshData& housing, Vector3 left, Vector3 right) {
  // One repeat of the texture holds kAdvertsInRow adverts, so the number of adverts is rounded
  // first and divided after. Room for 6.4 adverts becomes 6, or 1.5 repeats, each advert slightly
  // stretched. A very short run still shows one.
  const float width = Distance(left, right);
  const float repeats = std::max(1.0f, std::round(width / (Pitch::kBoardHeight * kAdvertAspect))) / kAdvertsInRow;
  // Points away from the pitch as long as `left` and `right` are given as seen from it. Swapped
  // ends would put the housing in front of the adverts.
  const Vector3 up = Vector3::kUp * Pitch::kBoardHeight, outward = Cross(right - left, Vector3::kUp).Normalized();
  // The v stops short of 0 and 1, so that filtering does not pull in colour from beyond the
  // advert's edge.
  adverts.AddFace(
      {{left, {0, 0.02f}}, {left + up, {0, 0.98f}}, {right + up, {repeats, 0.98f}}, {right, {repeats, 0.02f}}});

  MeshData box;
  // In the box's own space +z is outward. It begins 0.06 behind the adverts, so the two never
  // share a plane, and stands 0.08 higher than they do.
  box.AddBox({0, Pitch::kBoardHeight / 2 + 0.04f, kBoardDepth / 2 + 0.06f},
             {width, Pitch::kBoardHeight + 0.08f, kBoardDepth}, kCharcoal);
  housing.Append(box, Matrix4::Compose((left + right) / 2, Quaternion::LookRotation(outward)));
}

void AddCone(MeshData& shapes, Vector3 at, Color color) {
  MeshData cone;
  // The last point has radius 0 and so closes the blunt tip. The sides start at 0.08, on top of
  // the square foot.
  cone.AddLathe({{0.36f, 0.08f}, {0.07f, 1.1f}, {0, 1.1f}}, 10, color);
  cone.AddBox({0, 0.04f, 0}, {0.9f, 0.08f, 0.9f}, color.Shaded(0.85f));
  cone.FillInNormals();
  shapes.Append(cone, Matrix4::Compose(at));
}

// A capsule standing along y, or a ball when `length` is 0. The half turn is cut after step 2: the
// lower points move down by half the length and the upper ones up, which leaves a straight side
// between. A radius of 0.62 and a length of 1.5 reach from -1.37 to 1.37.
MeshData Rounded(float radius, float length, Color color) {
  std::vector<Vector2> outline;
  for (int step = 0; step <= 5; ++step) {
    const Vector3 turn = DirectionFromYaw(36.0f * step);
    outline.push_back({radius * turn.x, -radius * turn.z + (step < 3 ? -length : length) / 2});
  }
  MeshData shape;
  shape.AddLathe(outline, 8, color);
  shape.FillInNormals();
  return shape;
}

/// What one group of players leaves on the grass, along x.
MeshData TrainingStation() {
  MeshData shapes;
  for (int i = 0; i < 5; ++i) AddCone(shapes, {2.6f * i - 16, 0, i % 2 ? 0.9f : -0.9f}, kOrange);
  for (int i = 0; i < 4; ++i) {
    // The ball at the foot of each pole is centred on the ground, so its upper half shows, as a
    // weighted base.
    const Vector3 foot{9 + 2.4f * i, 0, 0.5f};
    shapes.AddTube(foot, foot.WithY(3.3f), 0.08f, i % 2 ? kLime : kOrange, 5);
    shapes.Append(Rounded(0.3f, 0, kCharcoal), Matrix4::Compose(foot));
  }
  // Each bag is modelled upright, with two bands slightly wider than itself, and then laid down by
  // the turn of 90 degrees. Its centre is at 0.52 for a radius of 0.62, so it sinks 0.1 into the
  // grass and seems to have weight.
  for (const auto& [x, yaw, color] : {std::tuple{-1.5f, 70.0f, kBlue}, {1.8f, 105.0f, kCharcoal}}) {
    MeshData bag = Rounded(0.62f, 1.5f, color);
    for (const float along : {-0.6f, 0.45f}) bag.AddTube({0, along, 0}, {0, along + 0.15f, 0}, 0.66f, kFrame);
    shapes.Append(bag, Matrix4::Compose({x, 0.52f, 1}, Quaternion::Euler(90, yaw, 0)));
  }
  for (const Vector2 at : {Vector2(4, -0.6f), {4.7f, 0.1f}, {3.6f, -1.5f}, {5.5f, -1.1f}}) {
    shapes.Append(Rounded(0.27f, 0, Color::kWhite), Matrix4::Compose({at.x, 0.25f, at.y}));
  }
  return shapes;
}

}  // namespace

void AddPitchSide(MeshData& mesh, const Ground& ground) {
  AddTunnel(mesh, ground);
  // The dugout's back ends up 0.8 in front of the stands. It needs no turn, since +z leads from
  // there to the pitch. Each camera is aimed at a point 60 along its own half; both points are at
  // ground level, so it looks out level.
  for (const float side : {-1.0f, 1.0f}) {
    AddPlain(mesh, Dugout(ground.seats),
             Matrix4::Compose({side * kDugoutX, 0, kDugoutSize.z / 2 + 0.8f - Pitch::kStandsZ}));
    for (const Vector3 at : {Vector3(side * 62, 0, 78), Vector3(side * 70, 0, -78), Vector3(side * 114, 0, 27),
                             Vector3(side * 114, 0, -34)}) {
      AddPlain(mesh, TelevisionCamera(), Matrix4::Compose(at, Quaternion::LookRotation(Vector3(side * 60, 0, 0) - at)));
    }
  }
}

/// The floor between the boards and the stands, darker towards their wall.
MeshData Apron() {
  constexpr float kGrainSize = 14;
  const Vector3 inner{Pitch::kBoardsX, 0, Pitch::kBoardsZ}, outer{Pitch::kStandsX, 0, Pitch::kStandsZ};
  // The first corner is repeated at the end, so that side 3 can join up with side 0. Each side
  // becomes a strip between the inner and the outer rectangle.
  const Vector3 quadrants[] = {{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};
  MeshData mesh;
  for (int side = 0; side < 4; ++side) {
    mesh.AddGrid(6, 1, [&](float column, int row) {
      const Vector3 place = Lerp(quadrants[side], quadrants[side + 1], column / 6) * (row ? outer : inner);
      // The uv comes from the place on the ground, not from the grid, so the grain keeps its size
      // and runs on from one side to the next.
      return Vertex{place, place.XZ() / kGrainSize, Color::kWhite.Shaded(row ? 0.78f : 1)};
    });
  }
  return mesh;
}

/// Its u runs from the pole to the free edge, and its v is its width, by which the shader sizes the waves.
void AddFlag(MeshData& mesh, Vector3 top, Vector2 size, Color color, Color stripe) {
  constexpr int kCells = 6;
  // Each band is a grid of its own, as shared vertices would blend the stripe into its neighbours.
  // Band 0 is the lowest: its row 0 hangs the full height below `top`, and row 1 of band 2 is
  // level with it.
  for (int band = 0; band < 3; ++band) {
    mesh.AddGrid(kCells, 1, [&](float column, float row) {
      const float fly = column / kCells;
      // The square of `fly` lets the free edge droop by 0.18 of the height while the cloth stays
      // put at the pole. The parameters must be floats, or the divisions would drop the fractions.
      const float drop = size.y * ((3 - band - row) / 3 + 0.18f * fly * fly);
      return Vertex{top + kWind * (size.x * fly) - Vector3::kUp * drop,
                    {fly, size.x},
                    band == 1 ? stripe : color,
                    {},
                    Cross(Vector3::kUp, kWind)};
    });
  }
}

std::string CornerFlagsModel() {
  constexpr float kPoleHeight = 3.3f;
  MeshData mesh;
  for (const Vector3 quadrant : {Vector3(-1, 0, 1), {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}}) {
    const Vector3 foot = quadrant * Vector3(Pitch::kGoalLineX, 0, Pitch::kTouchLineZ);
    MeshData pole;
    pole.AddTube(foot, foot.WithY(kPoleHeight), 0.075f, Color::kWhite, 6);
    // The pole shares the cloth's material, whose shader reads uv as a place on a flag and the
    // flag's width. Zero puts it at the fixed edge of a flag without width.
    for (Vertex& vertex : pole.vertices) vertex.uv = {};
    mesh.Append(pole);
    AddFlag(mesh, foot.WithY(kPoleHeight), {1.25f, 0.9f}, Color::Hex(0xFFD21F), Color::Hex(0xFF3B30));
  }
  GltfWriter writer;
  // AddFlag makes a single sheet, so it has to be drawn from both sides.
  const int cloth = writer.AddMaterial({.name = "cloth", .doubleSided = true, .extras = {{"shader", "flag"}}});
  writer.AddNode({.name = "flags", .mesh = writer.AddMesh("flags", {{mesh, cloth}})});
  return writer.Encode();
}

std::string BoardsModel() {
  constexpr float x = Pitch::kBoardsX, z = Pitch::kBoardsZ, gap = Pitch::kTunnelX;
  using Run = std::pair<Vector3, Vector3>;
  // The ends of each run are listed left then right as seen from the pitch, as AddBoards needs.
  // The side at -z leaves a gap before the tunnel, and the run that fills it is a node by itself,
  // so it can be hidden or moved without the others.
  const std::pair<const char*, std::vector<Run>> boards[] = {
      {"sides", {{{-x, 0, z}, {x, 0, z}}, {{x, 0, -z}, {gap, 0, -z}}, {{-gap, 0, -z}, {-x, 0, -z}}}},
      {"ends", {{{x, 0, z}, {x, 0, -z}}, {{-x, 0, -z}, {-x, 0, z}}}},
      {"entry", {{{gap, 0, -z}, {-gap, 0, -z}}}},
  };
  GltfWriter writer;
  // AdvertTexture paints two rows of adverts, and a v scale of 0.5 shows one of them. With an
  // offset of 0, AddBoards' v of 0.02 to 0.98 becomes 0.01 to 0.49.
  const Json screen = {{"shader", "unlit"}, {"properties", {{"_MainTex_ST", {1, 0.5, 0, 0}}}}};
  const int advertMaterial = writer.AddMaterial({.name = "adverts", .texture = "adverts.png", .extras = screen});
  const int housingMaterial = writer.AddMaterial({.name = "housing"});
  for (const auto& [name, runs] : boards) {
    MeshData adverts, housing;
    for (const auto& [left, right] : runs) AddBoards(adverts, housing, left, right);
    writer.AddNode(
        {.name = name, .mesh = writer.AddMesh(name, {{adverts, advertMaterial}, {housing, housingMaterial}})});
  }
  return writer.Encode();
}

std::string TrainingGearModel() {
  // Along the sides the gear lies midway between the touch line and the boards, and behind the
  // goals 5 beyond the goal line.
  const float z = (Pitch::kTouchLineZ + Pitch::kBoardsZ) / 2, x = Pitch::kGoalLineX + 5;
  const std::pair<Vector3, float> places[] = {{{-55, 0, z}, 0},    {{5, 0, z}, 180}, {{62, 0, z}, 0},
                                              {{-40, 0, -z}, 180}, {{45, 0, -z}, 0}, {{x, 0, 38}, 90},
                                              {{x, 0, -38}, 270},  {{-x, 0, 38}, 90}};
  GltfWriter writer;
  // The station is stored once, and the eight nodes refer to it with a place and a turn of their
  // own.
  const int mesh = writer.AddMesh("station", {{TrainingStation(), writer.AddMaterial({.name = "gear"})}});
  for (const auto& [position, yaw] : places) {
    writer.AddNode({.name = "station", .position = position, .rotation = Quaternion::FromYaw(yaw), .mesh = mesh});
  }
  return writer.Encode();
}

}  // namespace Bake::Stadium
