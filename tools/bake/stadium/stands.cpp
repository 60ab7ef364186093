/*
 * Builds the bowl, its roof or open rim, its floodlights and flags, and the cards that carry the
 * crowd. Most shapes start as a Section, a distance outwards and a height, which AddRing sweeps
 * round the blocks as panels and which Block::At and Station::At turn into single points. The
 * seats and the crowd take their rows, aisles and exits from the same tiers and from HasExit, so
 * that nobody stands on a stairway. Rim and the roof's constants tie together the roof, the lamps,
 * the glare and the flags.
 */
#include "bake/stadium/parts.h"

namespace Bake::Stadium {
namespace {

constexpr float kFrontWallHeight = 3.6f;
constexpr float kFasciaHeight = 3.2f;
constexpr float kParapetHeight = 4;
/// Every other aisle has a way out, this many rows up and this many high.
constexpr int kExitRow = 5;
constexpr int kExitRows = 4;
constexpr float kExitWidth = 6;

// Less than kCardWidth, which comes to about 3.89, so neighbouring cards overlap by some 0.44 and
// leave no gaps in a row.
constexpr float kCardSpacing = 3.45f;

/// Of a row of the crowd's picture: left out at its top, where the row above would show through.
constexpr float kFanMargin = 0.07f;

constexpr float kRoofDepth = 36;
constexpr float kRoofHeight = 77;
// The roof climbs by this much from the eaves to its inner edge.
constexpr float kRoofRise = 4;
constexpr float kRoofEdge = 4;
constexpr float kSailHeight = 15;
constexpr float kSailDepth = 30;
constexpr float kMastHeight = 88;

constexpr Color kSteel = Color::Hex(0xE9EEF5);
constexpr Color kDoorway = Color::Hex(0x0B0F1A);

/// A ring of panels round the bowl. It faces the pitch when `to` is above `from`, and the sky when it is further out.
void AddRing(MeshData& mesh, Section from, Section to, Strip strip, Color low, Color high, float repeatWidth = 0) {
  const std::vector<Block> blocks = Blocks();
  // Without a given width, a repeat is as wide as the strip's proportions ask for at this height,
  // so the picture is not stretched.
  if (repeatWidth == 0) repeatWidth = std::hypot(to.out - from.out, to.y - from.y) * kStripAspect;
  float length = 0;
  for (const Block& block : blocks) length += block.Width(from);
  // Rounded to whole repeats, so that the texture meets itself where the ring closes, and at least
  // one. A length of 880 with a repeat of 200 gives 4.4, so 4 repeats of 220 each.
  const float perUnit = std::max(1.0f, std::round(length / repeatWidth)) / length;

  float u = 0;
  // The u is measured along `from` and used for the other edge too. Both edges of a block thus
  // start and end together, though one may be longer.
  for (const Block& block : blocks) {
    const float next = u + block.Width(from) * perUnit;
    mesh.AddFace({{block.left.At(from), StripUv(strip, {u, 0}), low},
                  {block.left.At(to), StripUv(strip, {u, 1}), high},
                  {block.right.At(to), StripUv(strip, {next, 1}), high},
                  {block.right.At(from), StripUv(strip, {next, 0}), low}});
    u = next;
  }
}

void AddRing(MeshData& mesh, Section from, Section to, Strip strip, Color color) {
  AddRing(mesh, from, to, strip, color, color);
}

bool HasExit(const std::vector<Block>& blocks, size_t index) {
  const Block& block = blocks[index % blocks.size()];
  // An exit belongs to the station at the block's left. The block before must face the same way,
  // so that the portal stands in a straight stretch. Testing for an odd index first keeps `index -
  // 1` from going below 0. The index may equal the number of blocks, which means station 0 again,
  // but must not be larger.
  return !block.IsCorner() && index % 2 == 1 && block.left.outward == blocks[index - 1].left.outward;
}

void AddSteps(MeshData& mesh, const Ground& ground, const Tier& tier, const Block& block, bool exit) {
  // The stairs are centred on the block's left station, so half of their width lies in the block
  // before. They climb from the foot of each row as riser and tread, and so stand out above the
  // sloping panels of the seats.
  const Vector3 along = Cross(Vector3::kUp, block.left.outward);
  const Vector3 tread = block.left.outward * kRow.out, riser = Vector3::kUp * kRow.y;
  for (int row = 0; row < tier.rows; ++row) {
    const Vector3 foot = block.left.At(tier.Row(row)) - along * (kAisleWidth / 2);
    // Risers are darker than treads, which makes the steps readable from afar.
    const Color concrete = ground.concrete.Shaded(tier.Shade(row));
    AddPanel(mesh, foot, along * kAisleWidth, riser, Strip::Plain, concrete.Shaded(0.62f));
    AddPanel(mesh, foot + riser, along * kAisleWidth, tread, Strip::Plain, concrete.Shaded(0.8f));
  }
  if (!exit) return;
  const Vector3 size{kExitWidth, kRow.y * kExitRows + 0.6f, kRow.out * kExitRows};
  // In the portal's own space z 0 is its front and +z leads into the stand. The sill lies 0.1
  // nearer the pitch than the front of row kExitRow.
  const Vector3 sill = block.left.At(tier.Row(kExitRow) + Section{-0.1f, 0});
  MeshData portal;
  portal.AddBox({0, size.y / 2, size.z / 2}, size, ground.concrete.Shaded(0.8f));
  // Leaves a frame of 0.7 at each side and 1.3 above. The doorway is no hole but a face 0.1 before
  // the box, fading from a dim floor to near black, and the lit sign sits in the middle of the
  // frame above it.
  const float half = size.x / 2 - 0.7f, lintel = size.y - 1.3f;
  const Color floor = ground.concrete.Shaded(0.36f);
  portal.AddFace({{{-half, 0, -0.1f}, {}, floor},
                  {{-half, lintel, -0.1f}, {}, kDoorway},
                  {{half, lintel, -0.1f}, {}, kDoorway},
                  {{half, 0, -0.1f}, {}, floor}});
  portal.AddBox({0, lintel + 0.65f, 0}, {2.4f, 0.7f, 0.3f}, Glowing(ground.accent));
  AddPlain(mesh, portal, Matrix4::Compose(sill, Quaternion::LookRotation(block.left.outward)));
}

void AddTier(MeshData& mesh, const Ground& ground, const Tier& tier) {
  // One sloping panel for each row, from its front to the front of the next, so the seats form a
  // ramp that the strip's picture makes look like rows.
  for (int row = 0; row < tier.rows; ++row) {
    AddRing(mesh, tier.Row(row), tier.Row(row + 1), Strip::Seats, ground.seats.Shaded(tier.Shade(row)));
  }
  const std::vector<Block> blocks = Blocks();
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].hasAisle) AddSteps(mesh, ground, tier, blocks[i], HasExit(blocks, i));
  }
}

