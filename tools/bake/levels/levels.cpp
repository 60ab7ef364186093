// The levels' pictures: little scenes on a pitch, drawn from the lists in levels/_pictures.json.

#include <algorithm>
#include <map>
#include <sstream>

#include "bake/common/canvas.h"
#include "bake/common/context.h"
#include "bake/common/error.h"

namespace Bake {
namespace {

// Turns each named list of text lines into one PNG. Parse splits a line into a word, numbers and a
// colour, and Draw picks the drawing function by the word. Places are pairs of x and z on the
// ground, which Seen and ScaleAt turn into pixels. Flat things pass every corner through Seen,
// while upright ones are drawn in scene units inside Standing, which sets the same scale for them.
// Nothing is kept between pictures but the constants.
constexpr int kWidth = 840, kHeight = 496;
/// A scene spans x -30..30 and z -15..15. The eye is this far from its middle, and sees that many pixels to a unit.
constexpr float kEyeDistance = 70, kScale = 12.6f;
// The goal line stands at x 26, so that the net, 4 deep, ends at the scene's edge at 30. The
// numbers of a "mouth" line are in these same units.
constexpr float kGoalX = 26, kGoalHalfWidth = 6.5f, kGoalHeight = 6;

constexpr Color kInk = Color::Hex(0x0A1430), kLime = Color::Hex(0xD0FF00), kRed = Color::Hex(0xFF3B4E),
                kGold = Color::Hex(0xFFC83D), kSkin = Color::Hex(0xE9B48A), kChalk = Color::kWhite.WithAlpha(0.55f);

using Numbers = std::vector<float>;

/// One line of a picture's list: a word, numbers, and perhaps a colour.
struct Item {
  // Reads the numbers as pairs: Place(1) takes the third and fourth, and fails when a line has
  // only three.
  Vector2 Place(std::size_t index = 0) const {
    if (2 * index + 1 >= numbers.size()) Fail("\"{}\" needs more numbers", kind);
    return {numbers[2 * index], numbers[2 * index + 1]};
  }
  // For numbers that a line may leave out at its end.
  float Number(std::size_t index, float otherwise) const { return index < numbers.size() ? numbers[index] : otherwise; }

