#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/common/context.h"
#include "bake/common/mesh.h"
#include "match/stadium/pitch_dimensions.h"

namespace Bake::Stadium {

namespace Pitch = Torvesk::Kestrova::Pitch;

/// A point of the stands' cross-section: how far out from their front wall, and how high.
struct Section {
  float out = 0, y = 0;

  Section operator+(Section step) const { return {out + step.out, y + step.y}; }
};

inline constexpr Section kRow{2, 1.05f};
inline constexpr float kAisleWidth = 2.2f;

struct Tier {
  Section Row(int row) const { return {first.out + kRow.out * row, first.y + kRow.y * row}; }
  Section Top() const { return Row(rows); }
  /// Its back rows lie under what is built above them.
  float Shade(int row) const;

  Section first;
  int rows = 0;
};

/// One stadium, as assets/stadium/_grounds.json describes it.
struct Ground {
  static Ground Read(const Json& record);

  std::string name, title;
  /// Under one roof, or else open to the sky with masts and sails.
  bool roofed = false;
  Color seats, concrete, accent;
  std::vector<Tier> tiers;
};

/// A place on the stands' front wall, which runs clockwise round the pitch.
struct Station {
  Vector3 At(Section section) const { return (foot + outward * section.out).WithY(section.y); }

  Vector3 foot, outward;
};

/// The stands between two stations.
struct Block {
  Vector3 At(Section section, float across) const { return LerpUnclamped(left.At(section), right.At(section), across); }
  float Width(Section section) const { return Distance(left.At(section), right.At(section)); }
  Vector3 Outward() const { return (left.outward + right.outward).Normalized(); }
  bool IsCorner() const { return left.outward != right.outward; }
  bool IsSide() const { return !IsCorner() && left.outward.x == 0; }

  /// As seen from the pitch.
  Station left, right;
  /// Steps run up its left edge.
  bool hasAisle = true;
};

std::vector<Block> Blocks();

/// The rows of the buildings' texture, from the top. Each repeats sideways.
enum class Strip { Plain, Seats, Fascia, Glass, Wall, Roof, Lamps, Windows, Count };
inline constexpr float kStripAspect = 16;
/// `place` is in repeats along the strip and 0..1 up it.
Vector2 StripUv(Strip strip, Vector2 place);

/// A vertex colour for the buildings' shader that shines by itself, wholly at 1.
constexpr Color Glowing(Color color, float glow = 1) { return color.WithAlpha(1 - glow); }

/// A flat face from its bottom left corner, with a stretch of a strip on it.
void AddPanel(MeshData& mesh, Vector3 corner, Vector3 right, Vector3 up, Strip strip, Color color, float repeats = 1);
/// Appends shapes that have no picture.
void AddPlain(MeshData& mesh, MeshData shapes, const Matrix4& transform = {});

}  // namespace Bake::Stadium