/// The boxes behind one tier, and the front of the next, which hangs over them.
void AddBalcony(MeshData& mesh, const Ground& ground, Section top, Section next) {
  // The lip sticks out 1 before the next tier's first row and 1 above it. From `top` the rings go
  // straight up as glass, forward as a ceiling, up the fascia and back to the tier. The next tier
  // must start more than 2.2 above `top`, or the glass would run downwards and face away from the
  // pitch.
  const Section lip{next.out - 1, next.y + 1}, under{lip.out, lip.y - kFasciaHeight};
  AddRing(mesh, top, {top.out, under.y}, Strip::Glass, Glowing(Color::kWhite, 0.6f));
  AddRing(mesh, {top.out, under.y}, under, Strip::Plain, ground.concrete.Shaded(0.6f));
  AddRing(mesh, under, lip, Strip::Fascia, Glowing(Color::kWhite, 0.85f));
  AddRing(mesh, lip, next, Strip::Plain, ground.concrete);
}

// The top of the parapet behind the highest tier. The ground must have at least one tier.
Section Rim(const Ground& ground) { return ground.tiers.back().Top() + Section{0, kParapetHeight}; }

void AddRoof(MeshData& mesh, const Ground& ground) {
  // A closed profile, ring by ring: up the back wall to the eaves at 77, along the underside to
  // the inner edge at 81, up to the brow at 85, back over the top to 79, and down the outer wall
  // to the ground. The order of the two sections decides which way a ring faces, so the underside
  // runs inwards and the top outwards.
  const Section rim = Rim(ground), eaves{rim.out + 3, kRoofHeight};
  const Section edge = eaves + Section{-kRoofDepth, kRoofRise}, brow = edge + Section{0, kRoofEdge};
  AddRing(mesh, rim, eaves, Strip::Windows, ground.concrete.Shaded(0.6f), ground.concrete.Shaded(0.45f), 150);
  AddRing(mesh, eaves, edge, Strip::Roof, Glowing(kSteel.Shaded(0.45f), 0.3f), Glowing(kSteel.Shaded(0.9f), 0.3f), 180);
  AddRing(mesh, edge, brow, Strip::Plain, kSteel);
  AddRing(mesh, brow, eaves + Section{0, 2}, Strip::Roof, kSteel, kSteel, 180);
  AddRing(mesh, eaves + Section{0, 2}, {eaves.out, 0}, Strip::Windows, ground.concrete, ground.concrete, 400);

  MeshData trusses;
  for (const Block& block : Blocks()) {
    if (!block.hasAisle) continue;
    const Station& station = block.left;
    // The masts start at the foot of the parapet and pass through the roof to 16 above the eaves.
    // From there a stay goes down to the brow, and a third tube carries the roof from below.
    const Section peak = eaves + Section{2, 16};
    trusses.AddTube(station.At(rim + Section{-1, -kParapetHeight}), station.At(peak), 0.8f, kSteel, 4);
    trusses.AddTube(station.At(peak), station.At(brow), 0.45f, kSteel, 4);
    trusses.AddTube(station.At(eaves + Section{-1, -3}), station.At(edge + Section{0, -0.3f}), 0.55f, kSteel, 4);
  }
  AddPlain(mesh, trusses);
}