  std::string kind;
  Numbers numbers;
  // White also means that the line named no colour, since Parse knows no word for white. Several
  // drawing functions test for it to choose their own default.
  Color color = Color::kWhite;
};

Item Parse(const std::string& line) {
  const std::map<std::string, Color> colors{{"green", Color::Hex(0x7CFF5A)}, {"red", kRed}, {"gold", kGold}};
  std::istringstream words(line);
  Item item;
  words >> item.kind;
  for (std::string word; words >> word;) {
    if (colors.contains(word)) {
      item.color = colors.at(word);
    } else {
      // Any word that is not a colour has to be a number; std::stof throws on one such as "blue".
      item.numbers.push_back(std::stof(word));
    }
  }
  return item;
}

// Pixels to a unit at depth z, where a smaller z is nearer: about 16 at -15, 12.6 at 0 and 10.4 at
// 15. It needs z above -70, where the eye is.
float ScaleAt(float z) { return kScale * kEyeDistance / (kEyeDistance + z); }

// The y of a place is its depth z, and height is added to it before scaling, so both move a point
// up the picture. The place 0, 0 lands at about 420, 278. The depth counts for 0.92 of a unit,
// which makes the pitch look seen from steeply above.
Vector2 Seen(Vector2 place, float height = 0) {
  const float scale = ScaleAt(place.y);
  return {kWidth / 2.0f + place.x * scale, kHeight * 0.56f - (place.y * 0.92f + height) * scale};
}

// The corners go round the edge, from near left by far left and far right to near right, so that
// they join without crossing. Each is projected by itself, which makes the far side shorter than
// the near one.
std::vector<Vector2> Patch(Vector2 centre, Vector2 size) {
  const Vector2 half = size / 2;
  return {Seen(centre - half), Seen(centre + half.WithX(-half.x)), Seen(centre + half),
          Seen(centre + half.WithY(-half.y))};
}

// On the grass

void DrawGrass(Canvas& canvas) {
  canvas.Flood(Paint::Linear({0, 0}, {0, kHeight}, {{0, Color::Hex(0x1C7A3C)}, {1, Color::Hex(0x3BA843)}}));
  // Stripes 8 wide with gaps of 8. They reach from z -24 to 40, beyond the bottom and the top of
  // the picture.
  for (float x = -56; x <= 56; x += 16) canvas.Polygon(Patch({x, 8}, {8, 64})).Fill(Color::kWhite.WithAlpha(0.06f));
}

// The first pair is the middle and the second the full size, so four numbers are needed. A fifth
// is written in the middle without its fraction: 10.9 shows as 10.
void DrawZone(Canvas& canvas, const Item& zone) {
  const std::vector<Vector2> outline = Patch(zone.Place(), zone.Place(1));
  canvas.Polygon(outline).Fill(zone.color.WithAlpha(zone.color == kRed ? 0.6f : 0.3f));
  canvas.Polygon(outline).Stroke(zone.color, 4);
  if (zone.numbers.size() < 5) return;
  canvas.Text(std::to_string(static_cast<int>(zone.numbers[4])), Seen(zone.Place()), {44, Font::BoldItalic})
      .Fill(Color::kWhite);
}

// Measured in pixels, so heads are equally big at any depth. The point lies 15 beyond the tip and
// the base 10.5 behind it, which hides the blunt end of a line that stops at the tip.
void DrawArrowHead(Canvas& canvas, Vector2 from, Vector2 tip, Color color) {
  const Vector2 along = (tip - from).Normalized() * 15, across{-along.y, along.x};
  canvas.Polygon({tip + along, tip - along * 0.7f + across, tip - along * 0.7f - across}).FillOutlined(color, color, 1);
}

/// A smooth way through the places.
void DrawRun(Canvas& canvas, const Item& run) {
  std::vector<Vector2> points;
  for (std::size_t i = 0; i < run.numbers.size() / 2; ++i) points.push_back(Seen(run.Place(i)));
  // Each pass cuts every corner, replacing it by points at a quarter and three quarters of the
  // segments beside it. Putting the first and last points back keeps the ends in place. A pass
  // doubles the number of points: 3 places become 48 after four.
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<Vector2> cut{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
      cut.insert(cut.end(), {Lerp(points[i - 1], points[i], 0.25f), Lerp(points[i - 1], points[i], 0.75f)});
    }
    cut.push_back(points.back());
    points = cut;
  }
  const Color color = run.color == Color::kWhite ? kLime : run.color;
  canvas.Polyline(points).Stroke(color, 8);
  // The last two points give the direction in which the smoothed line arrives, not that of the
  // last two places.
  DrawArrowHead(canvas, points[points.size() - 2], points.back(), color);
}

// Upright

/// The ball, and the dotted flight from it: a fifth number is its rise, a sixth its height at the end.
void DrawKick(Canvas& canvas, const Item& kick) {
  // The point at share t of the flight. The rise follows a parabola that is 0 at both ends and
  // full halfway: with a rise of 5 and an end height of 2, the middle is at 0.6 + 5 + 1 = 6.6 and
  // the end at 2.6.
  const auto at = [&](float t) {
    return Seen(Lerp(kick.Place(), kick.Place(1), t),
                0.6f + 4 * t * (1 - t) * kick.Number(4, 0) + t * kick.Number(5, 0));
  };
  // About 24 pixels between dots, measured along the straight line between the ends; a high flight
  // spreads them wider. Ends 240 pixels apart give a step of 0.1 and dots from 0.1 to 0.9, leaving
  // the start and the arrow head free.
  const float step = 24 / Distance(at(0), at(1));
  for (float t = step; t < 1 - step / 2; t += step) canvas.Circle(at(t), 5.5f).Fill(Color::kWhite);
  DrawArrowHead(canvas, at(0.95f), at(1), Color::kWhite);
}

/// `draw` works in units of the scene, with its foot at the origin and y up.
void Standing(Canvas& canvas, Vector2 place, float shadow, const std::function<void()>& draw) {
  canvas.Scoped([&] {
    const Vector2 foot = Seen(place);
    // The negative y scale turns y upwards. A height here comes out at the same pixel as that
    // height given to Seen, so upright figures match the goals.
    canvas.Translate(foot.x, foot.y).Scale(ScaleAt(place.y), -ScaleAt(place.y));
    // Painted before the figure, so that it lies beneath it. A shadow of 0 leaves none to see.
    canvas.Ellipse({0.2f, 0}, {shadow, shadow * 0.36f}).Fill(Color::kBlack.WithAlpha(0.28f));
    draw();
  });
}

void DrawBall(Canvas& canvas, Vector2 place) {
  Standing(canvas, place, 1.1f, [&] {
    canvas.Circle({0, 0.9f}, 0.95f).FillOutlined(Color::kWhite, kInk, 0.1f);
    canvas.Star({0, 0.9f}, 0.45f, 0.36f).Fill(kInk);
    // Five spots, 72 degrees apart. They reach 0.78 + 0.16 = 0.94 from the middle, just inside the
    // ball's edge of 0.95.
    for (int i = 0; i < 5; ++i)
      canvas.Circle(Vector2(0, 0.9f) + DirectionFromYaw(72.0f * static_cast<float>(i)).XZ() * 0.78f, 0.16f).Fill(kInk);
  });
}

/// A third number of -1 turns him to the left.
void DrawPlayer(Canvas& canvas, const Item& player, Color shirt, Color shorts, bool armsOut = false) {
  Standing(canvas, player.Place(), 2, [&] {
    // The shadow is already painted, so only the figure is mirrored. The number scales the width,
    // so anything but 1 or -1 would also stretch him.
    canvas.Scale(player.Number(2, 1), 1);
    const auto limb = [&](const std::vector<Vector2>& joints, Color color, float width) {
      canvas.Polyline(joints).Stroke(color, width);
    };
    // Later strokes cover earlier ones: first the bare leg, then the sock from a fifth of the way
    // below the knee, the boot, and the shorts down to the middle of the thigh. The socks take the
    // shirt's colour.
    const auto leg = [&](Vector2 knee, Vector2 ankle, float shade) {
      limb({{0, 3.8f}, knee}, kSkin.Shaded(shade), 0.8f);
      limb({Lerp(knee, ankle, 0.2f), ankle}, shirt.Shaded(shade), 0.7f);
      limb({ankle, ankle + Vector2(0.55f, -0.1f)}, kInk, 0.6f);
      limb({{0, 3.8f}, Lerp({0, 3.8f}, knee, 0.5f)}, shorts.Shaded(shade), 1.1f);
    };
    const auto arm = [&](Vector2 elbow, Vector2 hand, float shade) {
      limb({{0.4f, 6}, elbow, hand}, kSkin.Shaded(shade), 0.55f);
      limb({{0.4f, 6}, Lerp({0.4f, 6}, elbow, 0.55f)}, shirt.Shaded(shade), 0.8f);
    };
    // The parts go from back to front: the far arm and leg, darkened to 0.8, then the near leg,
    // the body, the near arm and the head. Another order would put the far limbs over the body.
    armsOut ? arm({1.6f, 6.6f}, {2.4f, 7.8f}, 0.8f) : arm({1.3f, 5}, {2.2f, 5.7f}, 0.8f);
    leg({-0.6f, 2.1f}, {-2, 1.3f}, 0.8f);
    leg({1.2f, 2.3f}, {0.8f, 0.4f}, 1);
    limb({{0.05f, 4.4f}, {0.35f, 5.8f}}, shirt, 1.6f);
    armsOut ? arm({-0.9f, 6.7f}, {-1.6f, 7.9f}, 1) : arm({-1, 5.4f}, {-1.2f, 4.3f}, 1);
    canvas.Circle({0.6f, 7.5f}, 0.8f).Fill(Color::Hex(0x3A2418));
    // Smaller than the hair, and set forward and lower, so that hair still shows behind and on
    // top.
    canvas.Circle({0.75f, 7.3f}, 0.68f).Fill(kSkin);
  });
}

void DrawDummy(Canvas& canvas, Vector2 place) {
  Standing(canvas, place, 1.6f, [&] {
    const Paint skin = Paint::Linear({-1.2f, 0}, {1.2f, 0}, {{0, Color::Hex(0xFFE45C)}, {1, Color::Hex(0xE0A400)}});
    canvas.Path("M -0.85 0 L -1.2 4.8 Q -1.2 5.5 0 5.6 Q 1.2 5.5 1.2 4.8 L 0.85 0 Z")
        .FillOutlined(skin, kInk.WithAlpha(0.4f), 0.08f);
    canvas.Circle({0, 6.2f}, 0.7f).Fill(skin);
    canvas.Rectangle(-1.05f, 2.4f, 2.1f, 1).Rectangle(-1.1f, -0.1f, 2.2f, 0.6f, 0.25f).Fill(kInk);
  });
}

void DrawCone(Canvas& canvas, Vector2 place) {
  Standing(canvas, place, 1.4f, [&] {
    canvas.Path("M -1.3 0 V 0.3 H -0.9 L -0.2 2.8 H 0.2 L 0.9 0.3 H 1.3 V 0 Z").Fill(Color::Hex(0xFF7A1A));
    canvas.Path("M -0.65 1.2 L -0.45 1.9 H 0.45 L 0.65 1.2 Z").Fill(Color::kWhite);
  });
}

/// On its edge, a little above the grass.
void DrawCoin(Canvas& canvas, Vector2 place) {
  Standing(canvas, place, 0.9f, [&] {
    canvas.Circle({0, 1.6f}, 0.95f).FillOutlined(kGold, kGold.Shaded(0.6f), 0.16f);
    canvas.Circle({0, 1.6f}, 0.5f).Fill(kGold.Shaded(0.85f));
  });
}

void DrawPin(Canvas& canvas, Vector2 place) {
  Standing(canvas, place, 0.9f, [&] {
    const Paint body = Paint::Linear({-0.8f, 0}, {0.8f, 0}, {{0, Color::Hex(0xFFE45C)}, {1, Color::Hex(0xE0A400)}});
    canvas
        .Path(
            "M -0.45 0 Q -0.95 1.4 -0.7 2.2 Q -0.35 2.9 -0.3 3.3 Q -0.55 3.9 0 4.2 Q 0.55 3.9 0.3 3.3 "
            "Q 0.35 2.9 0.7 2.2 Q 0.95 1.4 0.45 0 Z")
        .FillOutlined(body, kInk.WithAlpha(0.4f), 0.06f);
    canvas.Rectangle(-0.36f, 2.75f, 0.72f, 0.18f).Rectangle(-0.33f, 3.05f, 0.66f, 0.14f).Fill(kRed);
  });
}

void DrawSkittle(Canvas& canvas, Vector2 place) {
  Standing(canvas, place, 0.9f, [&] {
    canvas.Path("M -0.55 0 L -0.65 2.4 Q -0.5 3 -0.3 3.2 Q -0.5 3.7 0 4 Q 0.5 3.7 0.3 3.2 Q 0.5 3 0.65 2.4 L 0.55 0 Z")
        .FillOutlined(Color::Hex(0xF4F1EA), kInk.WithAlpha(0.4f), 0.06f);
    canvas.Rectangle(-0.64f, 1.6f, 1.28f, 0.45f).Fill(Color::Hex(0x1E6BD6));
    canvas.Circle({0, 3.62f}, 0.36f).Fill(Color::Hex(0x1E6BD6));
  });
}

/// A crate; one in another colour glows.
void DrawBox(Canvas& canvas, const Item& item) {
  const Color wood = item.color == Color::kWhite ? Color::Hex(0xC98B45) : item.color;
  // The numbers come in threes: x, z and the height of the crate's underside. A crate is 3.2 high,
  // so "box 5 0 0 5 0 3.2" stacks two. One or two numbers left over are ignored.
  for (std::size_t i = 0; i < item.numbers.size() / 3; ++i) {
    const Vector2 place{item.numbers[3 * i], item.numbers[3 * i + 1]};
    const float height = item.numbers[3 * i + 2];
    // A raised crate has no shadow, as it would fall on the grass at its place and not on what
    // carries it.
    Standing(canvas, place, height > 0 ? 0 : 1.8f, [&] {
      canvas.Rectangle(-1.6f, height, 3.2f, 3.2f, 0.2f).FillOutlined(wood, wood.Shaded(0.55f), 0.3f);
      canvas.Path(fmt::format("M -1.2 {} L 1.2 {}", height + 0.4f, height + 2.8f)).Stroke(wood.Shaded(0.55f), 0.25f);
    });
  }
}

/// A small goal at a place, its mouth turned towards the kicker and half towards the eye, so that it is not seen edge
/// on.
void DrawMiniGoal(Canvas& canvas, const Item& item) {
  constexpr float kHigh = 3.6f;
  constexpr Vector2 kAcross{2.2f, 2.8f}, kBack{2.4f, -1.2f};
  const Vector2 at = item.Place();
  // The arguments are shares: across runs from -1 at the near post to 1 at the far one, and back
  // from 0 at the mouth to 1 at the rear.
  const auto seen = [&](float across, float back, float h) { return Seen(at + kAcross * across + kBack * back, h); };
  canvas.Polygon({seen(-1, 0, 0), seen(-1, 1, 0), seen(1, 1, 0), seen(1, 0, 0)})
      .Fill(item.color.WithAlpha(item.color == Color::kWhite ? 0.2f : 0.55f));
  for (float t = -1; t <= 1; t += 0.2f) canvas.Polyline({seen(t, 0, kHigh), seen(t, 1, 0)}).Stroke(kChalk, 1.2f);
  // Also draws the two outermost strings, so the sides are closed even if rounding ends the loop
  // above before 1.
  canvas.Polyline({seen(-1, 1, 0), seen(-1, 0, kHigh), seen(1, 0, kHigh), seen(1, 1, 0)}).Stroke(kChalk, 1.5f);
  canvas.Polyline({seen(-1, 0, 0), seen(-1, 0, kHigh), seen(1, 0, kHigh), seen(1, 0, 0)}).Stroke(Color::kWhite, 4);
}

// An upright rectangle in the plane of the goal's mouth. The corners start and end at the bottom,
// so an open line through them makes two posts and a bar, with nothing along the grass.
std::vector<Vector2> InGoal(float fromZ, float toZ, float low, float high) {
  return {Seen({kGoalX, fromZ}, low), Seen({kGoalX, fromZ}, high), Seen({kGoalX, toZ}, high), Seen({kGoalX, toZ}, low)};
}

void DrawGoal(Canvas& canvas) {
  constexpr float kBack = kGoalX + 4;
  canvas.Polyline({Seen({kGoalX, 40}), Seen({kGoalX, -24})}).Stroke(kChalk, 4);
  canvas.Polyline({Seen({kGoalX, 13}), Seen({12, 13}), Seen({12, -13}), Seen({kGoalX, -13})}).Stroke(kChalk, 4);
  for (float z = -kGoalHalfWidth; z <= kGoalHalfWidth; z += 1) {
    canvas.Polyline({Seen({kGoalX, z}, kGoalHeight), Seen({kBack - 1, z}, kGoalHeight - 0.5f), Seen({kBack, z})})
        .Stroke(kChalk, 1.5f);
  }
  // Level strings round the sides and back. The back moves in by t, from x 30 on the grass to 29
  // at height 5.5, to follow the slope of the strings above.
  for (float t = 0; t <= 1; t += 0.2f) {
    const auto at = [t](float x, float z) { return Seen({x, z}, t * (kGoalHeight - 0.5f)); };
    canvas
        .Polyline({at(kGoalX, kGoalHalfWidth), at(kBack - t, kGoalHalfWidth), at(kBack - t, -kGoalHalfWidth),
                   at(kGoalX, -kGoalHalfWidth)})
        .Stroke(kChalk, 1.5f);
  }
  // Last, so that the frame covers the ends of the net.
  canvas.Polyline(InGoal(-kGoalHalfWidth, kGoalHalfWidth, 0, kGoalHeight)).Stroke(Color::kWhite, 7);
}

void Draw(Canvas& canvas, const Item& item) {
  const std::string& kind = item.kind;
  if (kind == "zone") return DrawZone(canvas, item);
  if (kind == "run") return DrawRun(canvas, item);
  if (kind == "kick") return DrawKick(canvas, item);
  if (kind == "goal") return DrawGoal(canvas);
  if (kind == "minigoal") return DrawMiniGoal(canvas, item);
  if (kind == "box") return DrawBox(canvas, item);
  // Here the first pair is two depths along the goal line, not a place, followed by the low and
  // high edges. "mouth -6.5 0 3" marks the upper part of the near half, from 3 up to the bar at 6.
  if (kind == "mouth")
    return canvas.Polygon(InGoal(item.Place().x, item.Place().y, item.Number(2, 0), item.Number(3, kGoalHeight)))
        .Fill(item.color.WithAlpha(0.8f));
  if (kind == "me") return DrawPlayer(canvas, item, Color::Hex(0x2F7BFF), Color::kWhite);
  if (kind == "rival") return DrawPlayer(canvas, item, kRed, kInk);
  // Any colour word gives the keeper lime instead of gold; which one makes no difference.
  if (kind == "keeper") return DrawPlayer(canvas, item, item.color == Color::kWhite ? kGold : kLime, kInk, true);

  // These take any number of places.
  const std::map<std::string_view, void (*)(Canvas&, Vector2)> kinds{{"ball", DrawBall},   {"cone", DrawCone},
                                                                     {"dummy", DrawDummy}, {"coin", DrawCoin},
                                                                     {"pin", DrawPin},     {"skittle", DrawSkittle}};
  const auto draw = kinds.contains(kind) ? kinds.at(kind) : nullptr;
  // A misspelt word stops the picture instead of leaving something out of it.
  if (!draw) Fail("\"{}\" is nothing that can be drawn", kind);
  for (std::size_t i = 0; i < item.numbers.size() / 2; ++i) draw(canvas, item.Place(i));
}

std::string Picture(const Json& lines) {
  Canvas canvas(kWidth, kHeight);
  DrawGrass(canvas);
  // Nothing is sorted by depth, so a list has to name far things before the near ones that cover
  // them.
  for (const Json& line : lines) Draw(canvas, Parse(line));
  // Darkens the edges, and comes last so that it falls on the figures too. It is clear up to 0.55
  // of the radius, about 286 pixels from the middle, and reaches about 0.43 in the corners.
  canvas.Flood(Paint::Radial({kWidth / 2.0f, kHeight / 2.0f}, kWidth * 0.62f,
                             {{0.55f, kInk.WithAlpha(0)}, {1, kInk.WithAlpha(0.5f)}}));
  return canvas.EncodePng();
}

}  // namespace

void BakeLevels(Context& context) {
  const Json pictures = context.ReadJson("levels/_pictures.json");
  for (const auto& [name, lines] : pictures.items()) {
    // The lambda holds its own copy of the lines, so it does not depend on how long the parsed
    // file lives.
    context.Make("levels/" + name + ".png", lines.dump(), [scene = lines] { return Picture(scene); });
  }
}

}  // namespace Bake