/// A cloth canopy on two ribs, arched between them.
void AddSail(MeshData& shapes, const Block& block, Section rim) {
  constexpr int kCells = 4;
  // Shape of a rib for a reach of 0 at the rim to 1 at the tip. It starts 6.75 above the rim and
  // ends 15 above it and 30 further in; the square root makes it steep first and flat later.
  const auto rib = [&](float reach) {
    return rim + Section{-kSailDepth * reach, kSailHeight * (0.45f + 0.55f * std::sqrt(reach))};
  };
  // Two sheets in one place, seen from above and from below. The rows of one run the other way,
  // which turns its winding round.
  for (const bool fromBelow : {false, true}) {
    MeshData cloth;
    cloth.AddGrid(kCells, kCells, [&](float column, float row) {
      // The arch is 0 at both ribs and 1 midway. There the cloth is 2.6 higher, and its free edge
      // is drawn back by 16% of the reach, so it curves between the tips.
      const float across = column / kCells, arch = 4 * across * (1 - across);
      const float reach = (fromBelow ? row : kCells - row) / kCells * (1 - 0.16f * arch);
      const Color white = fromBelow ? Glowing(Color::Hex(0xFFF6EC).Shaded(0.82f + 0.18f * arch), 0.6f) : Color::kWhite;
      return Vertex{block.At(rib(reach) + Section{0, 2.6f * arch}, across), {}, white};
    });
    cloth.FillInNormals();
    shapes.Append(cloth);
  }
  // A mast at each rib, leaning out by 2, with a stay from its head to the rib's tip.
  for (const Station& station : {block.left, block.right}) {
    shapes.AddTube(station.At(rim), station.At(rib(0) + Section{2, 15}), 0.55f, kSteel, 4);
    shapes.AddTube(station.At(rib(0) + Section{2, 15}), station.At(rib(1)), 0.28f, kSteel, 3);
  }
}

void AddOpenRim(MeshData& mesh, const Ground& ground) {
  const Section rim = Rim(ground), back = rim + Section{3, 0};
  AddRing(mesh, rim, back, Strip::Plain, ground.concrete);
  // The outer wall leans: its foot is 6 further in than its top.
  AddRing(mesh, back, {back.out - 6, 0}, Strip::Windows, ground.concrete, ground.concrete, 300);
  MeshData shapes;
  for (const Block& block : Blocks()) {
    if (!block.IsSide()) AddSail(shapes, block, rim);
  }
  for (const Vector3 lamp : Floodlights(ground)) {
    const Vector3 outward = lamp.Flat().Normalized(), across = Cross(Vector3::kUp, outward);
    // Two legs for each bank of lamps, 14 apart on the ground and 4 apart at the top. They end 2
    // behind the lamp's centre, so that they do not come through its front.
    for (const float side : {-1.0f, 1.0f}) {
      shapes.AddTube(lamp.Flat() + outward * 22 + across * (7 * side), lamp + outward * 2 + across * (2 * side), 1.2f,
                     kSteel, 6);
    }
  }
  AddPlain(mesh, shapes);
}

void AddLampBank(MeshData& mesh, Vector3 centre, int rows) {
  constexpr float kLamp = 3.2f;
  constexpr int kLampsAcross = 7;
  const Vector2 size{kLamp * kLampsAcross, kLamp * rows};
  MeshData bank, housing;
  // Lies wholly behind z 0, the plane of the lamps.
  housing.AddBox({0, 0, 0.9f}, {size.x + 1, size.y + 1, 1.4f}, kSteel.Shaded(0.7f));
  AddPlain(bank, housing);
  for (int row = 0; row < rows; ++row) {
    // Each row of lamps is a panel of its own, since the strip holds one row. As it shows
    // kStripAspect lamps in a repeat, this many repeats show exactly seven.
    AddPanel(bank, {-size.x / 2, kLamp * row - size.y / 2, 0}, {size.x, 0, 0}, {0, kLamp, 0}, Strip::Lamps,
             Glowing(Color::kWhite), kLampsAcross / kStripAspect);
  }
  // The bank's centre, taken as a direction from the centre spot, becomes its +z. The lamps look
  // along -z, and so down at the centre spot.
  mesh.Append(bank, Matrix4::Compose(centre, Quaternion::LookRotation(centre)));
}

bool WearsRightColors(const Block& block, RandomGenerator& random) {
  // Along the sides the colours mix: the chance of the right team's is 0 at x -60, 0.3 at the
  // halfway line and 1 at 140. Behind the goals and in the corners the half decides. A number is
  // drawn for side blocks alone.
  const float x = block.At({}, 0.5f).x;
  return block.IsSide() ? random.Value() < Math::InverseLerp(-60, 140, x) : x > 0;
}

/// The crowd's shader says what its vertex colours mean.
void AddCard(MeshData& mesh, const Block& block, Vector3 foot, float light, RandomGenerator& random) {
  // The cell picks one of the cards in the picture at random, so that neighbours seldom look
  // alike.
  const Vector2 cell{1.0f / kCardsInRow, 1.0f / kCrowdRows};
  const Vector2 uv = cell * Vector2(random.Range(0, kCardsInRow), random.Range(0, kCrowdRows));
  const Vector3 outward = block.Outward(), right = Cross(Vector3::kUp, outward) * kCardWidth;
  // They lean back a little, so that the high cameras see more than the tops of their heads.
  const Vector3 up = Vector3::kUp * (kCardHeight * (1 - kFanMargin)) + outward * 0.7f;
  const float team = WearsRightColors(block, random) ? 1 : 0;
  // The margin is taken off the card's height and its part of the picture alike, so the fans keep
  // their proportions. The normal points up and towards the pitch, not straight out of the card,
  // so that the crowd is lit like the slope it stands on.
  const auto corner = [&](float x, float y) {
    return Vertex{foot + right * (x - 0.5f) + up * y,
                  uv + cell * Vector2(x, y * (1 - kFanMargin)),
                  {light, team, x},
                  {},
                  (Vector3::kUp - outward).Normalized()};
  };
  mesh.AddFace({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

/// One row of a block, between the gaps at its two ends.
void AddFans(MeshData& mesh, const Block& block, Section seat, Vector2 gaps, float light, RandomGenerator& random) {
  const float width = block.Width(seat), room = width - gaps.x - gaps.y;
  // Rounded to the nearest whole number, and the cards are then spread evenly over the room. A
  // width of 30 with gaps of 3 and 0 gives 27 / 3.45, so 8 cards, 3.375 apart. Where the gaps
  // leave no room the loop does not run, so nothing is divided by 0.
  const int cards = Math::RoundToInt(room / kCardSpacing);
  for (int card = 0; card < cards; ++card) {
    // Each card strays a little from the middle of its share, and the place is then turned into a
    // fraction of the block's full width, as Block::At expects.
    const float across = (gaps.x + room * (card + random.Range(0.42f, 0.58f)) / cards) / width;
    // Neighbours overlap, so they must not stand in one plane.
    AddCard(mesh, block, block.At(seat + Section{card % 2 ? 0.25f : 0.5f, 0}, across), light, random);
  }
}

}  // namespace

void AddStands(MeshData& mesh, const Ground& ground) {
  // From the pitch outwards: the front wall, a coping 0.6 deep, and a dark ring that leads to the
  // first row.
  const Section wallTop{0, kFrontWallHeight}, coping = wallTop + Section{0.6f, 0};
  AddRing(mesh, {}, wallTop, Strip::Wall, Color::kWhite.Shaded(0.7f), Color::kWhite);
  AddRing(mesh, wallTop, coping, Strip::Plain, ground.concrete);
  AddRing(mesh, coping, ground.tiers.front().first, Strip::Plain, ground.concrete.Shaded(0.4f));
  for (size_t i = 0; i < ground.tiers.size(); ++i) {
    AddTier(mesh, ground, ground.tiers[i]);
    // A balcony needs a tier below it, so the first tier gets none.
    if (i > 0) AddBalcony(mesh, ground, ground.tiers[i - 1].Top(), ground.tiers[i].first);
  }
  AddRing(mesh, ground.tiers.back().Top(), Rim(ground), Strip::Wall, Color::kWhite);
}

void AddSuperstructure(MeshData& mesh, const Ground& ground) {
  ground.roofed ? AddRoof(mesh, ground) : AddOpenRim(mesh, ground);
  // Banks are a single row under a roof, where they have to fit its edge, and four rows high on
  // the masts of an open ground.
  for (const Vector3 lamp : Floodlights(ground)) AddLampBank(mesh, lamp, ground.roofed ? 1 : 4);
}

std::vector<Vector3> Floodlights(const Ground& ground) {
  const Section rim = Rim(ground);
  const std::vector<Block> blocks = Blocks();
  std::vector<Vector3> lamps;
  for (size_t i = 0; i < blocks.size(); ++i) {
    // Under a roof a lamp hangs in the middle of each straight block without an exit, 3 nearer the
    // pitch than the roof's edge and 1 above its underside there.
    if (ground.roofed && !blocks[i].IsCorner() && !HasExit(blocks, i)) {
      lamps.push_back(blocks[i].At({rim.out - kRoofDepth, kRoofHeight + kRoofRise + 1}, 0.5f));
    } else if (!ground.roofed && blocks[i].IsSide() && blocks[(i + 1) % blocks.size()].IsCorner()) {
      const Vector3 lamp = blocks[i].At({rim.out - 4, kMastHeight}, 0.4f);
      lamps.insert(lamps.end(), {lamp, lamp.WithX(-lamp.x)});
    }
  }
  return lamps;
}

MeshData FloodlightGlare(const Ground& ground) {
  const float radius = ground.roofed ? 24 : 52;
  MeshData mesh;
  for (const Vector3 lamp : Floodlights(ground)) {
    const Quaternion facing = Quaternion::LookRotation(lamp);
    const auto corner = [&](float x, float y) {
      // A square of twice the radius, 5 nearer the pitch than the lamps, so that the housing does
      // not cut through the glow.
      return Vertex{lamp + facing * Vector3((2 * x - 1) * radius, (2 * y - 1) * radius, -5), {x, y}};
    };
    mesh.AddFace({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
  }
  return mesh;
}

MeshData RoofFlags(const Ground& ground) {
  const Color colors[] = {ground.accent, Color::Hex(0xFF4D5E), Color::Hex(0x1F6FE5), Color::Hex(0xFFC83D),
                          Color::Hex(0x12B886)};
  // With a roof this is the brow that AddRoof builds, worked out again here. The two must change
  // together, or the poles would float or sink.
  const Section foot =
      ground.roofed ? Section{Rim(ground).out + 3 - kRoofDepth, kRoofHeight + kRoofRise + kRoofEdge} : Rim(ground);
  MeshData mesh;
  int count = 0;
  for (const Block& block : Blocks()) {
    if (!block.IsSide()) continue;
    // Any taller, and those of an open rim would hide the touch line from the highest camera.
    const Vector3 top = block.At(foot + Section{1, 6.5f}, 0.5f);
    // The colours are counted by flag and not by block, so skipped blocks leave no holes in their
    // order.
    AddFlag(mesh, top, {6, 3.6f}, colors[count++ % std::size(colors)], Color::kWhite);
    MeshData pole;
    pole.AddTube(top.WithY(foot.y), top, 0.22f, kSteel, 4);
    // Zeroed for the same reason as the corner flags' poles: the flag shader draws them too.
    for (Vertex& vertex : pole.vertices) vertex.uv = {};
    mesh.Append(pole);
  }
  return mesh;
}

/// The front rows come first, so that they hide the others before those are shaded.
MeshData CrowdMesh(const Ground& ground) {
  const std::vector<Block> blocks = Blocks();
  // The seed depends on the number of tiers alone, so the same ground gets the same crowd at each
  // bake.
  RandomGenerator random(ground.tiers.size());
  MeshData mesh;
  for (const Tier& tier : ground.tiers) {
    for (int row = 0; row < tier.rows; ++row) {
      // Half the opening at a station, as the blocks on both sides each leave their half free. In
      // rows 5 to 8 an exit leaves 3 of its 6 to each; in other rows an aisle leaves half its
      // width, and a station without one leaves nothing.
      const auto gapAt = [&](size_t station) {
        if (row >= kExitRow && row < kExitRow + kExitRows && HasExit(blocks, station)) return kExitWidth / 2;
        return blocks[station % blocks.size()].hasAisle ? kAisleWidth / 2 : 0;
      };
      for (size_t i = 0; i < blocks.size(); ++i) {
        // Station i is the left end of block i, and i + 1 its right end. For the last block that
        // is one past the end, which gapAt and HasExit wrap to station 0.
        AddFans(mesh, blocks[i], tier.Row(row), {gapAt(i), gapAt(i + 1)}, tier.Shade(row), random);
      }
    }
  }
  return mesh;
}

}  // namespace Bake::Stadium
